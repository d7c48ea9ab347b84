// Removing supports, the picked supports' parameters, drags through window
// points of a real view, and the link bookkeeping after a drag.
#include "SupportTestSupport.h"

#include <cmath>

#include "graph/EditManagerSupport.h"
#include "graph/PickContainer.h"
#include "graph/SupportCommands.h"

using edittest::commands;
using edittest::cube;
using edittest::dataCache;
using edittest::pictureOf;
using edittest::pillar;
using edittest::scene;
using graph::EditManagerSupport;
using graph::ModelPtrs;
using graph::PickInfo;
using graph::SupportPtr;
using graph::SupportPtrs;
using qvmesh::Vector2;
using qvmesh::Vector3;

namespace {

// The pick container is a singleton, so whatever one test selects would still be selected in the
// next. SetUp and TearDown both reset it for that reason.
graph::PickContainer* picks()
{
    return graph::Singleton<graph::PickContainer>::instance();
}

// Sets three fields and leaves the others at the defaults of SupportParam. The tests pass the
// result both to prepareForSupport and to the drag calls, so press, move and release work with the
// same parameters.
support::SupportParam pillarParam()
{
    support::SupportParam p;
    p.type = support::SupportType::Pillar;
    p.layerHeight = 0.1f;
    p.reservedFlag = false;
    return p;
}

class SupportRemoveDragTest : public edittest::SupportEditTest {
protected:
    // The base set-up has to run first, since it empties the edit cache and puts the scene into
    // render mode 2. The viewport is set before a test projects a point, because ix and iy go
    // through it to find their pixels.
    void SetUp() override
    {
        SupportEditTest::SetUp();
        picks()->reset();
        scene()->initialize(Vector3(120, 68, 150), {});
        scene()->setViewPort(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
        // A 20 mm cube floating 20 mm above the platform.
        box = cube(20, Vector3(0, 0, 20));
        scene()->addModel(box);
        scene()->setView(0);
        // Swallows what prepareForSupport prints. gtest allows one stdout capture at a time, so
        // this one is closed before a test body opens its own.
        testing::internal::CaptureStdout();
        editor.prepareForSupport(pillarParam(), nullptr, nullptr);
        testing::internal::GetCapturedStdout();
        dataCache()->initCachedSupport();
    }
    // Drops the selection, the preview support and the fixture's own hold on the box before the
    // base class clears the command history and the cache.
    void TearDown() override
    {
        picks()->reset();
        scene()->setPreviewSupport(nullptr);
        box.reset();
        SupportEditTest::TearDown();
    }
    // Projects a scene point with the current view and rounds to the nearest whole pixel. The
    // result holds only for the view set at the time of the call, so setView must come before it.
    // The editor gets a point up to half a pixel away from the one written in the test, which is
    // why positions after a drag are compared with a tolerance.
    static int ix(const Vector3& p) { return int(std::lround(scene()->sceneToViewport(p).x)); }
    static int iy(const Vector3& p) { return int(std::lround(scene()->sceneToViewport(p).y)); }

    // gtest builds a new fixture for each test, so the editor starts without a drag left over from
    // an earlier one, unlike the singletons around it.
    EditManagerSupport editor;
    std::shared_ptr<graph::MeshModel> box;
};

// A click removes the support it hits together with those listed in its adherings. Clicking post
// must therefore take b and c along and leave only the support behind the cube.
TEST_F(SupportRemoveDragTest, RemovalByClick)
{
    auto post = pillar({{0, -25, 30}, {0, -25, 28}, {0, -25, 0}}, box);
    auto b = pillar({{4, -25, 20}, {4, -25, 0}}, box);
    auto c = pillar({{-4, -25, 20}, {-4, -25, 0}}, box);
    // Only post is given entries here; b and c are found for removal by following its list,
    // although the click lands on neither of them.
    post->adAdhering(b, Vector3(0, -25, 20), true);
    post->adAdhering(c, Vector3(0, -25, 18), true);
    auto hidden = pillar({{8, 25, 30}, {8, 25, 0}}, box); // behind the cube
    const auto before = pictureOf(ModelPtrs{box});
    scene()->setView(3);

    // In render mode 0 the click is refused with false, even though the pointer lies on post at z
    // 15. Mode 2 is the one the fixture sets up.
    scene()->setRenderMode(graph::RenderMode{0}, true);
    EXPECT_FALSE(editor.removeSupport(ix({0, -25, 15}), iy({0, -25, 15})));
    scene()->setRenderMode(graph::RenderMode{2}, true);
    // True does not mean that something was removed. A click on empty space and one on a support
    // covered by the cube both return true, yet the box keeps its four supports and there is
    // nothing to undo.
    EXPECT_TRUE(editor.removeSupport(ix({50, 0, 60}), iy({50, 0, 60})));
    EXPECT_TRUE(editor.removeSupport(ix({8, 25, 30}), iy({8, 25, 30})));
    EXPECT_EQ(box->supports().size(), 4u);
    EXPECT_FALSE(commands()->canUndo());

    // Post is selected beforehand so that the empty selection checked after the click shows that
    // removal also drops the removed support from the picks.
    picks()->addSupport(post);
    ASSERT_TRUE(editor.removeSupport(ix({0, -25, 15}), iy({0, -25, 15})));
    EXPECT_EQ(box->supports(), (SupportPtrs{hidden}));
    EXPECT_FALSE(editor.hasSupportPicked());
    ASSERT_TRUE(commands()->undo());
    edittest::expectSame(pictureOf(ModelPtrs{box}), before, "undone");
    EXPECT_FALSE(commands()->canUndo()); // one step for all three

    // A column without a model goes through the unattached list.
    auto column = pillar({{40, 0, 10}, {40, 0, 0}}, nullptr);
    dataCache()->addUnattachedSupport(column);
    ASSERT_TRUE(editor.removeSupport(ix({40, 0, 6}), iy({40, 0, 6})));
    EXPECT_TRUE(dataCache()->unattachedSupports().empty());
    // Undo must return the column to the unattached list, as it has no model whose list could take
    // it back.
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(dataCache()->unattachedSupports(), SupportPtrs{column});
}

// Covers reading one common parameter set from several picked supports, and writing a set back to
// them. A value on which the picks disagree is reported as a marker: -1 for the post size and 0
// for the tip type.
TEST_F(SupportRemoveDragTest, PickedSupportParameters)
{
    // Starts at 99 so that the 0 expected below proves the call writes the flags even when it
    // returns false. With nothing picked the output structure is filled with markers too, and
    // tipLen gets -2 where the sizes checked beside it get -1.
    unsigned flags = 99;
    support::SupportStructureParam out;
    EXPECT_FALSE(editor.getPickedSupportParam(flags, out));
    EXPECT_EQ(flags, 0u);
    EXPECT_EQ(out.tipType, 0);
    EXPECT_EQ(out.tipLen, -2.0f);
    EXPECT_EQ(out.postSize, -1.0f);
    EXPECT_EQ(out.baseHeight, -1.0f);
    EXPECT_EQ(editor.getPickedSupportCount(), 0);

    // Changes two fields of the support's own parameters and writes the set back, so two supports
    // made this way differ in nothing but post size and tip type. Each call also adds to the box
    // at the same place; the supports of earlier cases stay there, which does no harm because the
    // queries go by the picks.
    auto make = [&](float post, int tipType) {
        auto s = pillar({{0, -5, 20}, {0, -5, 18}, {0, -5, 0}}, box);
        support::SupportStructureParam p = s->param();
        p.postSize = post;
        p.tipType = tipType;
        s->setParam(p);
        return s;
    };
    // The numbered fields are the input for the two picked supports; post and tip are the merged
    // values expected from them.
    struct Case {
        const char* what;
        float post1, post2;
        int tip1, tip2;
        float post;
        int tip;
    };
    // The first row fixes the tolerance: 1.0 and 1.0005 count as equal and the first pick's 1.0 is
    // reported. In the second, 1.0 and 1.2 differ, so the post size becomes -1 while the shared
    // tip type 2 survives. The third shows the reverse, with tip type 0 and post size 1.0: each
    // value is merged on its own.
    const Case cases[] = {
        {"posts 1.0 and 1.0005", 1.0f, 1.0005f, 2, 2, 1.0f, 2},
        {"posts 1.0 and 1.2", 1.0f, 1.2f, 2, 2, -1.0f, 2},
        {"tip types 1 and 2", 1.0f, 1.0f, 1, 2, 1.0f, 0},
    };
    // Add mode has to be on before the picks are made, as the count below expects both supports to
    // be held together.
    picks()->setPickMode(graph::PICK_ADD);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        picks()->clearSupport();
        picks()->addSupport(make(c.post1, c.tip1));
        picks()->addSupport(make(c.post2, c.tip2));
        ASSERT_TRUE(editor.getPickedSupportParam(flags, out));
        EXPECT_EQ(editor.getPickedSupportCount(), 2);
        EXPECT_FLOAT_EQ(out.postSize, c.post);
        EXPECT_EQ(out.tipType, c.tip);
    }
    // A ball tip and a bottom tip resting on the platform: 1 + 2 + 4 + 8.
    picks()->clearSupport();
    auto ball = make(1.0f, 1);
    // Works on a copy of the data, so the change counts only once setData hands it back to the
    // support.
    support::SupportData d = ball->data();
    d.bottomOnModel = true;
    ball->setData(d);
    picks()->addSupport(ball);
    ASSERT_TRUE(editor.getPickedSupportParam(flags, out));
    EXPECT_EQ(flags, 15u);
    picks()->setPickMode(graph::PICK_SINGLE);

