/*
 * Hands Clipper integer paths to Boost.Geometry and copies the results back. A polygon arrives as
 * a list of rings, the outer boundary first and holes after it, and is converted anew on each
 * call. The line cuts collect Boost's pieces and append them to the caller's list through
 * pathsAppendBgMultiLinestr. Line centroids are summed by hand with LengthSums, while the polygon
 * centroid, distance and covering test come from Boost.
 */
#include "support/BoostGeo.h"

#include <cstdint>

namespace support {

namespace bg = boost::geometry;
using ClipperLib::IntPoint;

BgPolygon BoostGeo::toBgPolygon(const Paths& polygon)
{
    BgPolygon out;
    if (polygon.empty())
        return out;
    // Rings are copied in their given order without bg::correct, so their direction and closing
    // must already be what BgPolygon declares.
    out.outer().assign(polygon[0].begin(), polygon[0].end());
    out.inners().reserve(polygon.size() - 1);
    for (size_t i = 1; i < polygon.size(); ++i)
        out.inners().emplace_back(polygon[i].begin(), polygon[i].end());
    return out;
}

BgRing BoostGeo::toBgRing(const Path& ring)
{
    return BgRing(ring.begin(), ring.end());
}

BgLinestr BoostGeo::toBgLinestr(const Path& line)
{
    return BgLinestr(line.begin(), line.end());
}

void BoostGeo::diffLinestrPolys(const Path& line, const Paths& polygon, Paths& out)
{
    // Nothing to subtract, so the whole line survives. Pieces are added behind what out already
    // holds, unlike in diffLinestrsPolys, which replaces it.
    if (polygon.empty()) {
        out.push_back(line);
        return;
    }
    BgMultiLinestr pieces;
    bg::difference(toBgLinestr(line), toBgPolygon(polygon), pieces);
    pathsAppendBgMultiLinestr(out, pieces);
}

void BoostGeo::diffLinestrsPolys(const Paths& lines, const Paths& polygon, Paths& out)
{
    if (polygon.empty()) {
        out = lines;
        return;
    }
    // Cleared before lines is read, so out must not be the same object as lines.
    out.clear();
    const BgPolygon poly = toBgPolygon(polygon);
    for (const Path& line : lines) {
        BgMultiLinestr pieces;
        bg::difference(toBgLinestr(line), poly, pieces);
        pathsAppendBgMultiLinestr(out, pieces);
    }
}

void BoostGeo::intersectLinestrMultiPolys(const Path& line, const std::vector<Paths>& parts,
                                          Paths& out)
{
    const BgLinestr ls = toBgLinestr(line);
    // Each part is cut on its own, so a stretch of the line that lies in two overlapping parts
    // comes out twice.
    for (const Paths& part : parts) {
        if (part.empty())
            continue;
        BgMultiLinestr pieces;
        bg::intersection(ls, toBgPolygon(part), pieces);
        pathsAppendBgMultiLinestr(out, pieces);
    }
}

void BoostGeo::intersectLinestrsPolys(const Paths& lines, const Paths& polygon, Paths& out)
{
    if (polygon.empty())
        return;
    const BgPolygon poly = toBgPolygon(polygon);
    for (const Path& line : lines) {
        BgMultiLinestr pieces;
        bg::intersection(toBgLinestr(line), poly, pieces);
        pathsAppendBgMultiLinestr(out, pieces);
    }
}

IntPoint BoostGeo::getPolysCentroid(const Paths& polygon)
{
    if (polygon.empty() || polygon[0].empty())
        throw bg::centroid_exception();
    const IntPoint& first = polygon[0][0];
    // With no area there is nothing to weight by, so the first vertex stands in for the centroid.
    if (polygon[0].size() == 1 || Polygon::area(polygon) == 0.0)
        return first;
    // Bashein-Detmer relative to the first point, truncated before the
    // point is added back (Boost's own translation keeps it exact).
    IntPoint c;
    bg::centroid(toBgPolygon(polygon), c);
    return c;
}

namespace {

// Sums segment midpoints weighted by segment length. For (0,0), (10,0), (10,10) the midpoints
// (5,0) and (10,5) each weigh 10, giving sums 150 and 50 over length 20, and result() truncates
// 7.5 and 2.5 to (7,2).
struct LengthSums {
    double x = 0.0, y = 0.0, length = 0.0;

    void add(const Path& line)
    {
        for (size_t i = 1; i < line.size(); ++i) {
            const double dx = double(line[i].X - line[i - 1].X);
            const double dy = double(line[i].Y - line[i - 1].Y);
            const double len = std::sqrt(dx * dx + dy * dy);
            x += (double(line[i].X) + double(line[i - 1].X)) * 0.5 * len;
            y += (double(line[i].Y) + double(line[i - 1].Y)) * 0.5 * len;
            length += len;
        }
    }
    IntPoint result() const
    {
        // Integer coordinates make a segment either 0 or at least 1 long, so the total is zero
        // only when no line has any extent; the origin is returned then instead of dividing by
        // zero.
        const int64_t total = int64_t(length);
        if (total == 0)
            return IntPoint(0, 0);
        return IntPoint(int64_t(x) / total, int64_t(y) / total);
    }
};

} // namespace

IntPoint BoostGeo::getLinestrCentroid(const Path& line)
{
    if (line.empty())
        throw bg::centroid_exception();
    if (line.size() == 1)
        return line[0];
    LengthSums sums;
    sums.add(line);
    return sums.result();
}

IntPoint BoostGeo::getLinestrsCentroid(const Paths& lines)
{
    size_t points = 0;
    const Path* single = nullptr;
    for (const Path& line : lines) {
        points += line.size();
        // Ends up at the last non-empty line, which is the right one when exactly one point
        // exists; with more points it is not used.
        if (!line.empty())
            single = &line;
    }
    if (points == 0)
        throw bg::centroid_exception();
    if (points == 1)
        return (*single)[0];
    LengthSums sums;
    for (const Path& line : lines)
        sums.add(line);
    return sums.result();
}

double BoostGeo::getPolysPolysDist(const Paths& a, const Paths& b)
{
    return bg::distance(toBgPolygon(a), toBgPolygon(b));
}

// Covering includes the boundary, so an inner ring that touches the outer one still counts.
bool BoostGeo::isCoveredByRing(const Path& inner, const Path& outer)
{
    return bg::covered_by(toBgRing(inner), toBgRing(outer));
}

MultiLinestrView paths2MultiLinestr(const Paths& paths)
{
    MultiLinestrView view;
    view.reserve(paths.size());
    for (const Path& path : paths)
        view.emplace_back(path.begin(), path.end());
    return view;
}

void pathsAppendBgMultiLinestr(Paths& out, const BgMultiLinestr& lines)
{
    out.reserve(out.size() + lines.size());
    for (const BgLinestr& line : lines)
        out.emplace_back(line.begin(), line.end());
}

} // namespace support
