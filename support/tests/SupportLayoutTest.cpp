// Contact-point layout: traction, placement and the driver.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "TestScenes.h"
#include "support/ModelSliceData.h"
#include "support/SupportAddPointPath.h"
#include "support/SupportLayoutProj.h"

using namespace support;
using namespace support::test;
using ClipperLib::IntPoint;

namespace {

// The corners run counter-clockwise as long as x0 < x1 and y0 < y1, which gives Clipper a positive
// area. Swapping one pair turns the ring into a hole. Coordinates are 10000 units to the
// millimetre.
Path rect(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

struct Reports {
    std::vector<int> values;
    // Static so that it fits a plain callback pointer. The context must be a live Reports, because
    // it is dereferenced without a null check.
    static void record(int percent, void* context)
    {
        static_cast<Reports*>(context)->values.push_back(percent);
    }
};

// Runs slicing and the whole layout on fresh objects, so no state carries over from one call to
// the next. Each entry of ids names the model that the existing support at the same index belongs
// to.
std::vector<SupportPath> layoutOf(const ModelInfo& info, const SupportParam& param,
                                  const std::vector<ExistingSupport>& existing = {},
                                  const std::vector<int32_t>& ids = {}, Reports* reports = nullptr)
{
    ModelSliceData cache;
    cache.sliceModel(info, param, nullptr, nullptr, 0, 8);
    std::vector<qvmesh::AABB> boxes;
    for (const MeshEntry& m : info.meshes)
        boxes.push_back(m.aabb);
    SupportLayoutProj layout;
    if (reports)
        layout.setProgressCallback(&Reports::record, reports, 11, 84, !existing.empty());
    std::vector<SupportPath> out;
    layout.makeLayout(cache.sliceData(), param, boxes, out, existing, ids);
    // The layout has to drop its working graph before it returns; only the paths in out outlive
    // the run.
    EXPECT_TRUE(layout.graph.layers.empty());
    return out;
}

double distance(const IntPoint& a, const IntPoint& b)
{
    return std::hypot(double(a.X - b.X), double(a.Y - b.Y));
}

} // namespace

TEST(SupportLayout, BarGetsSixPointsAlongItsCentreLine)
{
    std::vector<SupportPath> out(1); // the output is only appended to
    const std::vector<SupportPath> made = layoutOf(barScene(), callerParam());
    ASSERT_EQ(made.size(), 6u);
    std::vector<ClipperLib::cInt> xs;
    for (const SupportPath& p : made) {
        ASSERT_EQ(p.points.size(), 1u);
        EXPECT_EQ(p.points[0].layer, 50);
        EXPECT_EQ(p.points[0].pt.Y, 0);
        EXPECT_EQ(p.modId, 0);
        EXPECT_EQ(p.normal, qvmesh::Vector3(0, 0, -1));
        xs.push_back(p.points[0].pt.X);
    }
    std::sort(xs.begin(), xs.end());
    // The points are 33333 apart with the outer ones half a step from the ends of a 200000 span:
    // -100000 + 16667 = -83333. Sorting first keeps the test independent of the order in which
    // points are placed.
    const ClipperLib::cInt expected[] = {-83333, -50000, -16667, 16667, 50000, 83333};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(double(xs[i]), double(expected[i]), 5.0) << i;
}

TEST(SupportLayout, ExistingSupportKeepsNewPointsAway)
{
    const std::vector<ExistingSupport> existing{{{IntPoint(50000, 0), 50}, 0.6f}};
    Reports r;
    const std::vector<SupportPath> made = layoutOf(barScene(), callerParam(), existing, {0}, &r);
    ASSERT_FALSE(made.empty());
    // The limit of 32400 is 0.9 of the 36000 point spacing, so a new point may come slightly
    // nearer to an old support than one full spacing.
    for (const SupportPath& p : made)
        EXPECT_GE(distance(p.points[0].pt, IntPoint(50000, 0)), 32400.0) << p.points[0].pt.X;
    // Graph 11-37, nothing 37-38, old supports 38-42, traction 42-65,
    // placement 65-84.
    ASSERT_FALSE(r.values.empty());
    EXPECT_EQ(r.values.back(), 84);
    for (int v : r.values)
        EXPECT_TRUE((v >= 11 && v <= 37) || (v >= 38 && v <= 84)) << v;
    // 42 and 65 are the last values of the old-support and traction phases, so both phases must
    // report their exact end and not stop just short of it.
    EXPECT_NE(std::find(r.values.begin(), r.values.end(), 42), r.values.end());
    EXPECT_NE(std::find(r.values.begin(), r.values.end(), 65), r.values.end());

    // A support of another model, or on a layer the scene does not have, is ignored.
    const std::vector<SupportPath> other = layoutOf(barScene(), callerParam(), existing, {1});
    EXPECT_EQ(other.size(), 6u);
    // One support lies above the top layer and one below layer 0. Both must be filtered out before
    // their layer is used as an index, leaving the same six points as with no existing supports.
    const std::vector<ExistingSupport> above{{{IntPoint(50000, 0), 500}, 0.6f},
                                             {{IntPoint(50000, 0), -3}, 0.6f}};
    EXPECT_EQ(layoutOf(barScene(), callerParam(), above, {0, 0}).size(), 6u);
}

TEST(SupportLayout, ProgressRanges)
{
    struct Ranges {
        int graph[2], old[2], traction[2], place[2];
    };
    auto ranges = [](bool existing) {
        SupportLayoutProj l;
        // The null context is acceptable only because no layout runs here: Reports::record would
        // dereference it on the first report.
        l.setProgressCallback(&Reports::record, nullptr, 11, 84, existing);
        return Ranges{{l.graphBuilder.progressStart, l.graphBuilder.progressStart + l.graphBuilder.progressSpan},
                      {l.oldSupports.progressStart, l.oldSupports.progressStart + l.oldSupports.progressSpan},
                      {l.traction.progressStart, l.traction.progressStart + l.traction.progressSpan},
                      {l.addPoint.progressStart, l.addPoint.progressStart + l.addPoint.progressSpan}};
    };
    const Ranges without = ranges(false);
    EXPECT_EQ(without.graph[0], 11);
    EXPECT_EQ(without.graph[1], 37);
    // Without existing supports their phase has zero width, starting and ending at 37, and its
    // share goes to the later phases: traction then ends at 66 instead of 65.
    EXPECT_EQ(without.old[0], 37);
    EXPECT_EQ(without.old[1], 37);
    EXPECT_EQ(without.traction[1], 66);
    EXPECT_EQ(without.place[0], 66);
    EXPECT_EQ(without.place[1], 84);
    const Ranges with = ranges(true);
    EXPECT_EQ(with.graph[1], 37);
    EXPECT_EQ(with.old[0], 38);
    EXPECT_EQ(with.old[1], 42);
    EXPECT_EQ(with.traction[1], 65);
    EXPECT_EQ(with.place[0], 65);

    Reports r;
    layoutOf(barScene(), callerParam(), {}, {}, &r);
    ASSERT_FALSE(r.values.empty());
    EXPECT_EQ(r.values.front(), 11);
    EXPECT_EQ(r.values.back(), 84);
    // Equal neighbours are allowed, since several steps may round to the same percentage; only a
    // step backwards fails.
    for (size_t i = 1; i < r.values.size(); ++i)
        EXPECT_LE(r.values[i - 1], r.values[i]);
}

TEST(SupportLayout, BottomSupportLimitsPointsToTheBand)
{
    // A model whose bottom lies at z 2.0 mm: a plate at z 2..3 and a wider
    // one at z 4..5 with its own overhang at layer 40.
    auto mesh = std::make_shared<qvmesh::Mesh>("two plates");
    addBox(*mesh, {0, 0, 2}, {10, 10, 3});
    addBox(*mesh, {-5, 0, 4}, {15, 10, 5});
    const ModelInfo info = sceneOf({mesh});
    SupportParam param = callerParam();
    // Captures param by reference, so the second call sees the bottomSupport settings made after
    // the lambda was defined. A set is used because a layer can hold several points.
    auto layers = [&] {
        std::set<int> found;
        for (const SupportPath& p : layoutOf(info, param))
            found.insert(p.points[0].layer);
        return found;
    };
    EXPECT_EQ(layers(), (std::set<int>{20, 40}));
    param.bottomSupport = true;
    param.bottomThickness = 1.0f;
    EXPECT_EQ(layers(), (std::set<int>{20}));

    // The layers are empty on purpose: the limit follows from the box and the parameters alone.
    // The bottom at 2.0 mm plus a 1.0 mm band is 3.0 mm, which is layer 30 at 0.1 mm per layer, so
    // the overhang at layer 40 drops out.
    const auto ends = SupportLayoutProj::getEndLayerMap(SliceData{std::vector<LayerData>(50)},
                                                        param, {info.meshes[0].aabb});
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends.at(0), 30);
    EXPECT_TRUE(SupportLayoutProj::getEndLayerMap(SliceData{}, param, {info.meshes[0].aabb}).empty());
}

