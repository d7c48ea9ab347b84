// The support family through the edit manager's interface, driven by
// window points of a real view: generation and its install, clicks, a
// vertical column, the hover preview, and undo and redo of each.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#include <memory>

#include "graph/CommandManager.h"
#include "graph/DataCache.h"
#include "graph/EditManagerImpl.h"
#include "graph/MeshModel.h"
#include "graph/PickContainer.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "qvmesh/Simple3DObject.h"
#include "testsupport/QGLTestFixture.h"

namespace {

using graph::Singleton;
using qvmesh::Vector3;

// Exercises support editing in a real GL view: scene points are projected to window pixels and fed
// to the edit manager as clicks, hovers and drags. The scene, command history and cache are
// process-wide singletons, so set-up empties and refills them in a fixed order and tear-down
// empties them again. Attached supports are read back from the box, free-standing columns from the
// cache. The last test compares snapshots of the box bit for bit while stepping through the
// history twice.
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
        // Comes last, when the box is placed, support mode is on and the caches hold nothing from
        // an earlier test.
        manager.prepareForSupport(pillarParam(0), nullptr, nullptr);
        testing::internal::GetCapturedStdout();
    }
    // Runs against the order of set-up: the preview, history, caches and scene are emptied before
    // the GL fixture shuts down.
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
    // Rounds to the nearest pixel, so a projected point is off by up to half a pixel; checks on
    // picked positions need room for that.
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
    // With a raise of 5 the box's bottom comes down from 20 to 5. That move and the supports form
    // one history step, so a single undo reverts both.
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
    // Middle of the box's front face: y = -10 is its front and z = 30 is halfway between 20 and
    // 40.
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
    // A column beside the box is not attached to it and is kept in the cache. Its path starts at
    // the top, hence the front point's z of about 12; the tolerance of 1 covers pixel rounding.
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
    // In mode 0 the two calls answer differently: addSupport returns true while
    // beginAddVerticalSupport returns false, so addSupport's result does not tell a caller that
    // the mode was wrong.
    EXPECT_TRUE(edits.addSupport(ix(wall), iy(wall), param, false));
    EXPECT_FALSE(edits.beginAddVerticalSupport(ix({30, -20, 0}), iy({30, -20, 0})));
}

// What undo and redo must give back: the box's transform, its support list
// in order, and each support's path, parameters and link lists.
struct Picture {
    qvmesh::Matrix4 transform;
    graph::SupportPtrs supports;
    std::vector<std::vector<Vector3>> paths;
    std::vector<float> posts;
    // Two counts in one number, connections * 100 + adherings: 2 and 3 give 203. They stay apart
    // while a support has fewer than 100 adherings.
    std::vector<size_t> links;
};

Picture pictureOf(const graph::ModelPtr& model)
{
    Picture p;
    p.transform = model->transformMatrix();
    p.supports = model->supports();
    for (const auto& s : p.supports) {
        p.paths.push_back(s->data().points);
        p.posts.push_back(s->param().postSize);
        p.links.push_back(s->connections().size() * 100 + s->getAdherings().size());
    }
    return p;
}

// Compares bits and addresses, without tolerance, so an undo that gives a slightly different path
// or puts back a copied support fails. The size checks are ASSERTs because the loops index both
// sides; they leave only this function, not the calling test.
void expectSame(const Picture& a, const Picture& b, const char* when)
{
    SCOPED_TRACE(when);
    EXPECT_EQ(std::memcmp(&a.transform, &b.transform, sizeof a.transform), 0);
    EXPECT_EQ(a.supports, b.supports);
    ASSERT_EQ(a.paths.size(), b.paths.size());
    for (size_t i = 0; i < a.paths.size(); ++i) {
        ASSERT_EQ(a.paths[i].size(), b.paths[i].size());
        for (size_t k = 0; k < a.paths[i].size(); ++k)
            EXPECT_EQ(std::memcmp(&a.paths[i][k], &b.paths[i][k], sizeof(Vector3)), 0);
    }
    EXPECT_EQ(a.posts, b.posts);
    EXPECT_EQ(a.links, b.links);
}

