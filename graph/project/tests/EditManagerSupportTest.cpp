// The support family through the edit manager's interface, driven by
// window points of a real view: generation and its install, clicks, a
// vertical column, the hover preview, and undo and redo of each.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "graph/CommandManager.h"
#include "graph/DataCache.h"
#include "graph/EditManagerImpl.h"
#include "graph/MeshModel.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "qvmesh/Simple3DObject.h"
#include "testsupport/QGLTestFixture.h"

namespace {

using graph::Singleton;
using qvmesh::Vector3;

graph::Scene* scene() { return Singleton<graph::Scene>::instance(); }
graph::CommandManager* commands() { return Singleton<graph::CommandManager>::instance(); }
graph::DataCache* cache() { return Singleton<graph::DataCache>::instance(); }

support::SupportParam pillarParam(float raise)
{
    support::SupportParam p;
    p.type = support::SupportType::Pillar;
    p.layerHeight = 0.1f;
    p.reservedFlag = false;
    p.raiseHeight = raise;
    return p;
}

class EditManagerSupportTest : public lumitest::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        testing::internal::CaptureStdout();
        scene()->setRenderMode(graph::RenderMode{0}, true);
        commands()->clearAllCommand();
        scene()->clearScaffolds();
        scene()->addScaffold(graph::ScaffoldInfo(), -1);
        scene()->initialize(Vector3(120, 68, 150), {});
        scene()->setViewPort(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
        box = std::make_shared<graph::MeshModel>(qvmesh::Simple3DObject::makeCube(20.0f));
        box->setTranslation(Vector3(0, 0, 20), false);
        scene()->addModel(box);
        scene()->setView(0);
        // Entering support editing: the snapshot and the engine's caches.
        scene()->setRenderMode(graph::RenderMode{2}, true);
        cache()->clearCachedSupport();
        cache()->clearUnattachedSupport();
        cache()->initCachedSupport();
        manager.prepareForSupport(pillarParam(0), nullptr, nullptr);
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        testing::internal::CaptureStdout();
        scene()->setPreviewSupport(nullptr);
        commands()->clearAllCommand();
        scene()->setRenderMode(graph::RenderMode{0}, true);
        cache()->clearCachedSupport();
        cache()->clearUnattachedSupport();
        cache()->setSceneModels({});
        scene()->clearScaffolds();
        box.reset();
        testing::internal::GetCapturedStdout();
        GLTest::TearDown();
    }
    static int ix(const Vector3& p) { return int(std::lround(scene()->sceneToViewport(p).x)); }
    static int iy(const Vector3& p) { return int(std::lround(scene()->sceneToViewport(p).y)); }

    graph::EditManagerImpl manager;
    std::shared_ptr<graph::MeshModel> box;
};

TEST_F(EditManagerSupportTest, GenerationIsInstalledAsOneStep)
{
    graph::EditManager& edits = manager;
    graph::SupportPtrs out;
    testing::internal::CaptureStdout();
    ASSERT_EQ(edits.generateSupport(out, graph::ModelPtr(box), pillarParam(5), nullptr, nullptr), 0);
    testing::internal::GetCapturedStdout();
    ASSERT_FALSE(out.empty());
    ASSERT_TRUE(edits.addSupport(out));
    EXPECT_NEAR(box->aabb().min.z, 5.0f, 1e-4f);
    EXPECT_EQ(box->supports(), out);
    ASSERT_TRUE(edits.undo());
    EXPECT_FLOAT_EQ(box->aabb().min.z, 20.0f);
    EXPECT_TRUE(box->supports().empty());
    ASSERT_TRUE(edits.redo());
    EXPECT_EQ(box->supports(), out);
    EXPECT_TRUE(edits.addSupport(graph::SupportPtrs{}));
}

TEST_F(EditManagerSupportTest, ClickColumnAndHoverThroughTheView)
{
    graph::EditManager& edits = manager;
    const support::SupportParam param = pillarParam(0);
    const Vector3 wall(0, -10, 30);
    // The hover shows what a click would add.
    ASSERT_TRUE(edits.mouseMoveForSupport(ix(wall), iy(wall), param, true, true));
    ASSERT_NE(scene()->getPreviewSupport(), nullptr);
    EXPECT_TRUE(box->supports().empty());

    testing::internal::CaptureStdout();
    ASSERT_TRUE(edits.addSupport(ix(wall), iy(wall), param, false));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(scene()->getPreviewSupport(), nullptr);
    ASSERT_EQ(box->supports().size(), 1u);

    // A column beside the box.
    ASSERT_TRUE(edits.beginAddVerticalSupport(ix({30, -20, 0}), iy({30, -20, 0})));
    ASSERT_TRUE(edits.dragPreviewVerticalSupport(ix({30, -20, 12}), iy({30, -20, 12}), param));
    ASSERT_TRUE(edits.endAddVerticalSupport(ix({30, -20, 12}), iy({30, -20, 12}), param));
    ASSERT_EQ(cache()->unattachedSupports().size(), 1u);
    EXPECT_NEAR(cache()->unattachedSupports().front()->data().points.front().z, 12.0f, 1.0f);
    edits.resetPreviewedSupport();

    ASSERT_TRUE(edits.undo());
    EXPECT_TRUE(cache()->unattachedSupports().empty());
    ASSERT_TRUE(edits.undo());
    EXPECT_TRUE(box->supports().empty());
    ASSERT_TRUE(edits.redo());
    ASSERT_TRUE(edits.redo());
    EXPECT_EQ(box->supports().size(), 1u);
    EXPECT_EQ(cache()->unattachedSupports().size(), 1u);

    // Outside support editing the click refuses.
    scene()->setRenderMode(graph::RenderMode{0}, true);
    EXPECT_TRUE(edits.addSupport(ix(wall), iy(wall), param, false));
    EXPECT_FALSE(edits.beginAddVerticalSupport(ix({30, -20, 0}), iy({30, -20, 0})));
}

} // namespace
