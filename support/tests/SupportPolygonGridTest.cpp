#include <gtest/gtest.h>

#include "SupportGeneratorImpl.h"
#include "TestScenes.h"
#include "support/Singleton.h"
#include "support/SupportGenerator.h"
#include "support/SupportPolygonGrid.h"

using namespace support;
using namespace support::test;
using ClipperLib::IntPoint;

namespace {

// The bar 20 x 1 x 1 mm at z 5..6, sliced, prepared and rasterised with
// 0.25 mm cells (max X x max Y = 10 x 0.5).
struct BarGrid : testing::Test {
    ModelSliceData slices;
    SupportPolygonGrid grid;

    void SetUp() override
    {
        const ModelInfo info = barScene();
        slices.sliceModel(info, callerParam(), nullptr, nullptr, 0, 98);
        slices.optimizeData(callerParam(), nullptr, nullptr, 99, 100);
        ASSERT_EQ(SupportGeneratorImpl::gridCellSize(info), 2500);
        ASSERT_TRUE(grid.createGrid(&slices, 2500, callerParam()));
    }
};

struct Reports {
    std::vector<int> values;
    static void record(int percent, void* context)
    {
        static_cast<Reports*>(context)->values.push_back(percent);
    }
};

} // namespace

TEST_F(BarGrid, CellValues)
{
    // Clearance 1.3 mm and two free cells around it.
    EXPECT_EQ(grid.bounds().minX, -100000 - 13000 - 5000);
    EXPECT_EQ(grid.bounds().maxY, 5000 + 13000 + 5000);
    EXPECT_EQ(grid.columns(), 95);
    EXPECT_EQ(grid.rows(), 19);
    EXPECT_EQ(grid.layerCount(), 60u);
    EXPECT_EQ(grid.clearanceCells(), 5);

    struct Case {
        IntPoint p;
        int layer;
        int value;
    };
    const Case cases[] = {
        {{0, 0}, 50, 4},          // inside the bar
        {{0, 0}, 59, 4},
        {{0, 0}, 49, 0},          // below it
        {{0, 8000}, 50, 1},       // in the clearance above its long side
        {{105000, 0}, 50, 1},     // in the clearance beyond its right end
        {{115000, 0}, 50, 0},     // beyond the clearance
        {{0, 5000}, 50, 130},     // on the bar's outline
        {{0, 0}, 60, 0},          // no such layer
        {{0, 0}, -1, 0},
        {{0, 30000}, 50, 0},      // above the grid
        {{0, -30000}, 50, 0},     // below it
        {{-118001, 0}, 50, 0},    // just left of it (truncation would give column 0)
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.getGridVal(c.layer, c.p), c.value) << c.p.X << "," << c.p.Y << " @" << c.layer;

    // A point past the right edge must not read the next row: three cells
    // past the end of row 8 is column 3 of row 9, which lies in the clearance.
    const int64_t x = grid.bounds().minX + int64_t(grid.columns() + 3) * 2500 + 1250;
    const int64_t y = grid.bounds().minY + 8 * 2500 + 1250;
    const IntPoint wrapped(grid.bounds().minX + 3 * 2500 + 1250, y + 2500);
    ASSERT_NE(grid.getGridVal(50, wrapped), 0);
    EXPECT_EQ(grid.getGridVal(50, IntPoint(x, y)), 0);
}

