#include <gtest/gtest.h>

#include <cmath>

#include "qvslicer/ProgressMgr.h"
#include "qvslicer/Raft.h"
#include "RaftFixtures.h"
#include "qvslicer/RaftHoles.h"

using namespace rafttest;

namespace {

// A 10 mm cube's slices: 20 layers of one general volume.
const Paths kCube{square(0, 0, 5000)};

struct RaftRun {
    opt_data_t opt;
    slice_data_t data;
};

RaftRun cube(const slicer_config_t& config, size_t layers = 20)
{
    RaftRun r;
    r.opt.models.resize(1);
    r.data = stack(config, layers, {volume(VOLUME_TYPE_GENERAL, {kCube})});
    return r;
}

void craft(RaftRun& r)
{
    Raft raft(r.opt);
    raft.doCraft(r.data);
}

AABB2i box(const Paths& p) { return Polygon::aabb(p); }

NameData oneGlyphName()
{
    NameData n;
    n.m_lineHeight = 1000;
    name_char_t ch;
    ch.advance = 800;
    ch.polygons = {rect(0, 0, 600, 1000)};
    n.m_chars.push_back(ch);
    n.m_totalAdvance = 800;
    return n;
}

size_t countRaftVolumes(const layer_data_t& l)
{
    size_t n = 0;
    for (const auto& v : l.volumes)
        n += v.type == VOLUME_TYPE_RAFT;
    return n;
}

} // namespace

TEST(RaftTest, DisabledOrEmptyLeavesTheDataAlone)
{
    slicer_config_t c = defaults();
    c.raft.enable = false;
    RaftRun off = cube(c);
    craft(off);
    EXPECT_TRUE(off.data.raftLayers.empty());
    for (const auto& l : off.data.layers)
        EXPECT_EQ(l.volumes.size(), 1u);

    RaftRun drainsOnly = cube(defaults());
    drainsOnly.data.layers[0].volumes[0].type = VOLUME_TYPE_MAKE_HOLE;
    craft(drainsOnly);
    EXPECT_TRUE(drainsOnly.data.raftLayers.empty());

    RaftRun outside = cube(defaults());
    outside.data.layers[0].volumes[0].parts[0].polygons[PART_POLYGON_OUTLINE] = {square(500000, 0, 1000)};
    craft(outside);
    EXPECT_TRUE(outside.data.raftLayers.empty());
}

TEST(RaftTest, LayerCountAndShape)
{
    struct Case { float thickness, layerHeight; size_t layers; };
    for (const Case& k : {Case{0.2f, 0.05f, 4}, Case{0.2f, 0.03f, 7}, Case{1.0f, 0.1f, 10}}) {
        slicer_config_t c = defaults();
        c.raft.thickness = k.thickness;
        c.layerHeight = k.layerHeight;
        RaftRun r = cube(c);
        craft(r);
        ASSERT_EQ(r.data.raftLayers.size(), k.layers) << k.thickness << "/" << k.layerHeight;
        for (const layer_data_t& l : r.data.raftLayers) {
            EXPECT_EQ(l.thickness, static_cast<int64_t>(k.layerHeight * 1000));
            ASSERT_EQ(l.volumes.size(), 1u);
            EXPECT_EQ(l.volumes[0].type, VOLUME_TYPE_RAFT);
            EXPECT_TRUE(l.volumes[0].name.isEmpty());
            ASSERT_EQ(l.volumes[0].parts.size(), 1u);
            EXPECT_EQ(l.volumes[0].parts[0].flags, 0);
            EXPECT_EQ(l.volumes[0].parts[0].polygons.size(), 1u); // the outline only
        }
    }
}

TEST(RaftTest, SquareOutlineFromTheFirstLayerClippedToThePlatform)
{
    RaftRun r = cube(defaults());
    // An overhang above the first layer does not widen a square raft.
    r.data.layers[3].volumes[0].parts[0].polygons[PART_POLYGON_OUTLINE] = {square(0, 0, 20000)};
    craft(r);
    ASSERT_EQ(r.data.raftLayers.size(), 4u);
    EXPECT_EQ(box(outline(r.data.raftLayers[0])), (AABB2i{-10000, -10000, 10000, 10000}));
    EXPECT_EQ(Polygon::area(outline(r.data.raftLayers[0])), 400e6);

    // A model at the platform's edge (platform 192 x 120 mm).
    RaftRun edge = cube(defaults());
    edge.data.layers[0].volumes[0].parts[0].polygons[PART_POLYGON_OUTLINE] = {rect(90000, 0, 95000, 5000)};
    craft(edge);
    EXPECT_EQ(box(outline(edge.data.raftLayers[0])), (AABB2i{85000, -5000, 96000, 10000}));
}

