// Picks, conversions and view changes of the scene.
#include "SceneFixture.h"

#include "graph/BaseFrame.h"
#include "graph/Frustum.h"

#include <algorithm>

using namespace graph;
using namespace graph::test;

namespace {

// Projects a scene point to the window and drops the depth, giving the form that the picks take.
// Window y grows upwards, from the bottom edge.
qvmesh::Vector2 windowOf(const Scene& scene, const qvmesh::Vector3& p)
{
    const qvmesh::Vector3 w = scene.sceneToViewport(p);
    return qvmesh::Vector2(w.x, w.y);
}

// Compares the pick with the drawn picture: the ray must hit where the cube is seen and miss just
// beside its last red pixel.
TEST_F(SceneViewTest, PointPickHitsTheTopFaceAtTheCentreAndMissesOutside)
{
    auto cube = addCube();
    m_scene->setView(1);
    m_scene->render();
    // The search stays within 12 pixels of the projected cube, to keep other red parts of the
    // frame out of the box.
    const PixelBox red = redBox(readBackBuffer(), grown(projectedCube(), 12));
    ASSERT_FALSE(red.empty());

    PickInfo info;
    ASSERT_TRUE(m_scene->pointPickModel(info, windowOf(*m_scene, {0, 0, 20})));
    EXPECT_EQ(info.model, cube);
    EXPECT_NEAR(info.normal.z, 1.0f, 1e-4f);
    EXPECT_NEAR(info.hitPoint.z, 20.0f, 1e-3f);
    // The whole facet lies at z = 20, so its corners are given in scene coordinates like the hit
    // point.
    for (const qvmesh::Vector3& corner : info.facet.vertex)
        EXPECT_NEAR(corner.z, 20.0f, 1e-4f);

    PickInfo missed;
    // red.x1 is the last red column, whose centre is at x1 + 0.5; adding 1.5 gives the centre of
    // the first column beyond the cube.
    const float outside = float(red.x1) + 1.5f;
    EXPECT_FALSE(m_scene->pointPickModel(missed, qvmesh::Vector2(outside, 128.0f)));
    // A miss leaves the distance at its largest value, so the info still reads as having no hit.
    EXPECT_EQ(missed.distance, FLOAT_MAX);
}

// Both cubes stand in the same place and give equal distances. A later model must be strictly
// nearer to replace an earlier hit, which keeps the result tied to the list order.
TEST_F(SceneViewTest, EqualHitsPickTheFirstModelOfTheList)
{
    auto first = addCube();
    auto second = addCube();
    m_scene->setView(1);
    PickInfo info;
    ASSERT_TRUE(m_scene->pointPickModel(info, windowOf(*m_scene, {0, 0, 20})));
    EXPECT_EQ(info.model, first);
    EXPECT_NE(info.model, second);
}

TEST_F(SceneViewTest, PickOnARaisedLevelHitsTheModelWhereItIsDrawn)
{
    ScaffoldInfo raised;
    raised.height = 30.0f;
    // The level is added before the cube, which then is drawn standing on it, 30 above the
    // platform.
    m_scene->addScaffold(raised, 1);
    auto cube = addCube();
    m_scene->setView(0); // oblique: the lift moves the cube on the screen
    m_scene->render();
    // The middle of the lifted cube: 30 for the level plus half of its height of 20.
    const qvmesh::Vector2 drawnCentre = windowOf(*m_scene, {0, 0, 40});
    EXPECT_TRUE(isRed(readBackBuffer().at(int(drawnCentre.x), int(drawnCentre.y))));
    PickInfo info;
    ASSERT_TRUE(m_scene->pointPickModel(info, drawnCentre));
    EXPECT_EQ(info.model, cube);
}

// A rectangle of 6 x 6 pixels inside the cube's top face is enough to take the cube; it need not
// enclose it.
TEST_F(SceneViewTest, RectanglePickTakesTheModelsItMeets)
{
    auto cube = addCube();
    m_scene->setView(1);
    std::vector<PickInfo> picked;
    const qvmesh::Vector2 c = windowOf(*m_scene, {0, 0, 20});
    ASSERT_TRUE(m_scene->rectanglePick(picked, c - qvmesh::Vector2(3, 3), c + qvmesh::Vector2(3, 3)));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].model, cube);
    // The list still holds the cube from the pick before, so this also shows that a pick without a
    // hit empties it.
    EXPECT_FALSE(m_scene->rectanglePick(picked, {0, 0}, {3, 3}));
    EXPECT_TRUE(picked.empty());
}

