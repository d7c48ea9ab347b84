/*
 * Tests the editing operations of the repair data on small meshes: splitting a vertex shared by
 * two fans, turning faces, and picking, hiding, deleting and adding them. The operations take
 * their target from m_pickedFace or m_pickedVertices, which a ray pick or the test itself sets
 * beforehand. Results are read from the face, edge and vertex lists, or from a mesh record made by
 * liveFaces, whose signed volume tells which way the faces point.
 */
#include "MeshChecks.h"
#include "RepairDataFixture.h"

#include "qvrepair/ModelRepairData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace qvrepair;
using namespace qvrepair::test;

namespace {

// The live faces of the repair data as a mesh record.
_s_mesh_data liveFaces(const ModelRepairData& d)
{
    _s_mesh_data m;
    // Copies unused positions too, so that the vertex ids of the faces stay valid as indices.
    for (const Vector3& p : d.m_positions)
        addVertex(m, p.x, p.y, p.z);
    // A deleted face stays in m_faces and is only flagged, so it has to be skipped here.
    for (const Face* f : d.m_faces)
        if (!(f->flags & FACE_DELETED))
            addFace(m, uint32_t(f->vertexIds[0]), uint32_t(f->vertexIds[1]), uint32_t(f->vertexIds[2]));
    return m;
}

bool usesVertex(const Face* f, int v) { return f->vertexIds[0] == v || f->vertexIds[1] == v || f->vertexIds[2] == v; }

} // namespace

TEST(RepairEdit, BowTieVertexIsSplitIntoTwo)
{
    // Two open fans meeting only at vertex 0: six faces in z = 0 and four in x = 0.
    _s_mesh_data m;
    addVertex(m, 0, 0, 0);
    // These rim vertices get the ids 1 to 6, and those of the second fan 7 to 11.
    for (int i = 0; i < 6; ++i)
        addVertex(m, std::cos(float(i) * 0.9f) + 0.1f * float(i), std::sin(float(i) * 0.9f) + 2.0f, 0);
    for (int i = 0; i < 5; ++i)
        addVertex(m, 0, std::cos(float(i) * 0.7f) - 3.0f, std::sin(float(i) * 0.7f) + 0.1f * float(i));
    for (uint32_t i = 1; i < 6; ++i)
        addFace(m, 0, i, i + 1);
    // Joins the last rim vertex to the first, so this fan runs all the way round vertex 0.
    addFace(m, 0, 6, 1);
    for (uint32_t i = 7; i < 11; ++i)
        addFace(m, 0, i, i + 1);
    auto data = build(m);
    const size_t vertices = data->m_vertices.size();
    EXPECT_EQ(data->removeNonManiflofVertex(), 0);
    ASSERT_EQ(data->m_vertices.size(), vertices + 1);
    const Vertex* split = data->m_vertices.back();
    EXPECT_EQ(split->id, int(vertices));
    // The split adds a position as well as a vertex, both at the end of their lists, so the new
    // vertex can move on its own.
    EXPECT_EQ(split->positionIndex, uint32_t(vertices));
    EXPECT_NEAR(data->m_positions.back().x, 0.0f, 1e-7f);
    EXPECT_NEAR(data->m_positions.back().y, 0.0f, 1e-7f);
    // The fan of four faces goes to the new vertex, while the six faces of the other keep vertex
    // 0.
    EXPECT_EQ(split->faceIds.size(), 4u);
    EXPECT_EQ(data->m_vertices[0]->faceIds.size(), 6u);
    for (uint32_t fid : split->faceIds) {
        EXPECT_TRUE(usesVertex(data->m_faces[fid], split->id));
        EXPECT_FALSE(usesVertex(data->m_faces[fid], 0));
    }
    for (int32_t eid : split->edgeIds) {
        const Edge* e = data->m_edges[eid];
        EXPECT_TRUE(e->vertexIds[0] == split->id || e->vertexIds[1] == split->id);
    }
    // Four faces in an open fan have five edges at their shared vertex; six faces in a full ring
    // have six.
    EXPECT_EQ(split->edgeIds.size(), 5u);
    EXPECT_EQ(data->m_vertices[0]->edgeIds.size(), 6u);

    // A single fan is left alone.
    _s_mesh_data fan;
    addVertex(fan, 0, 0, 0.001f);
    for (int i = 0; i < 6; ++i)
        addVertex(fan, std::cos(float(i)), std::sin(float(i)), 0);
    for (uint32_t i = 1; i < 6; ++i)
        addFace(fan, 0, i, i + 1);
    auto one = build(fan);
    one->removeNonManiflofVertex();
    // One centre and six rim vertices make seven, so no vertex was added.
    EXPECT_EQ(one->m_vertices.size(), 7u);
}

