// The layout procedures on light box models: the worked examples, and a
// property test over seeded random footprint sets for every procedure.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "LayoutTestModel.h"
#include "graph/ModelLayout.h"

using graph::ModelLayout;
using graph::ModelPtrs;
using Offsets = ModelLayout::Offsets;
using layouttest::box;

namespace {

qvmesh::Vector3 centreAfter(const graph::ModelPtr& m, const qvmesh::Vector3& offset)
{
    return m->allAABB().getCenter() + offset;
}

} // namespace

TEST(LayoutProcedures, DefaultCentresOneModelAndStacksWhenTooWide)
{
    ModelLayout layout(100, 100);
    const ModelPtrs one{box(20, 10, 5, 30, 40, -2)};
    Offsets offsets;
    layout.makeDefaultLayout(offsets, one, 3);
    ASSERT_EQ(offsets.size(), 1u);
    const qvmesh::Vector3 c = centreAfter(one[0], offsets[0]);
    EXPECT_NEAR(c.x, 0, 1e-4);
    EXPECT_NEAR(c.y, 0, 1e-4);
    EXPECT_FLOAT_EQ(offsets[0].z, 2);

    // Side by side they would be 113 wide on a 100 frame: the second goes above.
    const ModelPtrs two{box(50, 20), box(60, 20)};
    layout.makeDefaultLayout(offsets, two, 3);
    ASSERT_EQ(offsets.size(), 2u);
    const graph::Rectangle small = layouttest::movedFootprint(two[0], offsets[0]);
    const graph::Rectangle large = layouttest::movedFootprint(two[1], offsets[1]);
    EXPECT_NEAR(small.minY, large.maxY + 3, 1e-4);
    EXPECT_NEAR(small.minX, large.minX, 1e-4);
}

TEST(LayoutProcedures, HighCenterPutsTheTallestInTheMiddle)
{
    for (const float depth : {120.0f, 0.0f}) {
        ModelLayout layout(192, depth);
        const ModelPtrs models{box(10, 10, 5, 50, 50), box(15, 15, 30, -40, 20), box(8, 12, 12)};
        Offsets offsets;
        layout.makeHighCenterLayout(offsets, models, 3);
        ASSERT_EQ(offsets.size(), 3u);
        const qvmesh::Vector3 c = centreAfter(models[1], offsets[1]);
        EXPECT_NEAR(c.x, 0, 1e-4) << "depth " << depth;
        EXPECT_NEAR(c.y, 0, 1e-4) << "depth " << depth;
        for (const qvmesh::Vector3& o : offsets)
            EXPECT_TRUE(std::isfinite(o.x) && std::isfinite(o.y));
    }
}

// Places inside the frame win: for this seeded set on a tall frame an
// out-of-frame candidate with a smaller weighted distance used to take the
// sixth model off the platform.
TEST(LayoutProcedures, HighCenterKeepsInFramePlaces)
{
    const float width = 120;
    const float depth = 192;
    const ModelPtrs models = layouttest::randomBoxes(12, 162);
    ModelLayout layout(width, depth);
    Offsets offsets;
    layout.makeHighCenterLayout(offsets, models, 3);
    ASSERT_EQ(offsets.size(), models.size());
    for (size_t i = 0; i < models.size(); ++i) {
        const graph::Rectangle r = layouttest::movedFootprint(models[i], offsets[i]);
        EXPECT_TRUE(r.minX >= -width / 2 && r.maxX <= width / 2 && r.minY >= -depth / 2
                    && r.maxY <= depth / 2)
            << "model " << i;
    }
}

TEST(LayoutProcedures, RowsStartAtTheTruncatedLowEdge)
{
    ModelLayout layout(192, 120.96f);
    const ModelPtrs models{box(30, 20), box(20, 10)};
    Offsets offsets;
    layout.makeXFisrtLayout(offsets, models, 3);
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_NEAR(layouttest::movedFootprint(models[0], offsets[0]).minY, -60, 1e-4);
    // The used width (30 + 3 + 20 = 53) is centred, truncated: -26.
    EXPECT_NEAR(layouttest::movedFootprint(models[0], offsets[0]).minX, -26, 1e-4);
    EXPECT_NEAR(layouttest::movedFootprint(models[1], offsets[1]).minX, 7, 1e-4);

    ModelLayout columns(192.6f, 120);
    columns.makeYFirstLayout(offsets, models, 3);
    EXPECT_NEAR(layouttest::movedFootprint(models[0], offsets[0]).minX, -96, 1e-4);
}

