/*
 * Checks how TriMesh turns a soup of corners, three per triangle, into shared vertices and faces
 * that know their neighbours. Corners are welded first, and adjacency then works on the resulting
 * vertex indices: an edge a->b pairs with an earlier unpaired b->a. The small cases fix the vertex
 * order, the pairing order and the use of the three neighbour slots, and the last test compares
 * the mesh with a plain sequential model of the same rule on random soups.
 */
#include "qvslicer/TriMesh.h"

#include <algorithm>
#include <deque>
#include <map>
#include <random>

#include <gtest/gtest.h>

using namespace qvslicer;

namespace {

constexpr int32_t kFree = tri_face_t::kNoFace;

std::vector<Point3i32> soupOf(std::initializer_list<Point3i32> pts) { return std::vector<Point3i32>(pts); }

} // namespace

TEST(TriMeshTest, WeldsIdenticalCornersInFirstAppearanceOrder)
{
    // Two triangles sharing the edge (1,0,0)-(0,1,0); the fourth corner is new.
    TriMesh m(soupOf({{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}));
    ASSERT_EQ(m.m_vertices.size(), 4u);
    EXPECT_EQ(m.m_vertices[0], (Point3i32{0, 0, 0}));
    EXPECT_EQ(m.m_vertices[1], (Point3i32{1000, 0, 0}));
    EXPECT_EQ(m.m_vertices[2], (Point3i32{0, 1000, 0}));
    EXPECT_EQ(m.m_vertices[3], (Point3i32{1000, 1000, 0}));
    ASSERT_EQ(m.m_faces.size(), 2u);
    // The corners (1000,0,0) and (0,1000,0) reuse indices 1 and 2, and the new one gets 3, so the
    // face keeps its corner order as 1, 3, 2.
    EXPECT_EQ(m.m_faces[1].vertex[0], 1);
    EXPECT_EQ(m.m_faces[1].vertex[1], 3);
    EXPECT_EQ(m.m_faces[1].vertex[2], 2);
    EXPECT_EQ(m.m_min, (Point3i32{0, 0, 0}));
    EXPECT_EQ(m.m_max, (Point3i32{1000, 1000, 0}));
    // Opposite directions on the shared edge: neighbours.
    EXPECT_EQ(m.m_faces[0].adjacent[0], 1);
    EXPECT_EQ(m.m_faces[1].adjacent[0], 0);
    // Slots fill in the order neighbours are found, not by edge: the shared edge is face 0's
    // second one, 1->2, yet the neighbour is in slot 0 and slot 1 stays free.
    EXPECT_EQ(m.m_faces[0].adjacent[1], kFree);
}

TEST(TriMeshTest, CornersOneMicrometreApartStayDistinct)
{
    TriMesh m(soupOf({{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1001, 0}}));
    // Only (1000,0,0) repeats, so six corners give five vertices, and without a second common
    // vertex the faces share no edge.
    EXPECT_EQ(m.m_vertices.size(), 5u);
    EXPECT_EQ(m.m_faces[0].adjacent[0], kFree);
}

TEST(TriMeshTest, FlippedNeighbourIsNotAdjacent)
{
    // Both traverse the shared edge in the same direction.
    TriMesh m(soupOf({{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}, {1000, 0, 0}, {0, 1000, 0}, {1000, 1000, 0}}));
    // Both faces contain 1->2 and neither contains 2->1, so no pair forms.
    for (const tri_face_t& f : m.m_faces)
        for (int32_t a : f.adjacent) EXPECT_EQ(a, kFree);
}

TEST(TriMeshTest, FourFacesOnOneEdgePairEarliestStoredFirst)
{
    // Edge A -> B. Faces 0 and 1 store A->B; face 2 runs B->A and must pair
    // with face 0, the earliest stored (a multimap would hand out face 1),
    // and face 3 then pairs with face 1.
    const Point3i32 A{0, 0, 0}, B{1000, 0, 0};
    std::vector<Point3i32> soup;
    // Appends one face; the order of the calls sets the face numbers that the pairing depends on.
    auto tri = [&](Point3i32 p, Point3i32 q, Point3i32 r) {
        soup.push_back(p);
        soup.push_back(q);
        soup.push_back(r);
    };
    tri(A, B, {0, 1000, 0});      // 0: A->B
    tri(A, B, {0, 2000, 0});      // 1: A->B
    tri(B, A, {0, -1000, 0});     // 2: B->A pairs with 0
    tri(B, A, {0, -2000, 0});     // 3: B->A pairs with 1
    TriMesh m(std::move(soup));
    EXPECT_EQ(m.m_faces[0].adjacent[0], 2);
    EXPECT_EQ(m.m_faces[2].adjacent[0], 0);
    EXPECT_EQ(m.m_faces[1].adjacent[0], 3);
    EXPECT_EQ(m.m_faces[3].adjacent[0], 1);
}

TEST(TriMeshTest, MakeAdjacentOverwritesSlotTwoWhenFull)
{
    std::vector<tri_face_t> faces(5);
    TriMesh::makeAdjacent(faces, 0, 1);
    TriMesh::makeAdjacent(faces, 0, 2);
    TriMesh::makeAdjacent(faces, 0, 3);
    // Face 0 already has three neighbours, so 4 replaces 3 in the last slot, while face 4 still
    // records face 0 normally.
    TriMesh::makeAdjacent(faces, 0, 4);
    EXPECT_EQ(faces[0].adjacent[0], 1);
    EXPECT_EQ(faces[0].adjacent[1], 2);
    EXPECT_EQ(faces[0].adjacent[2], 4);
    EXPECT_EQ(faces[4].adjacent[0], 0);
}

TEST(TriMeshTest, EmptyMeshKeepsInitialBox)
{
    TriMesh m(std::vector<Point3i32>{});
    EXPECT_TRUE(m.m_vertices.empty());
    EXPECT_TRUE(m.m_faces.empty());
    // The box starts inverted, with the minimum at the largest int32 and the maximum at the
    // smallest, so that any first point would replace both.
    EXPECT_EQ(m.m_min, (Point3i32{2147483647, 2147483647, 2147483647}));
    EXPECT_EQ(m.m_max, (Point3i32{-2147483647 - 1, -2147483647 - 1, -2147483647 - 1}));
}

TEST(TriMeshTest, IndexedConstructorRejectsIndexOutOfRange)
{
    std::vector<tri_face_t> faces(1);
    faces[0].vertex[0] = 0;
    faces[0].vertex[1] = 1;
    // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
    faces[0].vertex[2] = 3;
    EXPECT_THROW(TriMesh(std::vector<Point3i32>(3), std::move(faces)), std::invalid_argument);
}

TEST(TriMeshTest, AdjacencyMatchesTheSequentialRuleOnRandomSoups)
{
    // Few distinct corners, so edges repeat in both directions, faces are
    // degenerate and some edges carry many faces.
    std::mt19937 rng(3);
    // Six corners allow 36 directed edges, counting those from a vertex to itself, while each soup
    // has 180, so about five edges fall on each. The fixed seed repeats the same soups from run to
    // run with a given standard library.
    std::uniform_int_distribution<int> corner(0, 5);
    for (int round = 0; round < 50; ++round) {
        std::vector<Point3i32> soup;
        for (int i = 0; i < 3 * 60; ++i) {
            const int c = corner(rng);
            soup.push_back(Point3i32{c * 1000, (c % 3) * 1000, (c % 2) * 1000});
        }
        TriMesh mesh{std::vector<Point3i32>(soup)};

        // The rule as stated: per directed edge a first-in queue of stored faces.
        std::vector<tri_face_t> expected = mesh.m_faces;
        for (tri_face_t& f : expected) std::fill(f.adjacent, f.adjacent + 3, kFree);
        std::map<std::pair<int32_t, int32_t>, std::deque<int32_t>> stored;
        for (int32_t f = 0; f < static_cast<int32_t>(expected.size()); ++f) {
            for (int k = 0; k < 3; ++k) {
                const int32_t a = expected[f].vertex[k], b = expected[f].vertex[(k + 1) % 3];
                // The opposite edge is looked for before this one is stored; otherwise an edge
                // from a vertex to itself would match itself at once. A face with three equal
                // corners stores its first edge, pairs the second with it, thus becoming its own
                // neighbour, and stores the third.
                auto it = stored.find({b, a});
                if (it != stored.end() && !it->second.empty()) {
                    const int32_t g = it->second.front();
                    // A stored edge is used up by its first partner, so a further opposite edge
                    // gets the next face in the queue or is stored itself.
                    it->second.pop_front();
                    TriMesh::makeAdjacent(expected, f, g);
                } else {
                    stored[{a, b}].push_back(f);
                }
            }
        }
        // Compares slot by slot, so a different pairing order fails even if the set of neighbours
        // is the same.
        for (size_t f = 0; f < expected.size(); ++f)
            for (int s = 0; s < 3; ++s) ASSERT_EQ(mesh.m_faces[f].adjacent[s], expected[f].adjacent[s]) << round << " " << f;
    }
}
