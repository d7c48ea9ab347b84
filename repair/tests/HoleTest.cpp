#include "RepairDataFixture.h"

#include "qvrepair/ModelRepairData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace qvrepair;
using namespace qvrepair::test;

namespace {

// A flat grid of n x n squares in z = 0 with the given squares left out.
_s_mesh_data gridWithout(int n, const std::vector<int>& holes)
{
    _s_mesh_data m;
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x)
            addVertex(m, float(x), float(y), 0);
    auto id = [&](int x, int y) { return uint32_t(y * (n + 1) + x); };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if (std::find(holes.begin(), holes.end(), y * n + x) != holes.end())
                continue;
            addFace(m, id(x, y), id(x + 1, y), id(x + 1, y + 1));
            addFace(m, id(x, y), id(x + 1, y + 1), id(x, y + 1));
        }
    return m;
}

} // namespace

TEST(RepairHoles, ClosedMeshHasNoHoles)
{
    auto data = build(makeCube());
    EXPECT_EQ(data->findHole(), 0u);
    EXPECT_TRUE(data->m_boundaryEdges.empty());
    std::vector<float> segments{1};
    EXPECT_FALSE(data->checkHole(segments));
    EXPECT_TRUE(segments.empty());
}

TEST(RepairHoles, LoopsComeInOrderOfTheirFirstBoundaryEdge)
{
    // A 3 x 3 grid has its outer rim; the square missing in the middle is a
    // second loop, found from the rim's first vertex on.
    auto data = build(gridWithout(3, {4}));
    ASSERT_EQ(data->findHole(), 2u);
    EXPECT_EQ(data->m_holes[0].size(), 12u);
    ASSERT_EQ(data->m_holes[1].size(), 4u);
    // Every loop is a cycle of boundary edges.
    for (const auto& loop : data->m_holes)
        for (size_t k = 0; k < loop.size(); ++k)
            EXPECT_NE(data->getExistEdge(data->m_vertices[loop[k]]->edgeIds, int(loop[k]),
                                         int(loop[(k + 1) % loop.size()])),
                      uint32_t(-1));
    std::vector<float> segments;
    EXPECT_TRUE(data->checkHole(segments));
    EXPECT_EQ(segments.size(), 6 * data->m_boundaryEdges.size());
}

TEST(RepairHoles, SquareLoopStartsWithFirstNeighbourAndEndsWithFirstVertex)
{
    // An open box: the rim of the missing side is the only loop.
    _s_mesh_data box = makeCube();
    box.indices.erase(box.indices.begin(), box.indices.begin() + 6);
    auto data = build(box);
    ASSERT_EQ(data->findHole(), 1u);
    const auto& loop = data->m_holes[0];
    ASSERT_EQ(loop.size(), 4u);
    const Edge* first = data->m_edges[data->m_boundaryEdges[0]];
    EXPECT_EQ(int(loop.back()), first->vertexIds[0]);
    EXPECT_EQ(int(loop.front()), first->vertexIds[1]);
}

TEST(RepairHoles, TriangleHolesAreClosedAtOnce)
{
    // Two missing triangles of a sphere sharing only the pole (degree 4) are
    // closed in one go.
    _s_mesh_data m = makeSphere(8, 8);
    m.indices.erase(m.indices.begin() + 3 * 2, m.indices.begin() + 3 * 3);
    m.indices.erase(m.indices.begin(), m.indices.begin() + 3);
    auto data = build(m);
    const size_t faces = data->m_faces.size();
    EXPECT_EQ(data->findHole(), 0u);
    EXPECT_EQ(data->m_faces.size(), faces + 2);
    for (const Edge* e : data->m_edges)
        EXPECT_EQ(e->faceIds.size(), 2u);
}

TEST(RepairHoles, ExistingEdgeAndFaceLookups)
{
    auto data = build(gridWithout(1, {}));
    // Edge (0, 2) is the diagonal with two faces: ignored.
    EXPECT_EQ(data->getExistEdge(data->m_vertices[0]->edgeIds, 0, 3), uint32_t(-1));
    EXPECT_NE(data->getExistEdge(data->m_vertices[0]->edgeIds, 0, 1), uint32_t(-1));
    const Face* f = data->m_faces[0];
    const int a = f->vertexIds[0], b = f->vertexIds[1], c = f->vertexIds[2];
    std::vector<uint32_t> all{0, 1};
    EXPECT_EQ(data->getExistFace(all, a, b, c), 0u);
    EXPECT_EQ(data->getExistFace(all, b, a, c), 0u);  // a transposition
    EXPECT_EQ(data->getExistFace(all, c, a, b), uint32_t(-1)); // a rotation
}

TEST(RepairHoles, CollinearSliverIsNotAHole)
{
    // A fan whose two boundary ends meet along a straight line: the only
    // loop left has all its vertices on one line.
    _s_mesh_data m;
    addVertex(m, 0, 0, 0);
    addVertex(m, 1, 0, 0);
    addVertex(m, 2, 0, 0);
    addVertex(m, 1, 1, 0);
    addFace(m, 0, 1, 3);
    addFace(m, 1, 2, 3);
    addFace(m, 0, 3, 2); // closes over the top, leaving the straight sliver 0-1-2
    auto data = build(m);
    std::vector<float> segments;
    EXPECT_FALSE(data->checkHole(segments));
    EXPECT_TRUE(segments.empty());
}