TEST(SupportTraction, BucketTableForWindowFifty)
{
    SupportTraction t;
    t.initVals(callerParam(), 250, 50, 0);
    EXPECT_EQ(t.window, 50);
    EXPECT_EQ(t.recentLayers, 16);
    // The table has 34 entries, the window of 50 less the 16 recent layers. Entry i holds the
    // first offset of the bucket that i falls into, so offset 12 maps to 11. Buckets widen from
    // two to five offsets, and the last one is cut off by the end of the window.
    const std::vector<int32_t> expected{0,  0,  2,  2,  4,  4,  6,  6,  8,  8,  8,  11,
                                        11, 11, 14, 14, 14, 17, 17, 17, 17, 21, 21, 21,
                                        21, 25, 25, 25, 25, 25, 30, 30, 30, 30};
    EXPECT_EQ(t.bucketStarts, expected);
    SupportParam wide = callerParam();
    wide.space = 12.0f;
    t.initVals(wide, 250, 50, 0);
    EXPECT_EQ(t.window, 100);
    // Window 0 (layers above 10 mm): no table, and merging leaves entries alone.
    SupportParam coarse = callerParam();
    coarse.layerHeight = 20.0f;
    t.initVals(coarse, 250, 50, 0);
    EXPECT_TRUE(t.bucketStarts.empty());
    part_intersection_t c;
    c.tractions[5] = {rect(0, 0, 10, 10)};
    c.tractions[9] = {rect(0, 0, 20, 20)};
    // With no table there is nothing to look a layer up in, so merging has to return early and
    // keep keys 5 and 9 apart.
    t.mergeTractions(c, 1);
    EXPECT_EQ(c.tractions.size(), 2u);
}

