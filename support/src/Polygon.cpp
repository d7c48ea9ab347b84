/*
 * Wraps the Clipper library for boolean operations, offsets and splitting of integer rings, and
 * adds measuring and thinning of its own. Thinning runs in stages: optimizePolygon only flags
 * points during its pass, removeInvalidPoint compacts the ring, and removeInvalidPath then
 * discards rings left with too few points. A part, as made by split and read by isPointInPart, is
 * an outer ring followed by its holes.
 */
#include "support/Polygon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace support {

using ClipperLib::IntPoint;

namespace {

// Corners whose miter would reach further than twice the offset distance are squared off.
constexpr double kMiterLimit = 2.0;
constexpr double kArcTolerance = 0.25;

void clip(const Paths& a, const Paths& b, ClipperLib::ClipType type,
          ClipperLib::PolyFillType fill, Paths& out)
{
    ClipperLib::Clipper c;
    c.AddPaths(a, ClipperLib::ptSubject, true);
    c.AddPaths(b, ClipperLib::ptClip, true);
    c.Execute(type, out, fill, fill);
}

void offsetMiter(const Paths& in, int delta, Paths& out)
{
    ClipperLib::ClipperOffset co(kMiterLimit, kArcTolerance);
    co.AddPaths(in, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    co.Execute(out, delta);
}

void optimizeAll(Paths& rings, int tolerance, int minEdge)
{
    for (Path& ring : rings)
        Polygon::optimizePolygon(ring, tolerance, minEdge, 179.9f);
    Polygon::removeInvalidPath(rings, 3);
}

int64_t dist2(const IntPoint& a, const IntPoint& b)
{
    const int64_t dx = a.X - b.X;
    const int64_t dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

// Stable in-place compaction of the rings that keep() accepts.
template <class Keep>
void compactRings(Paths& rings, Keep keep)
{
    size_t kept = 0;
    for (size_t i = 0; i < rings.size(); ++i) {
        if (!keep(rings[i]))
            continue;
        // Swapping moves a kept ring forward without copying its points; rejected rings gather at
        // the tail, where resize drops them.
        if (kept != i)
            rings[kept].swap(rings[i]);
        ++kept;
    }
    rings.resize(kept);
}

} // namespace

// Even-odd filling ignores ring direction: a ring inside another is a hole, and an area covered by
// two rings of the same input counts as empty.
void Polygon::difference(const Paths& a, const Paths& b, Paths& out)
{
    clip(a, b, ClipperLib::ctDifference, ClipperLib::pftEvenOdd, out);
}

void Polygon::intersect(const Paths& a, const Paths& b, Paths& out)
{
    clip(a, b, ClipperLib::ctIntersection, ClipperLib::pftEvenOdd, out);
}

// Non-zero filling keeps overlaps, but holes must run against their outer ring: 1 - 1 = 0 leaves
// them empty, while 1 + 1 = 2 fills them.
void Polygon::union_(const Paths& a, const Paths& b, Paths& out)
{
    clip(a, b, ClipperLib::ctUnion, ClipperLib::pftNonZero, out);
}

void Polygon::union_(const Paths& a, Paths& out)
{
    // The rings are copied into the clipper before out is written, so out
    // may be a itself.
    ClipperLib::Clipper c;
    c.AddPaths(a, ClipperLib::ptSubject, true);
    c.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
}

void Polygon::offset(const Paths& in, int delta, Paths& out)
{
    offsetMiter(in, delta, out);
}

void Polygon::offset(const Paths& in, int delta1, int delta2, Paths& out)
{
    offsetMiter(in, delta1, out);
    const Paths first = out;
    offsetMiter(first, delta2, out);
}

void Polygon::offset(const Path& line, bool closed, int delta, Paths& out)
{
    ClipperLib::ClipperOffset co(kMiterLimit, kArcTolerance);
    // Both end types widen to either side, giving a band 2 * delta wide. An open line also grows
    // by delta at its ends; a closed one becomes a frame along its outline.
    co.AddPath(line, ClipperLib::jtMiter,
               closed ? ClipperLib::etClosedLine : ClipperLib::etOpenSquare);
    co.Execute(out, delta);
}

void Polygon::offsetRound(const Paths& in, int delta, int arcTolerance, Paths& out)
{
    // An arc may stray from the true circle by no more than half the offset distance: delta 100
    // with arcTolerance 80 gives 50.
    const double cap = std::abs(0.5 * double(delta));
    const double tolerance = std::min(double(arcTolerance), cap);
    ClipperLib::ClipperOffset co(kMiterLimit, tolerance);
    co.AddPaths(in, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    co.Execute(out, delta);
}

// With a positive delta this is an opening: what is narrower than 2 * delta vanishes when shrunk
// and does not return when grown. Thinning in between keeps the second offset from working on
// needless points.
void Polygon::offset2AndOptimize(const Paths& in, int delta, Paths& out, int tolerance,
                                 int minEdge)
{
    offsetMiter(in, -delta, out);
    optimizeAll(out, tolerance, minEdge);
    const Paths opened = out;
    offsetMiter(opened, delta, out);
    optimizeAll(out, tolerance, minEdge);
}

// New parts are appended; what parts already holds stays.
void Polygon::split(const Paths& in, std::vector<Paths>& parts)
{
    ClipperLib::Clipper c;
    c.AddPaths(in, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree tree;
    c.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    splitPolyTree(&tree, parts);
}

void Polygon::splitPolyTree(const ClipperLib::PolyNode* node, std::vector<Paths>& parts)
{
    // Islands in a hole are handled while their hole is visited, so their
    // parts come before the part that surrounds them.
    for (const ClipperLib::PolyNode* outer : node->Childs) {
        Paths part;
        part.reserve(outer->Childs.size() + 1);
        part.push_back(outer->Contour);
        // Tree levels alternate: children of an outer ring are holes, and children of a hole are
        // outer rings again, so recursing on the hole keeps node->Childs a list of outer rings.
        for (const ClipperLib::PolyNode* hole : outer->Childs) {
            part.push_back(hole->Contour);
            splitPolyTree(hole, parts);
        }
        parts.push_back(std::move(part));
    }
}

bool Polygon::isPointInPolygon(const Path& ring, const IntPoint& p)
{
    // PointInPolygon gives 1 inside and -1 on the border, so the border counts as inside.
    return ClipperLib::PointInPolygon(p, ring) != 0;
}

// The part must hold at least its outer ring, since part[0] is read unchecked.
bool Polygon::isPointInPart(const Paths& part, const IntPoint& p)
{
    if (ClipperLib::PointInPolygon(p, part[0]) == 0)
        return false;
    for (size_t i = 1; i < part.size(); ++i)
        if (ClipperLib::PointInPolygon(p, part[i]) != 0)
            return false; // inside or on a hole
    return true;
}

bool Polygon::isPointInPolygons(const Paths& rings, const IntPoint& p)
{
    std::vector<Paths> parts;
    // The union runs anew on each call; to test many points against the same rings, split once and
    // use isPointInPart.
    split(rings, parts);
    for (const Paths& part : parts)
        if (isPointInPart(part, p))
            return true;
    return false;
}

double Polygon::signedArea2(const IntPoint& a, const IntPoint& b, const IntPoint& c)
{
    const int64_t bx = b.X - a.X, by = b.Y - a.Y;
    const int64_t cx = c.X - a.X, cy = c.Y - a.Y;
    // Multiplied in double because products of large coordinate differences could overflow 64
    // bits. (0,0), (4,0), (0,3) gives 12: twice the area, positive for counter-clockwise.
    return double(bx) * double(cy) - double(by) * double(cx);
}

AABB2i Polygon::aabb(const Path& path)
{
    AABB2i box;
    for (const IntPoint& p : path)
        box.expand(p);
    return box;
}

AABB2i Polygon::aabb(const Paths& paths)
{
    AABB2i box;
    for (const Path& path : paths)
        for (const IntPoint& p : path)
            box.expand(p);
    return box;
}

// The sum is signed: an outer ring of 100 with a clockwise hole of 20 gives 80.
double Polygon::area(const Paths& rings)
{
    double sum = 0.0;
    for (const Path& ring : rings)
        sum += ClipperLib::Area(ring);
    return sum;
}

namespace {

double edgeLength(const IntPoint& a, const IntPoint& b)
{
    const double dx = double(b.X - a.X);
    const double dy = double(b.Y - a.Y);
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

double Polygon::length(const Path& path, bool closed)
{
    if (path.size() < 2)
        return 0.0;
    // Edge lengths in double, summed in single precision in point order.
    float sum = 0.0f;
    for (size_t i = 1; i < path.size(); ++i)
        sum += float(edgeLength(path[i - 1], path[i]));
    if (closed)
        sum += float(edgeLength(path.back(), path.front()));
    return double(sum);
}

double Polygon::length(const Path& ring, size_t from, size_t to)
{
    const size_t n = ring.size();
    if (n < 2 || from >= n || to >= n)
        return 0.0;
    float sum = 0.0f;
    size_t i = from;
    // Testing at the end makes from == to walk the whole ring instead of nothing. With four
    // points, from 3 to 1 adds the edges 3-0 and 0-1.
    do {
        const size_t next = (i + 1) % n;
        sum += float(edgeLength(ring[i], ring[next]));
        i = next;
    } while (i != to);
    return double(sum);
}

// One pass around the ring, with prev the last kept point, cur the one on trial and next its
// follower. Points are only flagged, so indices stay valid until the ring is compacted at the end.
// The last point serves as the first prev, yet can itself be dropped once cur reaches it.
void Polygon::optimizePolygon(Path& ring, int tolerance, int minEdge, float maxAngle)
{
    const size_t n = ring.size();
    if (n < 3)
        return;
    // Squares in 64 bits: 32-bit products overflow above 4.6 mm.
    const double T = double(int64_t(tolerance) * int64_t(tolerance));
    const double E = double(int64_t(minEdge) * int64_t(minEdge));
    // For 179.9 degrees this is about -0.9999985; a smaller cosine at cur means a straighter
    // corner.
    const float C = std::cos(maxAngle / 180.0f * 3.1415927f);

    std::vector<bool> removed(n, false);
    bool anyRemoved = false;
    size_t prev = n - 1, cur = 0, next = 1;

    // Moves next to the following point not removed; false when it comes
    // round to prev, which ends the pass.
    auto advanceNext = [&]() {
        do {
            next = (next + 1) % n;
        } while (next != prev && removed[next]);
        return next != prev;
    };
    // Removes cur and moves on; false when the pass ends.
    auto removeCur = [&]() {
        removed[cur] = true;
        anyRemoved = true;
        if (++cur == n)
            return false;
        return advanceNext();
    };
    auto straighterThanMax = [&]() {
        const double ax = double(ring[prev].X - ring[cur].X);
        const double ay = double(ring[prev].Y - ring[cur].Y);
        const double bx = double(ring[next].X - ring[cur].X);
        const double by = double(ring[next].Y - ring[cur].Y);
        const double cosine = (ax * bx + ay * by) / (std::sqrt(ax * ax + ay * ay)
                                                     * std::sqrt(bx * bx + by * by));
        // A zero-length edge gives NaN, which compares false, so such a point is left to the
        // distance tests.
        return cosine < double(C);
    };

    for (;;) {
        // Area step: drop a run whose fan from prev encloses less than T.
        double A = std::abs(signedArea2(ring[prev], ring[cur], ring[next]));
        bool running = true;
        // The value adds up over the run, so many tiny steps cannot eat away a gentle curve: with
        // T = 100 and triangles of 40 each, a point is dropped at 40 and at 80, and 120 stops the
        // run.
        while (A < T) {
            if (!removeCur()) {
                running = false;
                break;
            }
            A += std::abs(signedArea2(ring[prev], ring[cur], ring[next]));
        }
        if (!running)
            break;
        // Shape step: too close to prev, prev too close to next, or straight.
        while (double(dist2(ring[prev], ring[cur])) < E
               || double(dist2(ring[prev], ring[next])) < T || straighterThanMax()) {
            if (!removeCur()) {
                running = false;
                break;
            }
        }
        if (!running)
            break;
        if (!advanceNext())
            break;
        prev = cur;
        if (++cur == n)
            break;
    }
    if (anyRemoved)
        removeInvalidPoint(ring, removed, tolerance);
}

void Polygon::optimizePolygons(Paths& rings, int tolerance, int minEdge, float maxAngle)
{
    for (Path& ring : rings)
        optimizePolygon(ring, tolerance, minEdge, maxAngle);
    removeInvalidPath(rings, 3);
}

void Polygon::removeInvalidPoint(Path& ring, const std::vector<bool>& removed, int tolerance)
{
    size_t k = 0;
    for (size_t i = 0; i < ring.size() && i < removed.size(); ++i)
        if (!removed[i])
            ring[k++] = ring[i];
    if (k > 2 || ring.size() < 2) {
        ring.resize(k);
        return;
    }
    const int64_t t2 = int64_t(tolerance) * int64_t(tolerance);
    // The ring still has its old size here, at least 2, so both elements exist whatever k is.
    if (dist2(ring[0], ring[1]) < t2)
        ring.clear();
    else
        ring.resize(k);
}

void Polygon::removeInvalidPath(Paths& rings, size_t minPoints)
{
    compactRings(rings, [minPoints](const Path& r) { return r.size() >= minPoints; });
}

// The absolute area treats holes like outer rings, so a small hole is dropped too. minArea is in
// square coordinate units.
void Polygon::removeTinyPolygon(Paths& rings, int minArea)
{
    compactRings(rings,
                 [minArea](const Path& r) { return std::abs(ClipperLib::Area(r)) >= minArea; });
}

} // namespace support
