/*
 * Builds the flat cap between two neighbouring layers, covering the area that is interior in just
 * one of them, and records where the rings cross. The rings of both layers go into one
 * tessellation in XY, which can add vertices at crossings. Each added vertex is then traced back
 * to the ring segments that meet there and stored with those rings as a segment number and a
 * position along it. Indices tie the steps together: those below the size of m_vertexSources are
 * ring vertices, those from there on are entries of m_newVertices.
 */
#include "support/MakePlaneTri.h"

#include <algorithm>
#include <cmath>

#include "support/PlaneTriProc.h"

namespace support {

namespace {

void sizePoints(HollowRingPoints& lists, const std::vector<HollowPoly>& regions)
{
    // Entries already present stay: the cap below filled a wall's bottom
    // points before the cap above fills its top points.
    lists.resize(regions.size());
    for (std::size_t r = 0; r < regions.size(); ++r)
        lists[r].resize(regions[r].polys.size());
}

} // namespace

void MakePlaneTri::initNewPointData(HollowLayer& layer)
{
    // One slot per region and ring lets makeTri address the lists as [r][q] and keep pointers to
    // the slots.
    for (HollowPart& part : layer.parts) {
        sizePoints(part.topPoints, part.interiors);
        sizePoints(part.bottomPoints, part.interiors);
    }
}

// Expects empty vertices and sources, because a vertex index serves directly as an index into
// m_vertexSources. The interiors and point lists must stay where they are during the call, as the
// sources point into them.
bool MakePlaneTri::makePlaneTri(HollowLayer& lower, HollowLayer& upper,
                                std::vector<double>& vertices, std::vector<int>& triangles,
                                double minArea)
{
    initNewPointData(lower);
    initNewPointData(upper);
    makeTri(lower, upper, vertices, triangles);
    // A cap that is too small is refused before crossings are recorded. Vertices and triangles are
    // filled by then, so the caller has to go by the return value.
    if (minArea > PlaneTriProc::getMaxSurfaceArea(triangles, vertices))
        return false;
    processNewVexs(vertices);
    return true;
}

void MakePlaneTri::makeTri(HollowLayer& lower, HollowLayer& upper, std::vector<double>& vertices,
                           std::vector<int>& triangles)
{
    // Holds the running vertex total after each ring: rings of 4 and 3 vertices give 4 and 7.
    std::vector<int> contourEnds;
    auto addLayer = [&](HollowLayer& layer, bool reversed) {
        for (HollowPart& part : layer.parts) {
            for (std::size_t r = 0; r < part.interiors.size(); ++r) {
                const Paths& rings = part.interiors[r].polys;
                for (std::size_t q = 0; q < rings.size(); ++q) {
                    const Path& ring = rings[q];
                    const int m = static_cast<int>(ring.size());
                    if (m == 0)
                        continue;
                    // The cap lies on top of the lower layer and at the bottom of the upper one,
                    // which decides the list that receives the crossings.
                    std::vector<HollowPointInfo>* points =
                        reversed ? &part.bottomPoints[r][q] : &part.topPoints[r][q];
                    for (int s = 0; s < m; ++s) {
                        // Only the output order is reversed. The source keeps the index within the
                        // stored ring, so segment numbers mean the same for both layers.
                        const int k = reversed ? m - 1 - s : s;
                        vertices.push_back(double(ring[k].X));
                        vertices.push_back(double(ring[k].Y));
                        vertices.push_back(0.0);
                        m_vertexSources.push_back({&ring, points, k});
                    }
                    contourEnds.push_back(static_cast<int>(m_vertexSources.size()));
                }
            }
        }
    };
    addLayer(lower, false);
    // Reversed upper rings give points inside both layers' regions the
    // winding number 0: the nonzero rule fills what lies inside only one.
    addLayer(upper, true);
    if (m_vertexSources.empty())
        return;
    qvmesh::GluPoly2Tri tess(qvmesh::GluPoly2Tri::WindingNonzero);
    tess.getIndex(vertices.data(), static_cast<unsigned long>(m_vertexSources.size()), contourEnds,
                  m_newVertices, triangles);
    // Appended behind the ring vertices in the same order, so with c sources, index c + j is
    // m_newVertices[j]. getEndVexIdxs relies on this.
    for (const qvmesh::p2t_vex_info_t& v : m_newVertices) {
        vertices.push_back(v.x);
        vertices.push_back(v.y);
        vertices.push_back(v.z);
    }
}

double MakePlaneTri::getVexDist(const std::vector<double>& v, const double* point, int a) const
{
    const double dx = v[3 * std::size_t(a)] - point[0];
    const double dy = v[3 * std::size_t(a) + 1] - point[1];
    return std::sqrt(dx * dx + dy * dy);
}

// Gives the cosine of the angle at point between the directions to a and b: 1 for the same
// direction, 0 for a right angle, and also 0 if either vertex lies on the point.
double MakePlaneTri::getEndVexDot(const std::vector<double>& v, const double* point, int a,
                                  int b) const
{
    const double ax = v[3 * std::size_t(a)] - point[0], ay = v[3 * std::size_t(a) + 1] - point[1];
    const double bx = v[3 * std::size_t(b)] - point[0], by = v[3 * std::size_t(b) + 1] - point[1];
    const double l = std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by);
    return l > 0.0 ? (ax * bx + ay * by) / l : 0.0;
}

