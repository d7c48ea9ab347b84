#include "LocalClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qvslicer {

namespace {

using ClipperLib::cInt;

bool edgeReaches(const IntPoint& a, const IntPoint& b, const AABB2i& r)
{
    // Box of the edge against the region: an edge whose box misses the
    // region cannot reach it; the others are kept whether they reach it or not.
    return std::min(a.X, b.X) <= r.maxX && std::max(a.X, b.X) >= r.minX && std::min(a.Y, b.Y) <= r.maxY &&
           std::max(a.Y, b.Y) >= r.minY;
}

struct Detour {
    IntPoint t; // test point inside the region
    double h;   // half size of the far square around t

    // Point where the ray from t through p meets the far square.
    IntPoint far(const IntPoint& p) const
    {
        const double dx = static_cast<double>(p.X - t.X), dy = static_cast<double>(p.Y - t.Y);
        const double m = std::max(std::fabs(dx), std::fabs(dy));
        const double s = h / m;
        return IntPoint(t.X + static_cast<cInt>(std::llround(dx * s)), t.Y + static_cast<cInt>(std::llround(dy * s)));
    }

    // From b (outside the region) out to the far square, along it counter-
    // clockwise, and back in to c; every piece stays outside the region.
    void route(const IntPoint& b, const IntPoint& c, Path& out) const
    {
        const IntPoint fb = far(b), fc = far(c);
        out.push_back(fb);
        const double ab = std::atan2(static_cast<double>(fb.Y - t.Y), static_cast<double>(fb.X - t.X));
        double sweep = std::atan2(static_cast<double>(fc.Y - t.Y), static_cast<double>(fc.X - t.X)) - ab;
        const double twoPi = 2.0 * 3.14159265358979323846;
        while (sweep < 0) sweep += twoPi;
        const cInt hi = static_cast<cInt>(h);
        const IntPoint corners[4] = {IntPoint(t.X + hi, t.Y + hi), IntPoint(t.X - hi, t.Y + hi),
                                     IntPoint(t.X - hi, t.Y - hi), IntPoint(t.X + hi, t.Y - hi)};
        const double cornerAngle[4] = {0.25, 0.75, -0.75, -0.25}; // x pi
        // Corners passed on the way, in counter-clockwise order from fb.
        struct Hit {
            double at;
            int k;
        } hits[4];
        int n = 0;
        for (int k = 0; k < 4; ++k) {
            double d = cornerAngle[k] * 3.14159265358979323846 - ab;
            while (d <= 0) d += twoPi;
            while (d > twoPi) d -= twoPi;
            if (d < sweep) hits[n++] = Hit{d, k};
        }
        for (int i = 1; i < n; ++i) // at most four: insertion sort
            for (int j = i; j > 0 && hits[j].at < hits[j - 1].at; --j) std::swap(hits[j], hits[j - 1]);
        for (int i = 0; i < n; ++i) out.push_back(corners[hits[i].k]);
        out.push_back(fc);
    }
};

int parityAt(const Paths& polys, const IntPoint& t, bool& onEdge)
{
    int parity = 0;
    for (const Path& p : polys) {
        if (p.size() < 3) continue;
        const int r = ClipperLib::PointInPolygon(t, p);
        if (r < 0) onEdge = true;
        parity ^= r != 0 ? 1 : 0;
    }
    return parity;
}

} // namespace

bool local_clip(const Paths& polys, const AABB2i& box, Paths& out)
{
    out.clear();
    if (box.isEmpty()) return false;
    const AABB2i r{box.minX - 1, box.minY - 1, box.maxX + 1, box.maxY + 1};
    Detour detour;
    detour.t = IntPoint(r.minX + (r.maxX - r.minX) / 2, r.minY + (r.maxY - r.minY) / 2);

    bool onEdge = false;
    const int parity = parityAt(polys, detour.t, onEdge);
    if (onEdge) return false;

    double reach = static_cast<double>(std::max(r.maxX - r.minX, r.maxY - r.minY));
    size_t total = 0;
    for (const Path& p : polys) {
        total += p.size();
        for (const IntPoint& v : p)
            reach = std::max({reach, std::fabs(static_cast<double>(v.X - detour.t.X)),
                              std::fabs(static_cast<double>(v.Y - detour.t.Y))});
    }
    detour.h = std::ceil(2.0 * reach + 16.0);

    size_t kept = 0;
    std::vector<char> reaches;
    for (const Path& p : polys) {
        const size_t n = p.size();
        if (n < 3) continue;
        reaches.assign(n, 0);
        size_t count = 0;
        for (size_t i = 0; i < n; ++i) {
            reaches[i] = edgeReaches(p[i], p[(i + 1) % n], r) ? 1 : 0;
            count += reaches[i];
        }
        if (count == 0) continue; // its share of the parity is restored below
        if (count == n) {
            out.push_back(p);
            kept += n;
            continue;
        }
        // Start at an edge that reaches the region after one that does not.
        size_t start = 0;
        while (!(reaches[start] && !reaches[(start + n - 1) % n])) ++start;
        Path ring;
        size_t i = start;
        for (size_t walked = 0; walked < n;) {
            // A run of edges that reach the region, with their end points.
            ring.push_back(p[i]);
            while (walked < n && reaches[i]) {
                i = (i + 1) % n;
                ++walked;
                ring.push_back(p[i]);
            }
            // The edges that miss it, replaced by a detour to the next run.
            const IntPoint b = p[i];
            while (walked < n && !reaches[i]) {
                i = (i + 1) % n;
                ++walked;
            }
            detour.route(b, p[i], ring);
            // The next run starts at p[i], which the loop pushes again unless
            // the walk is over (then p[i] is the ring's first point).
        }
        kept += ring.size();
        out.push_back(std::move(ring));
    }
    bool outOnEdge = false;
    if (parityAt(out, detour.t, outOnEdge) != parity) {
        // Dropped rings and detours changed the parity of the whole region
        // alike: one square around it flips it back.
        const ClipperLib::cInt hi = static_cast<ClipperLib::cInt>(detour.h);
        out.push_back(Path{IntPoint(detour.t.X - hi, detour.t.Y - hi), IntPoint(detour.t.X + hi, detour.t.Y - hi),
                           IntPoint(detour.t.X + hi, detour.t.Y + hi), IntPoint(detour.t.X - hi, detour.t.Y + hi)});
        kept += 4;
    }
    if (outOnEdge || kept >= total) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace qvslicer