TEST_F(SceneViewTest, ViewportToSceneOnAndBesideThePlatform)
{
    m_scene->setView(0);
    m_scene->render();
    const qvmesh::Vector2 onPlatform = windowOf(*m_scene, {20, 10, 0});
    // With no depth given, the call has to find one for the pixel itself, which is why the frame
    // is rendered first. Going to the window and back must return to the point on the platform.
    const qvmesh::Vector3 p = m_scene->viewportToScene(onPlatform.x, onPlatform.y);
    EXPECT_NEAR(p.z, 0.0f, 0.01f);
    EXPECT_NEAR(p.x, 20.0f, 1.0f);

    // The window corner shows nothing and its ray meets z = 0 off the
    // platform: the point lies at the origin's depth instead.
    const qvmesh::Vector3 beside = m_scene->viewportToScene(1.0f, 1.0f);
    // The expected point is made with the form that takes a depth, using the origin's window
    // depth.
    const qvmesh::Vector3 expected =
        m_scene->viewportToScene(1.0f, 1.0f, m_scene->sceneToViewport({0, 0, 0}).z);
    EXPECT_NEAR(beside.x, expected.x, 1e-3f);
    EXPECT_NEAR(beside.y, expected.y, 1e-3f);
    EXPECT_NEAR(beside.z, expected.z, 1e-3f);
    EXPECT_GT(std::fabs(beside.z), 1.0f) << "not the point on the platform plane";
}

TEST_F(SceneViewTest, PointOnXYPlaneOfAParallelRayIsTheFarPoint)
{
    // This horizontal ray runs at z = 0 and so never meets the plane z = 5; the answer must still
    // be a finite point.
    m_scene->setView(3); // front: the ray through the origin is horizontal
    const qvmesh::Vector2 axis = windowOf(*m_scene, {0, 0, 0});
    const Scene::PlanePoint p = m_scene->getPointOnXYPlane(axis, 5.0f, false);
    // Window depth 1 is the far end of the view volume, which the call falls back to.
    const qvmesh::Vector3 far = m_scene->viewportToScene(axis.x, axis.y, 1.0f);
    EXPECT_NEAR(p.point.x, far.x, 1e-3f);
    EXPECT_NEAR(p.point.y, far.y, 1e-2f);
    EXPECT_NEAR(p.point.z, far.z, 1e-3f);

    m_scene->setView(0); // a ray that crosses z = 5
    const Scene::PlanePoint q =
        m_scene->getPointOnXYPlane(windowOf(*m_scene, {10, 5, 5}), 5.0f, false);
    EXPECT_NEAR(q.point.z, 5.0f, 1e-2f);
    EXPECT_NEAR(q.point.x, 10.0f, 0.05f);
    EXPECT_NEAR(q.point.y, 5.0f, 0.05f);
}

// Tells the two zoom calls apart: mouseScale refuses a factor that canScale rejects, while scale
// applies it as it is.
TEST_F(SceneViewTest, FrontViewIsTheIdentityAndZoomHasItsLimits)
{
    m_scene->setView(3);
    EXPECT_TRUE(m_scene->getViewMatrix() == qvmesh::Matrix4::identity);
    EXPECT_FLOAT_EQ(m_scene->scaleFactor(), 1.0f);

    EXPECT_TRUE(m_scene->canScale(1.0f));
    EXPECT_FALSE(m_scene->canScale(0.0001f)) << "the volume would be under 10 pixels";
    double before[16];
    m_scene->getProjection(before);
    m_scene->mouseScale(0.0001f, 128, 128);
    double after[16];
    m_scene->getProjection(after);
    EXPECT_FLOAT_EQ(m_scene->scaleFactor(), 1.0f);
    // The matrices are compared exactly, as a refused zoom must not touch the projection at all.
    EXPECT_TRUE(std::equal(before, before + 16, after));

    m_scene->scale(0.0001f);
    EXPECT_FLOAT_EQ(m_scene->scaleFactor(), 0.0001f) << "scale does not check";
    m_scene->setView(3);
    EXPECT_FLOAT_EQ(m_scene->scaleFactor(), 1.0f) << "refitting resets the factor";
}

