#include "RepairDataFixture.h"

#include "core/Intersect.h"
#include "qvrepair/ModelRepairData.h"
#include "core/SpatialHash.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace qvrepair;
using namespace qvrepair::test;

namespace {

// Two triangles, the second crossing the first through its middle.
_s_mesh_data crossingPair()
{
    _s_mesh_data m;
    addVertex(m, 0, 0, 0);
    addVertex(m, 4, 0, 0);
    addVertex(m, 0, 4, 0);
    addVertex(m, 1, 1, -1);
    addVertex(m, 1, 1, 1);
    addVertex(m, 2, 0.5f, 0.2f);
    addFace(m, 0, 1, 2);
    addFace(m, 3, 4, 5);
    return m;
}

} // namespace

TEST(RepairSelfIntersect, PairDecisionsByCase)
{
    struct Case {
        const char* name;
        std::vector<float> vertices;
        std::vector<uint32_t> faces; // two faces
        bool crossing;
    };
    const Case cases[] = {
        {"crossing", {0, 0, 0, 4, 0, 0, 0, 4, 0, 1, 1, -1, 1, 1, 1, 2, 0.5f, 0.2f}, {0, 1, 2, 3, 4, 5}, true},
        {"apart", {0, 0, 0, 4, 0, 0, 0, 4, 0, 1, 1, 1, 1, 2, 1, 2, 1, 2}, {0, 1, 2, 3, 4, 5}, false},
        {"same corners", {0, 0, 0, 4, 0, 0, 0, 4, 0}, {0, 1, 2, 0, 2, 1}, true},
        // Shared edge (0, 1): folded flat onto each other, continued flat, folded steeply.
        {"folded onto", {0, 0, 0, 4, 0, 0, 2, 3, 0, 2, 5, 0}, {0, 1, 2, 1, 0, 3}, true},
        {"flat continuation", {0, 0, 0, 4, 0, 0, 2, 3, 0, 2, -3, 0}, {0, 1, 2, 1, 0, 3}, false},
        {"steep fold", {0, 0, 0, 4, 0, 0, 2, 3, 0, 2, 3, 1}, {0, 1, 2, 1, 0, 3}, false},
        // Shared corner 0: the second face's far side pierces the first.
        {"corner, piercing", {0, 0, 0, 4, 0, 0, 0, 4, 0, 1, 1, -1, 1, 1, 1}, {0, 1, 2, 0, 3, 4}, true},
        // Shared corner 0: the line of the second face's far side meets the
        // first face, but only beyond the side's end.
        {"corner, line beyond the side", {0, 0, 0, 10, 0, 10, 0, 10, 0, 1, 1, 9, 1, 1, 5}, {0, 1, 2, 0, 3, 4}, false},
        {"corner, touching only", {0, 0, 0, 4, 0, 0, 0, 4, 0, -1, -1, 1, -1, -2, 1}, {0, 1, 2, 0, 3, 4}, false},
        // No shared corner, steep, one corner only touching the plane.
        {"touching the plane", {0, 0, 0, 4, 0, 0, 0, 4, 0, 1, 1, 0, 1, 1, 2, 1, 2, 2}, {0, 1, 2, 3, 4, 5}, false},
    };
    for (const Case& c : cases) {
        ModelRepairData data;
        for (size_t i = 0; i + 2 < c.vertices.size(); i += 3)
            data.m_positions.emplace_back(c.vertices[i], c.vertices[i + 1], c.vertices[i + 2]);
        Face* f0 = data.newFace(&data.m_positions, int(c.faces[0]), int(c.faces[1]), int(c.faces[2]));
        Face* f1 = data.newFace(&data.m_positions, int(c.faces[3]), int(c.faces[4]), int(c.faces[5]));
        f0->calNormal();
        f1->calNormal();
        EXPECT_EQ(Intersect::testFaceFaceIntersection(f0, f1), c.crossing) << c.name;
        data.deleteFace(f0);
        data.deleteFace(f1);
    }
}

TEST(RepairSelfIntersect, SmallGroupsLeaveNothingToTestAndDoNotAbort)
{
    // Two crossing triangles, and a tetrahedron pierced by a triangle: every
    // group is below ten faces, so the first step removes all of them.
    _s_mesh_data tetra;
    addVertex(tetra, 0, 0, 0);
    addVertex(tetra, 2, 0, 0);
    addVertex(tetra, 0, 2, 0);
    addVertex(tetra, 0, 0, 2);
    addFace(tetra, 0, 2, 1);
    addFace(tetra, 0, 1, 3);
    addFace(tetra, 1, 2, 3);
    addFace(tetra, 0, 3, 2);
    addVertex(tetra, 0.3f, 0.3f, -1);
    addVertex(tetra, 0.3f, 0.3f, 3);
    addVertex(tetra, 0.5f, 0.6f, 1);
    addFace(tetra, 4, 5, 6);
    for (const _s_mesh_data& m : {crossingPair(), tetra}) {
        auto data = build(m);
        EXPECT_EQ(data->removeSelfInterSectFace(), 0u);
        EXPECT_EQ(data->getFacesCount(), 0u);
    }
}