TEST_F(EditManagerSupportTest, RemovalsClearParameterChangeAndDragUndoExactly)
{
    graph::EditManager& edits = manager;
    auto* picks = Singleton<graph::PickContainer>::instance();
    picks->reset();
    const support::SupportParam param = pillarParam(0);
    graph::SupportPtrs out;
    testing::internal::CaptureStdout();
    // The code is kept and checked after the capture has ended, as a failing ASSERT leaves the
    // test at once and would leave stdout captured.
    const int code = edits.generateSupport(out, graph::ModelPtr(box), param, nullptr, nullptr);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0);
    // Two supports are used by the removal and the parameter change below; a third leaves one that
    // neither has touched.
    ASSERT_GE(out.size(), 3u);
    ASSERT_TRUE(edits.addSupport(out));
    std::vector<Picture> states{pictureOf(box)};

    // The picked supports removed, nothing left picked.
    picks->addSupport(out[0]);
    ASSERT_TRUE(edits.removePickedSupport());
    EXPECT_FALSE(edits.hasSupportPicked());
    states.push_back(pictureOf(box));

    // The picked support's post made thicker.
    picks->addSupport(out[1]);
    support::SupportStructureParam change;
    change.tipType = 0;
    change.tipSize = change.tipLen = change.tipBallSize = change.bottomTipSize = change.baseSize = -1.0f;
    change.baseHeight = -1.0f;
    change.bottomContectCount = -1;
    change.postSize = out[1]->param().postSize + 0.5f;
    ASSERT_TRUE(edits.updatePickedSupport(change));
    picks->clearSupport();
    states.push_back(pictureOf(box));

    // A pillar dragged a few millimetres across, from the front.
    scene()->setView(3);
    // The support standing frontmost, grabbed low on its column.
    graph::SupportPtr dragged;
    // The last path point is the foot, and a smaller y is nearer to the viewer in this view.
    // Taking the smallest keeps other supports from hiding the chosen one when it is grabbed.
    auto frontY = [](const graph::SupportPtr& s) { return s->transformData().points.back().y; };
    for (const auto& s : box->supports())
        if (s->data().points.size() >= 3 && (!dragged || frontY(s) < frontY(dragged)))
            dragged = s;
    ASSERT_NE(dragged, nullptr);
    const auto path = dragged->transformData().points;
    const Vector3 grab = path.back() + Vector3(0, 0, 2.0f);
    ASSERT_TRUE(edits.beginDragEditSupport(ix(grab), iy(grab)));
    // Confirms that the grab hit the chosen pillar, and its column rather than its tip.
    ASSERT_EQ(manager.supportEditing().dragPick().support, dragged);
    ASSERT_FALSE(manager.supportEditing().draggingTip());
    testing::internal::CaptureStdout();
    const bool moved = edits.dragEditSupport(ix(grab + Vector3(2, 0, 0)), iy(grab + Vector3(2, 0, 0)), param);
    const bool released = edits.endDragEditSupport(ix(grab + Vector3(2, 0, 0)), iy(grab + Vector3(2, 0, 0)), param);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(moved);
    ASSERT_TRUE(released);
    // The grabbed object is no longer in the box's list after the release. The snapshots compare
    // addresses, so undo has to bring back that very object.
    EXPECT_EQ(std::find(box->supports().begin(), box->supports().end(), dragged), box->supports().end());
    states.push_back(pictureOf(box));

    // All supports of the model cleared.
    ASSERT_TRUE(edits.removeModelSupport({box}, true));
    EXPECT_TRUE(box->supports().empty());
    states.push_back(pictureOf(box));

    // Four recorded steps lie between the five states, the drag and its release counting as one.
    // The second round shows that a full undo and redo leaves the history fit to be walked again.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = states.size() - 1; i-- > 0;) {
            ASSERT_TRUE(edits.undo());
            expectSame(pictureOf(box), states[i], "undone");
        }
        for (size_t i = 1; i < states.size(); ++i) {
            ASSERT_TRUE(edits.redo());
            expectSame(pictureOf(box), states[i], "redone");
        }
    }
    picks->reset();
}

} // namespace