// A change of projection must ask for a redraw by setting the update type, and setting the current
// mode again must not.
TEST_F(SceneViewTest, ProjectionModeSwitchRefitsAndAsksForARedraw)
{
    m_scene->setProjectionMode(1);
    EXPECT_EQ(m_scene->projectionMode(), 1);
    EXPECT_EQ(m_scene->updateType().type, 9);
    // Clears the first request; otherwise the type of 9 would remain and the second call could not
    // be judged.
    m_scene->resetUpdateType();
    m_scene->setProjectionMode(1);
    EXPECT_EQ(m_scene->updateType().type, 0) << "the same mode changes nothing";
    m_scene->setProjectionMode(0);
}

TEST_F(SceneViewTest, RotateInSceneAndViewSpace)
{
    m_scene->setView(3);
    // The front view is the identity, so the view matrix now holds this turn alone. Seen from the
    // pivot the origin is at (-10, 0, 0); a quarter turn takes it to (0, -10, 0), and adding the
    // pivot gives (10, -10, 0).
    m_scene->rotate({0, 0, 90}, {10, 0, 0}, 0);
    // About (10, 0, 0) by 90 degrees: the origin goes to (10, -10, 0).
    const qvmesh::Vector3 moved = m_scene->getViewMatrix() * qvmesh::Vector3(0, 0, 0);
    EXPECT_NEAR(moved.x, 10.0f, 1e-4f);
    EXPECT_NEAR(moved.y, -10.0f, 1e-4f);
    const qvmesh::Matrix4 v = m_scene->getViewMatrix();
    m_scene->rotate({0, 0, 90}, {}, 7);
    EXPECT_TRUE(m_scene->getViewMatrix() == v) << "an unknown space does nothing";
}

} // namespace

namespace {

TEST_F(SceneViewTest, ClickOnAFaceOfTheVolumeTurnsToItsView)
{
    m_scene->setView(0);
    // The middle of the volume's top face, which must lead to view 1, the view from above.
    const qvmesh::Vector2 top = windowOf(*m_scene, {0, 0, 150});
    int view = -1;
    ASSERT_TRUE(m_scene->pointPickFrame(view, top));
    EXPECT_EQ(view, 1);
    // The pick has already turned the view, besides reporting its number. The matrix is kept
    // before setView(1), to be compared with what that call gives.
    const qvmesh::Matrix4 picked = m_scene->getViewMatrix();
    m_scene->setView(1);
    EXPECT_TRUE(picked == m_scene->getViewMatrix());

    m_scene->setView(0);
    // Set back to -1 so that a number written on a miss would show.
    view = -1;
    EXPECT_FALSE(m_scene->pointPickFrame(view, {1, 1})) << "the window corner misses the volume";
    EXPECT_EQ(view, -1);
}

TEST_F(SceneViewTest, FitToAWindowRectangleZoomsUnlessTheVolumeWouldVanish)
{
    m_scene->setView(3);
    double before[16];
    m_scene->getProjection(before);
    // A rectangle of 40 x 30 pixels in the 256 x 256 window, so fitting it means zooming in.
    m_scene->scaleToFitWindow(100, 100, 140, 130);
    double after[16];
    m_scene->getProjection(after);
    EXPECT_FALSE(std::equal(before, before + 16, after)) << "a small rectangle zooms in";

    m_scene->setView(3);
    m_scene->getProjection(before);
    // Fitting 200000 pixels into 256 would shrink the view to about 0.13 percent, so a volume as
    // wide as the window would cover less than one pixel. The call must leave the projection as it
    // was.
    m_scene->scaleToFitWindow(-100000, -100000, 100000, 100000);
    m_scene->getProjection(after);
    EXPECT_TRUE(std::equal(before, before + 16, after)) << "the volume would shrink below 10 pixels";
}

// A new build volume (a machine change) is seen whole from the start view,
// whatever the view was turned and zoomed to before, at the sizes of the
// smallest and the largest machines.
TEST_F(SceneViewTest, NewFrameSizeShowsTheWholeVolumeFromTheStartView)
{
    // The volumes differ in height and proportion, so either direction of the window may limit the
    // fit.
    const qvmesh::Vector3 sizes[] = {{192, 120, 200}, {293, 165, 400}, {120.6f, 67.8f, 150}, {120, 68, 150}};
    for (const qvmesh::Vector3& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y << " x " << size.z);
        // Turns and zooms before each new size, so that every round starts from a disturbed view
        // and the reset is tested anew.
        m_scene->rotate({0, 0, 40}, {}, 0);
        m_scene->mouseScale(1.8f, 20, 20);
        m_scene->setFrameSize(size);
        const qvmesh::Matrix4 view = m_scene->getViewMatrix();
        // The eight corners suffice: if they all project inside the window, so does the whole box
        // between them.
        for (const qvmesh::Vector3& corner : m_scene->baseFrame()->frameVertices()) {
            const qvmesh::Vector2 w = windowOf(*m_scene, corner);
            EXPECT_GT(w.x, 0.0f) << corner.x << " " << corner.y << " " << corner.z;
            EXPECT_LT(w.x, float(kWindowWidth));
            EXPECT_GT(w.y, 0.0f);
            EXPECT_LT(w.y, float(kWindowHeight));
        }
        EXPECT_FLOAT_EQ(m_scene->scaleFactor(), 1.0f);
        m_scene->setView(0);
        // The view was kept before setView(0) was called, so this compares the turn made by
        // setFrameSize itself.
        EXPECT_TRUE(view == m_scene->getViewMatrix()) << "the start view's turn";
    }
}

