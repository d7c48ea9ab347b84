// Supports by hand through window points of a real view: the pick rules,
// the hover preview, clicks, the two-point gesture and vertical columns.
#include "SupportTestSupport.h"

#include <cmath>

#include "graph/ColorManager.h"
#include "graph/EditManagerSupport.h"
#include "graph/Frustum.h"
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

support::SupportParam pillarParam()
{
    support::SupportParam p;
    p.type = support::SupportType::Pillar;
    p.layerHeight = 0.1f;
    p.reservedFlag = false;
    return p;
}

class SupportByHandTest : public edittest::SupportEditTest {
protected:
    void SetUp() override
    {
        SupportEditTest::SetUp();
        scene()->initialize(Vector3(120, 68, 150), {});
        scene()->setViewPort(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
        // A 20 mm cube floating 20 mm above the platform.
        box = cube(20, Vector3(0, 0, 20));
        scene()->addModel(box);
        scene()->setView(0);
        testing::internal::CaptureStdout();
        editor.prepareForSupport(pillarParam(), nullptr, nullptr);
        testing::internal::GetCapturedStdout();
        dataCache()->initCachedSupport();
    }
    void TearDown() override
    {
        scene()->setPreviewSupport(nullptr);
        box.reset();
        SupportEditTest::TearDown();
    }
    static Vector2 at(const Vector3& p)
    {
        const Vector3 w = scene()->sceneToViewport(p);
        return Vector2(w.x, w.y);
    }
    static int ix(const Vector3& p) { return int(std::lround(scene()->sceneToViewport(p).x)); }
    static int iy(const Vector3& p) { return int(std::lround(scene()->sceneToViewport(p).y)); }
    static float heightBand()
    {
        float h = 0;
        graph::Color c;
        graph::Singleton<graph::ColorManager>::instance()->modelCurrentHeightColor(h, c);
        return h;
    }

    EditManagerSupport editor;
    std::shared_ptr<graph::MeshModel> box;
};

TEST_F(SupportByHandTest, PickRules)
{
    // A post in front of the cube, from the platform to 30 mm.
    auto post = pillar({{0, -25, 30}, {0, -25, 0}}, box);
    scene()->setView(3);
    PickInfo info;
    // Above 5 mm the post is nearer than the cube behind it and counts.
    ASSERT_TRUE(editor.pointPickForAddSupport(info, at({0, -25, 25})));
    EXPECT_EQ(info.support, post);
    // Below 5 mm it does not: the pointer falls through to nothing.
    info = PickInfo();
    EXPECT_FALSE(editor.pointPickForAddSupport(info, at({0, -25, 3})));
    EXPECT_EQ(info.support, nullptr);
    // The tip-drag pick leaves the dragged support out: the cube behind it.
    info = PickInfo();
    ASSERT_TRUE(editor.pointPickForDragSupportTip(info, at({0, -25, 25}), post));
    EXPECT_EQ(info.support, nullptr);
    EXPECT_EQ(info.model, box);

    // Over empty space the platform point answers, with an upward normal.
    scene()->setView(0);
    info = PickInfo();
    ASSERT_TRUE(editor.pointPickModelSupport(info, at({40, 20, 0})));
    EXPECT_EQ(info.model, nullptr);
    EXPECT_NEAR(info.hitPoint.x, 40, 0.01);
    EXPECT_NEAR(info.hitPoint.z, 0, 0.01);
    EXPECT_EQ(info.normal, Vector3(0, 0, 1));
    info = PickInfo();
    EXPECT_FALSE(editor.pointPickModel(info, at({40, 20, 0}), false));
    EXPECT_TRUE(editor.pointPickModel(info, at({40, 20, 0}), true));
    EXPECT_NEAR(info.hitPoint.y, 20, 0.01);
    info = PickInfo();
    ASSERT_TRUE(editor.pointPickModel(info, at({0, 0, 40}), true));
    EXPECT_EQ(info.model, box);
}

TEST_F(SupportByHandTest, HoverPreviewAndHeightBand)
{
    const support::SupportParam param = pillarParam();
    EXPECT_FALSE(editor.mouseMoveForSupport(ix({0, -10, 30}), iy({0, -10, 30}), param, false, false));
    EXPECT_EQ(scene()->getPreviewSupport(), nullptr);

    // Over the wall: a preview support and the band at the hit height.
    ASSERT_TRUE(editor.mouseMoveForSupport(ix({0, -10, 30}), iy({0, -10, 30}), param, true, true));
    const SupportPtr preview = scene()->getPreviewSupport();
    ASSERT_NE(preview, nullptr);
    EXPECT_NEAR(heightBand(), 30, 1.0);
    EXPECT_TRUE(box->supports().empty()); // a preview records nothing
    EXPECT_FALSE(commands()->canUndo());

    // Over nothing: no preview and no band.
    ASSERT_TRUE(editor.mouseMoveForSupport(ix({50, 30, 0}), iy({50, 30, 0}), param, true, true));
    EXPECT_EQ(scene()->getPreviewSupport(), nullptr);
    EXPECT_EQ(heightBand(), -3.4028235e38f);

    // A model reaching below the platform is hovered at z = 0 at the least.
    auto sunk = cube(10, Vector3(-40, 0, -8));
    scene()->addModel(sunk);
    ASSERT_TRUE(editor.mouseMoveForSupport(ix({-40, -5, -4}), iy({-40, -5, -4}), param, true, false));
    EXPECT_EQ(heightBand(), 0.0f);

    // The switches show and hide the preview once.
    editor.mouseMoveForSupport(ix({0, -10, 30}), iy({0, -10, 30}), param, true, true);
    ASSERT_NE(scene()->getPreviewSupport(), nullptr);
    editor.disableSupportPreview();
    EXPECT_FALSE(scene()->getPreviewSupport()->isVisible());
    editor.enableSupportPreview();
    editor.enableSupportPreview();
    EXPECT_TRUE(scene()->getPreviewSupport()->isVisible());
    editor.resetPreviewedSupport();
    EXPECT_EQ(scene()->getPreviewSupport(), nullptr);
}

TEST_F(SupportByHandTest, ClicksAddSupportsOnlyUnderneathAndUndoExactly)
{
    const support::SupportParam param = pillarParam();
    const auto empty = pictureOf(ModelPtrs{box});
    // The top face looks up: nothing.
    EXPECT_TRUE(editor.addSupport(ix({0, 0, 40}), iy({0, 0, 40}), param, false));
    EXPECT_TRUE(box->supports().empty());
    // Outside every grown box and outside the frame: nothing, the preview kept.
    auto marker = std::make_shared<graph::Support>();
    scene()->setPreviewSupport(marker);
    PickInfo far;
    far.hitPoint = Vector3(200, 200, 0);
    far.normal = Vector3(0, 0, -1);
    far.model = box;
    EXPECT_TRUE(editor.addSupport(far, param, false));
    EXPECT_EQ(scene()->getPreviewSupport(), marker);
    EXPECT_TRUE(box->supports().empty());
    // Support type 0 routes nothing.
    support::SupportParam none = param;
    none.type = static_cast<support::SupportType>(0);
    EXPECT_TRUE(editor.addSupport(ix({0, -10, 30}), iy({0, -10, 30}), none, false));
    EXPECT_TRUE(box->supports().empty());
    EXPECT_TRUE(edittest::sameBits(dataCache()->previousSupportParam(), none));

    // The wall takes one support, recorded once.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(editor.addSupport(ix({0, -10, 30}), iy({0, -10, 30}), param, false));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(box->supports().size(), 1u);
    const SupportPtr added = box->supports().front();
    EXPECT_EQ(added->parentModel(), box);
    EXPECT_NEAR(added->transformData().points.back().z, 0.0f, 0.01f);
    EXPECT_TRUE(edittest::sameBits(dataCache()->previousSupportParam(), param));
    const auto one = pictureOf(ModelPtrs{box});
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(commands()->undo());
        edittest::expectSame(pictureOf(ModelPtrs{box}), empty, "undone");
        ASSERT_TRUE(commands()->redo());
        edittest::expectSame(pictureOf(ModelPtrs{box}), one, "redone");
    }
    EXPECT_FALSE(commands()->undo() && commands()->undo());
}

