/*
 * Checks polygon clean-up, measures, point tests, boolean operations, offsets, nesting and SVG
 * export on integer paths whose results can be worked out by hand. Outer rings run
 * counter-clockwise and have positive area, holes run clockwise and have negative area, and many
 * checks compare only a signed area or a point count. Several functions change the path they are
 * given, so those tests build a fresh path for each call.
 */
#include "qvslicer/Polygon.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "PathFixture.h"
#include "TempDir.h"

using namespace qvslicer;
using qvslicer::test::rect;
using qvslicer::test::reversed;

namespace {

// Needs an exact match, so a point moved by a single unit counts as gone.
bool contains(const Path& p, IntPoint q)
{
    for (const IntPoint& r : p)
        if (r == q) return true;
    return false;
}

} // namespace

TEST(PolygonTest, OptimizePolygonCases)
{
    // 1 mm square with an extra point off the middle of its bottom side.
    auto squareWithBump = [](ClipperLib::cInt off) {
        return Path{IntPoint(0, 0), IntPoint(500, -off), IntPoint(1000, 0), IntPoint(1000, 1000), IntPoint(0, 1000)};
    };
    // A bump of 5 is dropped with tolerance 100, while the bump of 50 below stays although it too
    // is under 100. The tolerance is therefore not a plain limit on the distance from the side.
    Path small = squareWithBump(5);
    Polygon::optimizePolygon(small, 100);
    EXPECT_EQ(small.size(), 4u);
    EXPECT_FALSE(contains(small, IntPoint(500, -5)));

    Path big = squareWithBump(50);
    Polygon::optimizePolygon(big, 100);
    EXPECT_EQ(big.size(), 5u);
    EXPECT_TRUE(contains(big, IntPoint(500, -50)));

    // Points every 10 um along a straight side all go with tolerance 50.
    Path dense;
    // Puts 101 points on the bottom side; with the two top corners the ring has 103 points, of
    // which only the four corners may remain.
    for (int x = 0; x <= 1000; x += 10) dense.emplace_back(x, 0);
    dense.emplace_back(1000, 1000);
    dense.emplace_back(0, 1000);
    Polygon::optimizePolygon(dense, 50);
    EXPECT_EQ(dense.size(), 4u);
    EXPECT_NEAR(std::fabs(Polygon::area(dense)), 1e6, 1.0);

    // The sides are 50, 50 and about 71, all shorter than the tolerance of 100. The ring is
    // emptied completely, not left with one or two points; the triangle with sides of 200 and more
    // survives.
    Path tinyTri{IntPoint(0, 0), IntPoint(50, 0), IntPoint(0, 50)};
    Polygon::optimizePolygon(tinyTri, 100);
    EXPECT_TRUE(tinyTri.empty());

    Path tri{IntPoint(0, 0), IntPoint(200, 0), IntPoint(0, 200)};
    Polygon::optimizePolygon(tri, 100);
    EXPECT_EQ(tri.size(), 3u);

    // A 1 um wide, 2 mm long spike on top of a 1 mm square loses its tip.
    Path spike{IntPoint(0, 0),       IntPoint(1000, 0),    IntPoint(1000, 1000), IntPoint(501, 1000),
               IntPoint(501, 3000),  IntPoint(500, 3000),  IntPoint(500, 1000),  IntPoint(0, 1000)};
    Polygon::optimizePolygon(spike, 100);
    // Only the two tip points are required to go. The check leaves open what becomes of the
    // spike's foot at y = 1000.
    EXPECT_FALSE(contains(spike, IntPoint(501, 3000)));
    EXPECT_FALSE(contains(spike, IntPoint(500, 3000)));

    // A repeated closing point and a doubled point keep one copy each.
    Path closed = rect(0, 0, 1000, 1000);
    closed.push_back(closed.front());
    Polygon::optimizePolygon(closed, 100);
    EXPECT_EQ(closed.size(), 4u);
    Path doubled{IntPoint(0, 0), IntPoint(1000, 0), IntPoint(1000, 0), IntPoint(1000, 1000), IntPoint(0, 1000)};
    Polygon::optimizePolygon(doubled, 100);
    // Compares whole paths, so the start point and direction must survive as well as the number of
    // corners.
    EXPECT_EQ(doubled, rect(0, 0, 1000, 1000));

    // A tolerance whose square does not fit in 64 bits drops everything.
    Path huge = rect(0, 0, 1000, 1000);
    // The square is 2.5e19, while 64 unsigned bits end near 1.8e19.
    Polygon::optimizePolygon(huge, 5000000000LL);
    EXPECT_TRUE(huge.empty());

    // Fewer than three points are left alone.
    Path two{IntPoint(0, 0), IntPoint(1, 1)};
    Polygon::optimizePolygon(two, 100);
    EXPECT_EQ(two.size(), 2u);
}

TEST(PolygonTest, OptimizePolygonsDropsPathsThatCollapse)
{
    // The second ring is the triangle that collapses to nothing. It must leave the list too, so
    // the indices of later paths can shift.
    Paths ps{rect(0, 0, 1000, 1000), Path{IntPoint(0, 0), IntPoint(50, 0), IntPoint(0, 50)}};
    Polygon::optimizePolygons(ps, 100);
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_EQ(ps[0].size(), 4u);
}