TEST(RepairEdit, OrientationSpreadsFromThePickedFace)
{
    // A cube with one face reversed: turning that face back makes it consistent.
    _s_mesh_data cube = makeCube();
    // Swapping two corners of the first triangle reverses its winding.
    std::swap(cube.indices[1], cube.indices[2]);
    auto box = build(cube);
    EXPECT_FALSE(closedAndConsistent(liveFaces(*box)));
    // Finds the reversed face by its corners in their swapped order, 0, 3, 2.
    for (Face* f : box->m_faces)
        if (f->vertexIds[0] == 0 && f->vertexIds[1] == 3 && f->vertexIds[2] == 2)
            box->m_pickedFace = f;
    ASSERT_NE(box->m_pickedFace, nullptr);
    box->antiFaceNormal();
    EXPECT_TRUE(closedAndConsistent(liveFaces(*box)));
    // A cube turned wholly inside out would also be consistent; the positive volume rules that
    // out.
    EXPECT_GT(signedVolume(liveFaces(*box)), 0.0);

    // On a smooth closed surface the turn spreads over everything.
    auto sphere = build(makeSphere(10, 10));
    sphere->m_pickedFace = sphere->m_faces[17];
    sphere->antiFaceNormal();
    EXPECT_TRUE(closedAndConsistent(liveFaces(*sphere)));
    // The faces still agree with each other but now point inward, hence the negative volume.
    EXPECT_LT(signedVolume(liveFaces(*sphere)), 0.0);

    // Nothing picked: nothing changes.
    auto untouched = build(makeCube());
    untouched->antiFaceNormal();
    EXPECT_GT(signedVolume(liveFaces(*untouched)), 0.0);
}

// Runs as one sequence on a single cube, where each step relies on the state the one before it
// left.
TEST(RepairEdit, DeleteAddHideAndShowPickedFaces)
{
    auto data = build(makeCube());
    EXPECT_EQ(data->getPickedFaceInfo(), "no picked");

    // Pick the top of the cube from above; the box is computed at build time.
    float dist = 0;
    Vector3 hit, normal;
    ASSERT_TRUE(data->pickFace(Ray(Vector3(0.3f, 0.6f, 5), Vector3(0, 0, -1)), dist, hit, normal));
    // The ray starts at z = 5 and meets the top at z = 1.
    EXPECT_FLOAT_EQ(dist, 4.0f);
    EXPECT_EQ(normal, Vector3(0, 0, 1));
    Face* top = data->m_pickedFace;
    ASSERT_NE(top, nullptr);
    char expected[128];
    std::snprintf(expected, sizeof expected, "ID:%d Vid: %d, %d, %d, Eid: %d, %d, %d", top->id, top->vertexIds[0],
                  top->vertexIds[1], top->vertexIds[2], top->edgeIds[0], top->edgeIds[1], top->edgeIds[2]);
    EXPECT_EQ(data->getPickedFaceInfo(), expected);

    // Hides the neighbours of the picked face along with it.
    data->hideFace();
    EXPECT_TRUE(top->flags & FACE_HIDDEN);
    for (uint32_t n : top->adjacentFaces)
        EXPECT_TRUE(data->m_faces[n]->flags & FACE_HIDDEN);
    // Hidden faces are not picked: the ray now meets the bottom from inside.
    ASSERT_TRUE(data->pickFace(Ray(Vector3(0.3f, 0.6f, 5), Vector3(0, 0, -1)), dist, hit, normal));
    EXPECT_FLOAT_EQ(dist, 5.0f);
    data->showAll();
    for (const Face* f : data->m_faces)
        EXPECT_FALSE(f->flags & FACE_HIDDEN);

    // The second ray hit another face, so the top has to be picked again before it is deleted.
    data->m_pickedFace = top;
    // Kept for adding a face on the same corners further down.
    const int a = top->vertexIds[0], b = top->vertexIds[1], c = top->vertexIds[2];
    data->delSelFace();
    EXPECT_TRUE(top->flags & FACE_DELETED);
    // In the closed cube each edge had two faces; deleting one leaves a border of single-face
    // edges, which is the hole findHole looks for.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(data->m_edges[top->edgeIds[k]]->faceIds.size(), 1u);
    EXPECT_EQ(data->findHole(), 0u); // the triangle hole is closed at once
    // Eleven faces were left, and the new one over the hole makes twelve; the deleted face is not
    // counted.
    EXPECT_EQ(data->getFacesCount(), 12u);

    // Vertex 5 appears twice, so no face is made, yet the picked list is still emptied.
    data->m_pickedVertices = {5, 7, 5};
    const size_t faces = data->m_faces.size();
    data->addFace();
    EXPECT_TRUE(data->m_pickedVertices.empty());
    EXPECT_EQ(data->m_faces.size(), faces);

    // The hole is already closed, so this puts a second face on the same corners; addFace accepts
    // it and appends it in picking order.
    data->m_pickedVertices = {uint32_t(a), uint32_t(b), uint32_t(c)};
    data->addFace();
    EXPECT_TRUE(data->m_pickedVertices.empty());
    ASSERT_EQ(data->m_faces.size(), faces + 1);
    const Face* added = data->m_faces.back();
    EXPECT_EQ(added->vertexIds[0], a);
    EXPECT_EQ(added->vertexIds[2], c);
}
