/*
 * Works the geometry helpers on shapes small enough to solve by hand: a line clipped by a polygon,
 * cover and touch relations, distances, centroid, hull, simplification and conversions between
 * path and linestring types. Rings come from the fixture's rect, and a hole is the same ring
 * reversed to run clockwise, passed after its outer ring. Empty inputs are tested beside ordinary
 * ones, since they have fixed results: false, zero or an empty path.
 */
#include "qvslicer/BoostGeo.h"

#include <cmath>

#include <gtest/gtest.h>

#include "PathFixture.h"

using namespace qvslicer;
using qvslicer::test::rect;
using qvslicer::test::reversed;

TEST(BoostGeoTest, LineClippingByPolygonWithHole)
{
    const Paths poly{rect(0, 0, 100, 100), reversed(rect(40, 40, 60, 60))};
    const Path line{IntPoint(-50, 50), IntPoint(150, 50)};
    const Paths inside = BoostGeo::intersect_linestr_poly(line, poly);
    const Paths outside = BoostGeo::difference_linestr_poly(line, poly);
    // At y = 50 the square spans x = 0 to 100 and the hole x = 40 to 60, so the pieces are 0 to 40
    // and 60 to 100, 80 in total.
    EXPECT_EQ(inside.size(), 2u);
    EXPECT_NEAR(Polygon::length(inside, false), 80.0, 1e-9);
    // The stretch inside the hole counts as outside: 50 + 20 + 50 = 120, which with the 80 above
    // makes up the line's full 200.
    EXPECT_EQ(outside.size(), 3u);
    EXPECT_NEAR(Polygon::length(outside, false), 120.0, 1e-9);
    // An empty polygon gives no piece, not the whole line.
    EXPECT_TRUE(BoostGeo::difference_linestr_poly(line, Paths{}).empty());
    EXPECT_TRUE(BoostGeo::intersect_linestr_poly(line, Paths{}).empty());
}

TEST(BoostGeoTest, RelationsOnCounterClockwiseOpenRings)
{
    const Path big = rect(0, 0, 100, 100), small = rect(10, 10, 20, 20), far = rect(200, 0, 300, 100);
    EXPECT_TRUE(BoostGeo::is_covered_by_ring(small, big));
    EXPECT_TRUE(BoostGeo::is_covered_by_ring(big, big));
    EXPECT_FALSE(BoostGeo::is_covered_by_ring(big, small));
    EXPECT_TRUE(BoostGeo::is_covered_by_poly(Paths{small}, Paths{big}));
    // The small square at 10 to 20 lies wholly in the hole at 5 to 50, so being within the outer
    // ring is not enough.
    EXPECT_FALSE(BoostGeo::is_covered_by_poly(Paths{small}, Paths{big, reversed(rect(5, 5, 50, 50))}));
    EXPECT_TRUE(BoostGeo::is_intersect_poly_poly(Paths{big}, Paths{rect(100, 0, 200, 100)})); // touching
    EXPECT_FALSE(BoostGeo::is_intersect_poly_poly(Paths{big}, Paths{far}));
    EXPECT_FALSE(BoostGeo::is_intersect_poly_poly(Paths{big}, Paths{}));
    EXPECT_DOUBLE_EQ(BoostGeo::get_poly_poly_dist(Paths{big}, Paths{far}), 100.0);
    // An empty polygon gives 0.0, so a zero distance alone does not prove contact.
    EXPECT_DOUBLE_EQ(BoostGeo::get_poly_poly_dist(Paths{big}, Paths{}), 0.0);
    EXPECT_DOUBLE_EQ(BoostGeo::get_point_linestr_dist(IntPoint(50, 30), Path{IntPoint(0, 0), IntPoint(100, 0)}), 30.0);
    EXPECT_DOUBLE_EQ(BoostGeo::get_point_linestr_dist(IntPoint(50, 30), Path{}), 0.0);
}

TEST(BoostGeoTest, CentroidHullAndSimplify)
{
    EXPECT_EQ(BoostGeo::get_centroid(Paths{rect(0, 0, 100, 200)}), IntPoint(50, 100));
    EXPECT_EQ(BoostGeo::get_centroid(Paths{}), IntPoint(0, 0));

    // The loose path adds only its peak at (50, 300); its other end (50, 50) is inside the square
    // and cannot be a hull corner.
    const Path hull = BoostGeo::get_convex_hull(Paths{rect(0, 0, 100, 100), Path{IntPoint(50, 50), IntPoint(50, 300)}});
    EXPECT_EQ(hull.size(), 5u); // four corners and the peak, first corner not repeated
    EXPECT_GT(Polygon::area(hull), 0);
    EXPECT_TRUE(BoostGeo::get_convex_hull(Paths{}).empty());

    Path bumpy{IntPoint(0, 0), IntPoint(50, 1), IntPoint(100, 0), IntPoint(100, 100), IntPoint(0, 100)};
    // The point (50, 1) is 1 off the bottom side, within the tolerance of 5. A negative tolerance
    // returns the ring unchanged, and a triangle keeps its three points even when it is smaller
    // than the tolerance.
    EXPECT_EQ(BoostGeo::simplify_ring(bumpy, 5).size(), 4u);
    EXPECT_EQ(BoostGeo::simplify_ring(bumpy, -1), bumpy);
    EXPECT_EQ(BoostGeo::simplify_ring(Path{IntPoint(0, 0), IntPoint(1, 0), IntPoint(0, 1)}, 5).size(), 3u);
}

TEST(BoostGeoTest, MultiLinestringHelpers)
{
    const Paths lines{Path{IntPoint(0, 0), IntPoint(10, 0)}, Path{IntPoint(0, 5), IntPoint(10, 5)}};
    const multi_linestr_ptr_t view = paths_2_multi_linestr(lines);
    ASSERT_EQ(view.size(), 2u);
    // Comparing addresses proves that the view refers to the caller's paths and holds no copies,
    // so lines must outlive view.
    EXPECT_EQ(&view[1].path(), &lines[1]);
    EXPECT_DOUBLE_EQ(boost::geometry::length(view), 20.0);

    bg_multi_linestr_t ml;
    ml.resize(1);
    ml[0].push_back(IntPoint(1, 1));
    ml[0].push_back(IntPoint(2, 2));
    Paths out{Path{IntPoint(9, 9)}};
    paths_append_bg_multi_linestr(out, std::move(ml));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1], (Path{IntPoint(1, 1), IntPoint(2, 2)}));
}
