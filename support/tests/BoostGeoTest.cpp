/*
 * Runs the line clipping, centroid, distance, cover and line view helpers of BoostGeo on small
 * integer shapes whose results can be worked out by hand. Rings come from square, and reversed
 * turns such a ring into a hole, so the winding of the input is under the test's control. Each
 * test builds its own shapes and shares no state with the others, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "support/BoostGeo.h"

using namespace support;
using ClipperLib::IntPoint;

namespace {

// The corners run counter-clockwise and the first one is not repeated at the end, so passing the
// result through reversed gives a clockwise hole.
Path square(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt side)
{
    return {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
}

Path reversed(Path p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

} // namespace

TEST(BoostGeo, LineAgainstPolygonWithHole)
{
    // Counter-clockwise open rings with a clockwise hole: a wrong ring
    // orientation or closure would keep the whole line or drop it.
    const Paths plate{square(0, 0, 1000), reversed(square(400, 400, 200))};
    // At y 500 the line meets the plate from x 0 to 1000 and the hole from 400 to 600. Outside are
    // -500..0, 400..600 and 1000..1500; inside are 0..400 and 600..1000, together 800.
    const Path line{{-500, 500}, {1500, 500}};

    Paths outside;
    BoostGeo::diffLinestrPolys(line, plate, outside);
    ASSERT_EQ(outside.size(), 3u);
    double outsideLength = 0;
    for (const Path& p : outside)
        outsideLength += Polygon::length(p, false);
    EXPECT_NEAR(outsideLength, 500 + 200 + 500, 1e-9);

    Paths inside;
    BoostGeo::intersectLinestrsPolys({line}, plate, inside);
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_NEAR(Polygon::length(inside[0], false) + Polygon::length(inside[1], false), 800, 1e-9);

    Paths perPart;
    BoostGeo::intersectLinestrMultiPolys(line, {Paths{}, {square(0, 0, 100)}, plate}, perPart);
    EXPECT_EQ(perPart.size(), 2u); // nothing from the first square, two from the plate
}

TEST(BoostGeo, EmptyPolygonKeepsLines)
{
    const Path line{{0, 0}, {10, 0}, {10, 5}};
    // The one-point path already in out tells appending from replacing: diffLinestrPolys adds
    // behind it, while diffLinestrsPolys drops it.
    Paths out{{{1, 1}}};
    BoostGeo::diffLinestrPolys(line, {}, out);
    EXPECT_EQ(out, (Paths{{{1, 1}}, line}));
    BoostGeo::diffLinestrsPolys({line, line}, {}, out);
    EXPECT_EQ(out, (Paths{line, line}));
    // Intersecting with an empty polygon leaves out untouched: the two lines of the previous call
    // are still there, neither cleared nor joined by a third.
    BoostGeo::intersectLinestrsPolys({line}, {}, out);
    EXPECT_EQ(out, (Paths{line, line}));
    // With a polygon out is replaced.
    BoostGeo::diffLinestrsPolys({line}, {square(-100, -100, 50)}, out);
    EXPECT_EQ(out, (Paths{line}));
}

// Centroids are integer points with the fraction dropped. Two lines with midpoints (15, 0) and (5,
// 10) and lengths 30 and 10 average to (12.5, 2.5), expected as (12, 2).
TEST(BoostGeo, Centroids)
{
    EXPECT_EQ(BoostGeo::getLinestrCentroid({{0, 0}, {10, 0}}), IntPoint(5, 0));
    EXPECT_EQ(BoostGeo::getLinestrCentroid({{7, -3}}), IntPoint(7, -3));
    // A line of two equal points has no length to weight by and gives the origin, unlike the
    // single point above, which gives itself.
    EXPECT_EQ(BoostGeo::getLinestrCentroid({{4, 4}, {4, 4}}), IntPoint(0, 0));
    EXPECT_THROW(BoostGeo::getLinestrCentroid({}), boost::geometry::centroid_exception);
    // Length-weighted over several lines.
    EXPECT_EQ(BoostGeo::getLinestrsCentroid({{{0, 0}, {30, 0}}, {{0, 10}, {10, 10}}}),
              IntPoint(12, 2));
    EXPECT_THROW(BoostGeo::getLinestrsCentroid({{}, {}}), boost::geometry::centroid_exception);

    EXPECT_EQ(BoostGeo::getPolysCentroid({square(100, 100, 200)}), IntPoint(200, 200));
    // The hole pulls the centroid away from it.
    const IntPoint holed =
        BoostGeo::getPolysCentroid({square(0, 0, 300), reversed(square(200, 0, 100))});
    // The areas are 90000 and 10000 with centres (150, 150) and (250, 50), so the exact centroid
    // is (137.5, 162.5).
    EXPECT_LT(holed.X, 150);
    EXPECT_GT(holed.Y, 150);
    // Rings without area, be it one point or three on a line, fall back to their first point; a
    // ring with no points has nothing to fall back to and throws.
    EXPECT_EQ(BoostGeo::getPolysCentroid({{{5, 6}}}), IntPoint(5, 6));
    EXPECT_EQ(BoostGeo::getPolysCentroid({{{5, 6}, {7, 8}, {9, 10}}}), IntPoint(5, 6));
    EXPECT_THROW(BoostGeo::getPolysCentroid({{}}), boost::geometry::centroid_exception);
}

TEST(BoostGeo, DistanceAndCover)
{
    // The nearest corners are (10, 10) and (13, 14), so the gap is a 3-4-5 triangle.
    EXPECT_DOUBLE_EQ(BoostGeo::getPolysPolysDist({square(0, 0, 10)}, {square(13, 14, 10)}), 5.0);
    EXPECT_DOUBLE_EQ(BoostGeo::getPolysPolysDist({square(0, 0, 10)}, {square(5, 5, 10)}), 0.0);
    EXPECT_TRUE(BoostGeo::isCoveredByRing(square(2, 2, 5), square(0, 0, 10)));
    // A shared boundary counts as covered. The ring under test comes first and the covering one
    // second.
    EXPECT_TRUE(BoostGeo::isCoveredByRing(square(0, 0, 10), square(0, 0, 10)));
    EXPECT_FALSE(BoostGeo::isCoveredByRing(square(8, 8, 5), square(0, 0, 10)));
    EXPECT_FALSE(BoostGeo::isCoveredByRing(square(0, 0, 10), square(2, 2, 5)));
}

TEST(BoostGeo, MultiLinestrView)
{
    const Paths lines{{{0, 0}, {3, 4}}, {{0, 0}, {0, 2}}};
    // The view points into lines, so lines must outlive it. Its length is 5 + 2.
    const MultiLinestrView view = paths2MultiLinestr(lines);
    ASSERT_EQ(view.size(), 2u);
    EXPECT_EQ(&*view[0].begin(), &lines[0][0]); // refers, does not copy
    EXPECT_DOUBLE_EQ(boost::geometry::length(view), 7.0);

    BgMultiLinestr bg;
    bg.push_back(BoostGeo::toBgLinestr(lines[1]));
    // Holds the first line beforehand, so equality with lines shows that the append keeps earlier
    // paths and their order.
    Paths out{lines[0]};
    pathsAppendBgMultiLinestr(out, bg);
    EXPECT_EQ(out, lines);
}