// Collects the ring vertices from which v stems. An edge at a crossing can itself end in another
// added vertex, so the search follows both index pairs until it reaches indices below c; visited
// keeps it from running in circles.
void MakePlaneTri::getEndVexIdxs(int v, std::set<int>& ends, std::set<int>& visited)
{
    const int c = static_cast<int>(m_vertexSources.size());
    visited.insert(v);
    if (v < c) {
        ends.insert(v);
        return;
    }
    if (v - c >= static_cast<int>(m_newVertices.size()))
        return;
    const qvmesh::p2t_vex_info_t r = m_newVertices[v - c];
    for (int pair = 0; pair < 2; ++pair) {
        const int i = r.idx[2 * pair], j = r.idx[2 * pair + 1];
        if (i == j)
            continue;
        for (int e : {i, j}) {
            if (e >= 0 && !visited.count(e))
                getEndVexIdxs(e, ends, visited);
        }
    }
}

// Replaces an edge that ends in added vertices by the ring segment it is a piece of, and changes
// a, b and the weights in place. On false no segment fits well enough and all four keep their
// values.
bool MakePlaneTri::preProcessVexInfo(const std::vector<double>& vertices, const double* point,
                                     int& a, int& b, double& wa, double& wb)
{
    const int c = static_cast<int>(m_vertexSources.size());
    if (a < c && b < c)
        return true; // a ring segment already
    // Each search starts with the other end marked as visited, so it cannot run along the edge
    // itself to the far side.
    std::set<int> ea, eb, visitedA{b}, visitedB{a};
    getEndVexIdxs(a, ea, visitedA);
    getEndVexIdxs(b, eb, visitedB);
    double best = 0.0;
    int bestE = -1, bestF = -1;
    for (int e : ea) {
        for (int f : eb) {
            const VertexSource& se = m_vertexSources[e];
            const VertexSource& sf = m_vertexSources[f];
            if (se.ring != sf.ring)
                continue;
            const int m = static_cast<int>(se.ring->size());
            const int lo = std::min(se.index, sf.index), hi = std::max(se.index, sf.index);
            // Only neighbours on the ring pass, the closing pair included: with m = 5, indices 0
            // and 4 pass because (4 + 1) % 5 is 0.
            if (lo + 1 != hi && lo != (hi + 1) % m)
                continue;
            // Compares directions as seen from the crossing, a with its candidate e and b with its
            // candidate f. If one matches exactly, the other may be off by about 25 degrees before
            // the product falls to the limit of 0.9.
            const double product =
                getEndVexDot(vertices, point, a, e) * getEndVexDot(vertices, point, b, f);
            if (product > best) {
                best = product;
                bestE = e;
                bestF = f;
            }
        }
    }
    if (best <= 0.9)
        return false;
    a = bestE;
    b = bestF;
    // Crosswise: the weight of an end is the distance to the opposite end, so it grows as the
    // point comes nearer.
    wa = getVexDist(vertices, point, bestF);
    wb = getVexDist(vertices, point, bestE);
    return true;
}