TEST(PolygonTest, MeasuresAndPointTests)
{
    const Path sq = rect(0, 0, 100, 100);
    EXPECT_DOUBLE_EQ(Polygon::area(sq), 10000.0);
    EXPECT_DOUBLE_EQ(Polygon::area(reversed(sq)), -10000.0);
    // The reversed ring subtracts: 10000 - 100 = 9900.
    EXPECT_DOUBLE_EQ(Polygon::area(Paths{sq, reversed(rect(10, 10, 20, 20))}), 9900.0);
    EXPECT_DOUBLE_EQ(Polygon::length(sq, true), 400.0);
    // An open path leaves out the closing side from the last point to the first, here 100.
    EXPECT_DOUBLE_EQ(Polygon::length(sq, false), 300.0);
    EXPECT_DOUBLE_EQ(Polygon::length(Path{IntPoint(0, 0)}, false), 0.0);
    EXPECT_GT(Polygon::signedArea2(IntPoint(0, 0), IntPoint(10, 0), IntPoint(0, 10)), 0);
    EXPECT_TRUE(Polygon::aabb(Path{}).isEmpty());
    // The limits are taken over both rings: -5 and 200 come from the second, 0 and 100 from the
    // first.
    EXPECT_EQ(Polygon::aabb(Paths{sq, rect(-5, 50, 0, 200)}), (AABB2i{-5, 0, 100, 200}));

    EXPECT_TRUE(Polygon::pointInPolygon(sq, IntPoint(50, 50)));
    EXPECT_FALSE(Polygon::pointInPolygon(sq, IntPoint(100, 50))); // boundary is outside

    // With a list of paths the boundary counts as inside, the opposite of the single-ring call
    // above. Code that moves from one form to the other must allow for this.
    const Paths withHole{rect(0, 0, 100, 100), reversed(rect(40, 40, 60, 60))};
    EXPECT_TRUE(Polygon::pointInPolygon(withHole, IntPoint(0, 50)));   // outer boundary
    EXPECT_TRUE(Polygon::pointInPolygon(withHole, IntPoint(40, 50)));  // hole boundary
    EXPECT_FALSE(Polygon::pointInPolygon(withHole, IntPoint(50, 50))); // inside the hole
    EXPECT_FALSE(Polygon::pointInPolygon(Paths{}, IntPoint(0, 0)));

    int64_t d = 0;
    // Index 2 is the corner (100, 100), 10 and 20 away. The distance is returned squared, 500,
    // without a root.
    EXPECT_EQ(Polygon::findClosestPoint(sq, IntPoint(90, 120), d), 2);
    EXPECT_EQ(d, 10 * 10 + 20 * 20);
    EXPECT_EQ(Polygon::findClosestPoint(Path{}, IntPoint(0, 0), d), -1);
    EXPECT_EQ(d, std::numeric_limits<int64_t>::max());
}

TEST(PolygonTest, RemoveTinyPolygonKeepsTheAreaLimitWhateverTheOrientation)
{
    // The limit is 400: a 20 by 20 square has exactly that area and stays, 19 by 20 has 380 and
    // goes. The reversed copies have negative area and must be judged by its size alone. Survivors
    // keep their order.
    Paths ps{rect(0, 0, 20, 20), reversed(rect(0, 0, 20, 20)), rect(0, 0, 19, 20), reversed(rect(0, 0, 19, 20)),
             rect(100, 100, 200, 200)};
    Polygon::removeTinyPolygon(ps, 400);
    ASSERT_EQ(ps.size(), 3u);
    EXPECT_EQ(ps[0], rect(0, 0, 20, 20));
    EXPECT_EQ(ps[2], rect(100, 100, 200, 200));
}

TEST(PolygonTest, BooleanOperationsAndOffsets)
{
    const Paths a{rect(0, 0, 100, 100)}, b{rect(50, 0, 150, 100)};
    // The squares share a strip of 50 by 100, so the difference is 10000 - 5000 and the union
    // 20000 - 5000.
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::difference(a, b)), 5000.0);
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::intersect(a, b)), 5000.0);
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::union_(a, b)), 15000.0);
    // Self-overlap: union with itself merges it, non-zero.
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::union_(Paths{a[0], b[0]})), 15000.0);
    // Miter joins keep square corners.
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::offset(a, 10)), 120.0 * 120.0);
    // Several distances are applied one after the other: the side grows from 100 to 120, then
    // shrinks by 20 at both ends to 80. A further 5 gives 90.
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::offset(a, 10, -20)), 80.0 * 80.0);
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::offset(a, 10, -20, 5)), 90.0 * 90.0);
    // Butt ends stop at the end points, giving 100 by 10. The plain path offset below also extends
    // 5 past both ends, giving 110 by 10.
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::offsetPathButt(Path{IntPoint(0, 0), IntPoint(100, 0)}, 5)), 1000.0);
    EXPECT_DOUBLE_EQ(Polygon::area(Polygon::offsetPath(Path{IntPoint(0, 0), IntPoint(100, 0)}, 5, false)), 1100.0);
}

