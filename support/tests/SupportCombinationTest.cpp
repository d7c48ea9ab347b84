#include <gtest/gtest.h>

#include <vector>

#include "support/SupportCombination.h"
#include "TestScenes.h"
#include "support/Singleton.h"
#include "support/SupportGenerator.h"
#include "support/SupportPolygonGrid.h"

using support::CombinationNode;
using support::CombinationNodes;
using support::SupportCombination;
using support::SupportParam;
using support::SupportPath;
using support::SupportPoint;

namespace {

SupportPoint pt(long long x, long long y, int layer)
{
    SupportPoint p;
    p.pt = ClipperLib::IntPoint(x, y);
    p.layer = layer;
    return p;
}

SupportPath pillar(long long x, std::vector<int> layers, bool bottomOnModel = false)
{
    SupportPath p;
    for (int l : layers)
        p.points.push_back(pt(x, 0, l));
    p.bottomOnModel = bottomOnModel;
    p.modId = 0;
    return p;
}

SupportParam params(bool exterior)
{
    SupportParam param;
    param.layerHeight = 0.1f;
    param.exteriorSupport = exterior;
    return param;
}

// The occupancy grid the legs are tested against: a 40 mm column far away
// (layers up to 400) and, when asked, the bar 20 x 1 x 1 mm at z 5..6.
void prepareScene(bool withBar)
{
    using namespace support::test;
    std::vector<std::shared_ptr<qvmesh::Mesh>> meshes = {
        boxMesh({100.0f, 100.0f, 0.0f}, {102.0f, 102.0f, 40.0f})};
    if (withBar)
        meshes.push_back(boxMesh({-10.0f, -0.5f, 5.0f}, {10.0f, 0.5f, 6.0f}));
    ASSERT_EQ(support::SupportGenerator().prepareForSupport(sceneOf(meshes), callerParam(),
                                                            nullptr, nullptr),
              0);
}

class CombinationTest : public ::testing::Test {
protected:
    void SetUp() override { prepareScene(false); }
    void TearDown() override { support::SupportGenerator().clearup(); }
    static support::SupportPolygonGrid* grid()
    {
        return support::Singleton<support::SupportPolygonGrid>::instance();
    }
};

} // namespace

TEST_F(CombinationTest, MiddlePillarStandsOnTwoLegs)
{
    for (bool exterior : {false, true}) {
        std::vector<SupportPath> paths = {pillar(-40000, {300, 280}), pillar(0, {320, 300}),
                                          pillar(40000, {300, 280})};
        std::vector<SupportPath> legs;
        CombinationNodes targets;
        SupportCombination comb(nullptr, params(exterior));
        EXPECT_EQ(comb.combinateSupports(paths, legs, 25.0f, targets, nullptr, nullptr, 0, 100),
                  0);
        ASSERT_EQ(legs.size(), 2u) << exterior;
        ASSERT_EQ(targets.size(), 2u);
        const long long ends[] = {-40000, 40000};
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(legs[i].points.size(), 2u);
            EXPECT_EQ(legs[i].points[0].pt, ClipperLib::IntPoint(0, 0));
            EXPECT_EQ(legs[i].points[0].layer, 280);
            EXPECT_EQ(legs[i].points[1].pt, ClipperLib::IntPoint(ends[i], 0));
            EXPECT_EQ(legs[i].points[1].layer, 240);
            EXPECT_FALSE(legs[i].hasTip);
            EXPECT_EQ(legs[i].modId, 0);
            EXPECT_EQ(targets[i]->pos, ClipperLib::IntPoint(ends[i], 0));
            EXPECT_EQ(targets[i]->curLayer, 240);
        }
        ASSERT_EQ(paths.size(), 3u);
        if (!exterior) {
            EXPECT_EQ(paths[1].points.back().layer, 280);
            EXPECT_EQ(paths[1].points.size(), 3u);
            EXPECT_TRUE(paths[0].hasJoint);
            EXPECT_TRUE(paths[2].hasJoint);
            EXPECT_FALSE(paths[1].hasJoint);
        } else {
            // The filter copies the paths in node order (highest first); the
            // copies drop hasJoint.
            EXPECT_EQ(paths[0].points.back().layer, 280);
            EXPECT_EQ(paths[0].points[0].layer, 320);
            EXPECT_FALSE(paths[1].hasJoint);
            EXPECT_FALSE(paths[2].hasJoint);
        }
    }
}

