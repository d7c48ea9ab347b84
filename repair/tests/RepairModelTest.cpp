/*
 * Runs the complete repair on small meshes and checks the return code, the progress calls and the
 * mesh that comes out. Inputs are cubes, spheres and a tetrahedron, damaged by dropping faces,
 * renumbering, or adding fins, copies and bad values. They mostly pass through one helper that
 * runs repairAuto and gathers its results; the tests for a null callback and for a preset output
 * call repairAuto themselves. Results are judged by closure, by the sign of the volume and by
 * exact counts, so a change in how holes are triangulated need not break them.
 */
#include "MeshChecks.h"
#include "MeshFixtures.h"

#include "qvrepair/ModelRepairData.h"
#include "qvrepair/RepairModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

using namespace qvrepair;
using namespace qvrepair::test;

namespace {

// The cast is unchecked, so whoever passes this callback must pass a std::vector<int>* as the user
// pointer.
void recordProgress(int percent, void* user) { static_cast<std::vector<int>*>(user)->push_back(percent); }

struct Result {
    // Has no initial value; it is meaningful only once repairAuto's return value is stored in it.
    int code;
    _s_mesh_data out;
    std::vector<int> progress;
};

Result repair(const _s_mesh_data& in)
{
    Result r;
    // The captured text is thrown away. googletest allows one capture at a time, so each start
    // needs its matching GetCapturedStdout before the next.
    testing::internal::CaptureStdout();
    RepairModel model(in);
    r.code = model.repairAuto(r.out, &recordProgress, &r.progress);
    testing::internal::GetCapturedStdout();
    return r;
}

// Renumbers the vertices of a mesh by a permutation (new id = perm[old id]).
_s_mesh_data renumber(const _s_mesh_data& m, const std::vector<uint32_t>& perm)
{
    // The copy supplies the size and the normals, which stay valid because face order does not
    // change. Positions are read from m, not from r, since r is being overwritten. With perm
    // starting {3, 0, ...}, old vertex 0 moves to floats 9 to 11 and index 0 becomes 3.
    _s_mesh_data r = m;
    for (size_t v = 0; v < perm.size(); ++v)
        for (int k = 0; k < 3; ++k)
            r.vertices[3 * perm[v] + k] = m.vertices[3 * v + k];
    // Only the numbers change, not the order of corners in a face, so the winding is kept.
    for (uint32_t& i : r.indices)
        i = perm[i];
    return r;
}

// Removes the faces [first, first + count) of a mesh.
_s_mesh_data withoutFaces(_s_mesh_data m, size_t first, size_t count)
{
    // A face owns three indices and three normal floats, so the same range is cut from both lists.
    // For first = 4 and count = 2 that is entries 12 to 17. The range must lie inside the mesh.
    m.indices.erase(m.indices.begin() + long(3 * first), m.indices.begin() + long(3 * (first + count)));
    m.normals.erase(m.normals.begin() + long(3 * first), m.normals.begin() + long(3 * (first + count)));
    return m;
}

// Compared as a whole list, so a missing, repeated or misplaced progress call fails the test.
const std::vector<int> kAllSteps = {10, 20, 30, 40, 50, 60, 100};

} // namespace

TEST(RepairRoad, OpenBoxIsClosedFacingOutwardWhateverTheNumbering)
{
    // Every side of the box missing in turn, under several vertex numberings:
    // the cap over the sharp rim must face outward each time.
    const std::vector<std::vector<uint32_t>> numberings = {
        {0, 1, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3, 2, 1, 0}, {3, 0, 6, 1, 7, 2, 4, 5}, {5, 4, 7, 6, 1, 0, 3, 2}};
    for (const auto& perm : numberings) {
        for (size_t side = 0; side < 6; ++side) {
            // A box of 12 faces with one side missing has 10: the group stays.
            const _s_mesh_data open = renumber(withoutFaces(makeCube(2.0f), 2 * side, 2), perm);
            const Result r = repair(open);
            SCOPED_TRACE(testing::Message() << "side " << side << " numbering " << perm[0]);
            EXPECT_EQ(r.code, 0);
            EXPECT_EQ(r.progress, kAllSteps);
            // 36 indices are 12 faces: the 10 that were left and two that close the square
            // opening.
            EXPECT_EQ(r.out.indices.size(), 36u);
            // The opening is closed with existing corners only, and no vertex is added or moved.
            EXPECT_EQ(r.out.vertices, open.vertices);
            EXPECT_TRUE(closedAndConsistent(r.out));
            // A box turned inside out is closed and consistent too; the sign of the volume is what
            // tells outward from inward.
            EXPECT_GT(signedVolume(r.out), 0.0);
        }
    }
}