    // The same parameters again: true, nothing recorded; a new post size
    // is recorded and undone exactly.
    EXPECT_TRUE(editor.updatePickedSupport(ball->param()));
    EXPECT_FALSE(commands()->canUndo());
    const auto before = pictureOf(ModelPtrs{box});
    // Carries a single real value. The other fields set here hold the markers 0 and -1, the same
    // kind that getPickedSupportParam gives for values without agreement, and postSize 1.6 is the
    // one to be applied.
    support::SupportStructureParam bigger;
    bigger.tipType = 0;
    bigger.tipSize = bigger.tipLen = bigger.tipBallSize = bigger.bottomTipSize = bigger.baseSize = -1.0f;
    bigger.baseHeight = -1.0f;
    bigger.bottomContectCount = -1;
    bigger.postSize = 1.6f;
    ASSERT_TRUE(editor.updatePickedSupport(bigger));
    EXPECT_FLOAT_EQ(ball->param().postSize, 1.6f);
    ASSERT_TRUE(commands()->undo());
    edittest::expectSame(pictureOf(ModelPtrs{box}), before, "undone");
    // The same update that succeeded above is refused in render mode 0. Mode 2 is put back before
    // the removal further down.
    scene()->setRenderMode(graph::RenderMode{0}, true);
    EXPECT_FALSE(editor.updatePickedSupport(bigger));
    scene()->setRenderMode(graph::RenderMode{2}, true);