TEST(LayoutProcedures, NoLayoutAndEmptyListsLeaveTheOffsets)
{
    ModelLayout layout(192, 120);
    const ModelPtrs models{box(10, 10), box(5, 5)};
    for (const graph::LayoutType type : {2, 5, -1}) {
        Offsets offsets{{1, 2, 3}};
        layout.makeLayout(offsets, models, type, 3);
        ASSERT_EQ(offsets.size(), 1u);
        EXPECT_FLOAT_EQ(offsets[0].y, 2);
    }
    for (const graph::LayoutType type : {0, 1, 3, 4}) {
        Offsets offsets{{1, 2, 3}};
        layout.makeLayout(offsets, {}, type, 3);
        EXPECT_EQ(offsets.size(), 1u);
    }
    Offsets offsets{{1, 2, 3}};
    layout.makeHighCenterLayout2(offsets, {}, 3);
    layout.makeHighFixLayout(offsets, {}, models, 3);
    EXPECT_EQ(offsets.size(), 1u);
}

TEST(LayoutProcedures, GroupGoesBesideASingleOtherModel)
{
    ModelLayout layout(192, 120);
    const ModelPtrs others{box(20, 20, 10, -10, -10)};
    const ModelPtrs group{box(10, 10, 10, 30, 30, 4)};
    qvmesh::Vector3 offset(9, 9, 9);
    layout.getOptimalPos(offset, others, group, 3);
    const graph::Rectangle g = layouttest::movedFootprint(group[0], offset);
    EXPECT_NEAR(g.minX, 13, 1e-4); // +X side, 3 mm away
    EXPECT_NEAR((g.minY + g.maxY) / 2, 0, 1e-4);
    EXPECT_FLOAT_EQ(offset.z, -4);

    // Without other models the group is centred and lowered.
    layout.getOptimalPos(offset, {}, group, 3);
    EXPECT_NEAR(centreAfter(group[0], offset).x, 0, 1e-4);
    EXPECT_NEAR(centreAfter(group[0], offset).y, 0, 1e-4);
    // An empty group gives a zero offset, written completely.
    layout.getOptimalPos(offset, others, {}, 3);
    EXPECT_FLOAT_EQ(offset.x, 0);
    EXPECT_FLOAT_EQ(offset.z, 0);

    Offsets offsets;
    layout.makeHighCenterLayout2(offsets, group, 3);
    ASSERT_EQ(offsets.size(), 1u);
    EXPECT_NEAR(centreAfter(group[0], offsets[0]).x, 0, 1e-4);
    EXPECT_FLOAT_EQ(offsets[0].z, -4);
}

TEST(LayoutProcedures, SplitPartsKeepTheLargestAndClearTheFixedModels)
{
    ModelLayout layout(0, 0);
    const ModelPtrs fixed{box(30, 30, 10, 40, 0), box(20, 20, 10, 0, 40)};
    const ModelPtrs parts{box(5, 5, 3, 0, 0, 2), box(25, 25, 20, 0, 0, 1), box(8, 4, 3, 0, 0, 2)};
    Offsets offsets;
    layout.makeHighFixLayout(offsets, parts, fixed, 3);
    ASSERT_EQ(offsets.size(), 3u);
    EXPECT_FLOAT_EQ(offsets[1].x, 0);
    EXPECT_FLOAT_EQ(offsets[1].y, 0);
    EXPECT_FLOAT_EQ(offsets[1].z, 0); // not even lowered
    std::vector<graph::Rectangle> placed;
    for (size_t i = 0; i < parts.size(); ++i)
        placed.push_back(layouttest::movedFootprint(parts[i], offsets[i]));
    for (const graph::ModelPtr& f : fixed) {
        graph::Rectangle grown = layouttest::movedFootprint(f, {});
        grown = {grown.minX - 3, grown.minY - 3, grown.maxX + 3, grown.maxY + 3};
        for (const graph::Rectangle& p : placed)
            EXPECT_FALSE(layouttest::overlap(p, grown));
    }
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(layouttest::overlap(placed[i], placed[j]));
}

