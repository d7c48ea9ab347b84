/*
 * Checks how path nodes keep their connections and adherings, and how reference cycles between
 * nodes get released. Nodes hold one another through shared_ptr, so two nodes connected both ways
 * stay alive until clearConnection, or a NodeGraphGuard leaving its scope, empties their lists.
 * Weak pointers that outlive the scope then show whether the nodes were really freed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "support/PathNode.h"

using support::AdheringNode;
using support::NodeGraphGuard;
using support::PathNode;
using support::SupportPath;
using support::SupportStructureType;

namespace {

// Only the layer of the point is set, since the tests tell entries apart by node and layer alone.
AdheringNode adhering(const std::shared_ptr<PathNode>& node, int layer, bool atEnd = true)
{
    AdheringNode a;
    a.node = node;
    a.point.layer = layer;
    a.atEnd = atEnd;
    return a;
}

} // namespace

TEST(PathNodeTest, ConstructionCopiesThePathWithoutItsJointFlag)
{
    const PathNode blank;
    EXPECT_EQ(blank.modId, -1);
    EXPECT_EQ(blank.targetId, -1);
    EXPECT_EQ(blank.supportStructureType(), SupportStructureType::Pillar);
    EXPECT_TRUE(blank.connections().empty());
    EXPECT_TRUE(blank.getAdherings().empty());

    SupportPath path;
    path.points.resize(3);
    path.points[1].layer = 7;
    path.modId = 2;
    path.linkable = true;
    path.hasJoint = true;
    path.targetId = 5;
    PathNode node(path);
    EXPECT_EQ(node.points.size(), 3u);
    EXPECT_EQ(node.points[1].layer, 7);
    EXPECT_EQ(node.modId, 2);
    EXPECT_TRUE(node.linkable);
    // The source path had its flag set; the copy must clear it while the other values set above
    // carry over.
    EXPECT_FALSE(node.hasJoint);
    EXPECT_EQ(node.targetId, 5);
    node.setSupportStructureType(SupportStructureType::Link);
    EXPECT_EQ(node.supportStructureType(), SupportStructureType::Link);
}

TEST(PathNodeTest, RemoveRules)
{
    auto host = std::make_shared<PathNode>();
    auto a = std::make_shared<PathNode>();
    auto b = std::make_shared<PathNode>();
    // A connection added twice loses one entry per removal, order kept.
    host->addConnection(a);
    host->addConnection(b);
    host->addConnection(a);
    // Only the first match goes: a, b, a becomes b, a.
    host->removeConnection(a);
    ASSERT_EQ(host->connections().size(), 2u);
    EXPECT_EQ(host->connections()[0], b);
    EXPECT_EQ(host->connections()[1], a);
    host->removeConnection(std::make_shared<PathNode>()); // not in the list
    EXPECT_EQ(host->connections().size(), 2u);

    // Adherings go by node only: every entry of that node, whatever point.
    host->addAdherings(adhering(a, 10));
    host->addAdherings(adhering(b, 11));
    host->addAdherings(adhering(a, 12, false));
    // Layer 99 matches no entry, yet the entries of a at layers 10 and 12 both go, because the
    // point and atEnd are not compared.
    host->removeAdherings(adhering(a, 99, false));
    ASSERT_EQ(host->getAdherings().size(), 1u);
    EXPECT_EQ(host->getAdherings()[0].node, b);
    EXPECT_EQ(host->getAdherings()[0].point.layer, 11);
    // The argument is the very element being erased, so the removal must not read its node again
    // once entries have been shifted or destroyed.
    host->removeAdherings(host->getAdherings()[0]); // an entry of the list itself
    EXPECT_TRUE(host->getAdherings().empty());
    host->removeAdherings(adhering(a, 1)); // empty list
    host->addAdherings(adhering(a, 1));
    host->clearAdherings();
    EXPECT_TRUE(host->getAdherings().empty());
    host->clearConnection();
    EXPECT_TRUE(host->connections().empty());
}

TEST(PathNodeTest, LinkedGraphIsFreedOnlyAfterClearConnection)
{
    // Weak pointers observe the nodes without keeping them alive. The second half fills the same
    // array again.
    std::weak_ptr<PathNode> w[3];
    {
        std::vector<std::shared_ptr<PathNode>> nodes;
        for (int i = 0; i < 3; ++i)
            nodes.push_back(std::make_shared<PathNode>());
        // Two pillars and a rod joined both ways, as cross links are.
        nodes[2]->setSupportStructureType(SupportStructureType::Link);
        for (int i = 0; i < 2; ++i) {
            nodes[2]->addConnection(nodes[i]);
            nodes[i]->addConnection(nodes[2]);
        }
        // This reference runs one way, from node 0 to node 1, so it closes no cycle: node 1 is let
        // go when node 0 dies.
        nodes[0]->addAdherings(adhering(nodes[1], 3));
        for (int i = 0; i < 3; ++i)
            w[i] = nodes[i];
        // Has to run while the vector still reaches the nodes; after the scope ends nothing could
        // break the rod and pillar cycles.
        for (const auto& n : nodes)
            n->clearConnection();
    }
    for (const auto& p : w)
        EXPECT_TRUE(p.expired());

    // Without the release the cycle would keep them; the guard releases the
    // lists it watches also when an exception leaves the scope.
    try {
        std::vector<std::shared_ptr<PathNode>> pillars{std::make_shared<PathNode>(),
                                                       std::make_shared<PathNode>()};
        std::vector<std::shared_ptr<PathNode>> rods{std::make_shared<PathNode>()};
        // Declared after both vectors, so unwinding destroys the guard first, while the lists it
        // watches still exist.
        NodeGraphGuard guard(pillars);
        guard.watch(rods);
        for (const auto& p : pillars) {
            rods[0]->addConnection(p);
            p->addConnection(rods[0]);
        }
        w[0] = pillars[0];
        w[1] = pillars[1];
        w[2] = rods[0];
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    for (const auto& p : w)
        EXPECT_TRUE(p.expired());
}