// The platform fit leaves out the band covered at the bottom of the window,
// and is redone when the window or the band changes until the view is
// zoomed; a band over half the window is not left out.
TEST_F(SceneViewTest, PlatformFitLeavesOutTheCoveredBandAndFollowsItUntilZoomed)
{
    // Both helpers project the corners with the view of the moment, so each call measures the
    // state left by the step before it.
    auto lowest = [this] {
        float y = 1e30f;
        for (const qvmesh::Vector3& corner : m_scene->baseFrame()->frameVertices())
            y = std::min(y, windowOf(*m_scene, corner).y);
        return y;
    };
    auto highest = [this] {
        float y = -1e30f;
        for (const qvmesh::Vector3& corner : m_scene->baseFrame()->frameVertices())
            y = std::max(y, windowOf(*m_scene, corner).y);
        return y;
    };
    m_scene->setView(0);
    // The baseline: without a band the volume reaches below 60, so the check after
    // setCoveredBottom(60) can only pass if the fit has moved it.
    EXPECT_LT(lowest(), 60.0f) << "the whole window is used without a band";
    m_scene->setCoveredBottom(60);
    EXPECT_GT(lowest(), 60.0f);
    EXPECT_LT(highest(), float(kWindowHeight));
    // A taller window: the fit follows it, above the same band.
    m_scene->setViewPort(0, 0, kWindowWidth, 2 * kWindowHeight);
    EXPECT_GT(lowest(), 60.0f);
    EXPECT_LT(highest(), float(2 * kWindowHeight));
    // In the window of twice the height the volume must reach above 256, which an unchanged fit
    // for the old window would not do.
    EXPECT_GT(highest(), float(kWindowHeight)) << "the fit fills the taller window";
    m_scene->setViewPort(0, 0, kWindowWidth, kWindowHeight);
    // Once zoomed, neither the band nor the window changes the zoom.
    m_scene->mouseScale(1.5f, 100, 100);
    // The zoom matrix is compared rather than the projected corners, since those move with the
    // window size even when the zoom stays.
    const qvmesh::Matrix4 zoomed = m_scene->frustum()->zoomMatrix();
    m_scene->setCoveredBottom(90);
    // One pixel less in height is enough to make this a real change of the window.
    m_scene->setViewPort(0, 0, kWindowWidth, kWindowHeight - 1);
    EXPECT_TRUE(zoomed == m_scene->frustum()->zoomMatrix());
    m_scene->setViewPort(0, 0, kWindowWidth, kWindowHeight);
    // A machine change fits again; a band over half the window is ignored.
    m_scene->setFrameSize({192, 120, 200});
    // The band of 90 was set while the view was zoomed and had no effect then; it was remembered
    // and counts in this new fit.
    EXPECT_GT(lowest(), 90.0f);
    // 129 pixels is just over half of 256. The volume comes down below 60 again, as without a
    // band, instead of being squeezed into the upper part.
    m_scene->setCoveredBottom(kWindowHeight / 2 + 1);
    EXPECT_GT(lowest(), 0.0f);
    EXPECT_LT(lowest(), 60.0f);
    EXPECT_LT(highest(), float(kWindowHeight));
    m_scene->setCoveredBottom(0);
}

} // namespace
