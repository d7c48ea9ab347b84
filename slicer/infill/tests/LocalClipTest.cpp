/*
 * Tests local_clip, which swaps a large polygon set for a smaller one that gives the same boolean
 * results inside a box. Randomly placed squares are cut by the full set and by the reduced one,
 * and the XOR of both results must have no area. Fixed cases then cover a box deep inside, one
 * outside, and inputs for which the call returns false instead of reducing.
 */
#include "LocalClip.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "LayerFixture.h"

using namespace qvslicer;
using namespace qvslicer::test;

namespace {

// 0 means both sets fill the same region, even if their points or path order differ; fabs makes
// the orientation of the result irrelevant.
double xorArea(const Paths& a, const Paths& b)
{
    ClipperLib::Clipper c;
    c.AddPaths(a, ClipperLib::ptSubject, true);
    c.AddPaths(b, ClipperLib::ptClip, true);
    Paths out;
    c.Execute(ClipperLib::ctXor, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return std::fabs(Polygon::area(out));
}

// A wavy ring of radius about r around (cx, cy), counter-clockwise.
Path wavy(double cx, double cy, double r, int n, double wave, int lobes)
{
    Path p;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265358979323846 * i / n;
        const double rr = r + wave * std::sin(lobes * a);
        p.emplace_back(std::llround(cx + rr * std::cos(a)), std::llround(cy + rr * std::sin(a)));
    }
    return p;
}

} // namespace

TEST(LocalClipTest, DifferenceInsideTheBoxIsUnchanged)
{
    // A wavy disc with a wavy hole and an island, as a grown neighbour; small
    // squares everywhere across it as the outlines cut from.
    Path hole = wavy(0, 0, 20000, 300, 3000, 7);
    // Reversed so that the winding in the hole is 1 - 1 = 0; the island adds 1 and is solid again
    // under the non-zero fill.
    ClipperLib::ReversePath(hole);
    const Paths grown{wavy(0, 0, 50000, 1000, 4000, 11), hole, wavy(0, 0, 8000, 100, 500, 3)};
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pos(-60000, 60000), size(50, 3000);
    int reduced = 0;
    for (int k = 0; k < 400; ++k) {
        const int x = pos(rng), y = pos(rng), s = size(rng);
        const Paths outline{rect(x, y, x + s, y + s)};
        const AABB2i box = Polygon::aabb(outline);
        Paths local;
        if (!local_clip(grown, box, local)) continue;
        ++reduced;
        const Paths mask{rect(x + s / 4, y, x + s / 2, y + s / 2)};
        SCOPED_TRACE(k);
        EXPECT_EQ(xorArea(Polygon::difference(outline, grown), Polygon::difference(outline, local)), 0.0);
        EXPECT_EQ(xorArea(Polygon::difference(outline, Polygon::difference(grown, mask)),
                          Polygon::difference(outline, Polygon::difference(local, mask))),
                  0.0);
        size_t points = 0;
        for (const Path& p : local) points += p.size();
        // The full set has 1000 + 300 + 100 = 1400 points, so a reduced one must be strictly
        // smaller.
        EXPECT_LT(points, 1400u);
    }
    // Skipped squares prove nothing, so more than 300 of the 400 must have been compared.
    EXPECT_GT(reduced, 300);
}

TEST(LocalClipTest, BoxFullyInsideOrOutsideAndSmallInputs)
{
    const Paths big{wavy(0, 0, 50000, 800, 1000, 5)};
    Paths local;
    ASSERT_TRUE(local_clip(big, AABB2i{-100, -100, 100, 100}, local)); // deep inside
    EXPECT_EQ(xorArea(Polygon::intersect(local, {rect(-100, -100, 100, 100)}), {rect(-100, -100, 100, 100)}), 0.0);
    ASSERT_TRUE(local_clip(big, AABB2i{90000, 0, 90100, 100}, local)); // outside
    EXPECT_TRUE(Polygon::intersect(local, {rect(90000, 0, 90100, 100)}).empty());
    // A square is not worth reducing.
    EXPECT_FALSE(local_clip({rect(0, 0, 1000, 1000)}, AABB2i{0, 0, 10, 10}, local));
    EXPECT_FALSE(local_clip(big, AABB2i(), local));
}
