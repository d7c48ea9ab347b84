/*
 * Checks how a stack of sliced layers becomes a graph of parts, with links between parts of
 * neighbouring layers and the overhangs found on each part. Three of the tests draw the rings by
 * hand and wrap them with sliceOf, while the bar test runs the real slicer first. Coordinates are
 * integers with 10000 units to the millimetre, so 1 mm2 is 1e8 in the area checks. A builder needs
 * initVals before createGraphOMP, and may then build more than one graph with the same settings.
 */
#include <gtest/gtest.h>

#include "TestScenes.h"
#include "support/ModelSliceData.h"
#include "support/SupportCreateGraph.h"

using namespace support;
using namespace support::test;

namespace {

Path rect(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A slice of one model whose layer i holds the given rings.
SliceData sliceOf(const std::vector<Paths>& layers)
{
    // An empty set of rings still yields a layer with one model entry, so the position in the
    // argument stays the layer number.
    SliceData s;
    for (const Paths& rings : layers) {
        LayerData layer;
        layer.models.push_back({0, rings});
        s.layers.push_back(std::move(layer));
    }
    return s;
}

support_part_garph_t graphOf(const SliceData& slice, SupportParam param = callerParam())
{
    SupportCreateGraph builder;
    builder.initVals(param, 250, 50, 0);
    support_part_garph_t graph;
    builder.createGraphOMP(slice, graph);
    return graph;
}

// Only polys count here: an overhang that is described by axis lines alone adds nothing to the
// sum.
double overhangArea(const part_graph_node_t& node)
{
    double a = 0;
    for (const part_overhang_t& o : node.overhangs)
        a += Polygon::area(o.polys);
    return a;
}

} // namespace

TEST(SupportCreateGraph, Settings)
{
    SupportCreateGraph b;
    b.initVals(callerParam(), 250, 50, 3);
    EXPECT_EQ(b.contactGrow, 27000);
    EXPECT_EQ(b.partOpen, 500);
    EXPECT_EQ(b.overhangOpen, 500); // tan 45 x 1000 x 0.5
    EXPECT_EQ(b.minOverhangArea, 3600 * 3600);
    EXPECT_EQ(b.tipArea, int32_t(0.7854 * 6000.0 * 6000.0));
    EXPECT_EQ(b.bottomLayer, 3);
    SupportParam flat = callerParam();
    flat.overhagThresh = 0;
    // The opening follows the tangent of the angle, and tan 0 is 0, so no opening is left.
    b.initVals(flat, 250, 50, 0);
    EXPECT_EQ(b.overhangOpen, 0);
}

TEST(SupportCreateGraph, SlicedBar)
{
    ModelSliceData cache;
    cache.sliceModel(barScene(), callerParam(), nullptr, nullptr, 0, 98);
    struct Reports {
        std::vector<int> values;
        static void record(int p, void* c) { static_cast<Reports*>(c)->values.push_back(p); }
    } r;
    SupportCreateGraph builder;
    builder.initVals(callerParam(), 250, 50, 0);
    builder.setProgressCallback(&Reports::record, &r, 11, 37);
    support_part_garph_t graph;
    builder.createGraphOMP(cache.sliceData(), graph);

    ASSERT_EQ(graph.layers.size(), 60u);
    // Empty layers under the bar stay in the graph, which keeps the index equal to the layer
    // number.
    for (size_t i = 0; i < 50; ++i)
        EXPECT_TRUE(graph.layers[i].empty()) << i;
    ASSERT_EQ(graph.layers[50].size(), 1u);
    const part_graph_node_t& bottom = graph.layers[50].front();
    EXPECT_TRUE(bottom.lowers.empty());
    ASSERT_EQ(bottom.overhangs.size(), 1u);
    // The whole underside hangs free: 200000 x 10000 units is 2e9, or 20 mm2.
    EXPECT_DOUBLE_EQ(Polygon::area(bottom.overhangs.front().polys), 2.0e9);
    EXPECT_TRUE(bottom.overhangs.front().axisLines.empty());
    EXPECT_EQ(bottom.uppers.size(), 1u);
    for (size_t i = 51; i < 60; ++i) {
        ASSERT_EQ(graph.layers[i].size(), 1u);
        const part_graph_node_t& n = graph.layers[i].front();
        EXPECT_EQ(n.lowers.size(), 1u) << i;
        EXPECT_TRUE(n.overhangs.empty()) << i;
        // A link must hold the address of the node stored in the graph, not of a copy.
        EXPECT_EQ(n.lowers.front().lower, &graph.layers[i - 1].front());
        EXPECT_EQ(n.lowers.front().upper, &n);
        EXPECT_EQ(n.layer, int(i));
    }
    // The first fifth for the parts, the rest for contacts and overhangs.
    ASSERT_FALSE(r.values.empty());
    EXPECT_EQ(r.values.front(), 11);
    // The span is 37 - 11 = 26 and a fifth of it is 5.2. After one report for each of the 60
    // layers the value is 11 + 5.2, cut to 16.
    EXPECT_EQ(r.values[59], 16);
    EXPECT_EQ(r.values.back(), 37);
}

TEST(SupportCreateGraph, IslandsSmallContactsAndLedges)
{
    const Path base = rect(0, 0, 100000, 100000);
    // Layer 1: the body, an island beside it, and a part resting on the body
    // by a corner of 0.09 x 0.09 mm only.
    const Path body = rect(20000, 20000, 100000, 100000);
    const Paths layer1{body, rect(200000, 0, 220000, 20000), rect(-9100, -9100, 900, 900)};
    // Layer 2: the body with a ledge 0.5 mm wide along one side.
    const Paths layer2{rect(20000, 20000, 105000, 100000)};
    const support_part_garph_t g = graphOf(sliceOf({{base}, layer1, layer2}));

    ASSERT_EQ(g.layers[1].size(), 3u);
    // Looks a part up by its left edge, so the test does not depend on the order of parts within
    // the layer.
    auto find = [&](int64_t minX) -> const part_graph_node_t& {
        for (const part_graph_node_t& n : g.layers[1])
            if (n.box.minX == minX)
                return n;
        throw std::runtime_error("no such part");
    };
    const part_graph_node_t& island = find(200000);
    EXPECT_TRUE(island.lowers.empty());
    ASSERT_EQ(island.overhangs.size(), 1u);
    EXPECT_DOUBLE_EQ(overhangArea(island), 20000.0 * 20000.0);

    // It shares 900 x 900 = 810000 square units with the base, below the 1000000 that make 0.01
    // mm2. The link is dropped and the full 1 mm2 counts as overhang, with the touching corner not
    // subtracted.
    const part_graph_node_t& corner = find(-9100);
    EXPECT_TRUE(corner.lowers.empty()) << "a contact under 0.01 mm2 does not count";
    EXPECT_DOUBLE_EQ(overhangArea(corner), 10000.0 * 10000.0);

    const part_graph_node_t& ledge = g.layers[2].front();
    ASSERT_EQ(ledge.lowers.size(), 1u);
    ASSERT_EQ(ledge.overhangs.size(), 1u);
    // A strip this narrow is kept as its centre line, at (100000 + 105000) / 2 = 102500, and has
    // no polygon.
    EXPECT_TRUE(ledge.overhangs.front().polys.empty());
    ASSERT_FALSE(ledge.overhangs.front().axisLines.empty());
    for (const ClipperLib::IntPoint& p : ledge.overhangs.front().axisLines[0])
        EXPECT_NEAR(double(p.X), 102500.0, 1.0);
}

TEST(SupportCreateGraph, OverhangAngleZeroKeepsSlivers)
{
    // A sliver 0.05 mm wide: opened away at 45 degrees, kept at 0.
    const SliceData s = sliceOf({{rect(0, 0, 100000, 100000)}, {rect(0, 0, 100500, 100000)}});
    // Only the angle differs between the two graphs, so it is the opening that removes the sliver
    // here.
    EXPECT_TRUE(graphOf(s).layers[1].front().overhangs.empty());
    SupportParam flat = callerParam();
    flat.overhagThresh = 0;
    const support_part_garph_t g = graphOf(s, flat);
    ASSERT_EQ(g.layers[1].front().overhangs.size(), 1u);
}

TEST(SupportCreateGraph, TinyBottomPartUnderABodyIsRemoved)
{
    // Layer 1 is a 0.3 mm post (less than one tip disc) on nothing; the body
    // above rests on it alone and then carries the whole area.
    const SliceData s = sliceOf({{}, {rect(0, 0, 3000, 3000)}, {rect(-50000, -50000, 50000, 50000)}});
    SupportCreateGraph builder;
    // Layer 0 is empty, so the bottom layer is set to 1 for the post to count as a bottom part.
    // graphOf cannot serve, since it fixes that layer at 0.
    builder.initVals(callerParam(), 250, 50, 1);
    support_part_garph_t g;
    builder.createGraphOMP(s, g);
    // The post covers 3000 x 3000 = 9e6 square units against a tipArea of about 2.83e7. The 6000 x
    // 6000 post below has 3.6e7 and stays.
    EXPECT_TRUE(g.layers[1].empty());
    ASSERT_EQ(g.layers[2].size(), 1u);
    const part_graph_node_t& body = g.layers[2].front();
    // Removing the post must also remove the link to it, otherwise the body would still seem to be
    // carried.
    EXPECT_TRUE(body.lowers.empty());
    EXPECT_DOUBLE_EQ(overhangArea(body), 1e10);

    // A post wider than a tip disc stays.
    const SliceData wide =
        sliceOf({{}, {rect(0, 0, 6000, 6000)}, {rect(-50000, -50000, 50000, 50000)}});
    support_part_garph_t kept;
    builder.createGraphOMP(wide, kept);
    EXPECT_EQ(kept.layers[1].size(), 1u);
    EXPECT_EQ(kept.layers[2].front().lowers.size(), 1u);
}
