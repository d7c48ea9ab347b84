/*
 * Finds the ring vertices of one layer that lie on ring edges of another, so that walls can be
 * split there. insertNewPoints gathers the candidates with getNewPoints, sorts them by X and
 * offers them to each edge through insertEdgePoints, which measures them with segmentDistPoint2.
 * Hits are stored per ring in the layer's topPoints or bottomPoints; the rings themselves stay
 * unchanged.
 */
#include "support/InsertPolyPoints.h"

#include <algorithm>
#include <set>

namespace support {

namespace {

struct PointLess {
    bool operator()(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b) const
    {
        return a.X < b.X || (a.X == b.X && a.Y < b.Y);
    }
};

} // namespace

// Returns the squared distance and sets t to the position along a to b. For a = (0,0), b = (10,0),
// p = (4,3), t is 40 / 100 = 0.4 and the result 9. t is not clamped: p = (15,0) gives 1.5 and 25,
// measured from b. An edge without length gives t = 0 and the distance from a.
double InsertPolyPoints::segmentDistPoint2(const ClipperLib::IntPoint& a,
                                           const ClipperLib::IntPoint& b,
                                           const ClipperLib::IntPoint& p, double& t)
{
    const int64_t abx = b.X - a.X, aby = b.Y - a.Y;
    const int64_t apx = p.X - a.X, apy = p.Y - a.Y;
    const int64_t len2 = abx * abx + aby * aby;
    t = len2 != 0 ? double(abx * apx + aby * apy) / double(len2) : 0.0;
    auto d2 = [](double x, double y) { return x * x + y * y; };
    if (t <= 0.0)
        return d2(double(apx), double(apy));
    if (t >= 1.0)
        return d2(double(p.X - b.X), double(p.Y - b.Y));
    return d2(double(a.X) + t * double(abx) - double(p.X), double(a.Y) + t * double(aby) - double(p.Y));
}

void InsertPolyPoints::insertEdgePoints(const Path& points, const ClipperLib::IntPoint& a,
                                        const ClipperLib::IntPoint& b,
                                        std::vector<HollowPointInfo>& list, std::size_t k)
{
    const double lo = double(std::min(a.X, b.X)) - 1.0;
    const double hi = double(std::max(a.X, b.X)) + 1.0;
    // Binary search needs points sorted by X, which insertNewPoints sees to. Only candidates
    // within the edge's X range, widened by one unit, are measured.
    const auto first = std::lower_bound(points.begin(), points.end(), lo,
                                        [](const ClipperLib::IntPoint& p, double x) {
                                            return double(p.X) < x;
                                        });
    const auto last = std::upper_bound(first, points.end(), hi,
                                       [](double x, const ClipperLib::IntPoint& p) {
                                           return x < double(p.X);
                                       });
    for (auto it = first; it != last; ++it) {
        const ClipperLib::IntPoint& p = *it;
        double t = 0.0;
        const double d = segmentDistPoint2(a, b, p, t);
        // Coordinates are whole numbers, so this accepts points on the edge and leaves room only
        // for rounding in t.
        if (!(d < 1e-12))
            continue;
        const auto same = std::find_if(list.begin(), list.end(), [&](const HollowPointInfo& e) {
            return e.x == double(p.X) && e.y == double(p.Y);
        });
        // Candidates are unique, so a match comes from another edge of the same ring. The nearer
        // edge keeps the point, the earlier one on a tie, and the ring lists it once.
        if (same != list.end()) {
            if (same->distance <= d)
                continue;
            list.erase(same);
        }
        HollowPointInfo info;
        info.x = double(p.X);
        info.y = double(p.Y);
        info.segment = static_cast<int32_t>(k);
        info.t = t;
        info.distance = d;
        list.push_back(info);
    }
}

Path InsertPolyPoints::getNewPoints(HollowLayer& layer, const HollowLayer& other)
{
    // Starting with the layer's own vertices keeps them out of the result, and each insert also
    // drops repeats: with (0,0) and (10,0) here, (10,0), (5,0), (5,0) in other yields just (5,0).
    std::set<ClipperLib::IntPoint, PointLess> seen;
    for (const HollowPart& part : layer.parts)
        for (const HollowPoly& region : part.interiors)
            for (const Path& ring : region.polys)
                seen.insert(ring.begin(), ring.end());
    Path out;
    for (const HollowPart& part : other.parts)
        for (const HollowPoly& region : part.interiors)
            for (const Path& ring : region.polys)
                for (const ClipperLib::IntPoint& p : ring)
                    if (seen.insert(p).second)
                        out.push_back(p);
    return out;
}

void InsertPolyPoints::insertNewPoints(HollowLayer& layer, bool isUpper, const HollowLayer& other)
{
    Path pts = getNewPoints(layer, other);
    std::sort(pts.begin(), pts.end(),
              [](const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b) { return a.X < b.X; });
    for (HollowPart& part : layer.parts) {
        // For the upper layer the neighbour lies beneath, so its points split the bottom edge of
        // the wall.
        HollowRingPoints& lists = isUpper ? part.bottomPoints : part.topPoints;
        lists.resize(part.interiors.size());
        for (std::size_t r = 0; r < part.interiors.size(); ++r) {
            const Paths& rings = part.interiors[r].polys;
            lists[r].resize(rings.size());
            for (std::size_t q = 0; q < rings.size(); ++q) {
                const Path& ring = rings[q];
                const std::size_t m = ring.size();
                for (std::size_t k = 0; k < m; ++k) {
                    // Edge k ends at vertex k, and edge 0 closes the ring.
                    // HollowMesh::makeSideMesh numbers edges the same way and looks points up by
                    // that number.
                    const std::size_t prev = k == 0 ? m - 1 : k - 1;
                    insertEdgePoints(pts, ring[prev], ring[k], lists[r][q], k);
                }
            }
        }
    }
}

} // namespace support
