// The cut tool's plane: sizing, placement, redraw requests, picks, and the
// scene that draws and picks it.
#include "SceneFixture.h"

#include "graph/CutPlane.h"
#include "graph/MaterialManagerImpl.h"

using namespace graph;
using namespace graph::test;

namespace {

// Centre of the disc in scene coordinates: the centre of the mesh's own box, carried through
// placement(). A plane has no mesh until it is sized, so setCutAABB must have been called first.
qvmesh::Vector3 discCentre(CutPlane& plane)
{
    return plane.placement() * plane.mesh()->aabb().getCenter();
}

TEST(CutPlaneSizing, RadiusCentreAndRebuildFollowTheBox)
{
    struct Case {
        const char* name;
        qvmesh::AABB box;
        float radius;
        qvmesh::Vector3 centre;
    };
    // The expected radius is the box's whole diagonal: half size (3, 4, 0) has length 5 and gives
    // 10. A point and the empty box both give 5, and the empty box is centred on the origin.
    const Case cases[] = {
        {"half size (3, 4, 0)", {{-3, -4, 7}, {3, 4, 7}}, 10.0f, {0, 0, 7}},
        {"a point", {{1, 2, 3}, {1, 2, 3}}, 5.0f, {1, 2, 3}},
        {"the empty box", qvmesh::AABB::invalid, 5.0f, {0, 0, 0}},
        {"offset box", {{10, 20, 0}, {16, 28, 0}}, 10.0f, {13, 24, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutPlane plane(qvmesh::Vector3(0, 0, 1), 0.0f);
        EXPECT_FALSE(plane.hasMesh());
        plane.setCutAABB(c.box);
        ASSERT_TRUE(plane.hasMesh());
        EXPECT_FLOAT_EQ(plane.radius(), c.radius);
        EXPECT_EQ(plane.centre(), c.centre);
        const qvmesh::AABB disc = plane.mesh()->aabb();
        EXPECT_NEAR(disc.max.x, c.radius, 1e-4f);
        EXPECT_NEAR(disc.getSize().z, 0.2f, 1e-6f);
    }

    CutPlane plane;
    plane.setCutAABB({{-3, -4, 0}, {3, 4, 0}});
    const auto first = plane.mesh();
    plane.setCutAABB({{-3, -4, 0.0004f}, {3, 4, 0.0014f}}); // radius within 0.001
    EXPECT_EQ(plane.mesh(), first);
    // Raising the top to 10 makes the diagonal about 14.14 instead of 10, so a new mesh is due.
    plane.setCutAABB({{-3, -4, 0}, {3, 4, 10}});
    EXPECT_NE(plane.mesh(), first);
}

TEST(CutPlanePlacement, TheDiscLiesInThePlaneOverTheBoxCentre)
{
    const qvmesh::AABB box{{-10, -10, 0}, {10, 10, 20}};
    // Planes satisfy n.p + d = 0, so d = -10 with the normal +z means z = 10.
    CutPlane through(qvmesh::Vector3(0, 0, 1), -10.0f);
    through.setCutAABB(box);
    const qvmesh::Vector3 m = through.mesh()->aabb().getCenter();
    const qvmesh::Vector3 c0 = discCentre(through);
    EXPECT_NEAR(c0.x, m.x, 1e-5f);
    EXPECT_NEAR(c0.y, m.y, 1e-5f);
    EXPECT_NEAR(c0.z, 10.0f + m.z, 1e-5f);

    // Ten from the centre along a tilted normal: the disc moves ten along it.
    const qvmesh::Vector3 n = qvmesh::Vector3(1, 0, 1).normalised();
    const qvmesh::Vector3 centre = box.getCenter();
    // With d = -n.centre the first plane runs through the box centre. Taking 10 more off d moves
    // the second by 10 along n, as n has unit length. Subtracting the two centres cancels the
    // disc's own offset.
    CutPlane a(n, -n.dot(centre));
    CutPlane b(n, -n.dot(centre) - 10.0f);
    a.setCutAABB(box);
    b.setCutAABB(box);
    const qvmesh::Vector3 shift = discCentre(b) - discCentre(a);
    EXPECT_NEAR(shift.x, 10.0f * n.x, 1e-4f);
    EXPECT_NEAR(shift.y, 0.0f, 1e-4f);
    EXPECT_NEAR(shift.z, 10.0f * n.z, 1e-4f);
    // The disc's thin axis turned onto the normal.
    const qvmesh::Vector3 across = a.placement() * (m + qvmesh::Vector3(0, 0, 1)) - discCentre(a);
    // A unit step along the disc's z must come out as a unit step along n; a flipped disc would
    // give -1.
    EXPECT_NEAR(across.dot(n), 1.0f, 1e-5f);
}

TEST(CutPlanePick, NothingBeforeSizingThenTheDiscInItsOwnFrame)
{
    CutPlane plane(qvmesh::Vector3(0, 0, 1), -10.0f);
    const qvmesh::Ray down(qvmesh::Vector3(1, 1, 100), qvmesh::Vector3(0, 0, -1));
    PickInfo info;
    EXPECT_FALSE(plane.pointPick(info, down));
    // The failed pick leaves the distance at FLOAT_MAX, so it can't be taken for a hit.
    EXPECT_EQ(info.distance, FLOAT_MAX);

    plane.setCutAABB({{-10, -10, 0}, {10, 10, 20}});
    ASSERT_TRUE(plane.pointPick(info, down));
    // The distance is measured in the scene, from z = 100 down to the disc's top at 10.2, whereas
    // the hit point below reads 0.2 for that same spot.
    EXPECT_NEAR(info.distance, 100.0f - 10.2f, 1e-3f); // the disc spans 0.2 above the plane
    EXPECT_NEAR(info.hitPoint.z, 0.2f, 1e-4f);          // disc frame
    EXPECT_NEAR(info.normal.z, 1.0f, 1e-5f);
    // The box is 20 along each axis, so the radius is about 34.64 and a ray at x = 40 passes
    // outside the disc.
    const qvmesh::Ray wide(qvmesh::Vector3(40, 0, 100), qvmesh::Vector3(0, 0, -1));
    EXPECT_FALSE(plane.pointPick(info, wide));
}

class CutPlaneSceneTest : public SceneViewTest {};

TEST_F(CutPlaneSceneTest, RedrawsAreAskedOnlyOnChanges)
{
    CutPlane plane(qvmesh::Vector3(0, 0, 1), -10.0f);
    // setCutPlane returns the plane it replaces, null for the first one. It also sets the plane's
    // link back to the scene, which is cleared again once another plane or null takes its place.
    EXPECT_EQ(m_scene->setCutPlane(&plane), nullptr);
    EXPECT_EQ(plane.scene(), m_scene.get());

    struct Step {
        const char* name;
        std::function<void()> change;
        int kind;
    };
    // The steps share one plane and depend on their order: "hide again" and "picked again" expect
    // 0 only because the step before already made the change. Going from -10 to 10 keeps the size
    // of the distance but is still a change.
    const Step steps[] = {
        {"identical plane", [&] { plane.update(qvmesh::Plane(qvmesh::Vector3(0, 0, 1), -10.0f)); }, 0},
        {"sign of the distance", [&] { plane.update(qvmesh::Vector3(0, 0, 1), 10.0f); }, 7},
        {"show while shown", [&] { plane.show(); }, 0},
        {"hide", [&] { plane.hide(); }, 7},
        {"hide again", [&] { plane.hide(); }, 0},
        {"picked", [&] { plane.setPicked(true); }, 7},
        {"picked again", [&] { plane.setPicked(true); }, 0},
        {"sizing", [&] { plane.setCutAABB({{0, 0, 0}, {1, 1, 1}}); }, 7},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Resetting first makes the type read below belong to this step alone.
        m_scene->resetUpdateType();
        s.change();
        EXPECT_EQ(int(m_scene->updateType()), s.kind);
    }
    EXPECT_FLOAT_EQ(plane.plane().d, 10.0f);

    CutPlane other;
    EXPECT_EQ(m_scene->setCutPlane(&other), &plane);
    EXPECT_EQ(plane.scene(), nullptr);
    // The steps left this plane hidden, so hide() changes nothing but show() does, and even that
    // change must not reach the scene the plane was taken from.
    m_scene->resetUpdateType();
    plane.hide();
    plane.show();
    EXPECT_EQ(int(m_scene->updateType()), 0);
    EXPECT_EQ(m_scene->setCutPlane(nullptr), &other);
    EXPECT_EQ(other.scene(), nullptr);
}

TEST_F(CutPlaneSceneTest, APlaneInFrontOfTheModelTakesThePickInModelEditing)
{
    auto cube = addCube();
    CutPlane plane(qvmesh::Vector3(0, 1, 0), 30.0f); // y = -30, towards the camera
    plane.setCutAABB(cube->aabb());
    // Projecting a point of the plane gives a pixel whose pick ray is known to meet it.
    const qvmesh::Vector3 w = m_scene->sceneToViewport({0, -30, 10});
    const qvmesh::Vector2 at(w.x, w.y);

    PickInfo info;
    ASSERT_TRUE(m_scene->pointPickModel(info, at));
    // Without a plane the same pixel hits the cube, so the later picks really choose between the
    // two.
    EXPECT_EQ(info.model, cube);

    m_scene->setCutPlane(&plane);
    // The old info already holds the cube, so a new one is needed for the null model below to mean
    // anything.
    info = PickInfo();
    ASSERT_TRUE(m_scene->pointPickModel(info, at));
    EXPECT_TRUE(plane.isPicked());
    EXPECT_EQ(info.model, nullptr);

    // A frame draws the plane without disturbing the stacks; an unsized plane draws nothing.
    m_scene->render();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    CutPlane unsized(qvmesh::Vector3(0, 1, 0), 30.0f);
    m_scene->setCutPlane(&unsized);
    info = PickInfo();
    ASSERT_TRUE(m_scene->pointPickModel(info, at));
    EXPECT_EQ(info.model, cube);
    EXPECT_FALSE(unsized.isPicked());
    m_scene->render();
    // The scene was given the address of a local, so the plane is detached before the locals go
    // and the fixture's scene is left behind.
    m_scene->setCutPlane(nullptr);
}

TEST_F(CutPlaneSceneTest, MaterialManagerAsksForARedrawOnlyWithACutPlane)
{
    // The plane goes on the shared scene here, not on m_scene, since that is where the material
    // manager is expected to look for one.
    Scene* shared = Singleton<Scene>::instance();
    MaterialManagerImpl materials;
    EXPECT_FALSE(materials.setCutPlaneColor(0.4f, 0, 0, 0.5f));
    EXPECT_FALSE(materials.setCutPlanePickedColor(0.75f, 0, 0, 0.5f));
    CutPlane plane;
    shared->setCutPlane(&plane);
    // The colours are the same as above, so the result depends on there being a plane, not on the
    // colour having changed.
    EXPECT_TRUE(materials.setCutPlaneColor(0.4f, 0, 0, 0.5f));
    EXPECT_TRUE(materials.setCutPlanePickedColor(0.75f, 0, 0, 0.5f));
    shared->setCutPlane(nullptr);
}

} // namespace