TEST(RepairSelfIntersect, FacePiercingItsOwnShellIsDeleted)
{
    // A fin on one edge of a sphere that reaches through to the far side.
    _s_mesh_data m = makeSphere(10, 10);
    const uint32_t a = m.indices[3 * 40], b = m.indices[3 * 40 + 1];
    // Off the antipode, so that it pierces faces rather than passing a vertex.
    addVertex(m, -m.vertices[3 * a] * 1.5f + 0.7f, -m.vertices[3 * a + 1] * 1.5f + 0.4f,
              -m.vertices[3 * a + 2] * 1.5f + 0.3f);
    addFace(m, a, b, uint32_t(m.vertices.size() / 3 - 1));
    auto data = build(m);
    EXPECT_EQ(data->removeSelfInterSectFace(), 1u);
    int deleted = 0;
    for (const Face* f : data->m_faces) {
        EXPECT_TRUE(f->flags & FACE_SCANNED);
        if (f->flags & FACE_DELETED) {
            ++deleted;
            // The fin crosses the far side once; of the pair the larger
            // face goes, and it keeps the list of the faces it crossed.
            EXPECT_EQ(f->intersectFaces.size(), 1u);
            EXPECT_EQ(f->vertexIds[2], int(data->m_positions.size() - 1));
        }
    }
    EXPECT_EQ(deleted, 1);
}

TEST(RepairSelfIntersect, DegenerateGeometryDoesNotAbort)
{
    // All faces in one point (cell size 0), and shells with infinite or NaN
    // coordinates (no usable extent): the grid still works.
    _s_mesh_data point = makeCube();
    for (float& v : point.vertices)
        v = 1.0f;
    _s_mesh_data twoShells = point;
    append(twoShells, makeSphere(6, 6));
    _s_mesh_data infinite = makeSphere(6, 6);
    infinite.vertices[4] = std::numeric_limits<float>::infinity();
    _s_mesh_data notANumber = makeSphere(6, 6);
    notANumber.vertices[7] = std::numeric_limits<float>::quiet_NaN();
    for (const _s_mesh_data& mesh : {point, twoShells, infinite, notANumber}) {
        auto data = build(mesh);
        data->removeSelfInterSectFace(); // the count does not matter here: no abort
        for (const Face* f : data->m_faces) {
            if (!(f->flags & FACE_DELETED)) {
                EXPECT_FALSE(f->flags & FACE_VISITED);
            }
        }
    }
}

TEST(RepairSpatialHash, BestDimByFlatAxes)
{
    struct Case {
        Vector3 extent;
        Vector3 cells;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}},
        {{10, 0, 0}, {1000, 1, 1}},
        {{10, 10, 0}, {31, 31, 1}},
        {{10, 10, 10}, {10, 10, 10}},
        {{40, 10, 10}, {25, 6, 6}},
    };
    for (const Case& c : cases) {
        Vector3 cells;
        SpatialHash::BestDim(1000, c.extent, cells);
        EXPECT_EQ(cells, c.cells) << c.extent.x << " " << c.extent.y << " " << c.extent.z;
    }
}

TEST(RepairSpatialHash, LongFacesAreNotSpreadOverCells)
{
    _s_mesh_data m = makeSphere(60, 60);
    // A sliver across the whole box in the xy plane.
    addVertex(m, -10, -10, 0.01f);
    addVertex(m, 10, 10, 0.01f);
    addVertex(m, 10, 10.1f, 0.02f);
    const uint32_t n = uint32_t(m.vertices.size() / 3);
    addFace(m, n - 3, n - 2, n - 1);
    auto data = build(m);
    SpatialHash grid;
    grid.set(data->m_faces, Box3());
    // The same grid without the sliver: the difference is what it adds.
    std::vector<Face*> others;
    for (Face* f : data->m_faces)
        if (f->vertexIds[0] < int(n - 3) && f->vertexIds[1] < int(n - 3) && f->vertexIds[2] < int(n - 3))
            others.push_back(f);
    SpatialHash without;
    without.set(others, grid.m_bbox);
    const size_t sliverEntries = grid.entryCount() - without.entryCount();
    const double boxCells = double(grid.m_cellCounts.x) * double(grid.m_cellCounts.y);
    EXPECT_GT(boxCells, 200.0);
    // Along its diagonal only: a few cells per column crossed, not its whole box.
    EXPECT_LE(double(sliverEntries), 4.0 * double(grid.m_cellCounts.x + grid.m_cellCounts.y));
    EXPECT_EQ(grid.largeFaceCount(), 0u);

    // A query around the sliver's middle still returns it, once.
    Box3 probe;
    probe.add(Vector3(-0.1f, -0.1f, 0.0f));
    probe.add(Vector3(0.1f, 0.1f, 0.05f));
    std::vector<Face*> found;
    grid.query(probe, found);
    const Face* sliver = data->m_faces.back();
    for (const Face* f : data->m_faces)
        if (f->vertexIds[0] == int(n - 3) || f->vertexIds[1] == int(n - 3) || f->vertexIds[2] == int(n - 3))
            sliver = f;
    EXPECT_EQ(std::count(found.begin(), found.end(), sliver), 1);
    for (Face* f : found)
        f->flags &= ~FACE_VISITED;
}

TEST(RepairSelfIntersect, FinelyCurvedCleanSphereDoesNotCrossItself)
{
    // Long thin faces around the poles lie within rounding noise of each
    // other's planes in single precision, and within the error of the stored
    // (snapped) unit normals; none of them crosses another.
    struct Case {
        int rings, segments;
        float radius;
    };
    for (const Case& c : {Case{6, 2000, 50.0f}, Case{6, 4000, 100.0f}}) {
        auto data = build(makeSphere(c.rings, c.segments, c.radius));
        EXPECT_EQ(data->removeSelfInterSectFace(), 0u) << c.segments << " segments";
    }
}