    EXPECT_EQ(editor.getCurrentSupportType(), static_cast<int>(dataCache()->previousSupportParam().type));
    // The first removal also empties the selection, so the second finds nothing picked and returns
    // false.
    ASSERT_TRUE(editor.removePickedSupport());
    EXPECT_FALSE(editor.hasSupportPicked());
    EXPECT_FALSE(editor.removePickedSupport());
}

// The second argument decides between a recorded removal, which undo can take back, and one
// applied directly to the models.
TEST_F(SupportRemoveDragTest, ClearingModelSupports)
{
    auto other = cube(10, Vector3(30, 0, 0));
    scene()->addModel(other);
    // The model has no supports, yet the call returns true. The result cannot tell a caller
    // whether a command was added, so the history is checked separately.
    EXPECT_TRUE(editor.removeModelSupport({other}, true));
    EXPECT_FALSE(commands()->canUndo()); // nothing to remove, nothing recorded
    EXPECT_FALSE(editor.removePickedModelSupport(true));

    pillar({{0, 0, 20}, {0, 0, 0}}, box);
    pillar({{30, 0, 2}, {30, 0, 0}}, other);
    // An empty list means the top level's models.
    ASSERT_TRUE(editor.removeModelSupport({}, true));
    EXPECT_TRUE(box->supports().empty());
    EXPECT_TRUE(other->supports().empty());
    // A single undo brings the supports of both models back, so clearing several models has to be
    // one command and not one per model.
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(box->supports().size(), 1u);
    EXPECT_EQ(other->supports().size(), 1u);

    // Unrecorded: cleared at once.
    ASSERT_TRUE(editor.removeModelSupport({box}, false));
    EXPECT_TRUE(box->supports().empty());
    EXPECT_EQ(other->supports().size(), 1u);
}

// A position is refused when it falls into the box of another model, widened by a margin; the
// support's own model is left out of the test.
TEST_F(SupportRemoveDragTest, PositionTestUsesOtherModelsOnly)
{
    auto other = cube(10, Vector3(30, 0, 0)); // x 25..35
    scene()->addModel(other);
    const support::SupportParam param = pillarParam(); // post 2
    testing::internal::CaptureStdout();
    // The near face of the other cube is at x 25. A distance of 1.5 (x 23.5) is refused and one of
    // 2.5 (x 22.5) accepted, so the margin lies between the two, which fits a post of 2. The z of
    // 99 is far above the 10 mm cube and still refused: height plays no part.
    EXPECT_FALSE(EditManagerSupport::dragEditSupportPosIsValid({23.5f, 0, 99}, box, param));
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(trace, "drag illegal ----inOtherModelBox = 1 ---\n");
    EXPECT_TRUE(EditManagerSupport::dragEditSupportPosIsValid({22.5f, 0, 0}, box, param));
    // This point lies straight below the box and the next one inside the other cube. Both pass
    // because each is tested with that very model as the owner.
    EXPECT_TRUE(EditManagerSupport::dragEditSupportPosIsValid({0, 0, 0}, box, param));
    EXPECT_TRUE(EditManagerSupport::dragEditSupportPosIsValid({30, 0, 0}, other, param));
}

// The tip follows the pointer during the move, and the release decides what remains: off the model
// the path from the press is restored, on the model the change becomes one command.
TEST_F(SupportRemoveDragTest, TipDragRecordsOnItsModelAndIsRestoredOffIt)
{
    const support::SupportParam param = pillarParam();
    auto post = pillar({{0, -25, 30}, {0, -25, 27}, {0, -25, 0}}, box);
    scene()->setView(3);
    const auto before = pictureOf(ModelPtrs{box});

    // Off the model: the release records nothing and the press's path is back.
    ASSERT_TRUE(editor.beginDragEditSupport(ix({0, -25, 29}), iy({0, -25, 29})));
    ASSERT_TRUE(editor.draggingTip());
    ASSERT_TRUE(editor.dragEditSupport(ix({0, -10, 32}), iy({0, -10, 32}), param));
    // The move has already changed the support's real path, without a command. The release over
    // empty space therefore has to restore it by itself, as undo has nothing to offer.
    EXPECT_NE(post->data().points.front().y, -25.0f);
    ASSERT_TRUE(editor.endDragEditSupport(ix({50, 0, 60}), iy({50, 0, 60}), param));
    EXPECT_FALSE(commands()->canUndo());
    edittest::expectSame(pictureOf(ModelPtrs{box}), before, "restored");

    // On the model: one geometry step, undone to the press's path.
    ASSERT_TRUE(editor.beginDragEditSupport(ix({0, -25, 29}), iy({0, -25, 29})));
    ASSERT_TRUE(editor.dragEditSupport(ix({3, -10, 32}), iy({3, -10, 32}), param));
    ASSERT_TRUE(editor.endDragEditSupport(ix({3, -10, 32}), iy({3, -10, 32}), param));
    // The front face of the box is at y -10 and the view looks along y, so rounding to a pixel
    // shifts x and z but hardly y. That allows the tight tolerance of 0.01.
    EXPECT_NEAR(post->data().points.front().y, -10.0f, 0.01f);
    EXPECT_FALSE(editor.hasSupportPicked());
    const auto after = pictureOf(ModelPtrs{box});
    // The second round proves that redo leaves a state which undo can take back again, which one
    // round would not show.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(commands()->undo());
        edittest::expectSame(pictureOf(ModelPtrs{box}), before, "undone");
        ASSERT_TRUE(commands()->redo());
        edittest::expectSame(pictureOf(ModelPtrs{box}), after, "redone");
    }
}