// Graph building has to come before the traction analysis, which walks the links from each part to
// the parts below it and stores the pull on those links, keyed by the layer it comes from.
TEST(SupportTraction, ColumnKeepsRecentLayersThenBuckets)
{
    // A 1 mm column of 100 layers on the platform.
    SliceData s;
    for (int i = 0; i < 100; ++i) {
        LayerData layer;
        layer.models.push_back({0, {rect(0, 0, 10000, 10000)}});
        s.layers.push_back(layer);
    }
    SupportCreateGraph builder;
    builder.initVals(callerParam(), 250, 50, 0);
    support_part_garph_t g;
    builder.createGraphOMP(s, g);
    SupportTraction t;
    t.initVals(callerParam(), 250, 50, 0);
    t.analyzeTraction(g);

    const part_intersection_t& bottom = g.layers[1].front().lowers.front();
    std::vector<int32_t> keys;
    for (const auto& e : bottom.tractions)
        keys.push_back(e.first);
    std::vector<int32_t> expected;
    for (int k = 1; k <= 16; ++k)
        expected.push_back(k);
    // These are the distinct bucket starts, shifted by the part's own layer 1 and the 16 recent
    // layers. Layer 29 has offset 12 and is therefore filed under 1 + 16 + 11 = 28. The last key,
    // 47, covers layers 47 to 50; layers from 51 up lie outside the window.
    for (int b : {0, 2, 4, 6, 8, 11, 14, 17, 21, 25, 30})
        expected.push_back(1 + 16 + b);
    EXPECT_EQ(keys, expected);
    // Merged layers are united, not summed: a bucket of four identical 1 mm squares still has an
    // area of 1e8, not 4e8.
    for (const auto& e : bottom.tractions)
        EXPECT_DOUBLE_EQ(Polygon::area(e.second), 1e8) << e.first;
}

