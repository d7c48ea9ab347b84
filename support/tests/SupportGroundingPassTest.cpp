// The grounding pass over a small node graph: what loses its ground goes,
// with the relations to it.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "support/SupportGrounding.h"

using namespace support;

namespace {

using Node = std::shared_ptr<PathNode>;

// A pillar from a contact at layer 180 down to the given layer.
Node pillar(int x, int bottom, bool onModel = false)
{
    auto n = std::make_shared<PathNode>();
    n->points = {{{x, 0}, 180}, {{x, 0}, 160}, {{x, 0}, bottom}};
    n->bottomOnModel = onModel;
    return n;
}

Node leg(const Node& trunk, const Node& host, std::vector<TrunkLeg>& legs)
{
    auto n = std::make_shared<PathNode>();
    n->hasTip = false;
    n->points = {trunk->points.back(), {host->points.front().pt, trunk->points.back().layer - 30}};
    AdheringNode a;
    a.node = n;
    a.point = n->points.back();
    host->addAdherings(a);
    legs.push_back({n, trunk});
    return n;
}

Node link(const Node& a, const Node& b)
{
    auto n = std::make_shared<PathNode>();
    n->hasTip = false;
    n->setSupportStructureType(SupportStructureType::Link);
    n->points = {{a->points.front().pt, 100}, {b->points.front().pt, 90}};
    n->addConnection(a);
    n->addConnection(b);
    a->addConnection(n);
    b->addConnection(n);
    return n;
}

bool has(const std::vector<Node>& nodes, const Node& n)
{
    return std::find(nodes.begin(), nodes.end(), n) != nodes.end();
}

// The automatic road refuses a foot on the model (exterior supports).
bool platformOnly(const PathNode& n) { return !(n.bottomOnModel && n.points.back().layer > 0); }

} // namespace

TEST(SupportGroundingPass, WhatLosesItsGroundGoesWithItsRelations)
{
    std::vector<TrunkLeg> legs;
    const Node ground = pillar(0, 0);
    const Node onStep = pillar(40000, 30, true); // refused by the road
    const Node fine = pillar(80000, 0);
    // A trunk on one standing and one refused host stays on the one leg.
    const Node leaning = pillar(20000, 140);
    const Node toGround = leg(leaning, ground, legs);
    const Node toStep = leg(leaning, onStep, legs);
    // A trunk on the refused host alone goes, and so does the trunk on it.
    const Node hanging = pillar(50000, 140);
    const Node hangingLeg = leg(hanging, onStep, legs);
    const Node upper = pillar(60000, 170);
    const Node upperLeg = leg(upper, hanging, legs);
    // A trunk whose legs all went before the pass ends in the air.
    const Node bare = pillar(70000, 140);
    const Node goodLink = link(ground, fine);
    const Node badLink = link(fine, onStep);
    std::vector<Node> nodes = {
        goodLink, badLink, ground, onStep, fine, leaning, hanging, upper, bare, toGround, toStep, hangingLeg, upperLeg};
    const std::vector<Node> all = nodes;
    NodeGraphGuard guard(nodes); // the links hold their pillars and back

    EXPECT_EQ(dropUngroundedNodes(nodes, legs, platformOnly), 8u);
    const std::vector<Node> kept = {goodLink, ground, fine, leaning, toGround};
    EXPECT_EQ(nodes, kept);
    EXPECT_TRUE(ground->getAdherings().size() == 1 && ground->getAdherings()[0].node == toGround);
    EXPECT_EQ(fine->connections(), std::vector<Node>{goodLink});
    EXPECT_EQ(goodLink->connections(), (std::vector<Node>{ground, fine}));
    // The dropped nodes hold nothing, so no cycle keeps them alive.
    for (const Node& n : all)
        if (!has(nodes, n)) {
            EXPECT_TRUE(n->connections().empty());
            EXPECT_TRUE(n->getAdherings().empty());
        }

    // A graph that stands is left as it is.
    std::vector<Node> standing = kept;
    EXPECT_EQ(dropUngroundedNodes(standing, legs, platformOnly), 0u);
    EXPECT_EQ(standing, kept);
}

TEST(SupportGroundingPass, FeetThatNeedNoSupportUnderThem)
{
    // On the platform, marked on the model where allowed, and the short
    // support straight onto the model (no tip, two points, no mark) stand;
    // a tipped pillar ending in the air without legs does not.
    const Node platform = pillar(0, 0);
    const Node marked = pillar(10000, 30, true);
    auto shortOne = std::make_shared<PathNode>();
    shortOne->hasTip = false;
    shortOne->points = {{{20000, 0}, 180}, {{20000, 0}, 165}};
    const Node air = pillar(30000, 120);
    std::vector<Node> nodes = {platform, marked, shortOne, air};
    EXPECT_EQ(dropUngroundedNodes(nodes, {}, [](const PathNode&) { return true; }), 1u);
    EXPECT_EQ(nodes, (std::vector<Node>{platform, marked, shortOne}));
    EXPECT_EQ(dropUngroundedNodes(nodes, {}, platformOnly), 1u);
    EXPECT_EQ(nodes, (std::vector<Node>{platform, shortOne}));
}
