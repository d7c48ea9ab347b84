#include <gtest/gtest.h>

#include <cmath>

#include "qvslicer/BoostGeo.h"
#include "DieFixtures.h"
#include "qvslicer/DieHoleArea.h"
#include "qvslicer/DieHoleOutline.h"
#include "qvslicer/DieHolePoint.h"
#include "qvslicer/Polygon.h"

using namespace qvslicer;
using namespace qvtest;

namespace {

struct Tracked {
    die_hole_points_t points;
    std::vector<DieHoleLData> entries;
};

Tracked track(const slice_data_t& data)
{
    DieHolePoint point;
    point.init_vals(data.config);
    DieHoleOutline outline;
    outline.init_vals(data.config);
    Tracked t;
    t.points = point.get_hole_points(data, 0);
    t.entries.resize(data.layers.size() + 1);
    for (size_t i = 0; i < data.layers.size(); ++i)
        outline.get_layer_data(data.layers[i], 0, t.points, t.entries[i], t.entries[i + 1]);
    return t;
}

// A round hole of radius 2 mm at (10, 5) mm, counter-clockwise.
Path roundHole()
{
    Path hole;
    for (int i = 0; i < 64; ++i) {
        const double a = 2 * M_PI * i / 64;
        hole.emplace_back(static_cast<ClipperLib::cInt>(std::lround(10000 + 2000 * std::cos(a))),
                          static_cast<ClipperLib::cInt>(std::lround(5000 + 2000 * std::sin(a))));
    }
    return hole;
}

// A 20 x 10 mm block with a round hole; in layer 5 a 2 mm slot from the
// block's side reaches the hole, so the hole is part of the outer contour.
Paths openingHole(size_t layer)
{
    const Path block = rect(0, 0, 20000, 10000, false);
    const Path hole = roundHole();
    if (layer != 5)
        return {block, Path(hole.rbegin(), hole.rend())};
    return Polygon::difference({block}, {hole, rect(9000, -1000, 11000, 4000, false)});
}

DieHoleLData withHoleAreas(std::initializer_list<ClipperLib::cInt> areas)
{
    DieHoleLData d;
    int k = 0;
    for (ClipperLib::cInt a : areas)
        d.completeHoles[k++] = rect(0, 0, 2, a / 2, false);
    return d;
}

} // namespace

TEST(DieHoleOutlineTest, StraightHolesStayComplete)
{
    const Tracked t = track(dieData(8, twoHoleBlock));
    ASSERT_EQ(t.points.size(), 2u);
    EXPECT_TRUE(t.entries[0].completeHoles.empty());
    for (size_t e = 1; e < t.entries.size(); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(t.entries[e].completeHoles.size(), 2u);
        EXPECT_TRUE(t.entries[e].incompleteHoles.empty());
        for (const auto& hole : t.entries[e].completeHoles)
            EXPECT_GT(Polygon::area(hole.second), 0); // stored counter-clockwise
    }
}

TEST(DieHoleOutlineTest, HoleOpenToTheSideIsFollowedAsLineStrings)
{
    const Tracked t = track(dieData(8, openingHole));
    ASSERT_EQ(t.points.size(), 1u);
    const DieHoleLData& open = t.entries[6]; // layer 5
    EXPECT_TRUE(open.completeHoles.empty());
    ASSERT_EQ(open.incompleteHoles.count(0), 1u);
    const Paths& lines = open.incompleteHoles.at(0);
    ASSERT_FALSE(lines.empty());
    // The stretch of the outer contour along the old hole outline: the
    // circle less the slot's opening (60 degrees), nothing of the slot's
    // walls or of the block's sides.
    const Path hole = roundHole();
    Path ring = hole;
    ring.push_back(hole.front());
    double length = 0;
    for (const Path& line : lines) {
        length += Polygon::length(line, false);
        for (const IntPoint& p : line)
            EXPECT_LE(BoostGeo::get_point_linestr_dist(p, ring), 100.0) << p.X << "," << p.Y;
    }
    EXPECT_NEAR(length, 2 * M_PI * 2000 * 5 / 6, 400);

    // The next layer is closed again: complete, not followed as lines.
    EXPECT_EQ(t.entries[7].completeHoles.count(0), 1u);
    EXPECT_TRUE(t.entries[7].incompleteHoles.empty());
}