TEST(SupportTraction, SupportedPartPassesNoPull)
{
    SliceData s;
    for (int i = 0; i < 3; ++i) {
        LayerData layer;
        layer.models.push_back({0, {rect(0, 0, 10000, 10000)}});
        s.layers.push_back(layer);
    }
    SupportCreateGraph builder;
    builder.initVals(callerParam(), 250, 50, 0);
    support_part_garph_t g;
    builder.createGraphOMP(s, g);
    part_graph_node_t& middle = g.layers[1].front();
    // The supported area reaches 1000 units past the part on every side, so subtracting it leaves
    // no sliver along the edges.
    middle.supportedPolys = {rect(-1000, -1000, 11000, 11000)};
    SupportTraction t;
    t.initVals(callerParam(), 250, 50, 0);
    t.addLowersTraction(middle, 1, middle.polys);
    EXPECT_TRUE(middle.lowers.front().tractions.empty());
    // A pull piece under 0.01 mm2 vanishes too.
    middle.supportedPolys.clear();
    // 900 x 900 is 810000 square units, below the 1e6 that make 0.01 mm2. The 2000 x 2000 piece
    // further down has 4e6 and is kept. The supported area is cleared first so that only the size
    // can decide.
    t.addLowersTraction(middle, 1, {rect(0, 0, 900, 900)});
    EXPECT_TRUE(middle.lowers.front().tractions.empty());
    t.addLowersTraction(middle, 1, {rect(0, 0, 2000, 2000)});
    EXPECT_EQ(middle.lowers.front().tractions.size(), 1u);
}

TEST(SupportAddPoint, PathPoints)
{
    std::vector<SupportPath> out;
    // Shorter than a step: one point in the middle.
    EXPECT_EQ(SupportAddPointPath::addPathPoints({{0, 0}, {1001, 0}}, 36000, 50, out), 1);
    // Half of 1001 is 500.5, which is cut to 500 in integer coordinates.
    EXPECT_EQ(out.back().points[0].pt, IntPoint(500, 0));
    // Ten steps: ten points, half a step from the ends.
    out.clear();
    EXPECT_EQ(SupportAddPointPath::addPathPoints({{0, 0}, {100000, 0}}, 10000, 50, out), 10);
    EXPECT_EQ(out.front().points[0].pt, IntPoint(5000, 0));
    EXPECT_EQ(out.back().points[0].pt, IntPoint(95000, 0));
    // The path code is not told a layer and leaves it at 0, so whoever calls it has to fill in the
    // real one.
    EXPECT_EQ(out.back().points[0].layer, 0);
    // A target within 50 units of a vertex snaps to it.
    out.clear();
    // The path is 5030 + 4970 = 10000 long, exactly one step, so the target lies at 5000. That is
    // 30 units short of the corner, which takes the point.
    SupportAddPointPath::addPathPoints({{0, 0}, {5030, 0}, {5030, 4970}}, 10000, 50, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].points[0].pt, IntPoint(5030, 0));
}

