/*
 * Keeps the links of a graph of path nodes, where connections and adherings are shared pointers
 * and so keep their targets alive. Nodes that connect to each other form ownership cycles, which
 * reference counting can't free. NodeGraphGuard breaks them by clearing the connections of each
 * node in its lists.
 */
#include "support/PathNode.h"

#include <algorithm>

namespace support {

void PathNode::addConnection(const std::shared_ptr<PathNode>& node)
{
    m_connections.push_back(node);
}

void PathNode::removeConnection(const std::shared_ptr<PathNode>& node)
{
    // Compares raw pointers, so identity counts and not content; the first match goes, and an
    // unknown node changes nothing.
    const auto it = std::find_if(m_connections.begin(), m_connections.end(),
                                 [&](const std::shared_ptr<PathNode>& c) { return c.get() == node.get(); });
    if (it != m_connections.end())
        m_connections.erase(it);
}

void PathNode::clearConnection()
{
    // Swap out first: releasing a connection may destroy a node that refers
    // back to this one.
    std::vector<std::shared_ptr<PathNode>> released;
    released.swap(m_connections);
}

void PathNode::addAdherings(const AdheringNode& adhering)
{
    m_adherings.push_back(adhering);
}

void PathNode::removeAdherings(const AdheringNode& adhering)
{
    const PathNode* target = adhering.node.get();
    // Unlike removeConnection, this drops every entry for the node, whatever its attachment point.
    m_adherings.erase(std::remove_if(m_adherings.begin(), m_adherings.end(),
                                     [&](const AdheringNode& a) { return a.node.get() == target; }),
                      m_adherings.end());
}

void PathNode::clearAdherings()
{
    std::vector<AdheringNode> released;
    released.swap(m_adherings);
}

void NodeGraphGuard::release() noexcept
{
    for (std::vector<std::shared_ptr<PathNode>>* list : m_lists) {
        for (const std::shared_ptr<PathNode>& node : *list) {
            if (node)
                node->clearConnection();
        }
    }
}

} // namespace support