TEST(RepairRoad, CleanClosedMeshComesBackInSortedOrderWithUnitNormals)
{
    const _s_mesh_data sphere = makeSphere(8, 8);
    const Result r = repair(sphere);
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.out.vertices, sphere.vertices);
    EXPECT_EQ(r.out.indices.size(), sphere.indices.size());
    uint32_t lastMax = 0;
    for (size_t i = 0; i < r.out.indices.size(); i += 3) {
        const uint32_t mx = std::max({r.out.indices[i], r.out.indices[i + 1], r.out.indices[i + 2]});
        // Faces come out ordered by their highest vertex index. Equal values are allowed, as
        // several faces can share that vertex.
        EXPECT_GE(mx, lastMax);
        lastMax = mx;
        // There is one normal per face, so the same i addresses a face's corners and its normal's
        // components.
        const float len = std::sqrt(r.out.normals[i] * r.out.normals[i] + r.out.normals[i + 1] * r.out.normals[i + 1] +
                                    r.out.normals[i + 2] * r.out.normals[i + 2]);
        EXPECT_NEAR(len, 1.0f, 1e-3f);
    }
    EXPECT_TRUE(closedAndConsistent(r.out));

    // Without a callback the same result.
    _s_mesh_data quiet;
    testing::internal::CaptureStdout();
    RepairModel model(sphere);
    EXPECT_EQ(model.repairAuto(quiet, nullptr, nullptr), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(quiet.indices, r.out.indices);
    EXPECT_EQ(quiet.normals, r.out.normals);
}

TEST(RepairRoad, SmallClosedMeshLosesItsFacesButKeepsVertices)
{
    _s_mesh_data tetra;
    addVertex(tetra, 0, 0, 0);
    addVertex(tetra, 1, 0, 0);
    addVertex(tetra, 0, 1, 0);
    addVertex(tetra, 0, 0, 1);
    addFace(tetra, 0, 2, 1);
    addFace(tetra, 0, 1, 3);
    addFace(tetra, 1, 2, 3);
    addFace(tetra, 0, 3, 2);
    const Result r = repair(tetra);
    EXPECT_EQ(r.code, 0);
    // A group of four faces is too small to be kept, even though it is closed, while the open box
    // above keeps its group of ten.
    EXPECT_TRUE(r.out.indices.empty());
    EXPECT_EQ(r.out.vertices, tetra.vertices);
}

TEST(RepairRoad, DoubledShellBecomesOneClosedBox)
{
    _s_mesh_data doubled = makeCube();
    const _s_mesh_data copy = makeCube();
    // The copied indices are not shifted, so both shells use the same eight vertices and each edge
    // carries four faces.
    doubled.indices.insert(doubled.indices.end(), copy.indices.begin(), copy.indices.end());
    doubled.normals.insert(doubled.normals.end(), copy.normals.begin(), copy.normals.end());
    const Result r = repair(doubled);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.indices.size(), 36u);
    EXPECT_TRUE(closedAndConsistent(r.out));
    EXPECT_GT(signedVolume(r.out), 0.0);
}

TEST(RepairRoad, FinsOnEdgesAreRemoved)
{
    _s_mesh_data m = makeSphere(8, 8);
    // Counted before the fins are added, so the final check demands exactly the sphere's own
    // number of faces.
    const size_t faces = m.indices.size() / 3;
    // Two fins standing on edges of the sphere (three faces on each edge).
    for (size_t f : {size_t(10), size_t(30)}) {
        const uint32_t a = m.indices[3 * f], b = m.indices[3 * f + 1];
        addVertex(m, 30.0f, float(f), 0.0f);
        // The fin's tip was just appended, so it is the last vertex of the mesh.
        addFace(m, a, b, uint32_t(m.vertices.size() / 3 - 1));
    }
    const Result r = repair(m);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.indices.size(), 3 * faces);
    EXPECT_TRUE(closedAndConsistent(r.out));
}

TEST(RepairRoad, ThreeVertexHoleIsClosedFacingOutward)
{
    for (size_t missing : {size_t(0), size_t(20), size_t(55)}) {
        // Dropping one face leaves a hole with three corners; different places are tried because
        // the facing must be right at each.
        const _s_mesh_data open = withoutFaces(makeSphere(8, 8), missing, 1);
        const Result r = repair(open);
        EXPECT_EQ(r.code, 0);
        EXPECT_TRUE(closedAndConsistent(r.out)) << missing;
        EXPECT_GT(signedVolume(r.out), 0.0);
    }
}

