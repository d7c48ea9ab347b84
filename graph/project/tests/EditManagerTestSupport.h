/*
 * Builds small cubes and gives the tests short access to the scene, the command manager and the
 * selection, which are singletons and so outlive a single test. SetUp therefore brings that shared
 * state to a known start before the manager is created, and TearDown deletes the manager before it
 * clears the selection, the stacks and the scene. A typical test adds a picked cube, calls an
 * operation through the manager, and reads the outcome from the model, the scene or the stack of a
 * mode.
 */
#pragma once
// Shared set-up of the edit manager tests: the GL fixture, a clean scene of
// 120 x 68 x 150 mm in model editing and the home view, empty stacks and
// selection, and a manager made by the factory.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graph/CommandManager.h"
#include "graph/EditManager.h"
#include "graph/GraphFactory.h"
#include "graph/MeshModel.h"
#include "graph/PickContainer.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "testsupport/QGLTestFixture.h"

namespace edittest {

inline std::shared_ptr<qvmesh::Mesh> cubeMesh(float size)
{
    auto mesh = std::make_shared<qvmesh::Mesh>();
    const float s = size / 2;
    // Corners 0 to 3 are the bottom and 4 to 7 lie straight above them. For size 20 this gives x
    // and y from -10 to 10 and z from 0 to 20.
    mesh->vertices() = {{-s, -s, 0}, {s, -s, 0}, {s, s, 0}, {-s, s, 0},
                        {-s, -s, size}, {s, -s, size}, {s, s, size}, {-s, s, size}};
    // Two triangles a side, wound counter-clockwise seen from outside: bottom, top, then the sides
    // at -y, +x, +y and -x. Turning a triple round would point its normal into the cube.
    mesh->indices() = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                       1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    mesh->name() = "cube";
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

// A cube standing on z = 0 with its footprint centred on `at`.
inline std::shared_ptr<graph::MeshModel> cube(float size, const qvmesh::Vector3& at = {})
{
    auto model = std::make_shared<graph::MeshModel>(cubeMesh(size));
    model->translate(at, false);
    model->aabb();
    return model;
}

inline graph::Scene* scene() { return graph::Singleton<graph::Scene>::instance(); }
inline graph::CommandManager* commands() { return graph::Singleton<graph::CommandManager>::instance(); }
inline graph::PickContainer* picks() { return graph::Singleton<graph::PickContainer>::instance(); }

class EditManagerFixture : public lumitest::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // GoogleTest allows one stdout capture at a time, so this one is closed before SetUp
        // returns and a test can open its own.
        testing::internal::CaptureStdout();
        graph::Scene* s = scene();
        s->initialize(qvmesh::Vector3(120, 68, 150), {});
        s->setRenderMode(graph::RenderMode{0}, true);
        commands()->clearAllCommand();
        s->clearScaffolds();
        s->addScaffold(graph::ScaffoldInfo(), -1);
        s->clearFileNameChecker();
        s->setViewPort(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
        s->setView(0);
        picks()->clearModel();
        // TearDown leaves the pick mode alone, so a test that changed it relies on this line to
        // reset it for the next one.
        picks()->setPickMode(graph::PICK_SINGLE);
        m_edit = m_factory.createEditManager();
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        testing::internal::CaptureStdout();
        // Null here when a test has already deleted its manager.
        m_factory.deleteEditManager(m_edit);
        scene()->setModelManipulation(nullptr);
        scene()->setRenderMode(graph::RenderMode{0}, true);
        picks()->clearModel();
        commands()->clearAllCommand();
        scene()->clearScaffolds();
        testing::internal::GetCapturedStdout();
        GLTest::TearDown();
    }

    // A model in the top level, picked alone.
    std::shared_ptr<graph::MeshModel> addPicked(float size, const qvmesh::Vector3& at = {})
    {
        // Goes into the scene directly and not through the manager, so no command is recorded and
        // the stacks stay empty.
        auto model = cube(size, at);
        scene()->addModel(model);
        scene()->setModelFileInfo(model, "cube", -1);
        picks()->addModel(model);
        return model;
    }
    graph::CommandStack* stack(int mode) const { return commands()->stack(mode); }
    // The newest undo command of a mode as a C. Null means either an empty stack or a command of
    // another type, so a check against null is also a check of the type.
    template <typename C>
    C* topCommand(int mode = 0) const
    {
        // Popped only to be looked at and pushed straight back, which leaves the undo count as it
        // was.
        graph::Command* c = stack(mode)->popUndoCommand();
        if (!c)
            return nullptr;
        stack(mode)->pushUndoCommand(c);
        return dynamic_cast<C*>(c);
    }

    graph::GraphFactory m_factory;
    graph::EditManager* m_edit = nullptr;
};

} // namespace edittest
