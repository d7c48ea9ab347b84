/*
 * Bridges the Clipper path types and Boost.Geometry: inputs are wrapped or copied into library
 * geometries, one library algorithm runs, and results come back as engine paths. Polygon arguments
 * go through one conversion that reads the first path as the outer ring and the others as its
 * holes. Nothing is kept between calls.
 */
#include "qvslicer/BoostGeo.h"

#include <limits>

namespace qvslicer {

namespace bg = boost::geometry;

multi_linestr_ptr_t paths_2_multi_linestr(const Paths& paths)
{
    multi_linestr_ptr_t out;
    out.reserve(paths.size());
    for (const Path& p : paths) out.emplace_back(p);
    return out;
}

// Appends after whatever the target already holds; the source is left empty.
void paths_append_bg_multi_linestr(Paths& paths, bg_multi_linestr_t&& lines)
{
    paths.reserve(paths.size() + lines.size());
    for (bg_linestr_t& l : lines) paths.emplace_back(std::make_move_iterator(l.begin()), std::make_move_iterator(l.end()));
    lines.clear();
}

// Two separate islands in one list would be misread, the second becoming a hole of the first, so
// pass one group as Polygon::split delivers it.
bg_polygon_t paths_2_bg_polygon(const Paths& paths)
{
    bg_polygon_t poly;
    if (paths.empty()) return poly;
    poly.outer().assign(paths[0].begin(), paths[0].end());
    poly.inners().resize(paths.size() - 1);
    for (size_t i = 1; i < paths.size(); ++i) poly.inners()[i - 1].assign(paths[i].begin(), paths[i].end());
    return poly;
}

namespace {

bg_linestr_t toLinestr(const Path& line) { return bg_linestr_t(line.begin(), line.end()); }

} // namespace

Paths BoostGeo::difference_linestr_poly(const Path& line, const Paths& poly)
{
    Paths out;
    if (poly.empty()) return out;
    bg_multi_linestr_t pieces;
    bg::difference(toLinestr(line), paths_2_bg_polygon(poly), pieces);
    paths_append_bg_multi_linestr(out, std::move(pieces));
    return out;
}

Paths BoostGeo::intersect_linestr_poly(const Path& line, const Paths& poly)
{
    Paths out;
    if (poly.empty()) return out;
    bg_multi_linestr_t pieces;
    bg::intersection(toLinestr(line), paths_2_bg_polygon(poly), pieces);
    paths_append_bg_multi_linestr(out, std::move(pieces));
    return out;
}

Path BoostGeo::simplify_ring(const Path& ring, int distance)
{
    if (distance < 0 || ring.size() < 4) return ring;
    Path out;
    bg::simplify(ring, out, static_cast<double>(distance));
    // The library closes simplified rings; engine paths are open.
    if (out.size() > 1 && out.front() == out.back()) out.pop_back();
    return out;
}

// Empty input answers (0, 0), which is also a possible real centroid; callers that care must test
// for emptiness first.
IntPoint BoostGeo::get_centroid(const Paths& poly)
{
    IntPoint c(0, 0);
    if (poly.empty()) return c;
    bg::centroid(paths_2_bg_polygon(poly), c);
    return c;
}

Path BoostGeo::get_convex_hull(const Paths& paths)
{
    bg::model::multi_point<IntPoint> pts;
    for (const Path& p : paths) pts.insert(pts.end(), p.begin(), p.end());
    Path hull;
    if (pts.empty()) return hull;
    bg::convex_hull(pts, hull);
    return hull;
}

double BoostGeo::get_point_linestr_dist(const IntPoint& pt, const Path& line)
{
    if (line.empty()) return 0.0;
    // A line string needs two points, so a lone point is measured point to point.
    if (line.size() == 1) return bg::distance(pt, line[0]);
    return bg::distance(pt, linestr_ptr_t(line));
}

// Touching or overlapping polygons are at distance 0, and so is the answer for empty input: 0
// alone does not prove contact.
double BoostGeo::get_poly_poly_dist(const Paths& a, const Paths& b)
{
    if (a.empty() || b.empty()) return 0.0;
    return bg::distance(paths_2_bg_polygon(a), paths_2_bg_polygon(b));
}

bool BoostGeo::is_covered_by_ring(const Path& inner, const Path& outer)
{
    return bg::covered_by(inner, outer);
}

// Shared boundary still counts as covered, so a polygon covers itself.
bool BoostGeo::is_covered_by_poly(const Paths& inner, const Paths& outer)
{
    if (inner.empty() || outer.empty()) return false;
    return bg::covered_by(paths_2_bg_polygon(inner), paths_2_bg_polygon(outer));
}

bool BoostGeo::is_intersect_poly_poly(const Paths& a, const Paths& b)
{
    if (a.empty() || b.empty()) return false;
    return bg::intersects(paths_2_bg_polygon(a), paths_2_bg_polygon(b));
}

} // namespace qvslicer
