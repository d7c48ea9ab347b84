#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DieFixtures.h"
#include "qvslicer/DieHole.h"
#include "qvslicer/DieHoleFun.h"
#include "qvslicer/DieHolePoint.h"
#include "qvslicer/Polygon.h"

using namespace qvslicer;
using namespace qvtest;

namespace {

std::vector<opt_die_hole_param_t> table(std::initializer_list<std::pair<float, float>> pairs)
{
    std::vector<opt_die_hole_param_t> out;
    for (const auto& [a, o] : pairs)
        out.push_back({a, o});
    return out;
}

opt_data_t withTable(std::initializer_list<std::pair<float, float>> pairs)
{
    opt_data_t opt;
    opt.dieHoleParams = table(pairs);
    return opt;
}

const Paths& outlineOf(const slice_data_t& data, size_t layer)
{
    return data.layers.at(layer).volumes.at(0).parts.at(0).polygons.at(PART_POLYGON_OUTLINE);
}

// The hole of the outline that contains the point.
double holeAreaAround(const Paths& outline, IntPoint p)
{
    for (size_t i = 1; i < outline.size(); ++i)
        if (Polygon::pointInPolygon(outline[i], p))
            return -Polygon::area(outline[i]);
    return 0;
}

} // namespace

TEST(DieHoleFunTest, OffsetsFromTheTable)
{
    // Keys are square roots: 1 and 2 mm.
    const DieHoleFun fun(table({{4.0f, -0.1f}, {1.0f, 0.1f}}));
    ASSERT_TRUE(fun.is_valid());
    struct Case {
        float areaMm2;
        int offset;
    };
    const Case cases[] = {
        {1.0f, 100},     // on the first key
        {1.5625f, 50},   // between the keys (x = 1.25)
        {2.25f, 0},      // x = 1.5
        {4.0f, -100},    // on the last key
        {6.25f, -200},   // extrapolated to -0.2 (x = 2.5)
        {9.0f, -200},    // beyond: clamped
        {0.0f, 200},     // below the first key: 0.3 clamped to 0.2
        {0.25f, 200},    // x = 0.5: 0.2 exactly
    };
    for (const Case& c : cases)
        EXPECT_EQ(fun.get_ofs_dist(c.areaMm2 * 1.0e6f), c.offset) << c.areaMm2;

    EXPECT_FALSE(DieHoleFun(table({{4.0f, 0.1f}})).is_valid());
    EXPECT_FALSE(DieHoleFun({}).is_valid());

    // Equal keys: the mean of the two offsets, not a division by zero.
    const DieHoleFun same(table({{4.0f, 0.1f}, {4.0f, -0.05f}}));
    EXPECT_EQ(same.get_ofs_dist(1.0e6f), 25);
    EXPECT_EQ(same.get_ofs_dist(4.0e6f), 25);
    EXPECT_EQ(same.get_ofs_dist(9.0e6f), 25);
}

