/*
 * Computes, for each part of each sliced layer, the cavity that remains inside a shell of the
 * given thickness. The first pass over the layers shrinks the rings of each part inward; the
 * second intersects each shrunken region with those of layers above and below, so that floors,
 * roofs and slopes get a shell too. The second pass reads its neighbours' results from the first,
 * so the first must be complete before it starts. At the end the input rings and the shrunken ones
 * are freed, and the interiors with their boxes remain.
 */
#include "support/MakeInterior.h"

#include "taskpool/TaskPool.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace support {

namespace {

constexpr float kStraight = 179.9f;

int64_t toUnits(float mm)
{
    // One unit is 1/10000 mm, so 0.05 mm becomes 500.
    return static_cast<int64_t>(std::llround(double(mm) * 10000.0));
}

// The polygon toolkit takes 32-bit lengths; the values stay 64-bit here and
// are only capped where they meet it (no realistic length comes near).
int toolkit(int64_t v)
{
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

// Orders by X, then by Y, because std::set needs a strict order; two points count as the same only
// if both coordinates are equal.
struct PointLess {
    bool operator()(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b) const
    {
        return a.X < b.X || (a.X == b.X && a.Y < b.Y);
    }
};

} // namespace

void MakeInterior::initVals(const HollowParam& param)
{
    m_layerHeight = toUnits(param.precision);
    m_shellThickness = toUnits(param.shellThickness);
    // Rounded up to whole layers: 2 mm at 0.3 mm per layer is 6.67, hence 7.
    m_shellLayers = static_cast<int32_t>(std::ceil(param.shellThickness / param.precision));
    // Truncated, so a spacing of 1 mm at 0.3 mm per layer tests every third neighbour. The lower
    // bound of 1 keeps the loops in genPartInterior moving; with a step of 0 they would not end.
    m_intersectStep =
        std::max(1, static_cast<int32_t>(param.intersectSpacing / param.precision));
    m_tolerance = toUnits(param.tolerance);
    m_arcTolerance = toUnits(param.arcTolerance);
    // A tolerance of 500 units gives 250000 square units; from 50000 units on, the square would no
    // longer fit 32 bits.
    m_minArea = m_tolerance * m_tolerance;
    m_threads = taskpool::threadCount(param.threads);
}

void MakeInterior::setCallback(ProgressCallback callback, void* userData, float start, float end)
{
    m_callback = callback;
    m_userData = userData;
    m_progressStart = start;
    m_progressSpan = end - start;
}

void MakeInterior::report(float fraction) const
{
    // Maps a fraction of the whole run into the caller's range and drops the decimals: with start
    // 10 and end 60, 0.4 gives 30.
    if (m_callback)
        m_callback(static_cast<int>(m_progressStart + m_progressSpan * fraction), m_userData);
}

// Needs part.polys filled. The last step frees them, so they have to be filled again before
// another run on the same data.
void MakeInterior::makeInterior(HollowData& data)
{
    genRawInterior(data);
    genInterior(data);
    clearObsoletePolys(data);
}

void MakeInterior::genRawInterior(HollowData& data)
{
    const int n = static_cast<int>(data.layers.size());
    // Every layer writes only its own parts.
    taskpool::TaskPool(m_threads).runOrdered(
        static_cast<size_t>(n),
        [&](size_t i) {
            for (HollowPart& part : data.layers[i].parts) {
                part.rawInterior.clear();
                // The negative distance moves the rings inward. A part narrower than twice the
                // shell can lose all its rings, and then it gives its neighbours nothing to
                // intersect with either.
                Polygon::offsetRound(part.polys, toolkit(-m_shellThickness),
                                     toolkit(m_arcTolerance), part.rawInterior);
                Polygon::optimizePolygons(part.rawInterior, toolkit(m_tolerance),
                                          toolkit(m_arcTolerance), kStraight);
                part.rawInteriorAabb = Polygon::aabb(part.rawInterior);
            }
        },
        [&](size_t i) { report(0.4f * static_cast<float>(i + 1) / static_cast<float>(n)); });
}

void MakeInterior::genInterior(HollowData& data)
{
    const int n = static_cast<int>(data.layers.size());
    const int w = m_shellLayers;
    // Only layers w to n - w - 1 get a cavity: with n = 10 and w = 3 these are layers 3 to 6. The
    // interiors of the other layers are not touched here.
    if (w >= n - w)
        return; // too thin for a cavity
    // Layer i reads the raw interiors of its neighbours and writes only its
    // own parts' interiors.
    const int count = n - 2 * w;
    taskpool::TaskPool(m_threads).runOrdered(
        static_cast<size_t>(count),
        [&](size_t k) {
            const int i = w + static_cast<int>(k);
            for (HollowPart& part : data.layers[i].parts)
                genPartInterior(data, i, part);
        },
        [&](size_t k) {
            report(0.4f + 0.6f * static_cast<float>(k + 1) / static_cast<float>(count));
        });
}

void MakeInterior::genPartInterior(HollowData& data, int i, HollowPart& part)
{
    const int n = static_cast<int>(data.layers.size());
    const int w = m_shellLayers;
    const int s = m_intersectStep;
    HollowPoly region;
    region.aabb = part.rawInteriorAabb;
    // A copy, since tasks for nearby layers may be reading this part's raw interior at the same
    // moment.
    region.polys = part.rawInterior;
    // The w layers below.
    for (int k = std::max(0, i - w); k < i;) {
        if (region.polys.empty())
            break;
        intersectLayer(region, data.layers[k]);
        // With w = 5, s = 2 and i = 10 this loop tests layers 5, 7 and 9, and the next one layers
        // 14 and 12.
        if (k + s >= i)
            break;
        k += s;
    }
    // Above: from min(n, i + w) - 1 down, one layer fewer than below.
    for (int k = std::min(n, i + w) - 1; k > i; k -= s) {
        if (region.polys.empty())
            break;
        intersectLayer(region, data.layers[k]);
    }
    std::vector<Paths> regions;
    splitInteriorParts(region, regions);
    part.interiors.resize(regions.size());
    for (std::size_t j = 0; j < regions.size(); ++j) {
        // The box has to be taken before the rings are moved away.
        part.interiors[j].aabb = Polygon::aabb(regions[j]);
        part.interiors[j].polys = std::move(regions[j]);
    }
}

void MakeInterior::intersectLayer(HollowPoly& poly, const HollowLayer& layer)
{
    // Gathers the raw interiors of all parts whose boxes meet the region, since a region may lie
    // over several parts of the other layer.
    Paths clip;
    for (const HollowPart& part : layer.parts) {
        if (poly.aabb.intersects(part.rawInteriorAabb))
            clip.insert(clip.end(), part.rawInterior.begin(), part.rawInterior.end());
    }
    if (clip.empty()) {
        // Without overlap there is no cavity at this spot; the empty region also ends the loops of
        // the caller.
        poly.polys.clear();
    } else {
        Paths out;
        Polygon::intersect(poly.polys, clip, out);
        // Rings below the smallest area go; the area limit is a 64-bit
        // square of the tolerance.
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [this](const Path& r) {
                                     return std::abs(ClipperLib::Area(r)) < double(m_minArea);
                                 }),
                  out.end());
        Polygon::optimizePolygons(out, toolkit(m_tolerance), toolkit(m_arcTolerance), kStraight);
        poly.polys = std::move(out);
    }
    // A fresh box fits what is left of the region, so the test on the next layer can skip more
    // parts.
    poly.aabb = Polygon::aabb(poly.polys);
}