TEST(PolygonTest, OffsetRoundUsesHalfTheSmallerTolerance)
{
    // Shrinking a square with a square hole grows the hole, whose corners round.
    const Paths shape{rect(0, 0, 4000, 4000), reversed(rect(1000, 1000, 3000, 3000))};
    // The arc tolerance of 25 is half of 50, the smaller of the offset distance 300 and the
    // tolerance 50. The coarse run uses 150, half of the distance, and must differ; otherwise the
    // equality would not show which value was used.
    ClipperLib::ClipperOffset ref(2.0, 25.0);
    ref.AddPaths(shape, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    Paths expected;
    ref.Execute(expected, -300);
    const Paths got = Polygon::offsetRound(shape, -300, 50);
    EXPECT_EQ(got, expected);
    ClipperLib::ClipperOffset coarse(2.0, 150.0);
    coarse.AddPaths(shape, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    Paths other;
    coarse.Execute(other, -300);
    EXPECT_NE(got, other);
}

TEST(PolygonTest, NestingSplits)
{
    const Paths overlapping{rect(0, 0, 100, 100), rect(50, 50, 150, 150)};
    EXPECT_EQ(Polygon::split(overlapping).size(), 1u);

    // Three squares inside one another, with sides 1000, 800 and 400: an outline, its hole and an
    // island in the hole.
    const Paths nested{rect(0, 0, 1000, 1000), reversed(rect(100, 100, 900, 900)), rect(300, 300, 700, 700)};
    const std::vector<Paths> groups = Polygon::split(nested);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].size(), 1u); // the island comes first
    EXPECT_DOUBLE_EQ(Polygon::area(groups[0]), 400.0 * 400.0);
    ASSERT_EQ(groups[1].size(), 2u); // the outer square with its hole
    EXPECT_DOUBLE_EQ(Polygon::area(groups[1]), 1e6 - 800.0 * 800.0);

    // Here the split goes by depth, so the hole no longer shares a group with its outline, and the
    // sign of the area alternates from level to level.
    const std::vector<Paths> levels = Polygon::split2levels(nested);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_GT(Polygon::area(levels[0]), 0);
    EXPECT_LT(Polygon::area(levels[1]), 0);
    EXPECT_GT(Polygon::area(levels[2]), 0);

    Paths outer, inner;
    Polygon::splitOuterInner(nested, outer, inner);
    ASSERT_EQ(outer.size(), 1u);
    ASSERT_EQ(inner.size(), 2u);
    // The hole's group (hole, then its island), reversed: hole counter-clockwise,
    // island clockwise.
    EXPECT_DOUBLE_EQ(Polygon::area(inner[0]), 800.0 * 800.0);
    EXPECT_DOUBLE_EQ(Polygon::area(inner[1]), -400.0 * 400.0);

    Paths flat = nested;
    // The island goes along with the hole, although it runs counter-clockwise like the outline;
    // only the outermost ring is left.
    Polygon::removeInnerPolys(flat);
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_DOUBLE_EQ(Polygon::area(flat), 1e6);
}

TEST(PolygonTest, SvgExportWritesOneLinePerEdge)
{
    test::TempDir dir;
    const Paths ps{Path{IntPoint(0, 0), IntPoint(1000, 0), IntPoint(0, 1000)}};
    Polygon::exportPolygonSvg(ps, dir.file("p.svg"), 0.01f);
    Polygon::exportPathSvg(ps, dir.file("l.svg"), 0.01f);
    auto read = [&](const std::string& f) {
        std::ifstream in(dir.file(f), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const std::string poly = read("p.svg"), lines = read("l.svg");
    EXPECT_EQ(poly.rfind("<?xml version=\"1.0\" standalone=\"no\"?><!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"", 0), 0u);
    // At scale 0.01 the 2000 px cover 200000 units, with the middle of the shape at the centre. So
    // x = 0 becomes (0 + 99500) * 0.01 = 995 and y = 1000 becomes 1005.
    EXPECT_NE(poly.find("<svg width=\"2000px\" height=\"2000px\" version=\"1.1\""), std::string::npos);
    // ox = 100000 - 500; first edge runs from the last point to the first.
    EXPECT_NE(poly.find("<line x1=\"995.00\" y1=\"1005.00\" x2=\"995.00\" y2=\"995.00\""), std::string::npos);
    auto count = [](const std::string& s) {
        size_t n = 0;
        for (size_t p = s.find("<line"); p != std::string::npos; p = s.find("<line", p + 1)) ++n;
        return n;
    };
    // The polygon export draws the closing edge, three lines for a triangle; the path export stops
    // at the last point and draws two.
    EXPECT_EQ(count(poly), 3u);
    EXPECT_EQ(count(lines), 2u);
    EXPECT_EQ(poly.substr(poly.size() - 7), "</svg>\n");
    // The directory does not exist, so the file cannot be created, and this has to be reported by
    // an exception.
    EXPECT_THROW(Polygon::exportPolygonSvg(ps, dir.file("missing/x.svg"), 1.0f), std::runtime_error);
}