TEST(RaftTest, FootprintOutlineSamplesEveryStepthLayer)
{
    slicer_config_t c = defaults();
    c.raft.squareOutline = false;
    c.raft.margin = 0;
    c.raft.outlineZPrecision = 0.1f; // every 2nd layer at 0.05 mm
    RaftRun r = cube(c);
    auto& layers = r.data.layers;
    layers[3].volumes[0].parts.push_back(part({square(30000, 0, 3000)}));  // not sampled
    layers[4].volumes[0].parts.push_back(part({square(-30000, 0, 3000)})); // sampled
    layers[0].volumes[0].parts.push_back(part({square(0, 40000, 400)}));   // 0.64 mm²: dropped
    craft(r);
    ASSERT_EQ(r.data.raftLayers.size(), 4u);
    const Paths& o = outline(r.data.raftLayers[0]);
    EXPECT_EQ(o.size(), 2u);
    EXPECT_DOUBLE_EQ(std::fabs(Polygon::area(o)), 100e6 + 36e6);
    EXPECT_EQ(box(o), (AABB2i{-33000, -5000, 5000, 5000}));

    // With the margin the footprint grows with round corners.
    c.raft.margin = 5;
    RaftRun m = cube(c);
    craft(m);
    const double area = Polygon::area(outline(m.data.raftLayers[0]));
    EXPECT_GT(area, 100e6 + 4 * 10000 * 5000.0 + 0.95 * M_PI * 25e6);
    EXPECT_LT(area, 100e6 + 4 * 10000 * 5000.0 + M_PI * 25e6);
}

TEST(RaftTest, PlatformHolesAreCutWhereNoModelStands)
{
    RaftRun r = cube(defaults());
    r.opt.platHoles = {{0, 0, 2}, {8, 8, 1}, {50, 50, 1}};
    craft(r);
    const Paths& o = outline(r.data.raftLayers[0]);
    // Under the cube: kept; free: cut; outside the raft: nothing to cut.
    ASSERT_EQ(o.size(), 2u);
    const double hole = std::fabs(Polygon::area(RaftHoles::make_hole_path(8, 8, 1)));
    EXPECT_NEAR(Polygon::area(o), 400e6 - hole, 1);
}

TEST(RaftTest, BevelledPlateWidensAndGetsARim)
{
    slicer_config_t c = defaults();
    c.raft.bevelEdge = true;
    c.raft.edgeHeight = 1; // 20 layers, 16 above the plate
    c.raftName.enable = false;
    RaftRun r = cube(c, 10);
    craft(r);
    ASSERT_EQ(r.data.raftLayers.size(), 4u);
    const int64_t step = 86; // trunc(50 / tan(30 degrees))
    for (int64_t i = 0; i < 4; ++i) {
        const int64_t half = 10000 + i * step;
        EXPECT_EQ(box(outline(r.data.raftLayers[static_cast<size_t>(i)])), (AABB2i{-half, -half, half, half}));
    }
    // The rim stands in the lowest model layers, after the model's volume.
    for (const auto& l : r.data.layers) {
        ASSERT_EQ(l.volumes.size(), 2u);
        EXPECT_EQ(l.volumes[0].type, VOLUME_TYPE_GENERAL);
        EXPECT_EQ(l.volumes[1].type, VOLUME_TYPE_RAFT);
    }
    const AABB2i rim0 = box(outline(r.data.layers[0], 1));
    EXPECT_EQ(rim0.maxX, 10000 + 4 * step);
    EXPECT_EQ(box(outline(r.data.layers[5], 1)).maxX, 10000 + 9 * step);

    // Rim not above the plate: no rim volumes, the plate still widens.
    c.raft.edgeHeight = 0.2f;
    RaftRun low = cube(c, 10);
    craft(low);
    EXPECT_EQ(box(outline(low.data.raftLayers[3])).maxX, 10000 + 3 * step);
    for (const auto& l : low.data.layers)
        EXPECT_EQ(l.volumes.size(), 1u);

    // A layer whose parts cover the rim ends it for every layer above.
    c.raft.edgeHeight = 1;
    RaftRun covered = cube(c, 10);
    covered.data.layers[2].volumes[0].parts.push_back(part({square(0, 0, 40000)}));
    craft(covered);
    EXPECT_EQ(countRaftVolumes(covered.data.layers[0]), 1u);
    EXPECT_EQ(countRaftVolumes(covered.data.layers[1]), 1u);
    for (size_t i = 2; i < 10; ++i)
        EXPECT_EQ(countRaftVolumes(covered.data.layers[i]), 0u) << i;
}

