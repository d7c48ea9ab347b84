// The free-rectangle bookkeeping, searches and rectangle operations of the
// layout, as tables of rectangles.
#include <gtest/gtest.h>

#include <vector>

#include "LayoutFootprint.h"
#include "LayoutTestModel.h"
#include "graph/ModelLayout.h"

using graph::ModelLayout;
using graph::Rectangle;
using Rects = std::vector<Rectangle>;

namespace {

void expectRects(const Rects& actual, const Rects& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_FLOAT_EQ(actual[i].minX, expected[i].minX) << "rectangle " << i;
        EXPECT_FLOAT_EQ(actual[i].minY, expected[i].minY) << "rectangle " << i;
        EXPECT_FLOAT_EQ(actual[i].maxX, expected[i].maxX) << "rectangle " << i;
        EXPECT_FLOAT_EQ(actual[i].maxY, expected[i].maxY) << "rectangle " << i;
    }
}

} // namespace

TEST(LayoutRectangles, SplitGivesOverlappingPiecesInOrder)
{
    expectRects(graph::splitRectangle({0, 0, 10, 10}, {4, 4, 6, 6}),
                {{0, 0, 4, 10}, {6, 0, 10, 10}, {0, 0, 10, 4}, {0, 6, 10, 10}});
    // A placed rectangle covering the whole free one leaves nothing.
    expectRects(graph::splitRectangle({0, 0, 10, 10}, {-1, -1, 11, 11}), {});
    // Sides within the tolerance give no sliver.
    expectRects(graph::splitRectangle({0, 0, 10, 10}, {0.0005f, 2, 10.0005f, 12}), {{0, 0, 10, 2}});
}

TEST(LayoutRectangles, CutLeavesTouchingRectanglesAlone)
{
    struct Case {
        Rectangle placed;
        Rects freeAfter;
    };
    const std::vector<Case> cases = {
        {{10, 0, 20, 10}, {{0, 0, 10, 10}}}, // touching on the high-X side
        {{10.0009f, 0, 20, 10}, {{0, 0, 10, 10}}}, // a gap within the tolerance
        {{9.9995f, 0, 20, 10}, {{0, 0, 10, 10}}}, // an overlap within the tolerance
        {{-5, 10, 5, 20}, {{0, 0, 10, 10}}}, // touching on the high-Y side
        {{8, 0, 20, 10}, {{0, 0, 8, 10}}}, // a real overlap cuts
    };
    for (const Case& c : cases) {
        Rects free{{0, 0, 10, 10}};
        ModelLayout::cutRemainingRectangle(free, c.placed);
        expectRects(free, c.freeAfter);
    }
}

