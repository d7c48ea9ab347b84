/*
 * Exercises integer polygon geometry built on ClipperLib: point arithmetic, booleans, splitting
 * into parts, measures, ring clean-up and offsets. Small builders make counter-clockwise rings,
 * whose area is positive, and reversing one turns it into a hole with negative area. Several tests
 * pass the same output argument to call after call, so they also rely on earlier results being
 * replaced rather than appended to. Expected values follow from the side lengths of the squares.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "support/Polygon.h"

using namespace support;
using ClipperLib::IntPoint;

namespace {

// Runs counter-clockwise from the lowest corner for a positive side, so ClipperLib::Area is
// positive.
Path square(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt side)
{
    return {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
}

// Takes the ring by value, so the caller's ring keeps its direction; only the sign of the area
// changes in the result.
Path reversed(Path p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// Same corner order as square, hence counter-clockwise as long as x0 < x1 and y0 < y1.
Path rect(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

} // namespace

TEST(PolygonPoints, OperatorsTruncate)
{
    // Truncation goes toward zero: -3.5 becomes -3, where rounding down would give -4.
    EXPECT_EQ(IntPoint(7, -7) * 0.5, IntPoint(3, -3));
    EXPECT_EQ(IntPoint(10, 10) / 3.0, IntPoint(3, 3));
    // p / d is p * (1 / d): 49 * (1 / 49.0) is just below 1.
    EXPECT_EQ(IntPoint(49, 0) / 49.0, IntPoint(0, 0));
    EXPECT_EQ(-IntPoint(1, -2), IntPoint(-1, 2));
    IntPoint p(1, 2);
    p += IntPoint(10, 20);
    p -= IntPoint(1, 1);
    EXPECT_EQ(p, IntPoint(10, 21));
    p *= 0.5;
    EXPECT_EQ(p, IntPoint(5, 10));
    p /= 2.0;
    EXPECT_EQ(p, IntPoint(2, 5));
    // X decides first and Y only breaks ties; equal points are not less than each other, as
    // ordered containers require.
    EXPECT_TRUE(IntPoint(1, 5) < IntPoint(2, 0));
    EXPECT_TRUE(IntPoint(1, 0) < IntPoint(1, 1));
    EXPECT_FALSE(IntPoint(1, 1) < IntPoint(1, 1));
}

TEST(PolygonBooleans, UnionInPlaceMergesAndAbsorbs)
{
    Paths a{square(0, 0, 100), square(50, 0, 100), square(10, 10, 20)};
    // Input and output are the same object, so the input must be taken in before the result is
    // stored. Squares over x 0..100 and 50..150 merge to 150 by 100, and the third lies inside the
    // first.
    Polygon::union_(a, a);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_DOUBLE_EQ(Polygon::area(a), 150.0 * 100.0);

    Paths out;
    Polygon::difference({square(0, 0, 100)}, {square(0, 0, 50)}, out);
    EXPECT_DOUBLE_EQ(Polygon::area(out), 10000.0 - 2500.0);
    Polygon::intersect({square(0, 0, 100)}, {square(50, 50, 100)}, out);
    EXPECT_DOUBLE_EQ(Polygon::area(out), 2500.0);
    // Even-odd: a doubled ring cancels itself.
    Polygon::intersect({square(0, 0, 100), square(0, 0, 100)}, {square(0, 0, 100)}, out);
    EXPECT_TRUE(out.empty());
}

TEST(PolygonSplit, IslandsComeFirst)
{
    // Nested rings: an outer square 0..1000, a hole 100..900 and an island 300..500. The island
    // becomes a part of its own, listed ahead of the part that surrounds it.
    const Paths rings{square(0, 0, 1000), reversed(square(100, 100, 800)), square(300, 300, 200)};
    std::vector<Paths> parts;
    Polygon::split(rings, parts);
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_EQ(parts[0].size(), 1u);
    EXPECT_DOUBLE_EQ(std::abs(ClipperLib::Area(parts[0][0])), 200.0 * 200.0);
    ASSERT_EQ(parts[1].size(), 2u);
    EXPECT_GT(ClipperLib::Area(parts[1][0]), 0.0); // outer ring counter-clockwise
    EXPECT_LT(ClipperLib::Area(parts[1][1]), 0.0); // hole clockwise

    // Points on rings: an outer ring counts as inside, a hole's as outside.
    EXPECT_TRUE(Polygon::isPointInPolygon(rings[0], IntPoint(0, 500)));
    EXPECT_TRUE(Polygon::isPointInPart(parts[1], IntPoint(0, 500)));
    EXPECT_TRUE(Polygon::isPointInPart(parts[1], IntPoint(50, 50)));
    EXPECT_FALSE(Polygon::isPointInPart(parts[1], IntPoint(100, 500)));
    EXPECT_FALSE(Polygon::isPointInPart(parts[1], IntPoint(200, 200)));
    // On the hole's edge and within the hole there is no material, although both points lie within
    // the outer ring.
    EXPECT_FALSE(Polygon::isPointInPolygons(rings, IntPoint(100, 500)));
    EXPECT_FALSE(Polygon::isPointInPolygons(rings, IntPoint(200, 200)));
    // Inside all three rings, so back on material; the next point is on the island's own edge,
    // which counts as inside.
    EXPECT_TRUE(Polygon::isPointInPolygons(rings, IntPoint(400, 400)));
    EXPECT_TRUE(Polygon::isPointInPolygons(rings, IntPoint(300, 400)));
    EXPECT_FALSE(Polygon::isPointInPolygons(rings, IntPoint(2000, 0)));
}

TEST(PolygonMeasures, LengthsAreaBoxes)
{
    const Path sq{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_DOUBLE_EQ(Polygon::length(sq, false), 30.0);
    EXPECT_DOUBLE_EQ(Polygon::length(sq, true), 40.0);
    // Equal start and end indices mean one full turn, not zero length.
    EXPECT_DOUBLE_EQ(Polygon::length(sq, 2, 2), 40.0);
    // The walk wraps past the end: 3 to 0 and 0 to 1, two sides of 10.
    EXPECT_DOUBLE_EQ(Polygon::length(sq, 3, 1), 20.0);
    EXPECT_DOUBLE_EQ(Polygon::length(Path{{5, 5}}, true), 0.0);
    EXPECT_DOUBLE_EQ(Polygon::length(Path{}, false), 0.0);

    // Areas add up with their signs, so the clockwise ring subtracts its 25.
    EXPECT_DOUBLE_EQ(Polygon::area({sq, reversed(square(2, 2, 5))}), 100.0 - 25.0);
    // Twice the triangle's area, 10 * 10 - 0 * 0 = 100, positive for a left turn; swapping the
    // last two points flips the sign.
    EXPECT_DOUBLE_EQ(Polygon::signedArea2({0, 0}, {10, 0}, {0, 10}), 100.0);
    EXPECT_DOUBLE_EQ(Polygon::signedArea2({0, 0}, {0, 10}, {10, 0}), -100.0);

    // A ring of a single point still widens the box, here to -5 and 20.
    const AABB2i box = Polygon::aabb(Paths{sq, {{-5, 20}}});
    EXPECT_EQ(box.minX, -5);
    EXPECT_EQ(box.minY, 0);
    EXPECT_EQ(box.maxX, 10);
    EXPECT_EQ(box.maxY, 20);
    EXPECT_TRUE(Polygon::aabb(Path{}).empty());
    EXPECT_TRUE(Polygon::aabb(Paths{{}, {}}).empty());
    // A new box is empty, so the first point sets both the minimum and the maximum; the origin
    // must not creep in.
    AABB2i fresh;
    fresh.expand(IntPoint(3, -4));
    EXPECT_EQ(fresh.minX, 3);
    EXPECT_EQ(fresh.maxX, 3);
    EXPECT_EQ(fresh.minY, -4);
    EXPECT_EQ(fresh.maxY, -4);
}

TEST(PolygonOptimize, SquareLosesItsMidSidePoint)
{
    Path ring{{0, 0}, {5000, 0}, {10000, 0}, {10000, 10000}, {0, 10000}};
    Polygon::optimizePolygon(ring, 250, 50, 179.9f);
    // The corner at (5000, 0) is straight, so removing it leaves the outline unchanged. The
    // remaining points keep their order and start.
    EXPECT_EQ(ring, (Path{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}));
}

TEST(PolygonOptimize, ShortEdgeGoesEvenAtASharpCorner)
{
    // Started at prev = last point: prev (0, 0), cur (0, 40), next (10000, 0).
    Path ring{{0, 40}, {10000, 0}, {0, 0}};
    Polygon::optimizePolygon(ring, 250, 50, 179.9f);
    // The edge from (0, 0) to (0, 40) is only 40 long, below 250, so (0, 40) goes. Two points are
    // left: the result need not be a valid ring.
    EXPECT_EQ(ring, (Path{{10000, 0}, {0, 0}}));
}

TEST(PolygonOptimize, TinyTrianglesVanish)
{
    // Doubled area 62000 (below 250^2) and a large one that stays.
    Paths rings{{{0, 0}, {1000, 0}, {0, 62}}, square(0, 0, 10000)};
    Polygon::optimizePolygons(rings, 250, 50, 179.9f);
    // 1000 * 62 = 62000 is under 250 * 250 = 62500. The collapsed ring is taken out of the list,
    // not left there empty.
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0], square(0, 0, 10000));
}

TEST(PolygonOptimize, LargeToleranceSquaresDoNotOverflow)
{
    // 50000^2 overflows 32 bits (and would keep everything); in 64 bits a
    // 6 mm square (doubled corner area 3.6e9 >= 2.5e9) keeps its corners
    // and a 4 mm one (1.6e9) collapses.
    Path big = square(0, 0, 60000);
    Polygon::optimizePolygon(big, 50000, 50, 179.9f);
    EXPECT_EQ(big, square(0, 0, 60000));
    Path small = square(0, 0, 40000);
    Polygon::optimizePolygon(small, 50000, 50, 179.9f);
    EXPECT_TRUE(small.empty());
}

TEST(PolygonOptimize, RemoveTinyAndInvalid)
{
    // Area exactly -100 stays (absolute value counts); 99.5 goes.
    const Path minus100 = reversed(rect(0, 0, 10, 10));
    const Path area995{{0, 0}, {199, 0}, {0, 1}};
    ASSERT_DOUBLE_EQ(ClipperLib::Area(area995), 99.5);
    Paths rings{area995, minus100, square(0, 0, 20)};
    Polygon::removeTinyPolygon(rings, 100);
    EXPECT_EQ(rings, (Paths{minus100, square(0, 0, 20)}));

    Paths mixed{{{0, 0}, {1, 1}}, square(0, 0, 5), {}, square(1, 1, 2)};
    // The rings of two and of zero points fall below the minimum of 3; the survivors keep their
    // order.
    Polygon::removeInvalidPath(mixed, 3);
    EXPECT_EQ(mixed, (Paths{square(0, 0, 5), square(1, 1, 2)}));

    // Two survivors closer than the tolerance empty the ring.
    Path close{{0, 0}, {100, 0}, {5, 5}};
    // A true flag marks a point for removal. What remains, (0, 0) and (5, 5), is about 7 apart,
    // far below 250.
    Polygon::removeInvalidPoint(close, {false, true, false}, 250);
    EXPECT_TRUE(close.empty());
    Path far{{0, 0}, {100, 0}, {5000, 5}};
    Polygon::removeInvalidPoint(far, {false, true, false}, 250);
    // The survivors are 5000 apart, so they stay even though two points enclose no area.
    EXPECT_EQ(far, (Path{{0, 0}, {5000, 5}}));
}

TEST(PolygonOffset, OpeningDropsNarrowStrips)
{
    Paths out;
    // Shrinks by 500, then grows by 500. A strip 800 high needs more than 1000 to survive the
    // first step; one of 1200 keeps 200 and grows back to 1200.
    Polygon::offset2AndOptimize({rect(0, 0, 100000, 800)}, 500, out, 250, 50);
    EXPECT_TRUE(out.empty());
    Polygon::offset2AndOptimize({rect(0, 0, 100000, 1200)}, 500, out, 250, 50);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(Polygon::area(out), 100000.0 * 1200.0, 1.0);
}

TEST(PolygonOffset, ArcToleranceIsCapped)
{
    // Shrinking a plate grows its hole, whose corners are rounded with arc
    // tolerance 1000 (half the delta), not 5000.
    const Paths plate{square(0, 0, 100000), reversed(square(40000, 40000, 20000))};
    Paths capped, direct, coarse, fine;
    Polygon::offsetRound(plate, -2000, 5000, capped);
    Polygon::offsetRound(plate, -2000, 1000, direct);
    // Just above the cap of 2000 / 2 = 1000, so the limit is pinned to the unit and not merely
    // somewhere below 5000.
    Polygon::offsetRound(plate, -2000, 1001, coarse);
    Polygon::offsetRound(plate, -2000, 100, fine);
    EXPECT_EQ(capped, direct);
    EXPECT_EQ(coarse, direct);
    size_t finePoints = 0, directPoints = 0;
    for (const Path& p : fine)
        finePoints += p.size();
    for (const Path& p : direct)
        directPoints += p.size();
    EXPECT_GT(finePoints, directPoints);
    // Two plain squares would have 4 + 4 = 8 points; more than that proves that arcs were added.
    EXPECT_GT(directPoints, 8u); // the hole's corners are rounded
}

TEST(PolygonOffset, OpenLineGetsSquareEnds)
{
    Paths out;
    Polygon::offset(Path{{0, 0}, {1000, 0}}, false, 100, out);
    ASSERT_EQ(out.size(), 1u);
    const AABB2i box = Polygon::aabb(out);
    // Square ends reach past the end points by the full delta: 0 - 100 and 1000 + 100.
    EXPECT_EQ(box.minX, -100);
    EXPECT_EQ(box.maxX, 1100);
    EXPECT_EQ(box.minY, -100);
    EXPECT_EQ(box.maxY, 100);

    // A closed line covers both sides of the ring.
    Polygon::offset(square(0, 0, 1000), true, 100, out);
    // The band has an outer edge of side 1200 and an inner one of side 800, hence two rings.
    EXPECT_EQ(out.size(), 2u);
    EXPECT_NEAR(std::abs(Polygon::area(out)), 1200.0 * 1200.0 - 800.0 * 800.0, 1.0);

    // Miter joins on a square keep sharp corners; two offsets in a row.
    Polygon::offset(Paths{square(0, 0, 1000)}, 100, out);
    EXPECT_DOUBLE_EQ(Polygon::area(out), 1200.0 * 1200.0);
    // The deltas apply in turn: 1000 - 2 * 200 = 600, then 600 + 2 * 100 = 800.
    Polygon::offset(Paths{square(0, 0, 1000)}, -200, 100, out);
    EXPECT_DOUBLE_EQ(Polygon::area(out), 800.0 * 800.0);
}