void MakePlaneTri::pushNewPointInfo(const double* point, int a, int b, double wa, double wb)
{
    const int c = static_cast<int>(m_vertexSources.size());
    // A zero weight puts the point on a ring vertex, where no segment is split. An index outside
    // the sources has no ring to report to.
    if (wa == 0.0 || wb == 0.0 || a < 0 || b < 0 || a >= c || b >= c)
        return;
    const VertexSource& sa = m_vertexSources[a];
    const VertexSource& sb = m_vertexSources[b];
    if (sa.ring != sb.ring || !sa.points)
        return;
    const bool aLow = sa.index <= sb.index;
    const VertexSource& lo = aLow ? sa : sb;
    const VertexSource& hi = aLow ? sb : sa;
    const double wlo = aLow ? wa : wb;
    const double whi = aLow ? wb : wa;
    HollowPointInfo info;
    info.x = point[0];
    info.y = point[1];
    info.distance = 0.0;
    if (lo.index == 0 && hi.index != 1) {
        // The closing segment, from the last vertex toward vertex 0.
        info.segment = 0;
        info.t = wlo / (wlo + whi);
    } else {
        // Segment k runs from vertex k - 1 to vertex k, and t grows along it. For a point 3 units
        // from vertex 2 and 1 unit from vertex 3, whi is 3 and wlo is 1, which gives segment 3 and
        // t = 0.75.
        info.segment = hi.index;
        info.t = whi / (wlo + whi);
    }
    // Points are listed in the order of discovery, not sorted by segment or t.
    lo.points->push_back(info);
}

void MakePlaneTri::processNewVexs(std::vector<double>& vertices)
{
    const int total = static_cast<int>(vertices.size() / 3);
    auto sameXY = [&](int i, int j) {
        return vertices[3 * std::size_t(i)] == vertices[3 * std::size_t(j)]
            && vertices[3 * std::size_t(i) + 1] == vertices[3 * std::size_t(j) + 1];
    };
    // By reference, as preProcessVexInfo writes the ring indices back; a later crossing that
    // refers to this one then reaches its ring vertices directly.
    for (qvmesh::p2t_vex_info_t& p : m_newVertices) {
        bool valid = true;
        for (int i = 0; i < 4; ++i)
            valid = valid && p.idx[i] >= 0 && p.idx[i] < total;
        if (!valid)
            continue;
        // A merge of coincident vertices is no crossing.
        if (sameXY(p.idx[0], p.idx[1]) || sameXY(p.idx[2], p.idx[3]))
            continue;
        const double point[3] = {p.x, p.y, p.z};
        // The two index pairs are the two edges that meet here. Each reports to its own ring, so
        // one that cannot be traced does not hold back the other.
        if (preProcessVexInfo(vertices, point, p.idx[0], p.idx[1], p.weight[0], p.weight[1]))
            pushNewPointInfo(point, p.idx[0], p.idx[1], p.weight[0], p.weight[1]);
        if (preProcessVexInfo(vertices, point, p.idx[2], p.idx[3], p.weight[2], p.weight[3]))
            pushNewPointInfo(point, p.idx[2], p.idx[3], p.weight[2], p.weight[3]);
    }
}

} // namespace support