TEST_F(CombinationTest, NothingJoinsWithoutThreePathsOrOnOneSide)
{
    std::vector<SupportPath> two = {pillar(-40000, {300, 280}), pillar(0, {320, 300})};
    std::vector<SupportPath> legs;
    CombinationNodes targets;
    SupportCombination(nullptr, params(false))
        .combinateSupports(two, legs, 25.0f, targets, nullptr, nullptr, 0, 100);
    EXPECT_TRUE(legs.empty());
    EXPECT_EQ(two[1].points.size(), 2u);

    // Both lower pillars on the same side of the top one, at right angles
    // seen from each other: no joint anywhere.
    SupportPath corner = pillar(-40000, {300, 280});
    for (SupportPoint& p : corner.points)
        p.pt.Y = 20000;
    std::vector<SupportPath> side = {pillar(-40000, {300, 280}), pillar(0, {320, 300}), corner};
    SupportCombination(nullptr, params(false))
        .combinateSupports(side, legs, 25.0f, targets, nullptr, nullptr, 0, 100);
    EXPECT_TRUE(legs.empty());
}

TEST_F(CombinationTest, PlatformPillarNeverLeansOnAModelPillar)
{
    // The outer pillars stand on the model (last point above layer 0).
    std::vector<SupportPath> paths = {pillar(-40000, {300, 280, 100, 90}, true),
                                      pillar(0, {320, 300}),
                                      pillar(40000, {300, 280, 100, 90}, true)};
    std::vector<SupportPath> legs;
    CombinationNodes targets;
    SupportCombination(nullptr, params(false))
        .combinateSupports(paths, legs, 25.0f, targets, nullptr, nullptr, 0, 100);
    EXPECT_TRUE(legs.empty());

    // A model pillar leaning on platform pillars stops counting as on the
    // model, and survives the exterior filter with its legs.
    std::vector<SupportPath> onModel = {pillar(-40000, {300, 280}),
                                        pillar(0, {320, 300, 200, 190}, true),
                                        pillar(40000, {300, 280})};
    SupportCombination(nullptr, params(true))
        .combinateSupports(onModel, legs, 25.0f, targets, nullptr, nullptr, 0, 100);
    ASSERT_EQ(legs.size(), 2u);
    ASSERT_EQ(onModel.size(), 3u);
    // Its last point was dropped and the new last point lies at the joint.
    EXPECT_EQ(onModel[0].points.size(), 3u);
    EXPECT_EQ(onModel[0].points.back().layer, 280);
    EXPECT_FALSE(onModel[0].bottomOnModel);
}

TEST_F(CombinationTest, ExteriorFilterDropsModelPillarsWithoutLegs)
{
    std::vector<SupportPath> paths = {pillar(-40000, {300, 280}), pillar(0, {320, 300}),
                                      pillar(40000, {300, 280}),
                                      pillar(200000, {300, 250, 100, 90}, true)};
    std::vector<SupportPath> legs;
    CombinationNodes targets;
    SupportCombination(nullptr, params(true))
        .combinateSupports(paths, legs, 25.0f, targets, nullptr, nullptr, 0, 100);
    EXPECT_EQ(legs.size(), 2u);
    ASSERT_EQ(paths.size(), 3u);
    for (const SupportPath& p : paths)
        EXPECT_NE(p.points[0].pt.X, 200000);
}

TEST_F(CombinationTest, GridCrossingRules)
{
    prepareScene(true);
    SupportCombination comb(nullptr, params(false));
    const ClipperLib::IntPoint centre(0, 0);
    EXPECT_EQ(comb.isIntersectModel(centre, 10, centre, 20), 0);
    // Straight down through the bar: its top layer inside counts at once.
    ASSERT_EQ(grid()->getGridVal(59, centre), 4);
    ASSERT_EQ(grid()->getGridVal(60, centre), 0);
    EXPECT_EQ(comb.isIntersectModel(centre, 70, centre, 0), 59);
    EXPECT_EQ(comb.isIntersectModel(centre, 70, centre, 60), 0);
    // Beside the bar, in its clearance: the third such layer counts.
    const ClipperLib::IntPoint beside(0, 9000);
    ASSERT_EQ(grid()->getGridVal(55, beside), 1);
    EXPECT_EQ(comb.isIntersectModel(beside, 70, beside, 0), 57);
    EXPECT_EQ(comb.isIntersectModel(beside, 70, beside, 58), 0);
    // Far from the bar nothing is met.
    const ClipperLib::IntPoint far(0, 200000);
    EXPECT_EQ(comb.isIntersectModel(far, 70, far, 0), 0);
}

