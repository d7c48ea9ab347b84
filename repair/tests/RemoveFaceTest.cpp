#include "RepairDataFixture.h"

#include "qvrepair/ModelRepairData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

using namespace qvrepair;
using namespace qvrepair::test;

TEST(RepairRemoval, SmallGroupsGoAndGroupsAreNumbered)
{
    _s_mesh_data m = makeSphere(4, 4); // 24 faces... kept
    _s_mesh_data tetra;
    addVertex(tetra, 50, 0, 0);
    addVertex(tetra, 51, 0, 0);
    addVertex(tetra, 50, 1, 0);
    addVertex(tetra, 50, 0, 1);
    addFace(tetra, 0, 2, 1);
    addFace(tetra, 0, 1, 3);
    addFace(tetra, 1, 2, 3);
    addFace(tetra, 0, 3, 2);
    append(m, tetra);
    append(m, makeSphere(4, 4)); // a second large group at the same place
    auto data = build(m);
    EXPECT_EQ(data->removeIsolateFace(10), 4u);
    EXPECT_EQ(data->m_info, "del isolate face:4");
    int removed = 0;
    std::set<int> groups;
    for (const Face* f : data->m_faces) {
        if (f->flags & FACE_DELETED) {
            EXPECT_EQ(f->flags & 0x42, 0x42);
            ++removed;
        } else {
            groups.insert(f->groupId);
        }
    }
    EXPECT_EQ(removed, 4);
    EXPECT_EQ(groups.size(), 2u);
    // Removed faces left their edges and vertices.
    for (const Edge* e : data->m_edges)
        for (uint32_t fid : e->faceIds)
            EXPECT_FALSE(data->m_faces[fid]->flags & FACE_DELETED);
}

TEST(RepairRemoval, FoldedPairOnATwoFaceEdgeLosesTheSharperFace)
{
    // Both triangles in z = 0 on edge (0, 1), folded onto each other.
    _s_mesh_data m;
    addVertex(m, 0, 0, 0);
    addVertex(m, 4, 0, 0);
    addVertex(m, 2, 3, 0); // wide face
    addVertex(m, 2, 8, 0); // sharp face
    addFace(m, 0, 1, 2);
    addFace(m, 1, 0, 3);
    auto data = build(m);
    data->detectErrEdge();
    ASSERT_EQ(data->m_errEdges2.size(), 1u);
    EXPECT_EQ(data->removeEdgeErr2Face(), 1u);
    for (const Face* f : data->m_faces) {
        const bool sharp = f->vertexIds[0] == 3 || f->vertexIds[1] == 3 || f->vertexIds[2] == 3;
        EXPECT_EQ(bool(f->flags & FACE_DELETED), sharp);
    }

    // Side by side (opposite corners on different sides): never a folded pair.
    _s_mesh_data flat;
    addVertex(flat, 0, 0, 0);
    addVertex(flat, 4, 0, 0);
    addVertex(flat, 2, 3, 0);
    addVertex(flat, 2, -3, 0);
    addFace(flat, 0, 1, 2);
    addFace(flat, 1, 0, 3);
    auto side = build(flat);
    side->detectErrEdge();
    EXPECT_TRUE(side->m_errEdges2.empty());
}

TEST(RepairRemoval, HangingSpikeRemovedByItsAngle)
{
    struct Case {
        float degrees;
        bool removed;
    };
    for (const Case c : {Case{15.0f, true}, Case{20.0f, false}}) {
        // A flat strip of two faces, and a spike on its free end with the
        // given angle opposite the shared edge.
        _s_mesh_data m;
        addVertex(m, 0, 0, 0);
        addVertex(m, 0, 1, 0);
        const float h = 0.5f / std::tan(c.degrees * 3.14159265f / 360.0f);
        addVertex(m, h, 0.5f, 0); // the spike's tip: the spike is face 0
        addVertex(m, -1, 0.5f, 0);
        addFace(m, 1, 0, 2);
        addFace(m, 0, 1, 3);
        auto data = build(m);
        const uint32_t removed = data->removeHangUpFace();
        // Each face has one neighbour; the first face of the edge is tested.
        EXPECT_EQ(removed > 0, c.removed) << c.degrees;
    }
}