// Every procedure, over seeded random sets: one offset per model, no two
// footprints overlapping, every lowest point on the platform.
TEST(LayoutProcedures, RandomSetsNeverOverlap)
{
    using Procedure = std::function<void(ModelLayout&, Offsets&, const ModelPtrs&)>;
    const std::vector<std::pair<std::string, Procedure>> procedures = {
        {"default", [](ModelLayout& l, Offsets& o, const ModelPtrs& m) { l.makeLayout(o, m, 0, 3); }},
        {"high centre", [](ModelLayout& l, Offsets& o, const ModelPtrs& m) { l.makeLayout(o, m, 1, 3); }},
        {"rows", [](ModelLayout& l, Offsets& o, const ModelPtrs& m) { l.makeLayout(o, m, 3, 3); }},
        {"columns", [](ModelLayout& l, Offsets& o, const ModelPtrs& m) { l.makeLayout(o, m, 4, 3); }},
        {"high centre 2", [](ModelLayout& l, Offsets& o, const ModelPtrs& m) { l.makeHighCenterLayout2(o, m, 3); }},
    };
    for (const auto& [name, run] : procedures) {
        for (const size_t count : {1u, 2u, 7u, 40u}) {
            for (unsigned seed = 1; seed <= 12; ++seed) {
                SCOPED_TRACE(name + ", " + std::to_string(count) + " models, seed " + std::to_string(seed));
                const ModelPtrs models = layouttest::randomBoxes(count, seed);
                ModelLayout layout(192, 120);
                Offsets offsets;
                testing::internal::CaptureStdout();
                run(layout, offsets, models);
                testing::internal::GetCapturedStdout();
                ASSERT_EQ(offsets.size(), models.size());
                std::vector<graph::Rectangle> placed;
                for (size_t i = 0; i < models.size(); ++i) {
                    placed.push_back(layouttest::movedFootprint(models[i], offsets[i]));
                    EXPECT_NEAR(models[i]->allAABB().min.z + offsets[i].z, 0, 1e-4);
                }
                for (size_t i = 0; i < placed.size(); ++i)
                    for (size_t j = i + 1; j < placed.size(); ++j)
                        ASSERT_FALSE(layouttest::overlap(placed[i], placed[j])) << i << " and " << j;
            }
        }
    }
}

// Placing a group among random others never covers any of them.
TEST(LayoutProcedures, RandomGroupsStayClearOfTheOthers)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ModelPtrs others = layouttest::randomBoxes(12, seed);
        // Lay the others out first, so they do not overlap one another.
        ModelLayout layout(192, 120);
        Offsets offsets;
        layout.makeLayout(offsets, others, static_cast<graph::LayoutType>(seed % 2), 3);
        for (size_t i = 0; i < others.size(); ++i)
            others[i]->translate(offsets[i], false);
        const ModelPtrs group = layouttest::randomBoxes(1 + seed % 3, seed + 1000);
        qvmesh::Vector3 offset;
        layout.getOptimalPos(offset, others, group, 3);
        for (const graph::ModelPtr& g : group)
            for (const graph::ModelPtr& o : others)
                EXPECT_FALSE(layouttest::overlap(layouttest::movedFootprint(g, offset),
                                                 layouttest::movedFootprint(o, {})));
    }
}

// Equal footprints lay out the same way on every run: the sort is stable.
TEST(LayoutProcedures, EqualModelsKeepTheirInputOrder)
{
    ModelPtrs models;
    for (int i = 0; i < 6; ++i)
        models.push_back(box(10, 10, 10, 7.0f * i, 0));
    ModelLayout layout(192, 120);
    Offsets offsets;
    layout.makeLayout(offsets, models, 3, 3);
    for (size_t i = 0; i < models.size(); ++i)
        EXPECT_NEAR(layouttest::movedFootprint(models[i], offsets[i]).minX, -37.0f + 13.0f * i, 1e-4);
}
