#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/ModelSliceData.h"
#include "support/PathNode.h"
#include "support/Singleton.h"
#include "support/SupportLink.h"
#include "TestScenes.h"
#include "support/SupportGenerator.h"

using support::NodeGraphGuard;
using support::PathNode;
using support::PathNodes;
using support::SupportLink;
using support::SupportParam;
using support::SupportPoint;
using support::SupportStructureType;

namespace {

// The sliced scene the rods are tested against: a 40 mm column far away
// (so that layers reach 400) and, when asked, a block between the pillars.
void prepareScene(bool withBlock)
{
    using namespace support::test;
    std::vector<std::shared_ptr<qvmesh::Mesh>> meshes = {
        boxMesh({100.0f, 100.0f, 0.0f}, {102.0f, 102.0f, 40.0f})};
    if (withBlock)
        meshes.push_back(boxMesh({1.5f, -0.5f, 14.0f}, {2.5f, 0.5f, 16.0f}));
    SupportParam param = callerParam();
    param.structureParam.postSize = 1.0f;
    ASSERT_EQ(support::SupportGenerator().prepareForSupport(sceneOf(meshes), param, nullptr,
                                                            nullptr),
              0);
}

SupportPoint pt(long long x, long long y, int layer)
{
    SupportPoint p;
    p.pt = ClipperLib::IntPoint(x, y);
    p.layer = layer;
    return p;
}

// A platform pillar: contact at 310, pillar from 300 down to the platform.
std::shared_ptr<PathNode> pillar(long long x, long long y = 0, int top = 300, int bottom = 0)
{
    auto n = std::make_shared<PathNode>();
    n->points = {pt(x, y, top + 10), pt(x, y, top), pt(x, y, bottom)};
    n->bottomOnModel = true;
    n->modId = 0;
    return n;
}

// A pillar whose foot stands on the model at layer 50.
std::shared_ptr<PathNode> pillarOnModel(long long x)
{
    auto n = pillar(x);
    n->points = {pt(x, 0, 310), pt(x, 0, 300), pt(x, 0, 60), pt(x, 0, 50)};
    return n;
}

SupportParam linkParam()
{
    SupportParam param;
    param.layerHeight = 0.1f;
    param.structureParam.postSize = 1.0f;
    return param;
}

int rodsIn(const PathNodes& out)
{
    int n = 0;
    for (const auto& p : out)
        n += p->supportStructureType() == SupportStructureType::Link;
    return n;
}

// Rods between the pillars at x = a and x = b (either way).
int rodsBetween(const PathNodes& out, long long a, long long b)
{
    int n = 0;
    for (const auto& p : out) {
        if (p->supportStructureType() != SupportStructureType::Link)
            continue;
        const long long x0 = p->points[0].pt.X, x1 = p->points[1].pt.X;
        n += (x0 == a && x1 == b) || (x0 == b && x1 == a);
    }
    return n;
}

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override { prepareScene(false); }
    void TearDown() override { support::SupportGenerator().clearup(); }

    PathNodes link(PathNodes pillars, SupportParam param = linkParam())
    {
        SupportLink l;
        l.init(support::Singleton<support::ModelSliceData>::instance(), param);
        PathNodes out;
        l.linkSupports(pillars, out);
        return out;
    }
};

} // namespace

TEST_F(LinkTest, TwoTallPillarsGetAZigZagOfRods)
{
    std::weak_ptr<PathNode> alive[8];
    {
        PathNodes out = link({pillar(0), pillar(40000)});
        NodeGraphGuard guard(out);
        ASSERT_EQ(out.size(), 8u);
        // Six rods, alternating, each climbing 40 layers, then the pillars.
        const int rods[6][4] = {{40000, 70, 0, 30},     {0, 110, 40000, 70},
                                {40000, 150, 0, 110},   {0, 190, 40000, 150},
                                {40000, 230, 0, 190},   {0, 270, 40000, 230}};
        for (int i = 0; i < 6; ++i) {
            const auto& r = out[i];
            EXPECT_EQ(r->supportStructureType(), SupportStructureType::Link);
            ASSERT_EQ(r->points.size(), 2u);
            EXPECT_EQ(r->points[0].pt.X, rods[i][0]) << i;
            EXPECT_EQ(r->points[0].layer, rods[i][1]) << i;
            EXPECT_EQ(r->points[1].pt.X, rods[i][2]) << i;
            EXPECT_EQ(r->points[1].layer, rods[i][3]) << i;
            EXPECT_FALSE(r->hasTip);
            EXPECT_EQ(r->normal, qvmesh::Vector3(0, 0, -1));
            ASSERT_EQ(r->connections().size(), 2u);
        }
        EXPECT_EQ(out[6]->points[0].pt.X, 0);
        EXPECT_EQ(out[7]->points[0].pt.X, 40000);
        EXPECT_EQ(out[6]->connections().size(), 6u);
        EXPECT_EQ(out[7]->connections().size(), 6u);
        for (int i = 0; i < 8; ++i)
            alive[i] = out[i];
    }
    // The guard broke the cycles: nothing of the graph is left.
    for (const auto& w : alive)
        EXPECT_TRUE(w.expired());
}