TEST(RaftTest, BevelStepsAcrossTheAngleRange)
{
    // 0.05 mm layers. The plate's step is computed in double precision and
    // the rim's in single precision; with the 32-bit pi the 45 degree angle
    // lies just above 45 degrees, so only the double step truncates to 49.
    struct Case { int angle; int64_t plateStep, rimStep; int32_t width; };
    for (const Case& k : {Case{15, 186, 186, 3863}, Case{30, 86, 86, 2000}, Case{45, 49, 50, 1414},
                          Case{75, 13, 13, 1035}}) {
        SCOPED_TRACE(k.angle);
        slicer_config_t c = defaults();
        c.raft.bevelEdge = true;
        c.raft.edgeAngle = k.angle;
        c.raft.edgeHeight = 1;
        c.raftName.enable = false;
        RaftRun r = cube(c, 10);
        craft(r);
        ASSERT_EQ(r.data.raftLayers.size(), 4u);
        for (int64_t i = 0; i < 4; ++i) {
            const int64_t half = 10000 + i * k.plateStep;
            EXPECT_EQ(box(outline(r.data.raftLayers[static_cast<size_t>(i)])), (AABB2i{-half, -half, half, half}));
        }
        // The rim of model layer c continues the slope c + 4 rim steps out.
        EXPECT_EQ(box(outline(r.data.layers[0], 1)).maxX, 10000 + 4 * k.rimStep);
        EXPECT_EQ(box(outline(r.data.layers[6], 1)).maxX, 10000 + 10 * k.rimStep);
        Raft raft(r.opt);
        raft.init_vals(c);
        EXPECT_EQ(raft.edgeWidth(), k.width);
    }
}

TEST(RaftTest, NamesStandOnTheRaftAwayFromTheParts)
{
    slicer_config_t c = defaults();
    c.raft.margin = 10;
    c.raftName.lineHeight = 3;
    RaftRun r = cube(c, 10);
    r.opt.models[0].nameFile = std::make_shared<DiskFile>("unused.name");
    r.data.layers[0].volumes[0].name = oneGlyphName();
    craft(r);
    // ceil(0.2 / 0.05) = 4 text layers.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(countRaftVolumes(r.data.layers[i]), i < 4 ? 1u : 0u) << i;
    const Paths& text = outline(r.data.layers[0], 1);
    EXPECT_EQ(text.size(), 10u); // 52.6 mm of ring, 5.4 mm per copy
    const Paths grown = Polygon::offset(kCube, 250);
    EXPECT_NEAR(Polygon::area(Polygon::intersect(text, grown)), 0, 1);
    // All of it on the raft.
    const Paths off = Polygon::difference(text, outline(r.data.raftLayers.back()));
    EXPECT_NEAR(std::fabs(Polygon::area(off)), 0, 1);

    // Parts that grow over the text in a higher layer cut it there and above.
    RaftRun cut = cube(c, 10);
    cut.data.layers[0].volumes[0].name = oneGlyphName();
    cut.data.layers[1].volumes[0].parts.push_back(part({square(0, 0, 30000)}));
    craft(cut);
    EXPECT_EQ(countRaftVolumes(cut.data.layers[0]), 1u);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(countRaftVolumes(cut.data.layers[i]), 0u) << i;
}

TEST(RaftTest, ProgressStaysFiniteWhenNoOutlineIsCounted)
{
    // Glyphs in the layers but no name file on the command line: the
    // footprint counter total is 0.
    RaftRun r = cube(defaults(), 10);
    r.data.layers[0].volumes[0].name = oneGlyphName();
    testing::internal::CaptureStdout();
    craft(r);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("inf"), std::string::npos) << out;
    EXPECT_EQ(out.find("nan"), std::string::npos) << out;
    EXPECT_EQ(countRaftVolumes(r.data.layers[0]), 1u);
}
