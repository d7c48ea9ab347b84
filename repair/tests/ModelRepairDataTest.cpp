/*
 * Checks the topology that ModelRepairData builds from a raw mesh record: sorted faces, numbered
 * edges, and the lists that link vertices, edges and faces to each other. Links are stored as ids
 * that index the matching array, so many checks follow an id from a face to its edges or from an
 * edge to its faces. Other tests cover when a face is turned over during the build, which input is
 * dropped or rejected, the printed trace, and reuse after clear.
 */
#include "RepairDataFixture.h"

#include "qvrepair/MeshRecord.h"
#include "qvrepair/ModelRepairData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>

using namespace qvrepair;
using namespace qvrepair::test;

namespace {

// The corners are not sorted, so a comparison also checks the winding: 0, 1, 2 and 2, 1, 0 are
// different results.
std::vector<int> corners(const Face* f) { return {f->vertexIds[0], f->vertexIds[1], f->vertexIds[2]}; }

// A set keeps one of each value, so it comes out smaller than the list exactly when something is
// repeated. An empty list has no repeats.
template <typename T>
bool hasRepeats(const std::vector<T>& v)
{
    return std::set<T>(v.begin(), v.end()).size() != v.size();
}

} // namespace

TEST(RepairTopology, FacesSortedByLargestIndexKeepingInputOrderAndWinding)
{
    _s_mesh_data m;
    // The points lie on the parabola y = x * x, where no three are in line, so any three different
    // indices make a face with a real area.
    for (int i = 0; i < 8; ++i)
        addVertex(m, float(i), float(i * i), 0);
    // Added first but expected last, since its largest index is 7 and that of the other two is 2.
    addFace(m, 5, 6, 7);
    addFace(m, 0, 1, 2);
    addFace(m, 2, 1, 0);
    auto data = build(m);
    ASSERT_EQ(data->m_faces.size(), 3u);
    // Equal sorted triples keep input order (stable sort).
    EXPECT_EQ(corners(data->m_faces[0]), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(corners(data->m_faces[1]), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(corners(data->m_faces[2]), (std::vector<int>{5, 6, 7}));
    // Ids are given by the sorted order, not the input order, so that m_faces[id] finds the face.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(data->m_faces[i]->id, int(i));
}

TEST(RepairTopology, DegenerateFacesDroppedAndReported)
{
    struct Case {
        std::vector<uint32_t> indices;
        size_t faces;
        const char* info;
    };
    // In the second case 0, 1, 2 is kept while 1, 2, 2 and 3, 3, 3 repeat a corner and are
    // dropped, giving 1 face and a count of 2. The text is compared exactly, spelling included.
    const Case cases[] = {
        {{0, 0, 1}, 0, "del depulate face:0, degenerate face:1, toatal:1"},
        {{0, 1, 2, 1, 2, 2, 3, 3, 3}, 1, "del depulate face:0, degenerate face:2, toatal:2"},
        {{0, 1, 2}, 1, "del depulate face:0, degenerate face:0, toatal:0"},
    };
    for (const Case& c : cases) {
        _s_mesh_data m;
        for (int i = 0; i < 4; ++i)
            addVertex(m, float(i), float(i % 2), float(i / 2));
        // The indices are set without addFace, so the record has no normals at all; the build gets
        // by without them.
        m.indices = c.indices;
        auto data = build(m);
        EXPECT_EQ(data->m_faces.size(), c.faces);
        EXPECT_EQ(data->m_info, c.info);
        // A vertex no face uses still has a record, with empty lists.
        ASSERT_EQ(data->m_vertices.size(), 4u);
        EXPECT_TRUE(data->m_vertices[3]->faceIds.empty());
    }
}

TEST(RepairTopology, TracesAreWrittenAsTheProgramPrintsThem)
{
    // The trace is printed by the constructor, so capturing must start before the object is made.
    // Only the first message ends in a newline; the others run together on one line.
    testing::internal::CaptureStdout();
    ModelRepairData data(makeCube());
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ModelRepairData::init --- facesize=12\n"
              "ModelRepairData::createTopology --- 1ModelRepairData::createTopology --- 2"
              "ModelRepairData::createTopology --- 3ModelRepairData::createTopology --- 4"
              "ModelRepairData::createTopology --- 5");
}

TEST(RepairTopology, EdgesNumberedByFirstAppearance)
{
    _s_mesh_data m;
    for (int i = 0; i < 4; ++i)
        addVertex(m, float(i % 2), float(i / 2), 0);
    addFace(m, 0, 1, 2);
    addFace(m, 2, 1, 3);
    auto data = build(m);
    ASSERT_EQ(data->m_edges.size(), 5u);
    // The first face yields edges 0, 1 and 2. The second, 2, 1, 3, walks 2-1, which is edge 1
    // again, and then adds 1-3 and 3-2 as edges 3 and 4. Each edge is expected with its smaller
    // vertex first, whichever way the face runs.
    const int expected[5][2] = {{0, 1}, {1, 2}, {0, 2}, {1, 3}, {2, 3}};
    for (int e = 0; e < 5; ++e) {
        EXPECT_EQ(data->m_edges[e]->id, e);
        EXPECT_EQ(data->m_edges[e]->vertexIds[0], expected[e][0]);
        EXPECT_EQ(data->m_edges[e]->vertexIds[1], expected[e][1]);
    }
    const Face* second = data->m_faces[1];
    EXPECT_EQ(std::vector<int>(second->edgeIds, second->edgeIds + 3), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(data->m_edges[1]->faceIds, (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(data->m_faces[0]->adjacentFaces, (std::vector<uint32_t>{1}));
    EXPECT_EQ(data->m_vertices[1]->edgeIds, (std::vector<int32_t>{0, 1, 3}));
}

TEST(RepairTopology, ClosedCubeIsConsistentWithoutRepeats)
{
    auto data = build(makeCube());
    ASSERT_EQ(data->m_faces.size(), 12u);
    // Each of the 12 faces has 3 edges and each edge is shared by two faces: 12 * 3 / 2 = 18.
    EXPECT_EQ(data->m_edges.size(), 18u);
    EXPECT_EQ(data->m_vertices.size(), 8u);
    EXPECT_EQ(data->getFacesCount(), 12u);
    for (const Face* f : data->m_faces) {
        EXPECT_EQ(f->adjacentFaces.size(), 3u);
        EXPECT_EQ(f->flags, 0);
        for (int k = 0; k < 3; ++k) {
            // Edge k of a face runs from corner k to corner k + 1, wrapping round after the last.
            // Code that reorders the corners must reorder the edge ids with them.
            const Edge* e = data->m_edges[f->edgeIds[k]];
            EXPECT_TRUE(e->joins(f->vertexIds[k], f->vertexIds[(k + 1) % 3]));
        }
        EXPECT_FLOAT_EQ(f->normal.length(), 1.0f);
        // Every face is half a unit square: two sides of 1 and a diagonal.
        EXPECT_NEAR(f->perimeter, 2.0f + std::sqrt(2.0f), 1e-5f);
    }
    for (const Edge* e : data->m_edges)
        EXPECT_EQ(e->faceIds.size(), 2u);
    for (const Vertex* v : data->m_vertices) {
        EXPECT_FALSE(hasRepeats(v->faceIds));
        EXPECT_FALSE(hasRepeats(v->edgeIds));
        EXPECT_EQ(v->faceIds, v->faceIdsAll);
        EXPECT_EQ(v->id, int(v->positionIndex));
    }
}

TEST(RepairTopology, DoubledFaceSharesItsEdgesAndIsNotTurned)
{
    _s_mesh_data m = makeCube();
    addFace(m, 0, 2, 3); // a second copy of the first face
    auto data = build(m);
    // The copy is kept as a face of its own, 13 in all, but adds no edges. Its three edges now
    // carry three faces each, which is what the loop counts.
    ASSERT_EQ(data->m_faces.size(), 13u);
    EXPECT_EQ(data->m_edges.size(), 18u);
    int shared = 0;
    for (const Edge* e : data->m_edges) {
        EXPECT_FALSE(hasRepeats(e->faceIds));
        if (e->faceIds.size() == 3)
            ++shared;
    }
    EXPECT_EQ(shared, 3);
    // The two copies list each other once.
    std::vector<const Face*> copies;
    // Both copies must still read 0, 2, 3, so the search would also fail if one of them had been
    // turned. They share three edges, yet each may list the other just once.
    for (const Face* f : data->m_faces)
        if (corners(f) == std::vector<int>{0, 2, 3})
            copies.push_back(f);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(std::count(copies[0]->adjacentFaces.begin(), copies[0]->adjacentFaces.end(),
                         uint32_t(copies[1]->id)),
              1);
}

TEST(RepairTopology, FanAroundACentreVertex)
{
    _s_mesh_data m;
    addVertex(m, 0, 0, 0);
    const int n = 6;
    // The angles are whole radians from 0 to 5, less than a full turn, so the rim points stay in
    // order and the last face closes the fan.
    for (int i = 0; i < n; ++i)
        addVertex(m, std::cos(float(i)), std::sin(float(i)), 0);
    for (int i = 0; i < n; ++i)
        addFace(m, 0, uint32_t(1 + i), uint32_t(1 + (i + 1) % n));
    auto data = build(m);
    const Vertex* centre = data->m_vertices[0];
    EXPECT_EQ(centre->faceIds.size(), size_t(n));
    EXPECT_EQ(centre->edgeIds.size(), size_t(n));
    size_t boundary = 0;
    for (const Edge* e : data->m_edges)
        boundary += e->faceIds.size() == 1;
    // The 6 spokes have two faces each and the 6 rim edges one. Faces are adjacent across edges,
    // so each has 2 neighbours although all 6 meet at the centre.
    EXPECT_EQ(boundary, size_t(n));
    for (const Face* f : data->m_faces)
        EXPECT_EQ(f->adjacentFaces.size(), 2u);
}

TEST(RepairTopology, FaceWhoseNeighboursAllFaceAwayIsTurnedOver)
{
    _s_mesh_data m = makeSphere(16, 16);
    // Indices 300 to 302 are the corners of one face; swapping two of them reverses its winding
    // while it keeps the same edges.
    std::swap(m.indices[301], m.indices[302]); // reverse one input face
    auto data = build(m);
    for (const Face* f : data->m_faces) {
        // Every face points away from the sphere's centre again.
        const Vector3 c = data->m_positions[f->vertexIds[0]] + data->m_positions[f->vertexIds[1]] +
                          data->m_positions[f->vertexIds[2]];
        // The sphere is centred on the origin, so the sum of a face's corners points outward and a
        // positive dot product means the normal does too. The loop below makes sure that turning
        // the face kept its edge ids in step with its corners.
        EXPECT_GT(f->normal.dotProduct(c), 0.0f);
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(data->m_edges[f->edgeIds[k]]->joins(f->vertexIds[k], f->vertexIds[(k + 1) % 3]));
    }

    // On a cube the side neighbours are perpendicular, so a reversed face stays.
    _s_mesh_data cube = makeCube();
    // The first face becomes 0, 3, 2. Only its partner on the same side opposes it; the normals of
    // the other two neighbours are at right angles to it, which does not count as facing away.
    std::swap(cube.indices[1], cube.indices[2]);
    auto box = build(cube);
    EXPECT_TRUE(std::any_of(box->m_faces.begin(), box->m_faces.end(),
                            [](const Face* f) { return corners(f) == std::vector<int>{0, 3, 2}; }));

    // A face with a single neighbour is never turned.
    _s_mesh_data pair;
    for (int i = 0; i < 4; ++i)
        addVertex(pair, float(i % 2), float(i / 2), 0);
    // Both faces run along 1-2 in the same direction and their normals are opposite, so they do
    // disagree; it is the single neighbour that keeps them as they are.
    addFace(pair, 0, 1, 2);
    addFace(pair, 1, 2, 3);
    auto two = build(pair);
    EXPECT_EQ(corners(two->m_faces[0]), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(corners(two->m_faces[1]), (std::vector<int>{1, 2, 3}));
}

TEST(RepairTopology, FaceThatAgreesWithEveryNeighbourIsNotTurned)
{
    // The sliver faces against all three neighbours, but runs against each
    // along their shared edge: turning it would open a sound mesh.
    auto data = build(makeBoxWithFoldedSliver());
    // Sorting moves faces from their input places, so the sliver is looked up by its set of
    // corners; the exact order is checked afterwards.
    const auto sliver = std::find_if(data->m_faces.begin(), data->m_faces.end(), [](const Face* f) {
        return std::set<int>{f->vertexIds[0], f->vertexIds[1], f->vertexIds[2]} == std::set<int>{8, 9, 10};
    });
    ASSERT_NE(sliver, data->m_faces.end());
    EXPECT_EQ(corners(*sliver), (std::vector<int>{8, 10, 9}));
    // The downward normal confirms that the sliver really does oppose its surroundings, without
    // which the test would show nothing.
    EXPECT_LT((*sliver)->normal.z, 0.0f);
    for (const Edge* e : data->m_edges)
        EXPECT_EQ(e->faceIds.size(), 2u);
}

TEST(RepairTopology, EmptyRecordBuilds)
{
    _s_mesh_data empty;
    auto data = build(empty);
    EXPECT_TRUE(data->m_faces.empty());
    EXPECT_TRUE(data->m_edges.empty());
    EXPECT_TRUE(data->m_vertices.empty());
    // The report is written even when there was nothing to examine.
    EXPECT_EQ(data->m_info, "del depulate face:0, degenerate face:0, toatal:0");
}

TEST(RepairTopology, OutOfRangeIndexThrowsAndLeavesNothing)
{
    // The cube's vertices are 0 to 7, so 8 is the first index out of range. The two large values
    // do not fit the signed int in which faces hold their corners, so the check has to catch them
    // as well.
    for (uint32_t bad : {8u, 0xFFFFFFFFu, 0x80000000u}) {
        _s_mesh_data m = makeCube();
        m.indices[5] = bad;
        testing::internal::CaptureStdout();
        EXPECT_THROW(ModelRepairData data(m), std::out_of_range);
        // The capture has to be ended even though construction failed, because googletest allows
        // one stdout capture at a time and the next round starts another.
        testing::internal::GetCapturedStdout();
    }
}

TEST(RepairTopology, ClearReleasesEverythingAndAllowsReuse)
{
    auto data = build(makeSphere(20, 20));
    EXPECT_GT(data->m_faces.size(), 0u);
    // A face is picked before clearing, so that the pointer would be left behind if clear did not
    // reset it.
    data->m_pickedFace = data->m_faces[3];
    data->clear();
    // The picked face went with its pool: no dangling pick is left.
    EXPECT_EQ(data->getPickedFaceInfo(), "no picked");
    EXPECT_TRUE(data->m_faces.empty());
    EXPECT_TRUE(data->m_positions.empty());
    // After clear the object must still hand out faces. The new one goes back through deleteFace,
    // since faces belong to the object's pool and not to the caller.
    Face* f = data->newFace(&data->m_positions, 0, 1, 2);
    ASSERT_NE(f, nullptr);
    data->deleteFace(f);
}