TEST(RepairRemoval, ThreeFaceEdgeSplitsTheMiddleFace)
{
    // Three faces around edge (0, 1) pointing at 0, 90 and 200 degrees, none
    // hanging (each anchored on a further face): the faces at 0 and 200
    // degrees point most apart and stay, the one at 90 degrees is split off.
    _s_mesh_data m;
    addVertex(m, 0, 0, 0);
    addVertex(m, 0, 0, 1);
    for (float deg : {0.0f, 90.0f, 200.0f}) {
        const float a = deg * 3.14159265f / 180.0f;
        addVertex(m, std::cos(a), std::sin(a), 0.5f);
    }
    addFace(m, 0, 1, 2);
    addFace(m, 1, 0, 3);
    addFace(m, 0, 1, 4);
    // Anchor each blade on a further face so that none hangs.
    addVertex(m, 2, 0, 0.5f);
    addVertex(m, -1, 2, 0.5f);
    addVertex(m, -1, -2, 0.5f);
    addFace(m, 1, 2, 5);
    addFace(m, 0, 3, 6);
    addFace(m, 1, 4, 7);
    auto data = build(m);
    data->removeEdgeErr3Face();
    int split = 0;
    for (const Edge* e : data->m_edges) {
        if (e->flags & EDGE_SPLIT) {
            ++split;
            ASSERT_EQ(e->faceIds.size(), 1u);
            const Face* g = data->m_faces[e->faceIds[0]];
            // Face 1 of the edge (the one with corner 3) went onto the new edge.
            EXPECT_TRUE(g->vertexIds[0] == 3 || g->vertexIds[1] == 3 || g->vertexIds[2] == 3);
        }
    }
    EXPECT_EQ(split, 1);
}

TEST(RepairRemoval, NewFaceOnAFullEdgeGetsItsOwnEdge)
{
    _s_mesh_data m;
    for (int i = 0; i < 5; ++i)
        addVertex(m, float(i % 2), float(i / 2), float(i == 4));
    addFace(m, 0, 1, 2);
    addFace(m, 2, 1, 3);
    auto data = build(m);
    const size_t edgesBefore = data->m_edges.size();
    Face* f = data->appendNewFace(1, 2, 4);
    data->updateTopologyForAddFace({f});
    EXPECT_EQ(data->m_edges.size(), edgesBefore + 3);
    EXPECT_NE(f->edgeIds[0], 1); // edge (1, 2) already had two faces
    EXPECT_TRUE(data->m_edges[f->edgeIds[0]]->joins(1, 2));
}

TEST(RepairRemoval, LooseFacesAtOneVertexLeaveItsListsAsFaceByFace)
{
    // Loose triangles (0, 2i + 1, 2i + 2) meeting at vertex 0, few and many:
    // each face leaves its vertices, and an edge left without faces leaves
    // the list of the corner it starts from only, so vertex 0 keeps the
    // edges that end at it, in their order.
    for (int n : {5, 300}) {
        SCOPED_TRACE(n);
        _s_mesh_data m;
        addVertex(m, 0, 0, 0);
        for (int i = 0; i < n; ++i) {
            const float a = 6.2831853f * float(i) / float(n);
            addVertex(m, 20 * std::cos(a), 20 * std::sin(a), 0);
            addVertex(m, 20 * std::cos(a), 20 * std::sin(a), 1);
            addFace(m, 0, uint32_t(2 * i + 1), uint32_t(2 * i + 2));
        }
        auto data = build(m);
        std::vector<int32_t> kept;
        for (int32_t eid : data->m_vertices[0]->edgeIds)
            if (data->m_edges[size_t(eid)]->vertexIds[1] % 2 == 0) // (0, 2i + 2)
                kept.push_back(eid);
        ASSERT_EQ(kept.size(), size_t(n));
        EXPECT_EQ(data->removeIsolateFace(10), uint32_t(n));
        EXPECT_EQ(data->m_vertices[0]->edgeIds, kept);
        for (const Edge* e : data->m_edges) {
            EXPECT_TRUE(e->faceIds.empty());
            EXPECT_TRUE(e->flags & EDGE_DELETED);
        }
        for (int i = 0; i < n; ++i) {
            const Vertex* first = data->m_vertices[size_t(2 * i + 1)];
            const Vertex* second = data->m_vertices[size_t(2 * i + 2)];
            EXPECT_TRUE(first->faceIds.empty());
            EXPECT_TRUE(second->faceIds.empty());
            // (0, 2i + 1) stays with its far end, (2i + 1, 2i + 2) with the second.
            ASSERT_EQ(first->edgeIds.size(), 1u);
            EXPECT_TRUE(data->m_edges[size_t(first->edgeIds[0])]->joins(0, 2 * i + 1));
            ASSERT_EQ(second->edgeIds.size(), 1u);
            EXPECT_TRUE(data->m_edges[size_t(second->edgeIds[0])]->joins(2 * i + 1, 2 * i + 2));
        }
        EXPECT_TRUE(data->m_vertices[0]->faceIds.empty());
        EXPECT_EQ(data->m_vertices[0]->faceIdsAll.size(), size_t(n));
    }
}