// Moving a whole pillar replaces it with a new support and removes its links, so the command must
// restore objects, list order and the connections of the neighbour, not just a path.
TEST_F(SupportRemoveDragTest, PillarDragReroutesAndUndoesLinksExactly)
{
    const support::SupportParam param = pillarParam();
    auto other = cube(10, Vector3(40, 0, 0)); // x 35..45
    scene()->addModel(other);
    dataCache()->setSceneModels(scene()->getModel(true));
    auto post = pillar({{5, -5, 20}, {5, -5, 18}, {5, -5, 0}}, box);
    auto neighbour = pillar({{-5, -5, 20}, {-5, -5, 18}, {-5, -5, 0}}, box);
    auto link = pillar({{5, -5, 12}, {-5, -5, 8}}, box, true, support::SupportStructureType::Link);
    // Each joint is entered on both sides: the link names the two pillars, and each pillar names
    // the link. Removing the link has to clear the neighbour's entry as well.
    post->addConnection(link, false);
    link->addConnection(post, true);
    link->addConnection(neighbour, true);
    neighbour->addConnection(link, false);
    dataCache()->initCachedSupport();
    scene()->setView(3);
    const auto before = pictureOf(ModelPtrs{box, other});

    // The axis of the post is at y -5; y -6 is on the side towards the viewer. Height 10 is on the
    // long segment between 18 and 0, away from the tip and from the bend at 18.
    const Vector3 grab(5, -6, 10);
    ASSERT_TRUE(editor.beginDragEditSupport(ix(grab), iy(grab)));
    ASSERT_EQ(editor.dragPick().support, post);
    EXPECT_FALSE(editor.draggingTip());
    // No sphere index and no tip means that the press holds the pillar as a whole.
    EXPECT_EQ(editor.draggedSphereIndex(), -1);
    // Later points reuse the height that was really hit, so the moves are sideways only and do not
    // add a vertical part from pixel rounding.
    const float h = editor.dragPick().hitPoint.z;

    testing::internal::CaptureStdout();
    // Into the other model's grown box: refused at the move and the release.
    EXPECT_FALSE(editor.dragEditSupport(ix({34, -6, h}), iy({34, -6, h}), param));
    EXPECT_FALSE(editor.endDragEditSupport(ix({34, -6, h}), iy({34, -6, h}), param));
    EXPECT_EQ(editor.dragPick().support, post); // still armed
    EXPECT_FALSE(commands()->canUndo());
    ASSERT_TRUE(editor.dragEditSupport(ix({8, -6, h}), iy({8, -6, h}), param));
    ASSERT_TRUE(editor.endDragEditSupport(ix({8, -6, h}), iy({8, -6, h}), param));
    const std::string trace = testing::internal::GetCapturedStdout();
    // Searches for the lines instead of comparing the whole trace, because the capture covers
    // refused and accepted calls together.
    EXPECT_NE(trace.find("drag illegal ----inOtherModelBox = 1 ---\n"), std::string::npos);
    EXPECT_NE(trace.find("curPos: "), std::string::npos);
    EXPECT_EQ(editor.dragPick().support, nullptr);
    ASSERT_TRUE(commands()->canUndo());
    // The pressed object itself is gone from the list, not moved. Code that keeps a pointer to a
    // support across a drag would hold one that is no longer on the model.
    const auto& now = box->supports();
    EXPECT_EQ(std::find(now.begin(), now.end(), post), now.end());
    EXPECT_EQ(std::find(now.begin(), now.end(), link), now.end());
    // The neighbour no longer names the removed link.
    for (const auto& c : neighbour->connections())
        EXPECT_NE(c.other, link);
    const auto after = pictureOf(ModelPtrs{box, other});
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(commands()->undo());
        edittest::expectSame(pictureOf(ModelPtrs{box, other}), before, "undone");
        ASSERT_TRUE(commands()->redo());
        edittest::expectSame(pictureOf(ModelPtrs{box, other}), after, "redone");
    }
}

