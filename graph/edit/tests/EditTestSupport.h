#pragma once
// Shared set-up of the command tests: the GL fixture (the scene singleton
// sets the viewport, models compile display lists), a clean scene in model
// editing and cube models.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graph/CommandManager.h"
#include "graph/MeshModel.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "testsupport/QGLTestFixture.h"

namespace edittest {

inline std::shared_ptr<graph::MeshModel> cube(float size, const qvmesh::Vector3& at = {})
{
    auto mesh = std::make_shared<qvmesh::Mesh>();
    const float s = size / 2;
    mesh->vertices() = {{-s, -s, 0}, {s, -s, 0}, {s, s, 0}, {-s, s, 0},
                        {-s, -s, size}, {s, -s, size}, {s, s, size}, {-s, s, size}};
    mesh->indices() = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                       1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    mesh->name() = "cube";
    mesh->generateNormal();
    mesh->updateBoundingBox();
    auto model = std::make_shared<graph::MeshModel>(mesh);
    model->translate(at, false);
    model->aabb();
    return model;
}

inline graph::Scene* scene()
{
    return graph::Singleton<graph::Scene>::instance();
}

inline graph::CommandManager* commands()
{
    return graph::Singleton<graph::CommandManager>::instance();
}

class EditTest : public lumitest::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        testing::internal::CaptureStdout();
        graph::Scene* s = scene();
        s->setRenderMode(graph::RenderMode{0}, true);
        commands()->clearAllCommand();
        s->clearScaffolds();
        s->addScaffold(graph::ScaffoldInfo(), -1);
        s->setViewPort(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        testing::internal::CaptureStdout();
        commands()->clearAllCommand();
        scene()->clearScaffolds();
        testing::internal::GetCapturedStdout();
        GLTest::TearDown();
    }
};

} // namespace edittest