TEST(LayoutRectangles, UpdateDropsHeldPiecesMergesAndNeverJoinsTouching)
{
    struct Case {
        const char* what;
        Rects free;
        Rects pieces;
        Rects after;
    };
    const std::vector<Case> cases = {
        {"held piece dropped", {{0, 0, 10, 10}}, {{2, 2, 5, 5}}, {{0, 0, 10, 10}}},
        {"piece holding two replaces only the first",
         {{1, 1, 3, 3}, {5, 5, 7, 7}},
         {{0, 0, 10, 10}},
         {{0, 0, 10, 10}, {5, 5, 7, 7}}},
        {"same X extent merges in Y", {{0, 0, 10, 6}}, {{0, 4, 10, 12}}, {{0, 0, 10, 12}}},
        {"same X extent merges downwards", {{0, 4, 10, 12}}, {{0, 0, 10, 6}}, {{0, 0, 10, 12}}},
        {"same Y extent merges in X", {{0, 0, 6, 10}}, {{4, 0, 12, 10}}, {{0, 0, 12, 10}}},
        {"touching in Y is not merged", {{0, 0, 10, 5}}, {{0, 5, 10, 9}}, {{0, 0, 10, 5}, {0, 5, 10, 9}}},
        {"touching in X is not merged", {{0, 0, 5, 10}}, {{5, 0, 9, 10}}, {{0, 0, 5, 10}, {5, 0, 9, 10}}},
        {"empty list takes the piece", {}, {{1, 2, 3, 4}}, {{1, 2, 3, 4}}},
        {"overlap of other shape appended", {{0, 0, 10, 10}}, {{5, 5, 15, 8}}, {{0, 0, 10, 10}, {5, 5, 15, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rects free = c.free;
        ModelLayout::updateRemainingRectangle(free, c.pieces);
        expectRects(free, c.after);
    }
}

TEST(LayoutRectangles, RebuildReachesTheFrameInOneAxisOnly)
{
    // A placed rectangle ending at X 150.4 and Y 80.9, outside the rebuilt
    // area, so the area shows uncut.
    const Rects placed{{150.0f, 80.5f, 150.4f, 80.9f}};
    ModelLayout layout(200.7f, 120.5f);
    Rects free;
    layout.rebuildRemainingRectangle(free, placed, 0.0f, true);
    expectRects(free, {{0, 0, 200, 80}});
    layout.rebuildRemainingRectangle(free, placed, 0.0f, false);
    expectRects(free, {{0, 0, 150, 120}});
    // No placed rectangles: the free list stays as it is.
    layout.rebuildRemainingRectangle(free, {}, 3.0f, true);
    expectRects(free, {{0, 0, 150, 120}});
    // The spacing goes on the high sides of a placed rectangle only.
    layout.rebuildRemainingRectangle(free, {{0, 0, 50, 50}}, 3.0f, true);
    expectRects(free, {{53, 0, 200, 50}});
}

TEST(LayoutRectangles, SearchesAndSmallRemoval)
{
    EXPECT_EQ(ModelLayout::insertRemainingRectangle({0, 0, 5, 5}, {}), -1);
    EXPECT_EQ(ModelLayout::insertRemainingRectangle({0, 0, 5, 5}, {}, {0, 0}), -1);
    const Rects rects{{0, 20, 10, 30}, {0, 10, 4, 20}, {20, 10, 30, 20}, {40, 10, 50, 20}};
    // Lowest minY among those that fit; the first of equals wins.
    EXPECT_EQ(ModelLayout::insertRemainingRectangle({0, 0, 5, 5}, rects), 2);
    // Fit within the tolerance, without spacing.
    EXPECT_EQ(ModelLayout::insertRemainingRectangle({0, 0, 10.0005f, 10}, rects), 2);
    EXPECT_EQ(ModelLayout::insertRemainingRectangle({0, 0, 5, 5}, rects, {45, 10}), 3);
    EXPECT_EQ(ModelLayout::insertRemainingRectangle({0, 0, 11, 5}, rects), -1);

    expectRects(ModelLayout::getOptimalRectangle(rects, {0, 0, 7, 7}, 3.0f),
                {{0, 20, 10, 30}, {20, 10, 30, 20}, {40, 10, 50, 20}});
    Rects valid, edge;
    ModelLayout::getValidRectangle(valid, edge, rects, {0, 0, 7, 7}, {0, 10, 50, 30}, 3.0f);
    expectRects(valid, {{0, 20, 10, 30}, {20, 10, 30, 20}, {40, 10, 50, 20}});
    expectRects(edge, {{0, 10, 4, 20}});

    EXPECT_FLOAT_EQ(ModelLayout::getOptimalPosition({}, {0, 0, 4, 4}, {0, 0, 1, 1}, 3).x, 0.0f);
    EXPECT_FLOAT_EQ(ModelLayout::getOptimalPosition({}, {0, 0, 4, 4}, {0, 0, 1, 1}, 3).y, 0.0f);
    // Against the low side of the bounds: a spacing from the high side.
    const qvmesh::Vector2 p =
        ModelLayout::getOptimalPosition({{-20, 5, 0, 15}, {10, 10, 30, 30}}, {0, 0, 4, 4}, {-20, -20, 30, 30}, 3);
    EXPECT_FLOAT_EQ(p.x, -5.0f);
    EXPECT_FLOAT_EQ(p.y, 10.0f);

    // Too narrow for the smallest footprint: removed unless against a side.
    Rects free{{0, 0, 4, 50}, {10, 0, 14, 50}, {20, 0, 100, 50}, {96, 0, 100, 50}};
    ModelLayout::removeSmallRectangle(free, {0, 0, 5, 5}, {0, 0, 100, 50}, 0.0f);
    expectRects(free, {{0, 0, 4, 50}, {20, 0, 100, 50}, {96, 0, 100, 50}});
}

TEST(LayoutRectangles, FrameAndSizeOperations)
{
    ModelLayout layout(192, 120);
    EXPECT_FALSE(layout.isOutOfFrame({0, 0}, {-96, -60, 96, 60}));
    EXPECT_TRUE(layout.isOutOfFrame({0.01f, 0}, {-96, -60, 96, 60}));
    EXPECT_TRUE(layout.isOutOfFrame({0, -0.01f}, {-96, -60, 96, 60}));

    const Rectangle grown = ModelLayout::expendRectangle({0, 0, 10, 10}, {2, 3, 0}, {10, 0});
    EXPECT_FLOAT_EQ(grown.minX, 0);
    EXPECT_FLOAT_EQ(grown.minY, -3);
    EXPECT_FLOAT_EQ(grown.maxX, 12);
    EXPECT_FLOAT_EQ(grown.maxY, 10);

    const graph::ModelPtrs models{layouttest::box(10, 50), layouttest::box(40, 20)};
    const Rectangle small = ModelLayout::calcSmallestRectangle(models, 3);
    EXPECT_FLOAT_EQ(small.minX, 0);
    EXPECT_FLOAT_EQ(small.minY, 0);
    EXPECT_FLOAT_EQ(small.maxX, 13);
    EXPECT_FLOAT_EQ(small.maxY, 23);
    const Rectangle max = ModelLayout::makeMaxRectangle(models, 3);
    EXPECT_FLOAT_EQ(max.minX, -56);
    EXPECT_FLOAT_EQ(max.maxY, 76);
    const Rectangle none = ModelLayout::makeMaxRectangle({}, 3);
    EXPECT_FLOAT_EQ(none.maxX, 0);
}

TEST(LayoutRectangles, SortPredicatesUseTheTolerance)
{
    // Squared diagonals 100 and 100.0008: equal within the tolerance.
    const graph::ModelPtr a = layouttest::box(10, 0.0f);
    const graph::ModelPtr b = layouttest::box(10.00004f, 0.0f);
    EXPECT_FALSE(graph::ModelSortSizeFunc(a, b));
    EXPECT_FALSE(graph::ModelSortSizeFunc(b, a));
    const graph::ModelPtr big = layouttest::box(20, 20, 5);
    const graph::ModelPtr tall = layouttest::box(5, 5, 30);
    EXPECT_TRUE(graph::ModelSortSizeFunc(big, tall));
    EXPECT_TRUE(graph::ModelSortHighFunc(tall, big));
    EXPECT_FALSE(graph::ModelSortHighFunc(big, tall));
    // Equal heights: the larger footprint first.
    EXPECT_TRUE(graph::ModelSortHighFunc(layouttest::box(20, 20, 5), layouttest::box(5, 5, 5.0005f)));
}
