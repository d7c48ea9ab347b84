// The links of the supports that stay when a drag replaces others: who
// names the replaced supports, and their link states before and after.
#include <algorithm>

#include "graph/EditManagerSupport.h"
#include "graph/Model.h"

namespace graph {

SupportPtr EditManagerSupport::getNormalAdheringParentSupt(const SupportPtr& dragged, const ModelPtr& model)
{
    if (!model)
        return nullptr;
    for (const SupportPtr& s : model->supports()) {
        if (!s)
            continue;
        for (const AdheringInfo& a : s->getAdherings())
            if (a.other == dragged)
                return s;
    }
    return nullptr;
}

void EditManagerSupport::changeSptAdheringInfos(const SupportPtr& parent, const SupportPtr& from,
                                                const SupportPtr& to, std::vector<AdheringInfo>& oldList,
                                                std::vector<AdheringInfo>& newList)
{
    if (!parent)
        return;
    oldList = parent->getAdherings();
    newList = oldList;
    for (AdheringInfo& a : newList)
        if (a.other == from)
            a.other = to;
}

void EditManagerSupport::getUpdateSupportData(const SupportPtr& dragged, const ModelPtr& model,
                                              const SupportPtrs& connected, const SupportPtrs& newLinks,
                                              const SupportPtr& replacement, SupportPtrs& relinked,
                                              std::vector<SupportUpdateData>& before,
                                              std::vector<SupportUpdateData>& after)
{
    SupportPtrs neighbours;
    dragged->getConnectsConnect(neighbours);

    SupportPtr parent;
    std::vector<AdheringInfo> oldList;
    std::vector<AdheringInfo> newList;
    if (dragged->supportType() == support::SupportStructureType::PillarOnSupport) {
        parent = getNormalAdheringParentSupt(dragged, model);
        if (parent)
            changeSptAdheringInfos(parent, dragged, replacement, oldList, newList);
    }

    const size_t first = relinked.size();
    for (const SupportPtr& s : neighbours) {
        if (!s || std::find(relinked.begin(), relinked.end(), s) != relinked.end())
            continue;
        SupportUpdateData state{s->getAdherings(), s->connections()};
        if (s == parent) {
            auto& c = state.connections;
            c.erase(std::remove_if(c.begin(), c.end(),
                                   [&](const SupportConnection& e) {
                                       return std::find(newLinks.begin(), newLinks.end(), e.other) != newLinks.end();
                                   }),
                    c.end());
        }
        before.push_back(std::move(state));
        relinked.push_back(s);
    }
    for (size_t i = first; i < relinked.size(); ++i) {
        const SupportPtr& r = relinked[i];
        for (const SupportPtr& c : connected)
            r->removeConnection(c);
        after.push_back({r == parent ? newList : r->getAdherings(), r->connections()});
    }
}

} // namespace graph
