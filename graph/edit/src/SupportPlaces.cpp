/*
 * Takes supports out of their models' lists and puts them back in the same order. captureParents()
 * records the model of each support first, since the link may be gone after removal; detach() then
 * stores each index and attach() uses it. Supports, parents and places are matched by position, so
 * both calls need the same lists in the same order.
 */
#include <algorithm>

#include "graph/Model.h"
#include "graph/SupportCommands.h"

namespace graph {

// A null support yields a null parent, so both lists have equal length.
ModelPtrs captureParents(const SupportPtrs& supports)
{
    ModelPtrs parents;
    parents.reserve(supports.size());
    for (const SupportPtr& s : supports)
        parents.push_back(s ? s->parentModel() : nullptr);
    return parents;
}

void SupportPlaces::detach(const SupportPtrs& supports, const ModelPtrs& parents)
{
    m_places.assign(supports.size(), static_cast<size_t>(-1));
    for (size_t i = 0; i < supports.size() && i < parents.size(); ++i) {
        const ModelPtr& parent = parents[i];
        if (!parent || !supports[i])
            continue;
        const SupportPtrs& list = parent->supports();
        const auto it = std::find(list.begin(), list.end(), supports[i]);
        if (it != list.end())
            m_places[i] = static_cast<size_t>(it - list.begin());
        parent->removeSupport(supports[i]);
    }
}

void SupportPlaces::attach(const SupportPtrs& supports, const ModelPtrs& parents) const
{
    const size_t n = std::min(supports.size(), parents.size());
    // No detach of a list of this length has run, so there are no places to use and the supports
    // are added without an index.
    if (m_places.size() != supports.size()) {
        for (size_t i = 0; i < n; ++i) {
            if (!parents[i] || !supports[i])
                continue;
            parents[i]->addSupport(supports[i]);
            supports[i]->setParentModel(parents[i]);
        }
        return;
    }
    // Reverse order of the detach: each stored index is valid again when its
    // turn comes.
    for (size_t i = n; i-- > 0;) {
        if (!parents[i] || !supports[i])
            continue;
        // Taking A and C out of A, B, C stores 0 and 1; C returns at 1 behind B, then A at 0.
        parents[i]->addSupport(supports[i], m_places[i]);
        supports[i]->setParentModel(parents[i]);
    }
}

} // namespace graph
