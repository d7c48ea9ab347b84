#include <gtest/gtest.h>

#include <cmath>

#include "RaftFixtures.h"
#include "qvslicer/RaftHoles.h"

using namespace rafttest;

TEST(RaftHolesTest, HolePathIsA32Gon)
{
    const Path p = RaftHoles::make_hole_path(10, 0, 2);
    ASSERT_EQ(p.size(), 32u);
    EXPECT_EQ(p[0], IntPoint(12000, 0));
    EXPECT_EQ(p[1], IntPoint(11961, 390));
    // The 32-bit pi puts the quarter turn just past 90 degrees; truncation shows it.
    EXPECT_EQ(p[8], IntPoint(9999, 1999));
    EXPECT_GT(Polygon::area(p), 0); // counter-clockwise
    // Values no circle can come from are no hole.
    EXPECT_TRUE(RaftHoles::make_hole_path(NAN, 0, 2).empty());
    EXPECT_TRUE(RaftHoles::make_hole_path(0, INFINITY, 2).empty());
    EXPECT_TRUE(RaftHoles::make_hole_path(0, 0, 3e9f).empty());
    // Centre and radius each in range, together beyond the 32-bit micrometres.
    EXPECT_TRUE(RaftHoles::make_hole_path(1.5e6f, 0, 1.5e6f).empty());
    EXPECT_TRUE(RaftHoles::make_hole_path(0, -1.5e6f, 1.5e6f).empty());
    EXPECT_EQ(RaftHoles::make_hole_polys({{10, 0, 2}, {NAN, 0, 1}, {0, 0, 1}}).size(), 2u);
}

TEST(RaftHolesTest, FirstDecisivePartWins)
{
    const Path hole = RaftHoles::make_hole_path(0, 0, 2);
    const Paths bigDrain{square(0, 0, 5000)};
    const Paths touching{square(3000, 0, 2000)};
    const Paths far{square(40000, 0, 2000)};
    struct Case { std::vector<volume_data_t> volumes; bool expect; };
    const Case cases[] = {
        {{volume(VOLUME_TYPE_MAKE_HOLE, {bigDrain}), volume(VOLUME_TYPE_GENERAL, {touching})}, false},
        {{volume(VOLUME_TYPE_GENERAL, {touching}), volume(VOLUME_TYPE_MAKE_HOLE, {bigDrain})}, true},
        {{volume(VOLUME_TYPE_GENERAL, {far, touching})}, true},
        {{volume(VOLUME_TYPE_GENERAL, {far})}, false},
        // A drain that does not cover the hole decides nothing.
        {{volume(VOLUME_TYPE_MAKE_HOLE, {touching}), volume(VOLUME_TYPE_GENERAL, {touching})}, true},
        {{volume(VOLUME_TYPE_MAKE_HOLE, {touching})}, false},
        {{}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        layer_data_t layer;
        layer.volumes = cases[i].volumes;
        EXPECT_EQ(RaftHoles::is_intersect_layer(hole, layer), cases[i].expect) << i;
    }
}

TEST(RaftHolesTest, OnlyHolesWithoutAModelAreCut)
{
    Paths outline{square(0, 0, 50000)};
    layer_data_t layer;
    layer.volumes = {volume(VOLUME_TYPE_GENERAL, {Paths{square(20000, 0, 5000)}})};
    const double before = Polygon::area(outline);
    RaftHoles::make_holes(outline, layer, {{-20, 0, 3}, {20, 0, 3}, {NAN, 1, 1}});
    const double hole = std::fabs(Polygon::area(RaftHoles::make_hole_path(-20, 0, 3)));
    EXPECT_NEAR(Polygon::area(outline), before - hole, 1.0);
    ASSERT_EQ(outline.size(), 2u); // the plate and one hole
}