// In all three cases the press returns true, because a support was hit. Whether a move or a
// release has any effect is decided later, from the pick and the path.
TEST_F(SupportRemoveDragTest, PressesThatArmNoDrag)
{
    const support::SupportParam param = pillarParam();
    // A support of bottom tips only: selected, not armed.
    support::SupportStructure feet;
    // Built by hand because the pillar helper sets no mesh pieces, and this case depends on the
    // bottom tip being the only one.
    feet.data.points = {{20, -20, 5}, {20, -20, 3}, {20, -20, 0}};
    support::MeshTypeInfo piece;
    piece.type = support::SupportMeshType::BottomTipFrustum;
    piece.mesh = box->getModelMesh();
    // Scales the cube's mesh by 0.2 and shifts it by 20 in x and -20 in y. The edge of 20 becomes
    // 4, covering x 18 to 22 and y -22 to -18, so the press at x 20 hits it.
    piece.transform = qvmesh::Matrix4(0.2f, 0, 0, 20, 0, 0.2f, 0, -20, 0, 0, 0.2f, 0, 0, 0, 0, 1);
    feet.meshes = {piece};
    auto s = std::make_shared<graph::Support>(feet, pillarParam());
    s->setParentModel(box);
    box->addSupport(s);
    scene()->setView(3);
    ASSERT_TRUE(editor.beginDragEditSupport(ix({20, -21, 2}), iy({20, -21, 2})));
    EXPECT_TRUE(editor.hasSupportPicked());
    EXPECT_EQ(editor.dragPick().support, nullptr);
    EXPECT_FALSE(editor.dragEditSupport(ix({22, -21, 2}), iy({22, -21, 2}), param));
    EXPECT_FALSE(editor.endDragEditSupport(ix({22, -21, 2}), iy({22, -21, 2}), param));

    // Two path points cannot be drag-edited.
    auto shortOne = pillar({{-20, -20, 10}, {-20, -20, 0}}, box);
    ASSERT_TRUE(editor.beginDragEditSupport(ix({-20, -21, 5}), iy({-20, -21, 5})));
    // The pick is stored although the path is too short. It is the move and the release that
    // refuse, so a stored pick does not promise that a drag will work.
    EXPECT_EQ(editor.dragPick().support, shortOne);
    EXPECT_FALSE(editor.dragEditSupport(ix({-22, -21, 5}), iy({-22, -21, 5}), param));
    EXPECT_FALSE(editor.endDragEditSupport(ix({-22, -21, 5}), iy({-22, -21, 5}), param));

    // A column without a model: the release records nothing.
    auto column = pillar({{-40, -20, 10}, {-40, -20, 8}, {-40, -20, 0}}, nullptr);
    dataCache()->addUnattachedSupport(column);
    ASSERT_TRUE(editor.beginDragEditSupport(ix({-40, -21, 5}), iy({-40, -21, 5})));
    ASSERT_EQ(editor.dragPick().support, column);
    testing::internal::CaptureStdout();
    // Released without any move before it. The result is true since the gesture ended normally,
    // and only the history shows that nothing was recorded.
    EXPECT_TRUE(editor.endDragEditSupport(ix({-43, -21, 5}), iy({-43, -21, 5}), param));
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(commands()->canUndo());
}