TEST_F(SupportByHandTest, SnappingOntoASupport)
{
    auto post = pillar({{0, 0, 20}, {0, 0, 10}, {10, 0, 0}}, box);
    auto untipped = pillar({{5, 5, 20}, {5, 5, 0}}, box);
    support::SupportData d = untipped->data();
    d.hasTip = false;
    untipped->setData(d);
    struct Case {
        const char* what;
        SupportPtr support;
        Vector3 in, out;
    };
    const Case cases[] = {
        {"above the top", post, {3, 3, 25}, {0, 0, 20}},
        {"below the bottom", post, {3, 3, -1}, {10, 0, 0}},
        {"along a segment", post, {3, 3, 5}, {5, 0, 5}},
        {"at a path point's height", post, {3, 3, 10}, {0, 0, 10}},
        {"tipped top, half a millimetre below", post, {3, 3, 19.5f}, {0, 0, 19.5f}},
        {"untipped top, half a millimetre below", untipped, {3, 3, 19.5f}, {5, 5, 20}},
        {"untipped top, two millimetres below", untipped, {3, 3, 18}, {5, 5, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 p = EditManagerSupport::convertSupportPoint(c.support, c.in);
        EXPECT_NEAR(p.x, c.out.x, 1e-4);
        EXPECT_NEAR(p.y, c.out.y, 1e-4);
        EXPECT_NEAR(p.z, c.out.z, 1e-4);
    }
}

TEST_F(SupportByHandTest, TwoPointGestureRefusalsAndALinkFromASupport)
{
    const support::SupportParam param = pillarParam();
    // Both ends on the platform: no model, refused; the preview is flagged.
    ASSERT_TRUE(editor.beginAddSupport(ix({40, 20, 0}), iy({40, 20, 0})));
    EXPECT_EQ(editor.pressPick().model, nullptr);
    ASSERT_TRUE(editor.dragPreviewSupport(ix({45, 20, 0}), iy({45, 20, 0}), param));
    ASSERT_NE(scene()->getPreviewSupport(), nullptr);
    EXPECT_TRUE(scene()->getPreviewSupport()->data().spareFlag);
    EXPECT_TRUE(editor.endAddSupport(ix({45, 20, 0}), iy({45, 20, 0}), param));
    EXPECT_EQ(scene()->getPreviewSupport(), nullptr);
    EXPECT_FALSE(commands()->canUndo());

    // From the top face (looking up) down to the platform: refused.
    ASSERT_TRUE(editor.beginAddSupport(ix({0, 0, 40}), iy({0, 0, 40})));
    ASSERT_EQ(editor.pressPick().model, box);
    ASSERT_TRUE(editor.dragPreviewSupport(ix({2, 0, 0}), iy({2, 0, 0}), param));
    EXPECT_TRUE(scene()->getPreviewSupport()->data().spareFlag);
    EXPECT_TRUE(editor.endAddSupport(ix({2, 0, 0}), iy({2, 0, 0}), param));
    EXPECT_FALSE(commands()->canUndo());

    // From a post standing in front of the cube, steeply down to the
    // platform: a link on the post, connected both ways.
    auto post = pillar({{0, -30, 30}, {0, -30, 0}}, box);
    const Vector3 onPost(0, -30, 20);
    ASSERT_TRUE(editor.beginAddSupport(ix(onPost), iy(onPost)));
    ASSERT_EQ(editor.pressPick().support, post);
    // Too flat: 20 mm across for 20 mm down.
    ASSERT_TRUE(editor.dragPreviewSupport(ix({20, -40, 0}), iy({20, -40, 0}), param));
    EXPECT_TRUE(scene()->getPreviewSupport()->data().spareFlag);
    // Steep: a few millimetres beside the foot of the post.
    const Vector3 foot(3, -40, 0);
    ASSERT_TRUE(editor.dragPreviewSupport(ix(foot), iy(foot), param));
    const SupportPtr preview = scene()->getPreviewSupport();
    EXPECT_FALSE(preview->data().spareFlag);
    EXPECT_FALSE(preview->data().hasTip); // the top is on a support
    EXPECT_EQ(preview->data().points.size(), 2u);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(editor.endAddSupport(ix(foot), iy(foot), param));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(box->supports().size(), 2u);
    const SupportPtr link = box->supports().back();
    EXPECT_EQ(link->supportType(), support::SupportStructureType::Link);
    ASSERT_FALSE(link->connections().empty());
    EXPECT_EQ(link->connections().front().other, post);
    EXPECT_TRUE(link->connections().front().carried);
    ASSERT_EQ(post->connections().size(), 1u);
    EXPECT_EQ(post->connections().front().other, link);
    EXPECT_FALSE(post->connections().front().carried);
    EXPECT_EQ(editor.pressPick().support, nullptr); // the end empties the press
    // Undo takes the link out of the post's list as well; redo puts it back.
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(box->supports(), SupportPtrs{post});
    EXPECT_TRUE(post->connections().empty());
    ASSERT_TRUE(commands()->redo());
    ASSERT_EQ(post->connections().size(), 1u);
    EXPECT_EQ(post->connections().front().other, link);
}

TEST_F(SupportByHandTest, TheTipOnlyWhenTheSupportIsLongEnough)
{
    support::SupportParam param = pillarParam();
    param.structureParam.tipLen = 2.0f;
    // The preview is drawn for refused ends too: from the top face down to
    // the platform the span is long enough for the tip point.
    ASSERT_TRUE(editor.beginAddSupport(ix({0, 0, 40}), iy({0, 0, 40})));
    ASSERT_TRUE(editor.dragPreviewSupport(ix({40, 20, 0}), iy({40, 20, 0}), param));
    const auto& longOne = scene()->getPreviewSupport()->data().points;
    ASSERT_EQ(longOne.size(), 3u);
    EXPECT_NEAR((longOne[1] - longOne[0]).length(), 2.0f, 1e-3);
    // Two points a millimetre apart on the top face: no tip point.
    ASSERT_TRUE(editor.beginAddSupport(ix({0, 0, 40}), iy({0, 0, 40})));
    ASSERT_TRUE(editor.dragPreviewSupport(ix({1, 0, 40}), iy({1, 0, 40}), param));
    EXPECT_EQ(scene()->getPreviewSupport()->data().points.size(), 2u);
    EXPECT_TRUE(scene()->getPreviewSupport()->data().spareFlag);
}

TEST_F(SupportByHandTest, VerticalColumns)
{
    const support::SupportParam param = pillarParam(); // base height 0.4
    // On the cube: refused at begin.
    EXPECT_FALSE(editor.beginAddVerticalSupport(ix({0, 0, 40}), iy({0, 0, 40})));

    const Vector3 foot(30, 0, 0);
    // Pressed on the platform in front of the view, raised to 15 mm.
    ASSERT_TRUE(editor.beginAddVerticalSupport(ix({30, -20, 0}), iy({30, -20, 0})));
    const Vector3 pressed = editor.pressPick().hitPoint;
    EXPECT_NEAR(pressed.z, 0.0f, 1e-6);
    const Vector3 up(pressed.x, pressed.y, 15);
    ASSERT_TRUE(editor.dragPreviewVerticalSupport(ix(up), iy(up), param));
    const SupportPtr preview = scene()->getPreviewSupport();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->data().spareFlag);
    // Above the scene's highest point (40): the preview stops there.
    const Vector3 high(pressed.x, pressed.y, 70);
    ASSERT_TRUE(editor.dragPreviewVerticalSupport(ix(high), iy(high), param));
    EXPECT_NEAR(preview->data().points.front().z, 40.0f, 1e-3);

    // Too low: refused at the end.
    EXPECT_FALSE(editor.endAddVerticalSupport(ix(pressed), iy(pressed), param));
    EXPECT_TRUE(dataCache()->unattachedSupports().empty());

    // The end clamps too, and records one support without a model.
    ASSERT_TRUE(editor.endAddVerticalSupport(ix(high), iy(high), param));
    ASSERT_EQ(dataCache()->unattachedSupports().size(), 1u);
    const SupportPtr column = dataCache()->unattachedSupports().front();
    EXPECT_EQ(column->parentModel(), nullptr);
    const auto& points = column->data().points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[0].z, 40.0f, 1e-3);
    EXPECT_NEAR(points[1].z, 0.4f, 1e-5);
    EXPECT_NEAR(points[2].z, 0.0f, 1e-6);
    EXPECT_EQ(points[0].x, points[2].x);
    EXPECT_FALSE(column->data().hasTip);
    EXPECT_TRUE(column->data().bottomOnModel);
    ASSERT_TRUE(commands()->undo());
    EXPECT_TRUE(dataCache()->unattachedSupports().empty());
    ASSERT_TRUE(commands()->redo());
    EXPECT_EQ(dataCache()->unattachedSupports(), SupportPtrs{column});

    // Shorter than the base height: no knee.
    const Vector3 low(pressed.x, pressed.y, 0.3f);
    ASSERT_TRUE(editor.dragPreviewVerticalSupport(ix(low), iy(low), param));
    EXPECT_EQ(scene()->getPreviewSupport()->data().points.size(), 2u);

    // Farther out than half the scene box's height (20 mm): refused.
    ASSERT_TRUE(editor.beginAddVerticalSupport(ix({58, -20, 0}), iy({58, -20, 0})));
    const Vector3 out = editor.pressPick().hitPoint;
    ASSERT_GT(out.x, 10 + 20 + 1);
    EXPECT_FALSE(editor.endAddVerticalSupport(ix({out.x, out.y, 15}), iy({out.x, out.y, 15}), param));

    // Seen straight from above, the top is the foot itself: refused.
    // (in the parallel projection every view ray from above is vertical).
    scene()->setView(1);
    scene()->setProjectionMode(graph::PROJECTION_ORTHOGRAPHIC);
    ASSERT_TRUE(editor.beginAddVerticalSupport(ix({30, 20, 0}), iy({30, 20, 0})));
    EXPECT_FALSE(editor.endAddVerticalSupport(ix({30, 20, 0}) + 2, iy({30, 20, 0}) + 8, param));
    scene()->setProjectionMode(graph::PROJECTION_PERSPECTIVE);
    EXPECT_EQ(dataCache()->unattachedSupports().size(), 1u);
    (void)foot;
}

} // namespace

