/*
 * Divides a mesh into its connected pieces and appends one mesh per piece to the output list.
 * splitMesh builds the half-edge view, then starts a flood fill at each vertex not yet visited;
 * each fill gives its vertices one part number in m_vertices. getMeshes then reads those part
 * numbers to copy vertices and triangles, so it has to run after the fills.
 */
#include "qvmesh/MeshSplit.h"

#include <deque>

namespace graph {

using qvmesh::HalfEdgeMesh;
using qvmesh::Mesh;

// Edges are directed: this finds a to b, not b to a, by scanning the edges listed for a. A vertex
// beyond the table or a missing edge gives none.
uint32_t MeshSplit::getEdge(const HalfEdgeMesh& hem, uint32_t a, uint32_t b)
{
    if (a >= hem.vertexEdges().size())
        return HalfEdgeMesh::none;
    for (uint32_t e : hem.vertexEdges()[a])
        if (hem.edges()[e].target == b)
            return e;
    return HalfEdgeMesh::none;
}

void MeshSplit::splitVertices(const HalfEdgeMesh& hem, uint32_t start)
{
    VertexRecord& s = m_vertices[start];
    if (!s.assigned) {
        s.assigned = 1;
        s.part = m_parts++;
    }
    const uint32_t part = s.part;
    std::deque<uint32_t> queue{start};
    while (!queue.empty()) {
        const uint32_t v = queue.front();
        queue.pop_front();
        // A vertex can be queued by several neighbours before its turn comes; later copies are
        // dropped here.
        if (m_vertices[v].visited)
            continue;
        m_vertices[v].visited = 1;
        for (uint32_t e : hem.vertexEdges()[v]) {
            const uint32_t t = hem.edges()[e].target;
            if (t >= m_vertices.size())
                continue;
            VertexRecord& r = m_vertices[t];
            if (!r.assigned) {
                r.assigned = 1;
                r.part = part;
            }
            if (!r.visited)
                queue.push_back(t);
        }
    }
}

void MeshSplit::getMeshes(const HalfEdgeMesh& hem, const std::shared_ptr<Mesh>& mesh,
                          std::vector<std::shared_ptr<Mesh>>& out)
{
    (void)hem;
    const auto& ix = mesh->indices();
    // Rounds down to whole triangles: 10 indices give 9, and the stray one is ignored.
    const size_t full = ix.size() / 3 * 3;
    // Only parts with triangles become meshes: a vertex that no triangle
    // uses would otherwise give a mesh without triangles.
    std::vector<uint8_t> used(m_vertices.size(), 0);
    for (size_t t = 0; t < full; t += 3)
        if (ix[t] < used.size() && ix[t + 1] < used.size() && ix[t + 2] < used.size())
            used[ix[t]] = used[ix[t + 1]] = used[ix[t + 2]] = 1;
    std::vector<uint8_t> partUsed(m_parts, 0);
    for (size_t v = 0; v < m_vertices.size(); ++v)
        if (used[v])
            partUsed[m_vertices[v].part] = 1;
    // Packs the part numbers that own triangles into consecutive mesh slots: with parts 0, 1, 2
    // and part 1 unused this holds 0, -1, 1 and count is 2.
    std::vector<int64_t> meshOfPart(m_parts, -1);
    size_t count = 0;
    for (uint32_t p = 0; p < m_parts; ++p)
        if (partUsed[p])
            meshOfPart[p] = int64_t(count++);

    // With nothing to separate, the input mesh itself is appended, not a copy, so its normals and
    // box are updated in place.
    if (count < 2) {
        mesh->generateNormal();
        mesh->updateBoundingBox();
        out.push_back(mesh);
        return;
    }
    // out may already hold meshes from earlier calls; the new ones start at this offset.
    const size_t first = out.size();
    for (size_t k = 0; k < count; ++k)
        out.push_back(std::make_shared<Mesh>());
    for (size_t v = 0; v < m_vertices.size(); ++v) {
        if (!used[v])
            continue;
        Mesh& part = *out[first + size_t(meshOfPart[m_vertices[v].part])];
        // The new index is the vertex's position in its own part. All of them must be set before
        // the triangles below are rewritten.
        m_vertices[v].index = uint32_t(part.vertices().size());
        part.vertices().push_back(mesh->vertices()[v]);
    }
    const size_t nv = m_vertices.size();
    for (size_t t = 0; t < full; t += 3) {
        // Same test as in the marking loop above; a triangle let through only here could meet a
        // part whose slot is -1.
        if (ix[t] >= nv || ix[t + 1] >= nv || ix[t + 2] >= nv)
            continue;
        // The three corners of a triangle always lie in one part.
        Mesh& part = *out[first + size_t(meshOfPart[m_vertices[ix[t]].part])];
        for (int k = 0; k < 3; ++k)
            part.indices().push_back(m_vertices[ix[t + size_t(k)]].index);
    }
    for (size_t k = 0; k < count; ++k) {
        out[first + k]->generateNormal();
        out[first + k]->updateBoundingBox();
    }
}

bool MeshSplit::splitMesh(std::shared_ptr<Mesh>& mesh, std::vector<std::shared_ptr<Mesh>>& out)
{
    HalfEdgeMesh hem(mesh->vertices(), mesh->indices());
    m_vertices.assign(mesh->vertices().size(), VertexRecord());
    for (uint32_t v = 0; v < m_vertices.size(); ++v)
        if (!m_vertices[v].visited)
            splitVertices(hem, v);
    getMeshes(hem, mesh, out);
    return true;
}

} // namespace graph