TEST_F(BarGrid, SummariesAndTheirCache)
{
    SupportPolygonGrid::Summary low;
    grid.getXYGrid(5, low); // below 6: nothing scanned
    ASSERT_EQ(low.size(), size_t(95 * 19));
    for (const polygonXYGrid_t& e : low)
        ASSERT_TRUE(e.value == 0 && e.layer == -1 && e.count == 0);
    EXPECT_EQ(low[95 + 3].x, 3);
    EXPECT_EQ(low[95 + 3].y, 1);

    SupportPolygonGrid::Summary above;
    grid.getXYGrid(70, above); // layers 0 .. 64
    const size_t centre = size_t(9 * 95 + 47);
    EXPECT_EQ(above[centre].value, 4);
    EXPECT_EQ(above[centre].layer, 59);
    EXPECT_EQ(above[centre].count, 10);
    EXPECT_EQ(grid.baseLayer(), 50);
    EXPECT_EQ(grid.lastLayer(), 70);

    // From the base, the same summary as a full scan.
    SupportPolygonGrid::Summary later;
    grid.getXYGrid(75, later);
    SupportPolygonGrid fresh;
    fresh.createGrid(&slices, 2500, callerParam());
    SupportPolygonGrid::Summary full;
    fresh.getXYGrid(75, full);
    ASSERT_EQ(later.size(), full.size());
    for (size_t i = 0; i < full.size(); ++i)
        ASSERT_TRUE(later[i].value == full[i].value && later[i].layer == full[i].layer
                    && later[i].count == full[i].count)
            << i;

    // Served from the cache.
    SupportPolygonGrid::Summary again;
    grid.getXYGrid(70, again);
    EXPECT_EQ(again[centre].count, 10);
    EXPECT_EQ(grid.lastLayer(), 75); // a cache hit builds nothing

    // Cell points: a model cell gives its grid point; an outline cell a
    // point of the outline inside the cell.
    IntPoint p;
    ASSERT_TRUE(grid.getGridPoint(above[centre], p));
    EXPECT_EQ(p, IntPoint(grid.bounds().minX + 47 * 2500, grid.bounds().minY + 9 * 2500));
    const size_t edge = size_t(11 * 95 + 47); // the row of y = 5000
    ASSERT_EQ(above[edge].value, 130);
    ASSERT_TRUE(grid.getGridPoint(above[edge], p));
    EXPECT_EQ(p.Y, 5000);
    EXPECT_FALSE(grid.getGridPoint(above[size_t(13 * 95 + 47)], p)); // clearance
}

TEST_F(BarGrid, Searches)
{
    SupportPolygonGrid::Summary s;
    grid.getXYGrid(70, s);
    IntPoint out;
    int layer = 99;
    // Layer 0: refused with the input point.
    EXPECT_EQ(grid.getClosedGridPos(s, 0, IntPoint(1, 2), IntPoint(0, 0), 5000, 10000, out, layer),
              -4);
    EXPECT_EQ(out, IntPoint(1, 2));
    EXPECT_EQ(layer, 0);
    // A free column needs nothing.
    EXPECT_EQ(grid.getClosedGridPos(s, 70, IntPoint(110000, 0), IntPoint(0, 0), 5000, 10000, out,
                                    layer),
              0);
    EXPECT_EQ(out, IntPoint(110000, 0));
    // Over the bar, the nearest free cell away from the target.
    EXPECT_EQ(grid.getClosedGridPos(s, 70, IntPoint(0, 0), IntPoint(0, -50000), 20000, 40000, out,
                                    layer),
              1);
    EXPECT_GT(out.Y, 5000);
    EXPECT_EQ(grid.getGridVal(55, out + IntPoint(1, 1)) & 4, 0);

    // Too close above the bar for a landing: the cell itself.
    std::vector<int> idx;
    grid.getPntIdxInRange(s, 47, 9, idx, 1);
    EXPECT_EQ(idx.size(), 9u);
    grid.getPntIdxInRange(s, 47, 9, idx, 1, 3);
    for (const int i : idx)
        EXPECT_TRUE(std::abs(s[size_t(i)].y - 9) != 0 || std::abs(s[size_t(i)].x - 47) >= 1);
    std::vector<gridResult_t> results;
    grid.calGridResult(s, 47, 9, {int(9 * 95 + 48)}, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].distance, 1.0f);

    IntPoint corner;
    SupportPolygonGrid::getFarestGridPnt(2, 2, 0, 0, corner);
    EXPECT_EQ(corner, IntPoint(3, 3));
    SupportPolygonGrid::getClosetGridPnt(2, 2, 0, 0, corner);
    EXPECT_EQ(corner, IntPoint(2, 2));
}