void MakeInterior::splitInteriorParts(HollowPoly& poly, std::vector<Paths>& regions)
{
    // Rings may touch in single vertices; a second occurrence of a vertex
    // moves half the arc tolerance toward its predecessor so that the split
    // sees separate rings.
    std::set<ClipperLib::IntPoint, PointLess> seen;
    for (Path& ring : poly.polys) {
        const std::size_t m = ring.size();
        for (std::size_t i = 0; i < m; ++i) {
            ClipperLib::IntPoint& v = ring[i];
            if (seen.count(v)) {
                const ClipperLib::IntPoint& pred = ring[i == 0 ? m - 1 : i - 1];
                const ClipperLib::IntPoint d = pred - v;
                const double len = std::sqrt(double(d.X) * double(d.X) + double(d.Y) * double(d.Y));
                // A predecessor at the same spot gives no direction, and the vertex stays.
                // Otherwise, with an arc tolerance of 100 units and the predecessor 1000 units to
                // the left, the vertex moves 50 units to the left.
                if (len > 0.0)
                    v = v + d * (double(m_arcTolerance) * 0.5 / len);
            }
            // Stores the position after the move, so a later vertex that lands there counts as a
            // repeat as well.
            seen.insert(v);
        }
    }
    Polygon::split(poly.polys, regions);
}

void MakeInterior::clearObsoletePolys(HollowData& data)
{
    for (HollowLayer& layer : data.layers) {
        for (HollowPart& part : layer.parts) {
            // Swapping with an empty temporary gives the memory back, which clear() need not do.
            Paths().swap(part.polys);
            Paths().swap(part.rawInterior);
        }
    }
}

} // namespace support