TEST(SupportAddPoint, StripsGetRingsAndCentreRows)
{
    SupportAddPointPoly poly;
    poly.initVals(callerParam(), 250, 50);
    const int a = poly.spacing;
    ASSERT_EQ(a, 36000);

    // 1.5 spacings wide: one ring 0.35 spacing inside, points 1.1 apart.
    support_add_info_t info;
    std::vector<SupportPath> out;
    const int half = 27000;
    poly.addWidePolysPoints({rect(-200000, -half, 200000, half)}, info, out);
    ASSERT_GT(out.size(), 10u);
    EXPECT_EQ(info.widePointCount, int(out.size()));
    ASSERT_EQ(info.wideLines.size(), 1u);
    const double ring = Polygon::length(info.wideLines[0], false);
    EXPECT_NEAR(ring, 2.0 * (400000 - 25200) + 2.0 * (54000 - 25200), 100.0);
    // The ring is about 807200 long and the step is 39600, so 20.38 steps round to 20 points.
    EXPECT_EQ(out.size(), size_t(std::lround(ring / (1.1 * a))));
    for (const SupportPath& p : out) {
        const IntPoint q = p.points[0].pt;
        // The distance to the nearest side, which works for the long edges and the short ends
        // alike.
        const double inset = std::min(half - std::abs(double(q.Y)), 200000 - std::abs(double(q.X)));
        EXPECT_NEAR(inset, 0.35 * a, 2.0) << q.X << "," << q.Y;
        EXPECT_EQ(p.normal, qvmesh::Vector3(0, 0, -1));
    }

    // 3 spacings wide: a ring half a spacing inside, then a centre row.
    support_add_info_t info3;
    std::vector<SupportPath> out3;
    poly.addWidePolysPoints({rect(-200000, -54000, 200000, 54000)}, info3, out3);
    size_t ringPoints = 0, centre = 0;
    for (const SupportPath& p : out3) {
        const IntPoint q = p.points[0].pt;
        const double inset = std::min(54000 - std::abs(double(q.Y)), 200000 - std::abs(double(q.X)));
        // The ring test must come first: a ring point on a short end can also have Y near 0 and
        // would otherwise count as a centre point. The ring runs at Y = 18000 - 54000 = -36000 and
        // at 36000, so the centre row is one full spacing from it.
        if (std::abs(inset - 0.5 * a) < 2.0)
            ++ringPoints;
        else if (std::abs(double(q.Y)) <= 1.0)
            ++centre;
        else
            ADD_FAILURE() << q.X << "," << q.Y;
    }
    EXPECT_GT(ringPoints, 10u);
    EXPECT_GE(centre, 5u);
}

TEST(SupportAddPoint, ThinLinesFollowTheWantedCount)
{
    SupportAddPointOverhang o;
    o.initVals(callerParam(), 250, 50);
    std::list<part_overhang_t> overhangs(1);
    overhangs.front().axisLines = {{{0, 0}, {720000, 0}}}; // 20 spacings
    Paths lines;
    std::vector<SupportPath> out;
    EXPECT_EQ(o.addPoints(overhangs, 0, lines, out), 0); // no traction: no thin points
    EXPECT_EQ(o.addPoints(overhangs, 30, lines, out), 20); // too few are accepted
    out.clear();
    // At normal spacing the line would take 20 points, so the spacing has to grow until the count
    // fits. At least 8 and less than 1.1 times 8, or 8.8, leaves exactly 8. When 30 are wanted,
    // the spacing is not tightened and 20 stand.
    const int n = o.addPoints(overhangs, 8, lines, out);
    EXPECT_EQ(n, int(out.size()));
    EXPECT_GE(n, 8);
    EXPECT_LT(float(n) / 8.0f, 1.1f);
    // Thin-line points carry a zero normal, unlike wide-area points, which point straight down.
    for (const SupportPath& p : out)
        EXPECT_EQ(p.normal, qvmesh::Vector3(0, 0, 0));

    // Sorting alternates its order with every call.
    const Paths two{{{0, 0}, {10, 0}}, {{100, 0}, {110, 0}}};
    Paths sorted;
    // The sort direction is kept in the object, so a fresh one is needed for a known start: the
    // line with the larger X comes first, then the other way round.
    SupportAddPointOverhang s;
    s.sortByCentorid(two, sorted);
    EXPECT_EQ(sorted.front(), two[1]);
    s.sortByCentorid(two, sorted);
    EXPECT_EQ(sorted.front(), two[0]);
}
