// Print-time and material estimates: the planner, the resin estimates and
// the svg preview's cached estimates.
#include <gtest/gtest.h>

#include <cmath>

#include "graph/GcodeConsume.h"
#include "graph/SvgModel.h"
#include "graph/TimeConsume.h"

using graph::G1Command;
using graph::TimeConsume;

namespace {

// The feed is in mm per minute, so 600 plans as 10 mm/s. e is an absolute position, not the amount
// of one move.
G1Command at(float x, float y, float z, float feed, double e = 0, uint8_t extruder = 2)
{
    G1Command c;
    c.x = x;
    c.y = y;
    c.z = z;
    c.feed = feed;
    c.e = e;
    c.extruder = extruder;
    return c;
}

// With a transition of 4, the 100 layers split into 8 bottom, 4 transition and 88 normal ones.
graph::SliceModelInfo resinInfo(uint32_t transition)
{
    graph::SliceModelInfo info;
    info.layerCount = 100;
    info.bottomLayerCount = 8;
    info.bottomExposure = 50;
    info.normalExposure = 8;
    info.transitionLayerCount = transition;
    info.layerHeight = 0.05f;
    return info;
}

} // namespace

TEST(TimeConsume, PlannerBlocks)
{
    TimeConsume single;
    // The first point only sets where the planner starts; a block needs two.
    single.plan(at(0, 0, 0, 600));
    EXPECT_TRUE(single.blocks().empty());
    EXPECT_FLOAT_EQ(single.calculate(), 0);

    TimeConsume two;
    two.plan(at(0, 0, 0, 600));
    two.plan(at(10, 0, 0, 600));
    ASSERT_EQ(two.blocks().size(), 1u);
    // Copied before calculate() runs, which settles the final rate; that is why the check of 2
    // mm/s reads the list afresh.
    const TimeConsume::Block b = two.blocks()[0];
    EXPECT_FLOAT_EQ(b.nominalSpeed, 10);
    EXPECT_FLOAT_EQ(b.acceleration, 800);
    EXPECT_FLOAT_EQ(b.entrySpeed, 10);
    const float seconds = two.calculate();
    EXPECT_FLOAT_EQ(two.blocks()[0].finalRate, 2) << "the list ends at 2 mm/s";
    // Cruise at 10 mm/s, then brake to 2 over (100 - 4) / 1600 mm.
    const float brake = 96.0f / 1600.0f;
    // The block enters at full speed, so there is no speeding up: 9.94 mm at 10 mm/s takes 0.994 s
    // and the braking 0.01 s, 1.004 s together.
    EXPECT_NEAR(seconds, (10 - brake) / 10 + (10 - 2) / 800.0f, 1e-5);

    TimeConsume slow;
    slow.plan(at(0, 0, 0, 60));
    slow.plan(at(1, 0, 0, 60));
    EXPECT_FLOAT_EQ(slow.blocks()[0].nominalSpeed, 2) << "F60 is planned at 2 mm/s";

    TimeConsume z;
    z.plan(at(0, 0, 0, 600));
    z.plan(at(0, 0, 1, 600));
    // A move in z alone gets 100 mm/s², against 800 for the x move above.
    EXPECT_FLOAT_EQ(z.blocks()[0].acceleration, 100);

    // Deltas too small to square while e stands still add no block.
    TimeConsume tiny;
    tiny.plan(at(0, 0, 0, 600));
    // 1e-23 squared is 1e-46, below the smallest positive float, so the length can come out as
    // zero though x has changed.
    tiny.plan(at(1e-23f, 0, 0, 600));
    EXPECT_TRUE(tiny.blocks().empty());
    EXPECT_FALSE(std::isnan(tiny.calculate()));
}

TEST(TimeConsume, ConsumeOfPaths)
{
    graph::PathCommand a{0.2f, {at(0, 0, 0, 600, 0), at(10, 0, 0, 600, 1)}};
    graph::PathCommand empty{0.2f, {}};
    // The first point repeats the end of path a, so it adds no material. Extruder 2 then goes from
    // 1 to 3, and extruder 1 from its own 0 to 2.5: the two positions are kept apart. Totals are
    // in metres, hence 0.003 and 0.0025.
    graph::PathCommand c{0.2f, {at(10, 0, 0, 600, 1), at(10, 10, 0, 600, 3), at(0, 0, 0, 600, 2.5, 1)}};
    const graph::GcodeConsume withEmpty({{a, empty, c}});
    const graph::GcodeConsume without({{a, c}});
    EXPECT_FLOAT_EQ(withEmpty.getTimeConsume(), without.getTimeConsume());
    EXPECT_FLOAT_EQ(withEmpty.getExtrusionConsume(2), 0.003f) << "e carries over from path to path";
    EXPECT_FLOAT_EQ(withEmpty.getExtrusionConsume(1), 0.0025f);

    float t = 0, m1 = 0, m2 = 0;
    double e1 = 0, e2 = 0;
    // The last two arguments carry the extruders' e positions in, so path c below starts with 1
    // for extruder 2, where path a left it.
    graph::GcodeConsume::calculateConsume(a.commands, t, m1, m2, e1, e2);
    TimeConsume planner;
    planner.plan(a.commands[0]);
    planner.plan(a.commands[1]);
    EXPECT_FLOAT_EQ(t, planner.calculate() / 60);
    float tc = 0, x1 = 0, x2 = 0;
    double l1 = 0, l2 = 1;
    graph::GcodeConsume::calculateConsume(c.commands, tc, x1, x2, l1, l2);
    // Paths are planned one by one and their minutes added; the 59 seconds come in once for the
    // whole print, not per path.
    EXPECT_NEAR(without.getTimeConsume(), t + tc + 59.0f / 60, 1e-5) << "(seconds + 59) / 60 over all paths";
    // Totals given directly come back as they are, without the 59 seconds.
    const graph::GcodeConsume header(12, 1, 2);
    EXPECT_FLOAT_EQ(header.getTimeConsume(), 12);
    EXPECT_FLOAT_EQ(header.getExtrusionConsume(1), 1);
    EXPECT_FLOAT_EQ(header.getExtrusionConsume(2), 2);
}