// Calls the static helpers directly, without a view or a press, to check the lists from which the
// undo and redo data of a drag are made.
TEST_F(SupportRemoveDragTest, LinkBookkeepingAfterADrag)
{
    SupportPtrs relinked;
    std::vector<graph::SupportUpdateData> before, after;
    // No connections: nothing to relink.
    auto lone = pillar({{0, 0, 20}, {0, 0, 0}}, box);
    // The three lists run in parallel: entry i of before and of after belongs to support i of
    // relinked. They are still empty after this call and are used again below.
    EditManagerSupport::getUpdateSupportData(lone, box, {}, {}, nullptr, relinked, before, after);
    EXPECT_TRUE(relinked.empty() && before.empty() && after.empty());

    // A neighbour joined through two links is relinked once and loses both.
    auto dragged = pillar({{5, 0, 20}, {5, 0, 0}}, box);
    auto n = pillar({{-5, 0, 20}, {-5, 0, 0}}, box);
    auto l1 = pillar({{5, 0, 12}, {-5, 0, 8}}, box, true, support::SupportStructureType::Link);
    auto l2 = pillar({{5, 0, 6}, {-5, 0, 2}}, box, true, support::SupportStructureType::Link);
    // Joins the dragged pillar and n through both links, so that n is reached twice when the links
    // are followed.
    for (const auto& l : {l1, l2}) {
        dragged->addConnection(l, false);
        l->addConnection(dragged, true);
        l->addConnection(n, true);
        n->addConnection(l, false);
    }
    auto foreign = pillar({{9, 9, 9}, {9, 9, 0}}, box);
    n->adAdhering(foreign, Vector3(1, 1, 1), false);
    EditManagerSupport::getUpdateSupportData(dragged, box, {l1, l2}, {}, nullptr, relinked, before, after);
    // Listing n twice would give it two sets of data, so it must appear once, with both links in
    // before and neither in after.
    ASSERT_EQ(relinked, SupportPtrs{n});
    EXPECT_EQ(before[0].connections.size(), 2u);
    EXPECT_TRUE(after[0].connections.empty());
    ASSERT_EQ(after[0].adherings.size(), 1u);
    EXPECT_EQ(after[0].adherings[0].other, foreign); // foreign adherings kept

    // The parent is looked for only for a pillar standing on a support.
    auto carrier = pillar({{0, 5, 20}, {0, 5, 0}}, box);
    // The path ends at z 5 on the axis of the carrier, not on the platform, which makes this the
    // kind of pillar that has a parent support.
    auto onIt = pillar({{0, 6, 10}, {0, 5, 8}, {0, 5, 5}}, box);
    // An unrelated entry goes in first so that the test can see the replacement take over position
    // 1 and not be put at the front or added at the end.
    carrier->adAdhering(foreign, Vector3(2, 2, 2), true);
    carrier->adAdhering(onIt, Vector3(0, 5, 5), false);
    // Not attached to the box, so it is named in the new adherings without being in the model's
    // support list.
    auto replacement = pillar({{0, 7, 10}, {0, 5, 5}}, box, false);
    EXPECT_EQ(EditManagerSupport::getNormalAdheringParentSupt(onIt, box), carrier);
    std::vector<graph::AdheringInfo> oldList, newList;
    EditManagerSupport::changeSptAdheringInfos(carrier, onIt, replacement, oldList, newList);
    ASSERT_EQ(newList.size(), 2u);
    EXPECT_EQ(newList[0].other, foreign);
    EXPECT_EQ(newList[1].other, replacement);
    EXPECT_EQ(oldList[1].other, onIt);
    EXPECT_EQ(carrier->getAdherings()[1].other, onIt); // the parent itself untouched
    // Without a parent the lists stay as the previous call left them, neither cleared nor
    // extended.
    EditManagerSupport::changeSptAdheringInfos(nullptr, onIt, replacement, oldList, newList);
    EXPECT_EQ(newList.size(), 2u);
}

} // namespace

