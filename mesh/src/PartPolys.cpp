/*
 * Groups closed polygons into parts, each an outline followed by the holes directly inside it.
 * genParts sorts the polygons by area, computes their boxes, links each to the smallest polygon
 * that covers it, and walks the resulting tree. Each step reads the member arrays filled by the
 * one before, so the order is fixed. The arrays are emptied at the end.
 */
#include "qvmesh/PartPolys.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

// Boost.Geometry's rescaling code trips GCC's maybe-uninitialized analysis.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

namespace graph {

namespace bg = boost::geometry;

namespace {
using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point>;

Polygon toPolygon(const cut_poly_t& poly)
{
    Polygon p;
    for (const auto& pt : poly.points)
        bg::append(p.outer(), Point(pt.first, pt.second));
    // Orientation and closure as Boost expects, so the ring direction cannot
    // change the result.
    bg::correct(p);
    return p;
}
} // namespace

void PartPolys::sortByArea(const std::vector<cut_poly_t>& polys)
{
    m_areas.clear();
    for (size_t i = 0; i < polys.size(); ++i) {
        const auto& pts = polys[i].points;
        double area = 0.0;
        // The sum has no closing term, so it relies on the ring repeating its first point at the
        // end; a triangle then has 4 points.
        if (pts.size() >= 4) {
            double sum = 0.0;
            for (size_t k = 0; k + 1 < pts.size(); ++k)
                sum += pts[k + 1].first * pts[k].second - pts[k].first * pts[k + 1].second;
            // The sign of the sum only tells the direction. A square of side 2 with 5 points sums
            // to 8 or -8, giving 4.
            area = std::fabs(sum) / 2.0;
            if (std::isnan(area))
                area = 0.0; // NaN points: keep the sort's order consistent
        }
        m_areas.emplace_back(int(i), area);
    }
    std::stable_sort(m_areas.begin(), m_areas.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
}

void PartPolys::getAabbs(const std::vector<cut_poly_t>& polys)
{
    // Order is min x, min y, max x, max y. The inverted start values make the first point set all
    // four.
    m_boxes.assign(polys.size(), {DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX});
    for (size_t i = 0; i < polys.size(); ++i) {
        auto& b = m_boxes[i];
        for (const auto& p : polys[i].points) {
            b[0] = std::min(b[0], p.first);
            b[1] = std::min(b[1], p.second);
            b[2] = std::max(b[2], p.first);
            b[3] = std::max(b[3], p.second);
        }
    }
}

bool PartPolys::isParent(const std::vector<cut_poly_t>& polys, int parent, int child) const
{
    const auto& P = m_boxes[size_t(parent)];
    const auto& C = m_boxes[size_t(child)];
    // A cheap rejection before the costly polygon test; a covered polygon cannot have a box that
    // reaches outside its parent's.
    if (!(C[0] >= P[0] && P[2] >= C[2] && C[1] >= P[1] && P[3] >= C[3]))
        return false;
    try {
        // covered_by also accepts contact with the boundary, so a hole touching its outline still
        // counts as inside.
        return bg::covered_by(toPolygon(polys[size_t(child)]), toPolygon(polys[size_t(parent)]));
    } catch (const std::exception&) {
        return false; // a degenerate ring covers nothing
    }
}

void PartPolys::genPolyTree(const std::vector<cut_poly_t>& polys)
{
    m_parents.assign(polys.size(), -1);
    m_children.assign(polys.size(), {});
    for (size_t a = 0; a < m_areas.size(); ++a) {
        const int child = m_areas[a].first;
        // Only later, equal or larger entries are tried, so the first hit is the smallest
        // container: with nested areas 1, 4 and 9, the parent of 1 is 4. It also rules out cycles,
        // even between identical polygons.
        for (size_t b = a + 1; b < m_areas.size(); ++b) {
            if (isParent(polys, m_areas[b].first, child)) {
                m_parents[size_t(child)] = m_areas[b].first;
                break;
            }
        }
    }
    for (size_t i = 0; i < polys.size(); ++i)
        if (m_parents[i] >= 0)
            m_children[size_t(m_parents[i])].push_back(int(i));
}

// A child of the root is a hole, and a child of that hole is an island that starts its own part.
// Four nested rings 0 to 3 give {2, 3} and then {0, 1}, as the inner part is pushed first.
void PartPolys::tree2parts(int root, Parts& parts) const
{
    std::vector<int> part{root};
    for (int c : m_children[size_t(root)]) {
        part.push_back(c);
        for (int island : m_children[size_t(c)])
            tree2parts(island, parts);
    }
    parts.push_back(std::move(part));
}

void PartPolys::tree2parts(Parts& parts) const
{
    for (size_t i = 0; i < m_parents.size(); ++i)
        if (m_parents[i] < 0)
            tree2parts(int(i), parts);
}

void PartPolys::clear()
{
    m_areas.clear();
    m_boxes.clear();
    m_parents.clear();
    m_children.clear();
}

// New parts are appended; whatever parts already holds stays.
void PartPolys::genParts(const std::vector<cut_poly_t>& polys, Parts& parts)
{
    sortByArea(polys);
    getAabbs(polys);
    genPolyTree(polys);
    tree2parts(parts);
    clear();
}

} // namespace graph

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