TEST(DieHoleFunTest, RefusesEntriesThatBreakTheTable)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float area, offset;
        const char* message;
    };
    const Case cases[] = {
        {-1.0f, 0.1f, "invalid die hole param: -1,0.1"},
        {nan, 0.1f, "invalid die hole param: nan,0.1"},
        {inf, 0.1f, "invalid die hole param: inf,0.1"},
        {4.0f, nan, "invalid die hole param: 4,nan"},
        {4.0f, -inf, "invalid die hole param: 4,-inf"},
    };
    for (const Case& c : cases) {
        try {
            DieHoleFun fun(table({{1.0f, 0.0f}, {c.area, c.offset}}));
            ADD_FAILURE() << "accepted " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A negative offset narrows holes: that is allowed.
    EXPECT_NO_THROW(DieHoleFun(table({{1.0f, -0.1f}, {4.0f, -0.2f}})));
}

TEST(DieHolePointTest, SeedPointsOfTheProjection)
{
    const slice_data_t data = dieData(6, [](size_t) {
        return Paths{rect(0, 0, 30000, 14000, false),
                     rect(2000, 2000, 4000, 4000, true),    // 4 mm²: a seed
                     rect(6000, 2000, 6900, 2900, true),    // 0.81 mm², below the 1 mm² minimum
                     rect(12000, 1000, 12090, 13000, true), // 1.08 mm² but 90 um wide: vanishes when shrunk
                     // U-shaped hole (clockwise): its centroid lies in the notch
                     Path{{20000, 1000}, {20000, 9000}, {21000, 9000}, {21000, 2000}, {25000, 2000},
                          {25000, 9000}, {26000, 9000}, {26000, 1000}}};
    });
    DieHolePoint point;
    slicer_config_t cfg = data.config;
    point.init_vals(cfg);
    const die_hole_points_t seeds = point.get_hole_points(data, 0);
    ASSERT_EQ(seeds.size(), 2u);
    // One seed strictly inside each kept hole (in the projection's order).
    const Path square = rect(2000, 2000, 4000, 4000, false);
    const Path u{{20000, 1000}, {26000, 1000}, {26000, 9000}, {25000, 9000}, {25000, 2000},
                 {21000, 2000}, {21000, 9000}, {20000, 9000}};
    const bool squareFirst = Polygon::pointInPolygon(square, seeds[0]);
    EXPECT_TRUE(Polygon::pointInPolygon(square, seeds[squareFirst ? 0 : 1]));
    const IntPoint uSeed = seeds[squareFirst ? 1 : 0];
    EXPECT_TRUE(Polygon::pointInPolygon(u, uSeed)) << uSeed.X << "," << uSeed.Y;

    // A hole precision below the layer height gives a step of at least one
    // layer instead of stalling.
    cfg.dieHole.holeZPrecision = 0.05f;
    point.init_vals(cfg);
    EXPECT_EQ(point.layerStep(), 1);
    EXPECT_EQ(point.get_hole_points(data, 0).size(), 2u);
    cfg.dieHole.holeZPrecision = 0.25f;
    point.init_vals(cfg);
    EXPECT_EQ(point.layerStep(), 2);
}

TEST(DieHoleTest, HolesGrowAndShrinkByTheirOffsets)
{
    slice_data_t data = dieData(10, twoHoleBlock);
    // 4 mm² -> +0.05 mm (wider), 9 mm² -> -0.05 mm (narrower).
    DieHole stage(withTable({{4.0f, 0.05f}, {9.0f, -0.05f}}));
    testing::internal::CaptureStdout();
    stage.doCraft(data);
    testing::internal::GetCapturedStdout();
    for (size_t l = 0; l < data.layers.size(); ++l) {
        SCOPED_TRACE(l);
        const Paths& o = outlineOf(data, l);
        ASSERT_EQ(o.size(), 3u);
        // Widened by a 50 um band with round joins (at this arc tolerance a
        // corner is one chamfer): 2.1 x 2.1 less four small corners.
        const double widened = holeAreaAround(o, {4000, 5000});
        EXPECT_GT(widened, 2100.0 * 2100.0 - 4 * 50 * 50);
        EXPECT_LT(widened, 2100.0 * 2100.0);
        // Narrowed by 50 um each side: 2.9 x 2.9.
        EXPECT_NEAR(holeAreaAround(o, {13500, 5000}), 2900.0 * 2900.0, 100);
        EXPECT_NEAR(Polygon::area(o[0]), 2.0e8, 1);
    }
}

TEST(DieHoleTest, NothingChangesWithoutAUsableTableOrADie)
{
    struct Case {
        const char* what;
        std::initializer_list<std::pair<float, float>> pairs;
        volume_type_t type;
    };
    const Case cases[] = {
        {"one pair", {{4.0f, 0.05f}}, VOLUME_TYPE_DENTAL_DIE},
        {"not a die", {{4.0f, 0.05f}, {9.0f, -0.05f}}, VOLUME_TYPE_GENERAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slice_data_t data = dieData(4, twoHoleBlock, c.type);
        DieHole stage(withTable(c.pairs));
        stage.doCraft(data);
        EXPECT_EQ(outlineOf(data, 2), twoHoleBlock(2));
    }
    slice_data_t empty;
    DieHole stage(withTable({{4.0f, 0.05f}, {9.0f, -0.05f}}));
    EXPECT_NO_THROW(stage.doCraft(empty));
}

TEST(DieHoleTest, PartWithoutOutlineIsTheMapError)
{
    slice_data_t data = dieData(3, twoHoleBlock);
    data.layers[1].volumes[0].parts[0].polygons.clear();
    DieHole stage(withTable({{4.0f, 0.05f}, {9.0f, -0.05f}}));
    testing::internal::CaptureStdout();
    try {
        stage.doCraft(data);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "map::at:  key not found");
    }
    testing::internal::GetCapturedStdout();
}
