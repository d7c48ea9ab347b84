#include "qvmesh/PlaneSplit.h"

#include <unordered_set>

namespace graph {

using qvmesh::Mesh;
using qvmesh::Vector3;

namespace {
// Always interpolates from the end below the plane, so the two triangles
// sharing an edge get bit-identical points.
Vector3 cutPoint(const Vector3& u, float du, const Vector3& w, float dw)
{
    // A vertex on the plane is its own cut point: interpolated, (w - u) + u
    // may miss it by a rounding step and leave slivers and unwelded rings.
    if (dw == 0.0f)
        return w;
    const float t = du / (du - dw);
    return Vector3((w.x - u.x) * t + u.x, (w.y - u.y) * t + u.y, (w.z - u.z) * t + u.z);
}

int lookup(PlaneSplit::VertexTable& table, const Vector3& p) { return table.lookup(p); }

uint64_t edgeKey(uint32_t a, uint32_t b) { return uint64_t(a) << 32 | b; }
} // namespace

void PlaneSplit::getProjections(const Mesh& mesh, const Vector3& point, const Vector3& normal)
{
    const auto& v = mesh.vertices();
    m_dists.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        const Vector3& p = v[i];
        m_dists[i] = (p.x - point.x) * normal.x + (p.y - point.y) * normal.y + (p.z - point.z) * normal.z;
    }
}

void PlaneSplit::addFace(std::vector<uint32_t>& indices, VertexTable& table, const Vector3& a,
                         const Vector3& b, const Vector3& c, int& ib, int& ic)
{
    const int ia = lookup(table, a);
    ib = lookup(table, b);
    ic = lookup(table, c);
    if (ia != ib && ib != ic && ia != ic) {
        indices.push_back(uint32_t(ia));
        indices.push_back(uint32_t(ib));
        indices.push_back(uint32_t(ic));
    }
}

void PlaneSplit::addFace(std::vector<uint32_t>& indices, VertexTable& table, const Vector3& a,
                         const Vector3& b, const Vector3& c)
{
    int ib, ic;
    addFace(indices, table, a, b, c, ib, ic);
}

void PlaneSplit::intersectFace(const Vector3& l, const Vector3& n, const Vector3& r, float dl,
                               float dn, float dr, int face)
{
    const bool lBelow = dl < 0.0f;
    const Vector3 pn = lBelow ? cutPoint(l, dl, n, dn) : cutPoint(n, dn, l, dl);
    const Vector3 pr = lBelow ? cutPoint(l, dl, r, dr) : cutPoint(r, dr, l, dl);

    VertexTable& lone = lBelow ? *m_lowerTable : *m_upperTable;
    VertexTable& other = lBelow ? *m_upperTable : *m_lowerTable;
    std::vector<uint32_t>& loneIx = lBelow ? m_lowerIndices : m_upperIndices;
    std::vector<uint32_t>& otherIx = lBelow ? m_upperIndices : m_lowerIndices;

    m_onPlane.insert(pn);
    m_onPlane.insert(pr);
    int lonePn, lonePr; // piece indices of PN and PR on the lone vertex's side
    addLowerAware(loneIx, lone, l, pn, pr, face, lonePn, lonePr);
    int otherPr, otherPn;
    addLowerAware(otherIx, other, r, pr, pn, face, otherPr, otherPn);
    addLowerAware(otherIx, other, pn, n, r, face, otherPr, otherPn);
}

void PlaneSplit::addLowerAware(std::vector<uint32_t>& indices, VertexTable& table, const Vector3& a,
                               const Vector3& b, const Vector3& c, int face, int& ib, int& ic)
{
    const size_t before = indices.size();
    addFace(indices, table, a, b, c, ib, ic);
    if (&indices == &m_lowerIndices && indices.size() != before)
        m_lowerFaces.push_back(face);
}

