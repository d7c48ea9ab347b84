#pragma once
// Polyline-against-polygon clipping, centroids, distances and ring
// containment through Boost.Geometry.
//
// ClipperLib::IntPoint is registered as a 2D cartesian point of 64-bit
// integers. Every polygon and ring handed to Boost here is counter-clockwise
// and open (the engine's orientation, the last point joining the first);
// Boost's default (clockwise, closed) would make difference, covered-by and
// centroid silently wrong.
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/range/iterator_range.hpp>

#include "support/Polygon.h"

BOOST_GEOMETRY_REGISTER_POINT_2D(ClipperLib::IntPoint, ClipperLib::cInt,
                                 boost::geometry::cs::cartesian, X, Y)

namespace support {

using BgLinestr = boost::geometry::model::linestring<ClipperLib::IntPoint>;
using BgMultiLinestr = boost::geometry::model::multi_linestring<BgLinestr>;
using BgRing = boost::geometry::model::ring<ClipperLib::IntPoint, false, false>;
using BgPolygon = boost::geometry::model::polygon<ClipperLib::IntPoint, false, false>;

// A polyline that refers to a Path without copying it, and a list of them.
using LinestrView = boost::iterator_range<Path::const_iterator>;
using MultiLinestrView = std::vector<LinestrView>;

class BoostGeo {
public:
    // Pieces of the polyline outside the polygon (ring 0 exterior, further
    // rings holes) are appended; an empty polygon appends the whole line.
    static void diffLinestrPolys(const Path& line, const Paths& polygon, Paths& out);
    // out is replaced; an empty polygon makes it a copy of lines.
    static void diffLinestrsPolys(const Paths& lines, const Paths& polygon, Paths& out);
    // Pieces inside each non-empty part, appended in part order.
    static void intersectLinestrMultiPolys(const Path& line, const std::vector<Paths>& parts,
                                           Paths& out);
    // Pieces inside the polygon appended; an empty polygon leaves out alone.
    static void intersectLinestrsPolys(const Paths& lines, const Paths& polygon, Paths& out);

    // Throw boost::geometry::centroid_exception for input without points.
    static ClipperLib::IntPoint getPolysCentroid(const Paths& polygon);
    static ClipperLib::IntPoint getLinestrCentroid(const Path& line);
    static ClipperLib::IntPoint getLinestrsCentroid(const Paths& lines);

    static double getPolysPolysDist(const Paths& a, const Paths& b);
    static bool isCoveredByRing(const Path& inner, const Path& outer);

    // Conversions to Boost's models.
    static BgPolygon toBgPolygon(const Paths& polygon);
    static BgRing toBgRing(const Path& ring);
    static BgLinestr toBgLinestr(const Path& line);
};

MultiLinestrView paths2MultiLinestr(const Paths& paths);
void pathsAppendBgMultiLinestr(Paths& out, const BgMultiLinestr& lines);

} // namespace support

namespace boost::geometry::traits {
template <>
struct tag<support::LinestrView> {
    using type = linestring_tag;
};
template <>
struct tag<support::MultiLinestrView> {
    using type = multi_linestring_tag;
};
} // namespace boost::geometry::traits
