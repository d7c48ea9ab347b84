// Meshes whose faces crowd one edge: thousands of copies of one facet, a
// book of thousands of pages on one spine, and more than the neighbour
// lists can hold.
#include "MeshFixtures.h"
#include "RepairDataFixture.h"

#include "core/CrowdedEdge.h"
#include "core/ListUtil.h"
#include "qvrepair/ModelRepairData.h"
#include "qvrepair/RepairModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

using namespace qvrepair;
using namespace qvrepair::test;

namespace {

void recordProgress(int percent, void* user) { static_cast<std::vector<int>*>(user)->push_back(percent); }

struct Road {
    int code = 0;
    _s_mesh_data out;
    std::vector<int> progress;
    bool built = false;
};

Road runRoad(const _s_mesh_data& in)
{
    Road r;
    testing::internal::CaptureStdout();
    RepairModel model(in);
    r.built = model.data() != nullptr;
    r.code = model.repairAuto(r.out, &recordProgress, &r.progress);
    testing::internal::GetCapturedStdout();
    return r;
}

// Faces per undirected edge of an indexed mesh.
std::map<std::pair<uint32_t, uint32_t>, int> facesPerEdge(const _s_mesh_data& m)
{
    std::map<std::pair<uint32_t, uint32_t>, int> count;
    for (size_t f = 0; f + 2 < m.indices.size(); f += 3)
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = m.indices[f + size_t(k)], b = m.indices[f + size_t((k + 1) % 3)];
            ++count[{std::min(a, b), std::max(a, b)}];
        }
    return count;
}

std::vector<uint32_t> face(const _s_mesh_data& m, size_t f)
{
    return {m.indices[3 * f], m.indices[3 * f + 1], m.indices[3 * f + 2]};
}

} // namespace

// The neighbours of a face are the other faces of its edges 0, 1, 2 in turn,
// in the edges' order, without repeats: checked against that definition on
// a mesh mixing copies of a facet, pages on one edge and a closed cube.
TEST(CrowdedEdge, NeighbourListsFollowTheEdgesInOrder)
{
    _s_mesh_data m = makeCube();
    append(m, makeFacetCopies(60));
    append(m, makeBook(70));
    _s_mesh_data pages = makeBook(50);
    for (size_t i = 0; i < pages.indices.size(); i += 3)
        std::swap(pages.indices[i], pages.indices[i + 1]); // the other winding
    append(m, pages);
    // Pages on an edge of the cube and copies of one of its faces.
    addVertex(m, 0.5f, -3.0f, 0.5f);
    addVertex(m, 0.5f, -4.0f, 0.2f);
    addFace(m, 0, 1, uint32_t(m.vertices.size() / 3 - 2));
    addFace(m, 1, 0, uint32_t(m.vertices.size() / 3 - 1));
    for (int i = 0; i < 5; ++i)
        addFace(m, 0, 2, 3);
    auto data = build(m);
    ASSERT_EQ(data->m_faces.size(), m.indices.size() / 3);
    bool crowded = false;
    for (const Face* f : data->m_faces) {
        std::vector<uint32_t> expected;
        for (int k = 0; k < 3; ++k)
            for (uint32_t other : data->edge(f->edgeIds[k])->faceIds)
                if (other != uint32_t(f->id))
                    pushUnique(expected, other);
        EXPECT_EQ(f->adjacentFaces, expected) << "face " << f->id;
        crowded = crowded || expected.size() > 60;
    }
    EXPECT_TRUE(crowded);
    // Every edge of a vertex is listed once, in the order its faces meet it.
    for (const Vertex* v : data->m_vertices) {
        std::vector<int32_t> expected;
        for (uint32_t fid : v->faceIds)
            for (int k = 0; k < 3; ++k) {
                const Edge* e = data->edge(data->face(fid)->edgeIds[k]);
                if (e->vertexIds[0] == v->id || e->vertexIds[1] == v->id)
                    pushUnique(expected, e->id);
            }
        EXPECT_EQ(v->edgeIds, expected) << "vertex " << v->id;
    }
}

TEST(CrowdedEdge, CopiesOfOneFacetBecomeOneClosedPair)
{
    const int n = 2000;
    const _s_mesh_data in = makeFacetCopies(n);
    auto data = build(in);
    for (const Edge* e : data->m_edges)
        EXPECT_EQ(e->faceIds.size(), size_t(n));
    for (const Face* f : data->m_faces)
        ASSERT_EQ(f->adjacentFaces.size(), size_t(n - 1));
    // The first copy stays; every other one lies folded onto it and goes.
    data->removeIsolateFace(10);
    data->removeEdgeErr4Face();
    EXPECT_EQ(data->getFacesCount(), 1u);
    EXPECT_FALSE(data->m_faces[0]->flags & FACE_DELETED);
    EXPECT_TRUE(data->m_faces[0]->adjacentFaces.empty());

    const Road r = runRoad(in);
    ASSERT_TRUE(r.built);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.vertices, in.vertices);
    ASSERT_EQ(r.out.indices.size(), 6u);
    EXPECT_EQ(face(r.out, 0), (std::vector<uint32_t>{0, 1, 2}));
    // The cap over the hole the copy leaves runs the other way.
    std::vector<uint32_t> cap = face(r.out, 1);
    std::rotate(cap.begin(), std::min_element(cap.begin(), cap.end()), cap.end());
    EXPECT_EQ(cap, (std::vector<uint32_t>{0, 2, 1}));
}

TEST(CrowdedEdge, BookOfPagesOnOneSpine)
{
    const int n = 2000;
    const _s_mesh_data in = makeBook(n);
    const Road r = runRoad(in);
    ASSERT_TRUE(r.built);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.vertices, in.vertices);
    // The first page hangs by the spine alone and goes; the others stay in
    // their order, and two faces close the gap between each pair of
    // neighbouring pages, the last one on the spine itself.
    ASSERT_EQ(r.out.indices.size() / 3, size_t(2 * n - 2));
    for (int i = 1; i < n; ++i)
        ASSERT_EQ(face(r.out, size_t(i - 1)), (std::vector<uint32_t>{0, 1, uint32_t(2 + i)}));
    EXPECT_EQ(std::count(r.out.indices.begin(), r.out.indices.end(), 2u), 0);
    for (const auto& edge : facesPerEdge(r.out)) {
        if (edge.first == std::make_pair(0u, 1u))
            EXPECT_EQ(edge.second, n);
        else
            EXPECT_EQ(edge.second, 2) << edge.first.first << "-" << edge.first.second;
    }
}

// Lists of all neighbours on such an edge would not fit: the mesh comes back
// as it was, so the check after the repair finds the crowded edge.
TEST(CrowdedEdge, TooManyFacesOnOneEdgeComeBackUnmended)
{
    const _s_mesh_data in = makeFacetCopies(20000);
    testing::internal::CaptureStdout();
    EXPECT_THROW(ModelRepairData data(in), CrowdedEdgeError);
    testing::internal::GetCapturedStdout();

    const Road r = runRoad(in);
    EXPECT_FALSE(r.built);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.progress, std::vector<int>{100});
    EXPECT_EQ(r.out.vertices, in.vertices);
    EXPECT_EQ(r.out.indices, in.indices);
    EXPECT_EQ(r.out.normals, in.normals);
}
