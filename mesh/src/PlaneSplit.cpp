#include "qvmesh/PlaneSplit.h"

namespace graph {

using qvmesh::Mesh;
using qvmesh::Vector3;

namespace {
// Always interpolates from the end below the plane, so the two triangles
// sharing an edge get bit-identical points.
Vector3 cutPoint(const Vector3& u, float du, const Vector3& w, float dw)
{
    const float t = du / (du - dw);
    return Vector3((w.x - u.x) * t + u.x, (w.y - u.y) * t + u.y, (w.z - u.z) * t + u.z);
}

int lookup(PlaneSplit::VertexTable& table, const Vector3& p) { return table.lookup(p); }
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

    int lonePn, lonePr; // piece indices of PN and PR on the lone vertex's side
    addFace(loneIx, lone, l, pn, pr, lonePn, lonePr);
    int otherPr, otherPn;
    addFace(otherIx, other, r, pr, pn, otherPr, otherPn);
    addFace(otherIx, other, pn, n, r);

    cut_seg_t seg;
    seg.face = face;
    const int upperPn = lBelow ? otherPn : lonePn;
    const int upperPr = lBelow ? otherPr : lonePr;
    const int lowerPn = lBelow ? lonePn : otherPn;
    const int lowerPr = lBelow ? lonePr : otherPr;
    if (lBelow) {
        seg.upperVex[0] = upperPr;
        seg.upperVex[1] = upperPn;
        seg.lowerVex[0] = lowerPr;
        seg.lowerVex[1] = lowerPn;
    } else {
        seg.upperVex[0] = upperPn;
        seg.upperVex[1] = upperPr;
        seg.lowerVex[0] = lowerPn;
        seg.lowerVex[1] = lowerPr;
    }
    m_info->faceSegs.emplace(face, int(m_info->segs.size()));
    m_info->segs.push_back(seg);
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
        const bool below[3] = {d[0] < 0.0f, d[1] < 0.0f, d[2] < 0.0f};
        const int nBelow = int(below[0]) + int(below[1]) + int(below[2]);
        if (nBelow == 0) {
            addFace(m_upperIndices, *m_upperTable, v[i[0]], v[i[1]], v[i[2]]);
        } else if (nBelow == 3) {
            addFace(m_lowerIndices, *m_lowerTable, v[i[0]], v[i[1]], v[i[2]]);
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
    m_upperTable = std::make_unique<VertexTable>();
    m_lowerTable = std::make_unique<VertexTable>();
}

void PlaneSplit::splitMesh(const Mesh& mesh, const Vector3& point, const Vector3& normal,
                           Mesh& upper, Mesh& lower, cut_info_t& info)
{
    m_info = &info;
    m_upperIndices.clear();
    m_lowerIndices.clear();
    getProjections(mesh, point, normal);
    intersectFaces(mesh);
    upper.indices().swap(m_upperIndices);
    lower.indices().swap(m_lowerIndices);
    std::vector<uint32_t>().swap(m_upperIndices);
    std::vector<uint32_t>().swap(m_lowerIndices);
    getVertexs(*m_upperTable, upper);
    getVertexs(*m_lowerTable, lower);
    clear();
}

} // namespace graph
