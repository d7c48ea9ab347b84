#pragma once
// The edit manager on the process-wide scene: a 120 x 68 x 150 build volume
// on the test window, model editing, empty undo stacks and selection, and
// cubes standing on the platform.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include <memory>

#include "graph/CommandManager.h"
#include "graph/EditManagerImpl.h"
#include "graph/MeshModel.h"
#include "graph/PickContainer.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "qvmesh/Simple3DObject.h"
#include "testsupport/QGLTestFixture.h"

namespace edittest {

inline graph::Scene* scene() { return graph::Singleton<graph::Scene>::instance(); }
inline graph::PickContainer* picks() { return graph::Singleton<graph::PickContainer>::instance(); }
inline graph::CommandManager* commands() { return graph::Singleton<graph::CommandManager>::instance(); }

// A cube of the given edge: x and y centred on at, z from at.z up.
inline std::shared_ptr<graph::MeshModel> cube(float edge, const qvmesh::Vector3& at = {})
{
    auto mesh = qvmesh::Simple3DObject::makeCube(edge);
    mesh->name() = "cube";
    auto model = std::make_shared<graph::MeshModel>(mesh);
    if (at != qvmesh::Vector3())
        model->translate(at, false);
    model->aabb();
    return model;
}

class EditManagerTest : public lumitest::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        testing::internal::CaptureStdout();
        graph::Scene* s = scene();
        s->initialize(qvmesh::Vector3(120, 68, 150), {});
        s->setViewPort(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
        s->setView(0);
        s->setRenderMode(graph::RenderMode{0}, true);
        commands()->clearAllCommand();
        picks()->clearModel();
        s->clearScaffolds();
        s->addScaffold(graph::ScaffoldInfo(), -1);
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        testing::internal::CaptureStdout();
        picks()->clearModel();
        commands()->clearAllCommand();
        scene()->setCutPlane(nullptr);
        scene()->setRenderMode(graph::RenderMode{0}, true);
        scene()->clearScaffolds();
        scene()->addScaffold(graph::ScaffoldInfo(), -1);
        testing::internal::GetCapturedStdout();
        GLTest::TearDown();
    }

    std::shared_ptr<graph::MeshModel> addPicked(float edge, const qvmesh::Vector3& at = {})
    {
        auto model = cube(edge, at);
        scene()->addModel(model);
        picks()->addModel(model);
        return model;
    }

    graph::EditManagerImpl m_edit;
};

} // namespace edittest
