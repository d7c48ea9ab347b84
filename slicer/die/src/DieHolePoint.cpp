#include "qvslicer/DieHolePoint.h"

#include <algorithm>
#include <cmath>

#include "qvslicer/BoostGeo.h"
#include "DieOutline.h"
#include "qvslicer/Polygon.h"

namespace qvslicer {

namespace {

ClipperLib::IntPoint midpoint(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b)
{
    return ClipperLib::IntPoint(static_cast<ClipperLib::cInt>((static_cast<double>(a.X) + static_cast<double>(b.X)) * 0.5),
                                static_cast<ClipperLib::cInt>((static_cast<double>(a.Y) + static_cast<double>(b.Y)) * 0.5));
}

// Barycentric coordinates of p in (a, b, c) with a as origin, u along c - a
// and v along b - a.
bool barycentric_inside(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b, const ClipperLib::IntPoint& c,
                        const ClipperLib::IntPoint& p)
{
    const int64_t v0x = c.X - a.X, v0y = c.Y - a.Y;
    const int64_t v1x = b.X - a.X, v1y = b.Y - a.Y;
    const int64_t v2x = p.X - a.X, v2y = p.Y - a.Y;
    const double d00 = static_cast<double>(v0x * v0x + v0y * v0y);
    const double d01 = static_cast<double>(v0x * v1x + v0y * v1y);
    const double d02 = static_cast<double>(v0x * v2x + v0y * v2y);
    const double d11 = static_cast<double>(v1x * v1x + v1y * v1y);
    const double d12 = static_cast<double>(v1x * v2x + v1y * v2y);
    const double denom = d00 * d11 - d01 * d01;
    const double u = (d11 * d02 - d01 * d12) / denom;
    const double v = (d00 * d12 - d01 * d02) / denom;
    return u >= 0 && u <= 1 && v >= 0 && v <= 1 && u + v < 0.999999999999;
}

} // namespace

void DieHolePoint::init_vals(const slicer_config_t& config)
{
    m_precision = static_cast<int32_t>(config.precision * 1000.0f);
    // At least one: a hole precision below the layer height would otherwise
    // give a step of 0 and the projection would never advance.
    const float step = std::floor(config.dieHole.holeZPrecision / config.layerHeight);
    m_layerStep = step >= 1.0f && step < 1.0e6f ? static_cast<int32_t>(step) : (step >= 1.0e6f ? 1000000 : 1);
    const float mm2 = std::trunc(config.dieHole.minHoleProjArea * 1000.0f) * 1000.0f;
    m_minHoleArea = std::isfinite(mm2) ? static_cast<int64_t>(std::max(0.0f, std::min(mm2, 1.0e15f))) : 0;
}

die_hole_points_t DieHolePoint::get_hole_points(const slice_data_t& data, int volume) const
{
    ClipperLib::Paths projection;
    return get_hole_points(data, volume, projection);
}

die_hole_points_t DieHolePoint::get_hole_points(const slice_data_t& data, int volume,
                                                ClipperLib::Paths& projection) const
{
    projection.clear();
    const size_t step = static_cast<size_t>(std::max<int32_t>(1, m_layerStep));
    for (size_t l = 0; l < data.layers.size(); l += step) {
        const std::vector<volume_data_t>& volumes = data.layers[l].volumes;
        if (volume < 0 || static_cast<size_t>(volume) >= volumes.size())
            continue;
        for (const part_data_t& part : volumes[static_cast<size_t>(volume)].parts) {
            const ClipperLib::Paths& outline = die_part_outline(part);
            projection.insert(projection.end(), outline.begin(), outline.end());
        }
        projection = Polygon::union_(projection);
    }

    die_hole_points_t points;
    for (const ClipperLib::Path& poly : projection) {
        if (!(Polygon::area(poly) < -static_cast<double>(m_minHoleArea)))
            continue;
        const ClipperLib::Path reversed(poly.rbegin(), poly.rend());
        const ClipperLib::Paths shrunk = Polygon::offset(ClipperLib::Paths{reversed}, -m_precision);
        if (!shrunk.empty() && !shrunk[0].empty())
            points.push_back(get_point_in_poly(shrunk[0]));
    }
    return points;
}

ClipperLib::IntPoint DieHolePoint::get_point_in_poly(const ClipperLib::Path& poly)
{
    const ClipperLib::IntPoint c = BoostGeo::get_centroid(ClipperLib::Paths{poly});
    if (Polygon::pointInPolygon(poly, c))
        return c;
    return get_point_in_poly2(poly);
}

ClipperLib::IntPoint DieHolePoint::get_point_in_poly2(const ClipperLib::Path& p)
{
    const size_t n = p.size();
    if (n < 3)
        return n == 0 ? ClipperLib::IntPoint(0, 0) : p[0];
    // A convex corner: one that turns the way the polygon runs. (A corner
    // turning the other way has its triangle outside the polygon, and the
    // point found there would not lie in the hole.)
    const bool ccw = Polygon::area(p) > 0;
    auto convex = [ccw](const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b, const ClipperLib::IntPoint& c) {
        const int64_t s = Polygon::signedArea2(a, b, c);
        return ccw ? s > 0 : s < 0;
    };
    size_t corner = n;
    if (convex(p[n - 1], p[0], p[1]))
        corner = 0;
    for (size_t i = 0; corner == n && i < n; ++i)
        if (convex(p[i], p[(i + 1) % n], p[(i + 2) % n]))
            corner = (i + 1) % n;
    if (corner == n)
        return BoostGeo::get_centroid(ClipperLib::Paths{p}); // no turn at all: a degenerate ring
    const size_t prev = (corner + n - 1) % n;
    const size_t next = (corner + 1) % n;

    // The vertex inside the corner's triangle nearest to the corner.
    bool found = false;
    ClipperLib::IntPoint best;
    double bestDist = 0;
    for (size_t k = (next + 1) % n; k != prev; k = (k + 1) % n) {
        if (!is_point_in_tri(p[prev], p[corner], p[next], p[k]))
            continue;
        const double dx = static_cast<double>(p[k].X - p[corner].X);
        const double dy = static_cast<double>(p[k].Y - p[corner].Y);
        const double d = dx * dx + dy * dy;
        if (!found || d < bestDist) {
            found = true;
            best = p[k];
            bestDist = d;
        }
    }
    if (found)
        return midpoint(best, p[corner]);
    return midpoint(p[corner], midpoint(p[prev], p[next]));
}

bool DieHolePoint::is_point_in_tri(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b,
                                   const ClipperLib::IntPoint& c, const ClipperLib::IntPoint& p)
{
    // a is the previous vertex, b the corner, c the next one.
    return barycentric_inside(a, b, c, p);
}

} // namespace qvslicer