TEST_F(LinkTest, DistanceRulesOfBothPasses)
{
    // Closer than 1.25 post sizes: no link.
    EXPECT_EQ(rodsIn(link({pillar(0), pillar(10000)})), 0);
    // Two spaces apart: beyond the first pass, linked in the second.
    const PathNodes far = link({pillar(0), pillar(72000)});
    EXPECT_GT(rodsIn(far), 0);
    // Beyond 3.5 spaces: nothing.
    EXPECT_EQ(rodsIn(link({pillar(0), pillar(130000)})), 0);
    // A pillar on the model is left alone while only platform pillars link.
    EXPECT_EQ(rodsIn(link({pillar(0), pillarOnModel(40000)})), 0);
    SupportParam inside = linkParam();
    inside.exteriorSupport = false;
    EXPECT_GT(rodsIn(link({pillar(0), pillarOnModel(40000)}, inside)), 0);
    // Scaled-down pillars and pillars of fewer than two points take no part.
    auto small = pillar(40000);
    small->scale = 0.5f;
    EXPECT_EQ(rodsIn(link({pillar(0), small})), 0);
    auto stub = std::make_shared<PathNode>();
    stub->points = {pt(40000, 0, 300)};
    const PathNodes withStub = link({pillar(0), stub, std::make_shared<PathNode>()});
    EXPECT_EQ(withStub.size(), 3u);
}

TEST_F(LinkTest, LinkablePathGetsItsFirstPointBack)
{
    auto lead = pillar(0);
    lead->linkable = true;
    lead->points.insert(lead->points.begin(), pt(-5000, 0, 330));
    const auto before = lead->points;
    const PathNodes out = link({lead, pillar(40000)});
    NodeGraphGuard guard(const_cast<PathNodes&>(out));
    EXPECT_EQ(rodsIn(out), 6);
    ASSERT_EQ(lead->points.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(lead->points[i].pt, before[i].pt);
        EXPECT_EQ(lead->points[i].layer, before[i].layer);
    }
}

TEST_F(LinkTest, ReductionDropsLappedLinksAndKeepsThreeDirections)
{
    // B lies 2.3 degrees off the direction of A, seen from N: N keeps only
    // its link to the nearer A.
    {
        PathNodes out = link({pillar(0), pillar(40000), pillar(50000, 2000)});
        NodeGraphGuard guard(out);
        EXPECT_GT(rodsBetween(out, 0, 40000), 0);
        EXPECT_EQ(rodsBetween(out, 0, 50000), 0);
        for (const auto& p : out)
            EXPECT_FALSE(p->points.empty());
    }
    // Four directions around a centre pillar: at most three stay.
    {
        PathNodes out = link({pillar(0), pillar(40000), pillar(-40000), pillar(0, 40000),
                              pillar(0, -40000)});
        NodeGraphGuard guard(out);
        EXPECT_EQ(rodsIn(out), 18);
        EXPECT_EQ(out.size(), 18u + 5u);
    }
}

TEST_F(LinkTest, RodsDoNotCrossTheModel)
{
    // A block of model between the pillars from 14 to 16 mm.
    prepareScene(true);
    PathNodes out = link({pillar(0), pillar(40000)});
    NodeGraphGuard guard(out);
    // The rods 110-150 and 150-190 would pass through it (or its clearance).
    std::vector<std::pair<int, int>> made;
    for (const auto& p : out) {
        if (p->supportStructureType() == SupportStructureType::Link)
            made.emplace_back(p->points[0].layer, p->points[1].layer);
    }
    const std::vector<std::pair<int, int>> expected = {{70, 30}, {110, 70}, {230, 190}, {270, 230}};
    EXPECT_EQ(made, expected);
}

TEST_F(LinkTest, ThinPostWithoutRiseLinksNothing)
{
    SupportParam thin = linkParam();
    thin.structureParam.postSize = 0.01f;
    EXPECT_EQ(rodsIn(link({pillar(0), pillar(300)}, thin)), 0);
}

TEST_F(LinkTest, LayoutAndPointRules)
{
    SupportLink l;
    l.init(support::Singleton<support::ModelSliceData>::instance(), linkParam());
    std::vector<int> z1, z2;
    l.layoutNodeZ(10, 290, 10, 290, 40, z1, z2);
    EXPECT_EQ(z1, (std::vector<int>{30, 110, 190, 270}));
    EXPECT_EQ(z2, (std::vector<int>{70, 150, 230}));
    // A short section: one rod end near the middle of both sections.
    z1.clear();
    z2.clear();
    l.layoutNodeZ(100, 150, 10, 290, 40, z1, z2);
    EXPECT_EQ(z1, std::vector<int>{117});
    EXPECT_EQ(z2, std::vector<int>{77});
    EXPECT_EQ(l.getBestZ1(100, 150, 10, 290, 40), 117);

    auto bent = std::make_shared<PathNode>();
    bent->points = {pt(0, 0, 300), pt(0, 0, 200), pt(1000, 0, 200), pt(1000, 0, 100),
                    pt(3000, 0, 0)};
    EXPECT_EQ(l.getPoint(bent, 250).X, 0);
    EXPECT_EQ(l.getPoint(bent, 200).X, 0);     // two points on one layer: the earlier
    EXPECT_EQ(l.getPoint(bent, 150).X, 1000);
    EXPECT_EQ(l.getPoint(bent, 50).X, 2000);
    EXPECT_EQ(l.getPoint(bent, -5).X, 3000);
}

TEST_F(LinkTest, SinglePillarKeepsOnlyItsBestLink)
{
    PathNodes existing = {pillar(0), pillar(80000), pillar(200000)};
    auto added = pillar(40000);
    SupportLink l;
    l.init(support::Singleton<support::ModelSliceData>::instance(), linkParam());
    PathNodes out;
    l.linkSupports(existing, added, out);
    NodeGraphGuard guard(existing);
    guard.watch(out);
    // Both near pillars could take six rods; the first of equal value stays.
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(rodsBetween(out, 0, 40000), 6);
    for (const auto& r : out)
        EXPECT_EQ(r->supportStructureType(), SupportStructureType::Link);
    added->clearConnection();
}
