/*
 * Finds out which support nodes stand on something, and removes the rest together with the
 * references to them. It starts from nodes whose own foot needs nothing below it and lets that
 * standing spread through adhering lists, links and trunk legs until a round adds nothing. The
 * list is then split: the survivors forget the nodes that go, and the dropped nodes give up their
 * own references. The lookup tables use raw pointers, which hold because the shared pointers in
 * the lists keep the nodes alive throughout.
 */
#include "support/SupportGrounding.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace support {

namespace {

// A foot that needs no other support under it.
bool footOnGround(const PathNode& node)
{
    const std::vector<SupportPoint>& pts = node.points;
    if (pts.empty())
        return false;
    if (pts.back().layer == 0 || node.bottomOnModel)
        return true;
    // From the contact straight onto the model right below: no tip, no mark.
    return !node.hasTip && pts.size() == 2;
}

} // namespace

// Returns how many entries were removed; null entries are removed and counted too. keep is asked
// only about nodes that would stand on their own foot.
std::size_t dropUngroundedNodes(std::vector<std::shared_ptr<PathNode>>& nodes, const std::vector<TrunkLeg>& legs,
    const std::function<bool(const PathNode&)>& keep)
{
    std::unordered_set<const PathNode*> listed;
    for (const std::shared_ptr<PathNode>& n : nodes)
        if (n)
            listed.insert(n.get());
    // A leg hangs on the hosts that list it; a trunk stands on its legs.
    std::unordered_map<const PathNode*, std::vector<const PathNode*>> hostsOf, legsOf;
    for (const std::shared_ptr<PathNode>& n : nodes)
        if (n)
            for (const AdheringNode& a : n->getAdherings())
                if (a.node && listed.count(a.node.get()))
                    hostsOf[a.node.get()].push_back(n.get());
    for (const TrunkLeg& t : legs)
        if (t.leg && t.trunk && listed.count(t.leg.get()) && listed.count(t.trunk.get()))
            legsOf[t.trunk.get()].push_back(t.leg.get());

    std::unordered_set<const PathNode*> grounded;
    for (const std::shared_ptr<PathNode>& n : nodes) {
        // A hosted node or a link does not count as standing by its own foot; it depends on what
        // carries it.
        if (!n || hostsOf.count(n.get()) || n->supportStructureType() == SupportStructureType::Link)
            continue;
        if (footOnGround(*n) && keep(*n))
            grounded.insert(n.get());
    }
    const auto isGrounded = [&](const PathNode* p) { return grounded.count(p) > 0; };
    // Standing spreads upward until nothing changes; each round adds at least
    // one node, so it ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (const std::shared_ptr<PathNode>& n : nodes) {
            if (!n || grounded.count(n.get()))
                continue;
            bool stands = false;
            const auto hosts = hostsOf.find(n.get());
            if (hosts != hostsOf.end()) {
                // One standing host is enough, and likewise one standing leg for a trunk. A link
                // needs all its ends.
                stands = std::any_of(hosts->second.begin(), hosts->second.end(), isGrounded);
            } else if (n->supportStructureType() == SupportStructureType::Link) {
                const auto& ends = n->connections();
                // all_of is true for an empty range, so a link without ends has to be ruled out
                // first.
                stands = !ends.empty()
                    && std::all_of(ends.begin(), ends.end(),
                        [&](const std::shared_ptr<PathNode>& c) { return c && isGrounded(c.get()); });
            } else {
                const auto carriers = legsOf.find(n.get());
                stands = carriers != legsOf.end()
                    && std::any_of(carriers->second.begin(), carriers->second.end(), isGrounded);
            }
            if (stands) {
                grounded.insert(n.get());
                grew = true;
            }
        }
    }

    std::vector<std::shared_ptr<PathNode>> kept, dropped;
    for (const std::shared_ptr<PathNode>& n : nodes)
        (n && grounded.count(n.get()) ? kept : dropped).push_back(n);
    if (dropped.empty())
        return 0;
    const auto gone
        = [&](const std::shared_ptr<PathNode>& p) { return p && listed.count(p.get()) && !grounded.count(p.get()); };
    for (const std::shared_ptr<PathNode>& n : kept) {
        // The partners are collected first, since removing them while walking the node's own list
        // would disturb the loop. Partners that were never in the list are left alone.
        std::vector<std::shared_ptr<PathNode>> lost;
        for (const AdheringNode& a : n->getAdherings())
            if (gone(a.node))
                lost.push_back(a.node);
        for (const std::shared_ptr<PathNode>& d : lost) {
            AdheringNode a;
            a.node = d;
            n->removeAdherings(a);
        }
        lost.clear();
        for (const std::shared_ptr<PathNode>& c : n->connections())
            if (gone(c))
                lost.push_back(c);
        for (const std::shared_ptr<PathNode>& d : lost)
            n->removeConnection(d);
    }
    // The list's guard no longer sees them: their cycles are broken here.
    for (const std::shared_ptr<PathNode>& d : dropped)
        if (d) {
            d->clearConnection();
            d->clearAdherings();
        }
    nodes.swap(kept);
    return dropped.size();
}

} // namespace support