namespace {

// A sphere of the path follows the pointer; the support is hidden while it
// moves and seen again whatever ends the gesture; undo is exact.
TEST_F(SupportRemoveDragTest, SphereDragHidesTheSupportUntilTheGestureEnds)
{
    const support::SupportParam param = pillarParam();
    // The path bends at index 2, the point (5, -5, 10), from where it slants to (12, -5, 3). That
    // is the index the press on the joint has to report.
    auto post = pillar({{5, -5, 20}, {5, -5, 18}, {5, -5, 10}, {12, -5, 3}, {12, -5, 0}}, box);
    scene()->setView(3);
    const auto before = pictureOf(ModelPtrs{box});
    // Where the post bends at z 10 a joint sphere sits; the press reads the
    // depth of a drawn frame.
    scene()->render();
    const Vector3 joint(4.2f, -5, 9.85f); // on the sphere, left of both posts
    ASSERT_TRUE(editor.beginDragEditSupport(ix(joint), iy(joint)));
    ASSERT_EQ(editor.dragPick().support, post);
    ASSERT_EQ(editor.draggedSphereIndex(), 2);
    // One capture spans both gestures, so the trace checked at the end holds the output of the
    // abandoned one as well.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(editor.dragEditSupport(ix({2, -5, 10}), iy({2, -5, 10}), param));
    EXPECT_FALSE(post->isVisible());
    // A release with another support type ends the gesture too.
    support::SupportParam none = param;
    none.type = static_cast<support::SupportType>(0);
    // Returns true and shows the support again but records nothing. The path stays as it was, so
    // the second gesture can press on the same joint.
    EXPECT_TRUE(editor.endDragEditSupport(ix({2, -5, 10}), iy({2, -5, 10}), none));
    EXPECT_TRUE(post->isVisible());
    EXPECT_FALSE(commands()->canUndo());

    // The support was hidden during the first gesture, so a new frame has to be drawn with it
    // visible before its depth can be read again.
    scene()->render();
    ASSERT_TRUE(editor.beginDragEditSupport(ix(joint), iy(joint)));
    ASSERT_TRUE(editor.dragEditSupport(ix({2, -5, 10}), iy({2, -5, 10}), param));
    ASSERT_TRUE(editor.endDragEditSupport(ix({2, -5, 10}), iy({2, -5, 10}), param));
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("drag sphere curPos: "), std::string::npos);
    EXPECT_TRUE(post->isVisible());
    ASSERT_TRUE(commands()->canUndo());
    const auto after = pictureOf(ModelPtrs{box});
    // As with a whole pillar, the accepted drag puts another support in place of the pressed one,
    // and undo has to bring the old object back.
    EXPECT_EQ(std::find(box->supports().begin(), box->supports().end(), post), box->supports().end());
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(commands()->undo());
        edittest::expectSame(pictureOf(ModelPtrs{box}), before, "undone");
        ASSERT_TRUE(commands()->redo());
        edittest::expectSame(pictureOf(ModelPtrs{box}), after, "redone");
    }
}

} // namespace