void PlaneSplit::recordSegments()
{
    // The cut runs along the lower piece's open edges on the plane: every
    // such edge is one segment, first to second against the lower piece's
    // winding (so along the upper piece's). Taking them from the finished
    // piece keeps corners that lie on the plane, edges in the plane and faces
    // in the plane consistent: no zero-length segments, no pair of opposite
    // segments along an edge that both pieces' triangles only touch.
    const std::vector<Vector3>& lowerPos = m_lowerTable->vertices;
    std::unordered_set<uint64_t> edges;
    edges.reserve(m_lowerIndices.size());
    for (size_t t = 0; t + 2 < m_lowerIndices.size(); t += 3)
        for (int k = 0; k < 3; ++k)
            edges.insert(edgeKey(m_lowerIndices[t + size_t(k)], m_lowerIndices[t + size_t((k + 1) % 3)]));
    for (size_t t = 0; t + 2 < m_lowerIndices.size(); t += 3) {
        const int face = m_lowerFaces[t / 3];
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = m_lowerIndices[t + size_t(k)];
            const uint32_t b = m_lowerIndices[t + size_t((k + 1) % 3)];
            if (edges.count(edgeKey(b, a)) || !m_onPlane.count(lowerPos[a]) || !m_onPlane.count(lowerPos[b]))
                continue;
            const int ua = m_upperTable->find(lowerPos[a]);
            const int ub = m_upperTable->find(lowerPos[b]);
            if (ua < 0 || ub < 0)
                continue; // nothing of the upper piece meets this edge
            cut_seg_t seg;
            seg.face = face;
            seg.upperVex[0] = ub;
            seg.upperVex[1] = ua;
            seg.lowerVex[0] = int(b);
            seg.lowerVex[1] = int(a);
            m_info->faceSegs.emplace(face, int(m_info->segs.size()));
            m_info->segs.push_back(seg);
        }
    }
}

void PlaneSplit::intersectFaces(const Mesh& mesh)
{
    const auto& v = mesh.vertices();
    const auto& ix = mesh.indices();
    const size_t tris = ix.size() / 3;
    m_upperIndices.reserve(ix.size());
    m_lowerIndices.reserve(ix.size());
    for (size_t t = 0; t < tris; ++t) {
        const uint32_t i[3] = {ix[3 * t], ix[3 * t + 1], ix[3 * t + 2]};
        if (i[0] >= v.size() || i[1] >= v.size() || i[2] >= v.size())
            continue; // outside the vertex list: not a triangle of this mesh
        const float d[3] = {m_dists[i[0]], m_dists[i[1]], m_dists[i[2]]};
        for (int k = 0; k < 3; ++k)
            if (d[k] == 0.0f)
                m_onPlane.insert(v[i[k]]);
        bool below[3] = {d[0] < 0.0f, d[1] < 0.0f, d[2] < 0.0f};
        if (d[0] == 0.0f && d[1] == 0.0f && d[2] == 0.0f) {
            // A face lying in the plane belongs to the solid behind it: one
            // facing along the normal is the top of the lower piece.
            const Vector3 fn = (v[i[1]] - v[i[0]]).cross(v[i[2]] - v[i[0]]);
            const bool lower = fn.x * m_normal.x + fn.y * m_normal.y + fn.z * m_normal.z > 0.0f;
            below[0] = below[1] = below[2] = lower;
        }
        const int nBelow = int(below[0]) + int(below[1]) + int(below[2]);
        int ib, ic;
        if (nBelow == 0) {
            addFace(m_upperIndices, *m_upperTable, v[i[0]], v[i[1]], v[i[2]]);
        } else if (nBelow == 3) {
            addLowerAware(m_lowerIndices, *m_lowerTable, v[i[0]], v[i[1]], v[i[2]], int(t), ib, ic);
        } else {
            // The lone vertex is the one alone on its side.
            int l = 0;
            for (int k = 0; k < 3; ++k)
                if ((nBelow == 1) == below[k])
                    l = k;
            const int n = (l + 1) % 3;
            const int r = (l + 2) % 3;
            intersectFace(v[i[l]], v[i[n]], v[i[r]], d[l], d[n], d[r], int(t));
        }
    }
}

void PlaneSplit::getVertexs(VertexTable& table, Mesh& mesh)
{
    mesh.vertices() = table.vertices;
}

void PlaneSplit::clear()
{
    std::vector<float>().swap(m_dists);
    std::vector<int>().swap(m_lowerFaces);
    std::unordered_set<Vector3, vec3_hash_t>().swap(m_onPlane);
    m_upperTable = std::make_unique<VertexTable>();
    m_lowerTable = std::make_unique<VertexTable>();
}

void PlaneSplit::splitMesh(const Mesh& mesh, const Vector3& point, const Vector3& normal,
                           Mesh& upper, Mesh& lower, cut_info_t& info)
{
    m_info = &info;
    m_normal = normal;
    m_upperIndices.clear();
    m_lowerIndices.clear();
    m_lowerFaces.clear();
    m_onPlane.clear();
    getProjections(mesh, point, normal);
    intersectFaces(mesh);
    recordSegments();
    upper.indices().swap(m_upperIndices);
    lower.indices().swap(m_lowerIndices);
    std::vector<uint32_t>().swap(m_upperIndices);
    std::vector<uint32_t>().swap(m_lowerIndices);
    getVertexs(*m_upperTable, upper);
    getVertexs(*m_lowerTable, lower);
    clear();
}

} // namespace graph
