#pragma once
// The last check of the automatic road: every support it hands out stands
// on the platform, on the model (where the parameters allow it), or on a
// support that itself stands. Trunk joining and the later stages can take
// away what a trunk or a leg was to stand on; what is left hanging goes.
#include <functional>
#include <memory>
#include <vector>

#include "support/PathNode.h"

namespace support {

// A trunk leg and the trunk it carries (the node whose path ends where the
// leg begins).
struct TrunkLeg {
    std::shared_ptr<PathNode> leg;
    std::shared_ptr<PathNode> trunk;
};

// Keeps of the nodes only those that stand: a pillar whose foot is on the
// platform or marked on the model, or a short support straight onto the
// model, if keep allows it; a trunk leg on a host that stands; a trunk on at
// least one leg that stands; a link between pillars that all stand. What
// goes leaves the list, and the nodes that stay lose their links and
// adherings to it. Returns the number of nodes dropped.
std::size_t dropUngroundedNodes(std::vector<std::shared_ptr<PathNode>>& nodes, const std::vector<TrunkLeg>& legs,
    const std::function<bool(const PathNode&)>& keep);

} // namespace support