TEST_F(CombinationTest, LegsThroughTheModelAreRefused)
{
    // The middle pillar stops below the bar: both legs would pass through it.
    prepareScene(true);
    std::vector<SupportPath> paths = {pillar(-40000, {300, 280}), pillar(0, {120, 100}),
                                      pillar(40000, {300, 280})};
    std::vector<SupportPath> legs;
    CombinationNodes targets;
    SupportCombination(nullptr, params(false))
        .combinateSupports(paths, legs, 25.0f, targets, nullptr, nullptr, 0, 100);
    EXPECT_TRUE(legs.empty());
}

TEST_F(CombinationTest, JointChoiceKeepsTheBestPairOrNothing)
{
    SupportCombination comb(nullptr, params(false));
    // Three pillars a metre apart only set the angle of 25 degrees.
    std::vector<SupportPath> far = {pillar(-10000000, {300, 280}), pillar(0, {300, 280}),
                                    pillar(10000000, {300, 280})};
    std::vector<SupportPath> legs;
    CombinationNodes targets;
    comb.combinateSupports(far, legs, 25.0f, targets, nullptr, nullptr, 0, 0);
    ASSERT_TRUE(legs.empty());

    auto at = [](long long x, long long y) {
        auto n = std::make_shared<CombinationNode>();
        n->pos = ClipperLib::IntPoint(x, y);
        return n;
    };
    auto node = at(0, 0);
    // One candidate only: false, and it is lost.
    node->candidates = {{at(10000, 0), 10, 10000}};
    EXPECT_FALSE(comb.optimizeCombination(node));
    EXPECT_TRUE(node->candidates.empty());
    // Both on one side: no pair.
    node->candidates = {{at(10000, 0), 10, 10000}, {at(20000, 0), 20, 20000}};
    EXPECT_FALSE(comb.optimizeCombination(node));
    EXPECT_TRUE(node->candidates.empty());
    // Opposite pairs within 25 degrees of a line: the shortest sum wins,
    // the candidate seen first leading.
    const auto left = at(-10000, 0), right = at(20000, 0), near = at(10000, 1000);
    node->candidates = {{left, 10, 10000}, {right, 20, 20000}, {near, 11, 10049}};
    ASSERT_TRUE(comb.optimizeCombination(node));
    ASSERT_EQ(node->candidates.size(), 2u);
    EXPECT_EQ(node->candidates[0].node, left);
    EXPECT_EQ(node->candidates[1].node, near);
    // Beyond 25 degrees off the line: none.
    node->candidates = {{left, 10, 10000}, {at(10000, 6000), 12, 11661}};
    EXPECT_FALSE(comb.optimizeCombination(node));
    EXPECT_DEATH(comb.optimizeCombination(nullptr), "node.*src/SupportCombination");
}

TEST_F(CombinationTest, TargetFormLeansOnTheNearestReachableTarget)
{
    std::vector<SupportPath> paths = {pillar(0, {320, 300}), pillar(500000, {320, 300})};
    std::vector<SupportPath> targets = {pillar(-40000, {300, 280}), pillar(30000, {300, 280}),
                                        pillar(20000, {200, 150})};
    SupportCombination(nullptr, params(false))
        .combinateTargetSupports(paths, targets, 45.0f, nullptr, nullptr, 0, 100);
    // (20000, 0) is nearest but its free part ends below the joint layer.
    ASSERT_EQ(paths[0].points.size(), 3u);
    EXPECT_EQ(paths[0].points[2].pt, ClipperLib::IntPoint(30000, 0));
    EXPECT_EQ(paths[0].points[2].layer, 280 - 30);
    EXPECT_EQ(paths[1].points.size(), 2u);
}
