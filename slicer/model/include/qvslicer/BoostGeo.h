#pragma once
// Polygon relations, distances, hulls and line clipping through Boost.Geometry
// on integer-micrometre points. A path is a counter-clockwise open ring; Paths
// is a polygon whose first path is the exterior ring and the rest its holes.
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/geometries/register/ring.hpp>
#include <boost/geometry/geometries/register/linestring.hpp>
#include <boost/geometry/geometries/register/multi_linestring.hpp>

#include "qvslicer/Polygon.h"

BOOST_GEOMETRY_REGISTER_POINT_2D(ClipperLib::IntPoint, ClipperLib::cInt,
                                 boost::geometry::cs::cartesian, X, Y)
BOOST_GEOMETRY_REGISTER_RING(ClipperLib::Path)

namespace boost { namespace geometry { namespace traits {
template <> struct point_order<ClipperLib::Path> {
    static const order_selector value = counterclockwise;
};
template <> struct closure<ClipperLib::Path> {
    static const closure_selector value = open;
};
}}} // namespace boost::geometry::traits

namespace qvslicer {

// Non-owning view of one path as a line string; the path must outlive it.
class linestr_ptr_t {
public:
    using value_type = IntPoint;
    using iterator = Path::const_iterator;
    using const_iterator = Path::const_iterator;
    using size_type = Path::size_type;
    using difference_type = Path::difference_type;

    explicit linestr_ptr_t(const Path& path) : m_path(&path) {}
    const_iterator begin() const { return m_path->begin(); }
    const_iterator end() const { return m_path->end(); }
    size_type size() const { return m_path->size(); }
    bool empty() const { return m_path->empty(); }
    const Path& path() const { return *m_path; }

private:
    const Path* m_path;
};

using multi_linestr_ptr_t = std::vector<linestr_ptr_t>;

using bg_linestr_t = boost::geometry::model::linestring<IntPoint>;
using bg_multi_linestr_t = boost::geometry::model::multi_linestring<bg_linestr_t>;
// Counter-clockwise, open: the engine's orientation.
using bg_polygon_t = boost::geometry::model::polygon<IntPoint, false, false>;

// Borrows the paths: the result is valid while `paths` is unchanged.
multi_linestr_ptr_t paths_2_multi_linestr(const Paths& paths);
// Moves the line strings onto the end of `paths`.
void paths_append_bg_multi_linestr(Paths& paths, bg_multi_linestr_t&& lines);
// Copies Paths into a Boost.Geometry polygon (exterior first, then holes).
bg_polygon_t paths_2_bg_polygon(const Paths& paths);

class BoostGeo {
public:
    static Paths difference_linestr_poly(const Path& line, const Paths& poly);
    static Paths intersect_linestr_poly(const Path& line, const Paths& poly);
    static Path simplify_ring(const Path& ring, int distance);
    static IntPoint get_centroid(const Paths& poly);
    static Path get_convex_hull(const Paths& paths);
    static double get_point_linestr_dist(const IntPoint& pt, const Path& line);
    static double get_poly_poly_dist(const Paths& a, const Paths& b);
    static bool is_covered_by_ring(const Path& inner, const Path& outer);
    static bool is_covered_by_poly(const Paths& inner, const Paths& outer);
    static bool is_intersect_poly_poly(const Paths& a, const Paths& b);
};

} // namespace qvslicer

namespace boost { namespace geometry { namespace traits {
template <> struct tag<qvslicer::linestr_ptr_t> { using type = linestring_tag; };
template <> struct tag<qvslicer::multi_linestr_ptr_t> { using type = multi_linestring_tag; };
}}} // namespace boost::geometry::traits