namespace {

// While the task thread rebuilds the engine's caches, the GUI-thread
// routing does nothing and shows no preview.
TEST_F(SupportByHandTest, NothingIsRoutedWhileTheEngineIsBusy)
{
    const support::SupportParam param = pillarParam();
    {
        const EditManagerSupport::EngineBusy busy;
        EXPECT_TRUE(EditManagerSupport::engineBusy());
        EXPECT_TRUE(editor.mouseMoveForSupport(ix({0, -10, 30}), iy({0, -10, 30}), param, true, true));
        EXPECT_EQ(scene()->getPreviewSupport(), nullptr);
        EXPECT_TRUE(editor.addSupport(ix({0, -10, 30}), iy({0, -10, 30}), param, false));
        EXPECT_TRUE(box->supports().empty());
        ASSERT_TRUE(editor.beginAddVerticalSupport(ix({30, -20, 0}), iy({30, -20, 0})));
        EXPECT_FALSE(editor.dragPreviewVerticalSupport(ix({30, -20, 15}), iy({30, -20, 15}), param));
        EXPECT_EQ(scene()->getPreviewSupport(), nullptr);
        EXPECT_FALSE(commands()->canUndo());
    }
    EXPECT_FALSE(EditManagerSupport::engineBusy());
    EXPECT_TRUE(editor.mouseMoveForSupport(ix({0, -10, 30}), iy({0, -10, 30}), param, true, true));
    EXPECT_NE(scene()->getPreviewSupport(), nullptr);
}

} // namespace