TEST(SupportPolygonGrid, ContactSpreadAngleWindows)
{
    auto pts = [](size_t n) {
        std::vector<SupportPoint> v(n);
        for (size_t i = 0; i < n; ++i)
            v[i].pt = IntPoint(int64_t(i), 0);
        return v;
    };
    SupportPoint out[4];
    struct Case {
        std::vector<float> angles;
        int wanted;
        int expected;
    };
    const Case cases[] = {
        {{0, 91, 211}, 3, 3},
        {{0, 149, 269}, 3, 3},
        // Windows are open at both ends; without a full set the count of
        // the last candidate tried is returned.
        {{0, 90, 210}, 3, 2},
        {{0, 150, 270}, 3, 2},
        {{0, 120}, 3, 0}, // fewer candidates than wanted
        {{0, 90, 180, 270}, 4, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SupportPolygonGrid::get3ContectPnts(pts(c.angles.size()), c.angles, c.wanted, out),
                  c.expected)
            << c.angles[1];
}

TEST(SupportPolygonGrid, ScanLineVertexCases)
{
    // A diamond: its left and right vertices are extremes in x, its top and
    // bottom vertices are passed through.
    PathLoop diamond;
    diamond.points = {{0, 0}, {1000, -1000}, {2000, 0}, {1000, 1000}};
    diamond.bounds = Polygon::aabb(diamond.points);
    const auto lines = SupportPolygonGrid::getVerticalSwapLines({diamond}, 1000);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].empty()); // touches at a point only
    ASSERT_EQ(lines[1].size(), 1u);
    EXPECT_EQ(lines[1][0].y1, -1000);
    EXPECT_EQ(lines[1][0].y2, 1000);
    EXPECT_TRUE(lines[2].empty());

    // A vertical edge on a scan line contributes its convex ends only; the
    // scan lines through the middle see the whole height.
    PathLoop square;
    square.points = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
    square.bounds = Polygon::aabb(square.points);
    const auto sq = SupportPolygonGrid::getVerticalSwapLines({square}, 500);
    ASSERT_EQ(sq.size(), 5u);
    ASSERT_EQ(sq[2].size(), 1u);
    EXPECT_EQ(sq[2][0].y1, 0);
    EXPECT_EQ(sq[2][0].y2, 1000);
    EXPECT_TRUE(SupportPolygonGrid::getVerticalSwapLines({}, 500).empty());
}

TEST(SupportPolygonGrid, AllocationFailureAndEmptyScenes)
{
    SupportGenerator gen;
    testing::internal::CaptureStdout();
    SupportPolygonGrid::failNextAllocationForTest();
    EXPECT_EQ(gen.prepareForSupport(barScene(), callerParam(), nullptr, nullptr), 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "caught bad alloc exception");
    EXPECT_FALSE(Singleton<SupportPolygonGrid>::instance()->ok());
    EXPECT_EQ(Singleton<SupportPolygonGrid>::instance()->layerCount(), 0u);
    // The layers stay for the next try.
    EXPECT_EQ(Singleton<ModelSliceData>::instance()->layerCount(), 60u);
    EXPECT_EQ(gen.prepareForSupport(barScene(), callerParam(), nullptr, nullptr), 0);
    EXPECT_TRUE(Singleton<SupportPolygonGrid>::instance()->ok());

    // A scene below the platform: no layers, a 0 x 0 grid, free everywhere.
    const ModelInfo sunk = sceneOf({boxMesh({0, 0, -3}, {5, 5, -1})});
    EXPECT_EQ(gen.prepareForSupport(sunk, callerParam(), nullptr, nullptr), 0);
    const SupportPolygonGrid* grid = Singleton<SupportPolygonGrid>::instance();
    EXPECT_EQ(grid->columns(), 0);
    EXPECT_EQ(grid->rows(), 0);
    EXPECT_EQ(grid->getGridVal(0, IntPoint(0, 0)), 0);
    gen.clearup();
}

TEST(SupportGeneratorPrepare, ProgressAndCellRule)
{
    SupportGenerator gen;
    gen.clearup();
    Reports r;
    ASSERT_EQ(gen.prepareForSupport(barScene(), callerParam(), &Reports::record, &r), 0);
    ASSERT_FALSE(r.values.empty());
    EXPECT_EQ(r.values.front(), 1); // 98 * 1 / 60
    EXPECT_EQ(r.values.back(), 100);
    EXPECT_NE(std::find(r.values.begin(), r.values.end(), 98), r.values.end());
    for (size_t i = 1; i < r.values.size(); ++i)
        EXPECT_LE(r.values[i - 1], r.values[i]);
    EXPECT_EQ(Singleton<SupportPolygonGrid>::instance()->cellSize(), 2500);

    ModelInfo box;
    box.meshes.push_back(MeshEntry());
    struct Case {
        float maxX, maxY;
        int cell;
    };
    for (const Case c : {Case{20, 20, 2500}, Case{20, 20.00005f, 4000}, Case{-30, -30, 4000},
                         Case{100, 4, 2500}}) {
        box.aabb.max = qvmesh::Vector3(c.maxX, c.maxY, 1);
        EXPECT_EQ(SupportGeneratorImpl::gridCellSize(box), c.cell) << c.maxX << " " << c.maxY;
    }
    gen.clearup();
}