TEST(DieHoleOutlineTest, MergedHolesAreShared)
{
    // In layer 2 the two holes of a block run into one inner contour.
    const Tracked t = track(dieData(4, [](size_t layer) {
        if (layer != 2)
            return twoHoleBlock(layer);
        return Paths{rect(0, 0, 20000, 10000, false), rect(3000, 3500, 15000, 6500, true)};
    }));
    ASSERT_EQ(t.points.size(), 2u);
    EXPECT_EQ(t.entries[3].sharedHoles.size(), 1u);
    EXPECT_TRUE(t.entries[3].completeHoles.empty());
    EXPECT_EQ(t.entries[4].completeHoles.size(), 2u);
}

TEST(DieHoleOutlineTest, OverlappingAndCrossingPieces)
{
    slicer_config_t config;
    config.layerHeight = 0.1f; // t = 100, overlap width 200
    config.precision = 0.05f;
    DieHoleOutline outline;
    outline.init_vals(config);

    struct Case {
        const char* what;
        Paths pieces;
        size_t kept;
    };
    const Case cases[] = {
        {"shorter within 2t of the longer", {{{0, 0}, {10000, 0}}, {{2000, 50}, {5000, 50}}}, 1},
        {"similar lengths both stay", {{{0, 0}, {10000, 0}}, {{500, 50}, {9000, 50}}}, 2},
        {"shorter too far", {{{0, 0}, {10000, 0}}, {{2000, 500}, {5000, 500}}}, 2},
    };
    for (const Case& c : cases) {
        Paths pieces = c.pieces;
        outline.remove_overlaped_incomplete_holes_linestrs(pieces);
        EXPECT_EQ(pieces.size(), c.kept) << c.what;
    }

    // A piece that runs across the reference is emptied and removed; one
    // along it stays whole.
    const Path reference{{0, 0}, {10000, 0}};
    Paths pieces{{{5000, -1000}, {5000, -200}, {5000, 200}, {5000, 1000}}, {{1000, 50}, {4000, 50}, {8000, 60}}};
    outline.trim_incomplete_holes_linestrs(reference, false, pieces);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].size(), 3u);
}

TEST(DieHoleAreaTest, StepLayerAndMeanArea)
{
    const DieHoleArea area;
    struct Case {
        const char* what;
        std::vector<DieHoleLData> entries;
        int step;
    };
    std::vector<Case> cases;
    cases.push_back({"fewer than 3 entries", {DieHoleLData(), withHoleAreas({1000})}, 1});
    cases.push_back({"no drop", {DieHoleLData(), withHoleAreas({1000}), withHoleAreas({1010}), withHoleAreas({1000})}, 1});
    cases.push_back({"steep drop at entry 5",
                     {DieHoleLData(), withHoleAreas({1000}), withHoleAreas({1010}), withHoleAreas({1000}),
                      withHoleAreas({1010}), withHoleAreas({4}), withHoleAreas({4})},
                     5});
    for (const Case& c : cases)
        EXPECT_EQ(area.get_area_step_layer(c.entries), c.step) << c.what;

    // The mean over the good outlines from the step layer on.
    const die_hole_points_t points{{1, 50}};
    std::vector<DieHoleLData> entries{DieHoleLData(), withHoleAreas({1000}), withHoleAreas({1200})};
    std::map<int, double> areas;
    area.get_die_hole_area(entries, points, areas);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_DOUBLE_EQ(areas[0], 1100.0);
    // A hole with two seed points inside is not good: no area.
    area.get_die_hole_area(entries, {{1, 50}, {1, 60}}, areas);
    EXPECT_TRUE(areas.empty());
}
