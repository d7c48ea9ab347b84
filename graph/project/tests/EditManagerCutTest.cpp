// The edit manager's cut tool: the plane by axis, by a drawn line, by
// distance and by drag; the plane in the scene; a cube cut and the
// replacement undone bit for bit.
#include "EditFixture.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "graph/PublicFunc.h"

using namespace edittest;
using graph::ModelPtr;
using graph::ModelPtrs;
using qvmesh::Vector3;

namespace {

using EditCutTest = EditManagerTest;

// The zero defaults still leave an aggregate, so a test can fill it with marker values such as {7,
// 7, 7, 7} and see whether a refused query wrote to it.
struct PlaneInfo {
    float nx = 0, ny = 0, nz = 0, dist = 0;
};

// Returns the manager's own answer, false when no plane is shown, so tests can assert on it and
// read the values in one go.
bool info(graph::EditManagerImpl& edit, PlaneInfo& p) { return edit.getCutPlaneInfo(p.nx, p.ny, p.nz, p.dist); }

// Sums the signed volumes of the tetrahedra between the origin and each triangle, which gives the
// enclosed volume for a closed mesh wound outwards. The mesh's own vertices are used without the
// model matrix, so the shift that separates the cut halves has no influence.
double volumeOf(const ModelPtr& m)
{
    const qvmesh::Mesh& mesh = *graph::PublicFunc::modelToMeshModel(m)->getModelMesh();
    double v = 0.0;
    const auto& p = mesh.vertices();
    const auto& idx = mesh.indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
        v += p[idx[i]].dot(p[idx[i + 1]].cross(p[idx[i + 2]])) / 6.0;
    return v;
}

// Projects a scene point with the view set at the time of the call and drops the depth. Calling it
// before setView gives positions for the wrong view.
qvmesh::Vector2 windowOf(const Vector3& p)
{
    const Vector3 w = scene()->sceneToViewport(p);
    return qvmesh::Vector2(w.x, w.y);
}

TEST_F(EditCutTest, AxisPlaneThroughThePickedCentreThenADistance)
{
    addPicked(30.0f, {10, 20, 0}); // box centre (10, 20, 15)
    PlaneInfo p;
    // Types 0 and 4 lie outside the accepted axes; both must be refused without handing the scene
    // a plane.
    EXPECT_FALSE(m_edit.addCutPlane(graph::CutPlaneType(0)));
    EXPECT_FALSE(m_edit.addCutPlane(graph::CutPlaneType(4)));
    EXPECT_EQ(scene()->cutPlane(), nullptr);

    ASSERT_TRUE(m_edit.addCutPlane(graph::CPT_AXIS_Z));
    EXPECT_EQ(scene()->cutPlane(), &m_edit.cutPlane());
    ASSERT_TRUE(info(m_edit, p));
    EXPECT_EQ(p.nx, 0.0f);
    EXPECT_EQ(p.ny, 0.0f);
    EXPECT_EQ(p.nz, 1.0f);
    EXPECT_FLOAT_EQ(p.dist, 15.0f);
    ASSERT_TRUE(m_edit.setCutPlaneDistance(12.0f));
    ASSERT_TRUE(info(m_edit, p));
    EXPECT_FLOAT_EQ(p.dist, 12.0f);
    // The plane equation is n.p + d = 0, so d is the negative of the reported distance: 12 along z
    // is stored as -12.
    EXPECT_FLOAT_EQ(m_edit.cutPlane().plane().d, -12.0f);

    // Choosing another axis starts again from the centre of the picked box, so the distance is 10,
    // its x, and the 12 set before is gone.
    ASSERT_TRUE(m_edit.addCutPlane(graph::CPT_AXIS_X));
    ASSERT_TRUE(info(m_edit, p));
    EXPECT_EQ(p.nx, 1.0f);
    EXPECT_FLOAT_EQ(p.dist, 10.0f);

    EXPECT_TRUE(m_edit.removeCutPlane());
    EXPECT_EQ(scene()->cutPlane(), nullptr);
    // The sevens act as markers: a query without a plane must return false and leave its outputs
    // alone.
    PlaneInfo untouched{7, 7, 7, 7};
    EXPECT_FALSE(info(m_edit, untouched));
    EXPECT_EQ(untouched.dist, 7.0f);
    EXPECT_FALSE(m_edit.setCutPlaneDistance(3.0f));
    // The manager's plane object outlives its removal from the scene and still holds the x plane's
    // -10, which shows that the refused distance of 3 was not stored.
    EXPECT_FLOAT_EQ(m_edit.cutPlane().plane().d, -10.0f);
}

TEST_F(EditCutTest, ADrawnLineGivesThePlaneThroughItAndTheViewWhicheverWayItIsDrawn)
{
    addPicked(20.0f);
    m_edit.addCutPlane(60.0f, 40.0f, 190.0f, 210.0f);
    PlaneInfo forward;
    ASSERT_TRUE(info(m_edit, forward));
    // Pins the sign of the normal. Without a fixed sign, the two drawing directions would give
    // opposite normals and the comparison below could not hold.
    EXPECT_GT(forward.nx, 0.0f);
    EXPECT_NEAR(forward.nx * forward.nx + forward.ny * forward.ny + forward.nz * forward.nz, 1.0f, 1e-5f);
    // Both ends of the line, at any depth, lie in the plane.
    const qvmesh::Plane& plane = m_edit.cutPlane().plane();
    // The plane contains the whole view ray through each end of the line, so the depths 0.2 and
    // 0.7 are arbitrary and both points must lie at distance 0.
    for (const Vector3& w : {Vector3(60, 40, 0.2f), Vector3(190, 210, 0.7f)})
        EXPECT_NEAR(plane.getDistance(scene()->viewportToScene(w.x, w.y, w.z)), 0.0f, 0.05f);

    m_edit.addCutPlane(190.0f, 210.0f, 60.0f, 40.0f);
    PlaneInfo backward;
    ASSERT_TRUE(info(m_edit, backward));
    EXPECT_NEAR(backward.nx, forward.nx, 1e-5f);
    EXPECT_NEAR(backward.ny, forward.ny, 1e-5f);
    EXPECT_NEAR(backward.nz, forward.nz, 1e-5f);
    EXPECT_NEAR(backward.dist, forward.dist, 0.05f); // points un-projected at the near plane
}

// Each case must return 0 and leave both the manager and the scene without a plane. A click has
// two equal ends and so no direction; the others draw a good line in a mode other than 0.
TEST_F(EditCutTest, LinesThatSpanNoPlaneOrComeOutsideModelEditingShowNothing)
{
    addPicked(20.0f);
    struct Case {
        const char* name;
        int mode;
        float x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"a click", 0, 100, 100, 100, 100},
        {"support editing", 2, 60, 40, 190, 210},
        {"hole editing", 3, 60, 40, 190, 210},
        {"slice preview", 1, 60, 40, 190, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the plane before each case, so the checks below cannot be affected by the case
        // before.
        m_edit.removeCutPlane();
        scene()->setRenderMode(graph::RenderMode{c.mode}, true);
        EXPECT_EQ(m_edit.addCutPlane(c.x1, c.y1, c.x2, c.y2), 0);
        PlaneInfo p;
        EXPECT_FALSE(info(m_edit, p));
        EXPECT_EQ(scene()->cutPlane(), nullptr);
    }
}

// The cube's centre is (0, 0, 10), so the x plane starts at distance 0. The drag covers 5 along x
// and 3 along z; only the part along the normal counts, giving 5 and an unchanged normal.
TEST_F(EditCutTest, DraggingMovesThePlaneAlongItsNormalOnly)
{
    auto model = addPicked(20.0f);
    ASSERT_TRUE(m_edit.addCutPlane(graph::CPT_AXIS_X));
    const Vector3 centre = model->aabb().getCenter();
    // The view has to be set before the two windowOf calls, because the drag is given in window
    // positions of this view.
    scene()->setView(3); // the front view: window x runs along scene x
    const qvmesh::Vector2 from = windowOf(centre);
    const qvmesh::Vector2 to = windowOf(centre + Vector3(5, 0, 3));
    EXPECT_TRUE(m_edit.beginDragCutPlane(from.x, from.y) == m_edit.cutPlane().isPicked());
    ASSERT_TRUE(m_edit.dragCutPlane(to.x, to.y));
    ASSERT_TRUE(m_edit.endDragCutPlane());
    PlaneInfo p;
    ASSERT_TRUE(info(m_edit, p));
    EXPECT_EQ(p.nx, 1.0f);
    EXPECT_EQ(p.ny, 0.0f);
    EXPECT_EQ(p.nz, 0.0f);
    EXPECT_NEAR(p.dist, 5.0f, 0.01f);

    m_edit.removeCutPlane();
    EXPECT_FALSE(m_edit.beginDragCutPlane(from.x, from.y));
    EXPECT_FALSE(m_edit.dragCutPlane(to.x, to.y));
}

TEST_F(EditCutTest, DraggingModeFourGivesTheSceneThePlaneAndADeletedManagerTakesItBack)
{
    addPicked(20.0f);
    // The scene receives the address of a plane that lives inside the manager, not a copy. Leaving
    // mode 4 has to take that address back.
    m_edit.setDraggingMode(4);
    EXPECT_EQ(scene()->cutPlane(), &m_edit.cutPlane());
    m_edit.setDraggingMode(1);
    EXPECT_EQ(scene()->cutPlane(), nullptr);

    // Held by pointer so that it can be destroyed while the scene lives on. Its destructor must
    // withdraw the plane, or the render below would follow a dangling address.
    auto other = std::make_unique<graph::EditManagerImpl>();
    other->setDraggingMode(4);
    other->addCutPlane(graph::CPT_AXIS_Z);
    ASSERT_NE(scene()->cutPlane(), nullptr);
    other.reset();
    EXPECT_EQ(scene()->cutPlane(), nullptr);
    scene()->render(); // draws no freed plane
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The cube of edge 20 is cut at z = 12: the upper part, first in the list, has 20 x 20 x 8 = 3200
// and the lower one 4800, each checked to 0.1 percent.
TEST_F(EditCutTest, ACubeIsCutThroughTheManagerAndTheReplacementUndoneBitForBit)
{
    auto neighbour = cube(10.0f, {-40, 0, 0});
    scene()->addModel(neighbour);
    auto source = addPicked(20.0f);
    ASSERT_TRUE(m_edit.addCutPlane(graph::CPT_AXIS_Z));
    ASSERT_TRUE(m_edit.setCutPlaneDistance(12.0f));

    struct Progress {
        std::vector<int> reports;
        // A static function fits the plain callback pointer; the user pointer brings back the
        // object that collects the reports.
        static void record(int percent, void* user) { static_cast<Progress*>(user)->reports.push_back(percent); }
    } progress;
    ModelPtrs parts, sources;
    ASSERT_EQ(m_edit.cutModel(parts, sources, {source}, false, &Progress::record, &progress), 0);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(sources, ModelPtrs{source});
    EXPECT_NEAR(volumeOf(parts[0]), 3200.0, 3.2);
    EXPECT_NEAR(volumeOf(parts[1]), 4800.0, 4.8);
    ASSERT_FALSE(progress.reports.empty());
    EXPECT_LE(progress.reports.back(), 100);

    // A horizontal cut separates the halves diagonally by g = 0.1 x the diagonal.
    const float g = 0.1f * std::sqrt(3.0f * 400.0f);
    // For edge 20 the diagonal is about 34.64, so each half moves about 3.46 along x and y, in
    // opposite directions, and the upper one does not move in z.
    const qvmesh::Matrix4 up = parts[0]->fullTransformedMatrix(false);
    const qvmesh::Matrix4 down = parts[1]->fullTransformedMatrix(false);
    EXPECT_NEAR(up.m[0][3], g, 1e-4f);
    EXPECT_NEAR(up.m[1][3], g, 1e-4f);
    EXPECT_EQ(up.m[2][3], 0.0f);
    EXPECT_NEAR(down.m[0][3], -g, 1e-4f);
    EXPECT_NEAR(down.m[1][3], -g, 1e-4f);

    // Stores the models with their full matrices in scene order. The shared pointers also keep
    // replaced models alive for the later comparison.
    auto snapshot = [] {
        std::vector<std::pair<ModelPtr, qvmesh::Matrix4>> s;
        for (const ModelPtr& m : scene()->getModel(true))
            s.emplace_back(m, m->fullTransformedMatrix(true));
        return s;
    };
    // Compares object identity and the bytes of each matrix. memcmp is stricter than a float
    // comparison: a matrix rebuilt with rounding, or with -0 in place of 0, fails.
    auto same = [](const auto& a, const auto& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].first != b[i].first || std::memcmp(&a[i].second, &b[i].second, sizeof(qvmesh::Matrix4)) != 0)
                return false;
        return true;
    };
    const auto before = snapshot();
    ASSERT_TRUE(m_edit.replaceModel(sources, parts));
    const auto after = snapshot();
    // The neighbour and the two parts; the neighbour keeps its place at the front of the list.
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].first, neighbour);
    // The second round shows that a redo leaves a state that can be undone again with the same
    // result.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(m_edit.undo());
        EXPECT_TRUE(same(snapshot(), before));
        ASSERT_TRUE(m_edit.redo());
        EXPECT_TRUE(same(snapshot(), after));
    }
}

} // namespace
