/*
 * Closes the openings a plane cut leaves in both pieces: the rings of a part are triangulated once
 * and the triangles go to the upper and the lower mesh. genTris takes the parts one at a time;
 * triangulate fills the member index lists, procNewVexs places vertices the tessellator added, and
 * insertIndexs appends the triangles. The lists hold a single part, so insertIndexs must run
 * before the next triangulate clears them.
 */
#include "qvmesh/Poly2Tri.h"

#include <unordered_map>

namespace graph {

using qvmesh::Mesh;
using qvmesh::Vector3;

// Under the odd rule a ring inside another one is a hole, whichever way either ring runs.
Poly2Tri::Poly2Tri() : m_tess(qvmesh::GluPoly2Tri::WindingOdd) {}

void Poly2Tri::genTris(const cut_poly_data_t& data, const PartPolys::Parts& parts, Mesh& upper, Mesh& lower)
{
    for (const auto& part : parts) {
        triangulate(data.polys, part, upper, lower);
        insertIndexs(upper, lower);
    }
}

void Poly2Tri::triangulate(const std::vector<cut_poly_t>& polys, const std::vector<int>& part,
                           Mesh& upper, Mesh& lower)
{
    // The last entry of a ring is left out, here and in the loop below, so n equals the number of
    // coordinate triples passed on. Rings of 5 and 4 entries give n = 7 and contour ends 4 and 7.
    size_t n = 0;
    for (int r : part)
        if (!polys[size_t(r)].upperVexs.empty())
            n += polys[size_t(r)].upperVexs.size() - 1;
    m_upperIdx.clear();
    m_lowerIdx.clear();
    m_tris.clear();
    m_contourEnds.clear();
    m_coords.clear();
    m_upperIdx.reserve(n);
    m_lowerIdx.reserve(n);
    m_coords.reserve(3 * n);
    const auto& pos = upper.vertices();
    for (int r : part) {
        const cut_poly_t& ring = polys[size_t(r)];
        for (size_t k = 0; k + 1 < ring.upperVexs.size(); ++k) {
            m_upperIdx.push_back(ring.upperVexs[k]);
            m_lowerIdx.push_back(ring.lowerVexs[k]);
            const Vector3& p = pos[size_t(ring.upperVexs[k])];
            m_coords.push_back(p.x);
            m_coords.push_back(p.y);
            m_coords.push_back(p.z);
        }
        m_contourEnds.push_back(int(m_upperIdx.size()));
    }
    std::vector<double> added;
    // The error flag is not examined: whatever triangles came out are used.
    m_tess.getIndex(m_coords.data(), n, m_contourEnds, added, m_tris);
    if (!added.empty())
        procNewVexs(upper, lower, added);
    m_contourEnds.clear();
    m_coords.clear();
}

void Poly2Tri::procNewVexs(Mesh& upper, Mesh& lower, const std::vector<double>& added)
{
    const int n = int(m_upperIdx.size());
    std::unordered_map<Vector3, int, vec3_hash_t> known;
    for (int i = 0; i < n; ++i) {
        const Vector3 p{float(m_coords[3 * size_t(i)]), float(m_coords[3 * size_t(i) + 1]),
                        float(m_coords[3 * size_t(i) + 2])};
        known.emplace(p, i);
    }
    const size_t count = added.size() / 3;
    std::vector<int> taken(count);
    // Triangle indices from n on mean added vertices. With n = 4 and two added, the first lying on
    // corner 2, taken becomes {2, 4}: index 4 turns into 2 and index 5 into 4.
    int next = n;
    for (size_t k = 0; k < count; ++k) {
        const Vector3 p{float(added[3 * k]), float(added[3 * k + 1]), float(added[3 * k + 2])};
        auto it = known.find(p);
        if (it != known.end()) {
            taken[k] = it->second;
            continue;
        }
        m_upperIdx.push_back(int(upper.vertices().size()));
        m_lowerIdx.push_back(int(lower.vertices().size()));
        upper.vertices().push_back(p);
        lower.vertices().push_back(p);
        known.emplace(p, next);
        taken[k] = next++;
    }
    for (int& t : m_tris)
        if (t >= n && size_t(t - n) < count)
            t = taken[size_t(t - n)];
}

void Poly2Tri::insertIndexs(Mesh& upper, Mesh& lower)
{
    const size_t t = m_tris.size() / 3 * 3;
    const size_t limit = m_upperIdx.size();
    for (size_t i = 0; i < t; ++i)
        if (size_t(m_tris[i]) >= limit)
            return; // an index the tessellator should not have given: no cap
    auto& li = lower.indices();
    for (size_t i = 0; i < t; ++i)
        li.push_back(uint32_t(m_lowerIdx[size_t(m_tris[i])]));
    auto& ui = upper.indices();
    // Walking backwards turns (a, b, c) into (c, b, a), so the two caps face opposite ways.
    for (size_t i = t; i-- > 0;)
        ui.push_back(uint32_t(m_upperIdx[size_t(m_tris[i])]));
}

} // namespace graph
