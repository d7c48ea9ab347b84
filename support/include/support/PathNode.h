#pragma once
#include <memory>
#include <vector>

#include "support/SupportParam.h"
#include "support/SupportPath.h"

namespace support {

class PathNode;

// A support that stands on a host node's path.
struct AdheringNode {
    std::shared_ptr<PathNode> node; // the adhering support
    SupportPoint point;             // where it meets the host path
    bool atEnd = true;              // it meets the host with its last point
};

// A routed support path with its cross links and the supports standing on
// it. Cross links are held strongly both ways (pillar and rod point at each
// other): whoever drops a node graph calls clearConnection on every node of
// it first (see NodeGraphGuard).
class PathNode : public SupportPath {
public:
    PathNode() = default;
    explicit PathNode(const SupportPath& path) : SupportPath(path) {}
    PathNode(const PathNode&) = delete;
    PathNode& operator=(const PathNode&) = delete;
    // Members go in reverse order: adherings, connections, then the path.
    ~PathNode() = default;

    void setSupportStructureType(SupportStructureType type) { m_structureType = type; }
    SupportStructureType supportStructureType() const { return m_structureType; }

    const std::vector<std::shared_ptr<PathNode>>& connections() const { return m_connections; }
    // Appends as given: duplicates and the node itself are not refused.
    void addConnection(const std::shared_ptr<PathNode>& node);
    // Erases the first entry pointing to the same node.
    void removeConnection(const std::shared_ptr<PathNode>& node);
    // Releases every connection (breaks the link cycles).
    void clearConnection();

    const std::vector<AdheringNode>& getAdherings() const { return m_adherings; }
    void addAdherings(const AdheringNode& adhering);
    // Erases every entry of the argument's node, whatever its point or flag.
    void removeAdherings(const AdheringNode& adhering);
    void clearAdherings();

private:
    SupportStructureType m_structureType = SupportStructureType::Pillar;
    std::vector<std::shared_ptr<PathNode>> m_connections;
    std::vector<AdheringNode> m_adherings;
};

// Calls clearConnection on every node of the watched lists when it goes out
// of scope, also when an exception escapes, so that a linked graph never
// outlives its owner through its own cycles.
class NodeGraphGuard {
public:
    NodeGraphGuard() = default;
    explicit NodeGraphGuard(std::vector<std::shared_ptr<PathNode>>& nodes) { watch(nodes); }
    NodeGraphGuard(const NodeGraphGuard&) = delete;
    NodeGraphGuard& operator=(const NodeGraphGuard&) = delete;
    ~NodeGraphGuard() { release(); }

    // The list must outlive the guard.
    void watch(std::vector<std::shared_ptr<PathNode>>& nodes) { m_lists.push_back(&nodes); }
    // Clears the connections of every watched node now.
    void release() noexcept;

private:
    std::vector<std::vector<std::shared_ptr<PathNode>>*> m_lists;
};

} // namespace support
