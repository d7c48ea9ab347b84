#pragma once
// Small closed meshes made in code, in micrometres, faces counter-clockwise
// seen from outside.
#include <cmath>
#include <cstdint>
#include <vector>

#include "qvslicer/TriMesh.h"

namespace qvslicer::fixtures {

struct Pt2 {
    int32_t x, y;
};

inline void tri(std::vector<Point3i32>& soup, Point3i32 a, Point3i32 b, Point3i32 c)
{
    soup.push_back(a);
    soup.push_back(b);
    soup.push_back(c);
}

// A prism over a counter-clockwise ring, optionally with a hole: `inner`,
// clockwise, with as many points as `outer`; its point 0 faces outer point 0
// and walking it backwards follows the outer ring. Walls are split into
// `bands` bands of height.
inline std::vector<Point3i32> prismSoup(const std::vector<Pt2>& outer, const std::vector<Pt2>& inner,
                                        int32_t z0, int32_t z1, int bands = 1)
{
    std::vector<Point3i32> soup;
    auto walls = [&](const std::vector<Pt2>& ring) {
        const size_t n = ring.size();
        for (int b = 0; b < bands; ++b) {
            const int32_t za = z0 + static_cast<int32_t>(static_cast<int64_t>(z1 - z0) * b / bands);
            const int32_t zb = z0 + static_cast<int32_t>(static_cast<int64_t>(z1 - z0) * (b + 1) / bands);
            for (size_t i = 0; i < n; ++i) {
                const Pt2 p = ring[i];
                const Pt2 q = ring[(i + 1) % n];
                tri(soup, {p.x, p.y, za}, {q.x, q.y, za}, {q.x, q.y, zb});
                tri(soup, {p.x, p.y, za}, {q.x, q.y, zb}, {p.x, p.y, zb});
            }
        }
    };
    walls(outer);
    if (inner.empty()) {
        for (size_t i = 1; i + 1 < outer.size(); ++i) {
            const Pt2 a = outer[0], b = outer[i], c = outer[i + 1];
            tri(soup, {a.x, a.y, z1}, {b.x, b.y, z1}, {c.x, c.y, z1});
            tri(soup, {a.x, a.y, z0}, {c.x, c.y, z0}, {b.x, b.y, z0});
        }
        return soup;
    }
    walls(inner);
    // Annulus caps: inner point i faces outer point i; the inner ring runs
    // the other way, so walk it backwards.
    const size_t n = outer.size();
    auto in = [&](size_t i) { return inner[(n - i) % n]; };
    for (size_t i = 0; i < n; ++i) {
        const Pt2 o0 = outer[i], o1 = outer[(i + 1) % n];
        const Pt2 i0 = in(i), i1 = in(i + 1);
        tri(soup, {o0.x, o0.y, z1}, {o1.x, o1.y, z1}, {i1.x, i1.y, z1});
        tri(soup, {o0.x, o0.y, z1}, {i1.x, i1.y, z1}, {i0.x, i0.y, z1});
        tri(soup, {o0.x, o0.y, z0}, {i1.x, i1.y, z0}, {o1.x, o1.y, z0});
        tri(soup, {o0.x, o0.y, z0}, {i0.x, i0.y, z0}, {i1.x, i1.y, z0});
    }
    return soup;
}

inline std::vector<Pt2> square(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool clockwise = false)
{
    if (clockwise)
        return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline std::vector<Pt2> circle(int32_t r, int n)
{
    std::vector<Pt2> ring;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265358979323846 * i / n;
        ring.push_back({static_cast<int32_t>(std::lround(r * std::cos(a))),
                        static_cast<int32_t>(std::lround(r * std::sin(a)))});
    }
    return ring;
}

// The ring run the other way, starting at the same point.
inline std::vector<Pt2> reversedRing(const std::vector<Pt2>& ring)
{
    std::vector<Pt2> out;
    for (size_t i = 0; i < ring.size(); ++i)
        out.push_back(ring[(ring.size() - i) % ring.size()]);
    return out;
}

inline std::vector<Point3i32> boxSoup(int32_t x0, int32_t y0, int32_t z0, int32_t x1, int32_t y1, int32_t z1)
{
    return prismSoup(square(x0, y0, x1, y1), {}, z0, z1);
}

// Reverses the winding of every triangle whose index passes `pick`.
template <class Pick>
void flipFaces(std::vector<Point3i32>& soup, Pick pick)
{
    for (size_t t = 0; t * 3 + 2 < soup.size(); ++t)
        if (pick(t))
            std::swap(soup[t * 3 + 1], soup[t * 3 + 2]);
}

} // namespace qvslicer::fixtures