TEST(TimeConsume, ResinEstimates)
{
    // 100 layers at 10.7 s, 8 * 50 s for the bottom, 92 * 8 s for the rest and 5 * 42 / 2 = 105 s
    // extra for the transition make 2311 s. With 59 added that is 2370 / 60 = 39.5, whose whole
    // part is the minutes rounded up.
    EXPECT_FLOAT_EQ(TimeConsume::calcTimeConsume(resinInfo(4), 10.7f, 0), 39.5f);
    EXPECT_FLOAT_EQ(TimeConsume::calcTimeConsume(graph::PrinterType(3), resinInfo(4)), 39.5f);
    EXPECT_EQ(static_cast<uint32_t>(TimeConsume::calcTimeConsume(graph::PrinterType(0), resinInfo(4))), 39u);
    // B = 0: no ramp.
    EXPECT_FLOAT_EQ(TimeConsume::calcTimeConsume(resinInfo(0), 10.7f, 0), (1070 + 400 + 736 + 59) / 60.0f);
    EXPECT_FLOAT_EQ(TimeConsume::calcTimeConsume(graph::PrinterType(10), resinInfo(4)),
                    (650 + 400 + 736 + 105 + 59) / 60.0f);
    EXPECT_NEAR(TimeConsume::getLayerMotorTime(0.05f), 12.6476f, 1e-4);
    // Printer type 2: t = 4, n = 88, b = 8; motor = 15.6476 s a layer.
    const float motor = TimeConsume::getLayerMotorTime(0.05f) + 3;
    // 704 + 400 + 1564.76 + 105 + 32 is about 2805.8 s, or 47.7 minutes once the 59 s are added.
    const float type2 = 88 * 8 + 8 * 50 + motor * 100 + 5 * 42 * 0.5f + 8 * 4;
    EXPECT_NEAR(TimeConsume::calcTimeConsume(graph::PrinterType(2), resinInfo(4)), (type2 + 59) / 60, 1e-3);
    graph::SliceModelInfo all = resinInfo(4);
    // More bottom layers than the print has are held to its 100 layers, which leaves no normal or
    // transition exposure to add.
    all.bottomLayerCount = 200;
    EXPECT_FLOAT_EQ(TimeConsume::calcTimeConsume(all, 10.7f, 0), (1070 + 100 * 50 + 59) / 60.0f);
}

TEST(TimeConsume, SvgPreviewEstimatesAndCache)
{
    graph::svg_file_t file;
    file.layerHeight = 0.05f;
    // The same print as resinInfo(4), with the layer count taken from the size of layers, so type
    // 0 gives 39.5 here too.
    file.attachLayer = 8;
    file.attachTime = 50;
    file.baseTime = 8;
    file.buildinLayer = 4;
    file.layers.resize(100);
    graph::SvgModel model;
    model.initialize("a.svgx", file, nullptr, nullptr);
    EXPECT_FLOAT_EQ(model.getTimeConsume(graph::PrinterType(0)), 39.5f);
    // The preview counts 6.928837 s a layer for this type, where the estimate from the slice info
    // counts 6.5.
    const float type10 = (100 * 6.928837f + 400 + 736 + 105 + 59) / 60;
    EXPECT_FLOAT_EQ(model.getTimeConsume(graph::PrinterType(10)), type10);
    EXPECT_FLOAT_EQ(model.getTimeConsume(graph::PrinterType(10)), type10) << "cached";
    const float motor = model.getLayerMotorTime() + 3;
    const float type2 = 88 * 8 + 8 * 50 + motor * 100 + 5 * 42 * 0.5f + 8 * 4;
    EXPECT_NEAR(model.getTimeConsume(graph::PrinterType(2)), (type2 + 59) / 60, 1e-3);
    EXPECT_NEAR(model.getTimeConsumeVastreloMax(), (type2 + 59) / 60, 1e-3) << "cached as seconds";
    EXPECT_FLOAT_EQ(model.getTimeConsumeTarsel(10.7f), 39.5f);
}