TEST(RepairRoad, LargeHoleOnACurvedSurfaceIsFilledConsistently)
{
    // A whole cap of the sphere removed: one loop of 12 vertices.
    const _s_mesh_data open = withoutFaces(makeSphere(12, 12), 0, 12);
    const Result r = repair(open);
    EXPECT_EQ(r.code, 0);
    // The number of faces in the fill is left open; only closure and facing are required.
    EXPECT_TRUE(closedAndConsistent(r.out));
    EXPECT_GT(signedVolume(r.out), 0.0);
}

TEST(RepairRoad, UnweldedInputIsWeldedNotWiped)
{
    // Flat-shaded cube: every face has its own three vertices.
    const _s_mesh_data cube = makeCube();
    // With 36 separate vertices no two faces share an edge by index. Unless equal positions are
    // joined first, each face is a group of its own and would be dropped as too small.
    _s_mesh_data flat;
    for (uint32_t i : cube.indices)
        addVertex(flat, cube.vertices[3 * i], cube.vertices[3 * i + 1], cube.vertices[3 * i + 2]);
    for (uint32_t f = 0; f < 12; ++f)
        addFace(flat, 3 * f, 3 * f + 1, 3 * f + 2);
    const Result r = repair(flat);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.vertices, flat.vertices); // every position is still written
    EXPECT_EQ(r.out.indices.size(), 36u);
    EXPECT_TRUE(closedAndConsistent(r.out));
}

TEST(RepairRoad, EmptyRecordReportsEveryStep)
{
    const Result r = repair(_s_mesh_data{});
    EXPECT_EQ(r.code, 0);
    // An empty mesh takes no shortcut past the progress calls, so a caller still sees 100.
    EXPECT_EQ(r.progress, kAllSteps);
    EXPECT_TRUE(r.out.vertices.empty());
    EXPECT_TRUE(r.out.indices.empty());
    EXPECT_TRUE(r.out.normals.empty());
}

TEST(RepairRoad, OutOfRangeIndexFailsWithoutTouchingTheOutput)
{
    // 8 is the first index past the cube's eight corners. 0xFFFFFFFF is the largest possible one,
    // which would turn into -1 if it were converted to a signed 32-bit number.
    for (uint32_t bad : {8u, 0xFFFFFFFFu}) {
        _s_mesh_data in = makeCube();
        in.indices[7] = bad;
        Result r;
        // Marker values that no repair of a cube would give. The output must be filled before the
        // call, which is why the helper is not used here.
        r.out.vertices = {1, 2, 3};
        r.out.indices = {9};
        testing::internal::CaptureStdout();
        RepairModel model(in);
        r.code = model.repairAuto(r.out, &recordProgress, &r.progress);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(r.code, -1);
        // The index check comes before the first step, so not even 10 is reported.
        EXPECT_TRUE(r.progress.empty());
        EXPECT_EQ(r.out.vertices, (std::vector<float>{1, 2, 3}));
        EXPECT_EQ(r.out.indices, (std::vector<uint32_t>{9}));
    }
}

TEST(RepairRoad, NonFiniteCoordinatesFinish)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float bad : {nan, inf, -inf}) {
        // Faces 5 to 7 are removed so that hole filling has to run along with the bad coordinates.
        _s_mesh_data m = withoutFaces(makeSphere(8, 8), 5, 3);
        // Entry 4 is the y of vertex 1, and entry 20 is the z of vertex 6.
        m.vertices[4] = bad;
        m.vertices[20] = bad;
        const Result r = repair(m);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.progress, kAllSteps);
        // Closure is not demanded here, only that every index still points at a vertex in the
        // output.
        for (uint32_t i : r.out.indices)
            EXPECT_LT(i, r.out.vertices.size() / 3);
    }
}

TEST(RepairRoad, FacesOnANonFiniteVertexAreDropped)
{
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // A closed cube plus one fin on a ninth vertex that lies nowhere.
        _s_mesh_data in = makeCube();
        addVertex(in, bad, 0, 0);
        addFace(in, 0, 1, 8);
        const Result r = repair(in);
        EXPECT_EQ(r.code, 0);
        // Only the fin goes; the cube's 12 faces remain although the fin shared the edge between
        // vertices 0 and 1.
        EXPECT_EQ(r.out.indices.size(), 36u);
        for (uint32_t i : r.out.indices)
            EXPECT_NE(i, 8u) << "a face still uses the non-finite vertex";
        EXPECT_TRUE(closedAndConsistent(r.out));
    }
}
