// Removing supports by click, the picked ones or all of models, and the
// picked supports' parameters.
#include <algorithm>
#include <cmath>

#include "graph/CommandManager.h"
#include "graph/DataCache.h"
#include "graph/EditManagerSupport.h"
#include "graph/Model.h"
#include "graph/PickContainer.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/SupportCommands.h"

#include "EditManagerSupportShared.h"

namespace graph {

using namespace supportedit;

namespace {

bool record(Command* command)
{
    return Singleton<CommandManager>::instance()->callCommand(command, true);
}

void unpick(const SupportPtr& support)
{
    picks()->removeSupport(support);
    if (picks()->hoverObject() == std::static_pointer_cast<Object>(support))
        picks()->setHoverObject(nullptr);
}

// A picked value that differs from the first one's reads as mixed.
void mix(float& out, float value)
{
    if (out >= -kTol && std::fabs(value - out) > kTol)
        out = -1.0f;
}

} // namespace

bool EditManagerSupport::removeSupport(int x, int y)
{
    if (scene()->renderMode().type != kSupportEditing || scene()->getModel(true).empty())
        return false;
    const qvmesh::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    PickInfo pick;
    if (!scene()->pointPickSupport(pick, point) || !pick.support)
        return true;
    // Hidden behind a model or a hole: not removed.
    PickInfo model;
    if (scene()->pointPickModel(model, point) && model.distance < pick.distance)
        return true;
    PickInfo hole;
    if (scene()->pointPickHole(hole, point) && hole.distance < pick.distance)
        return true;
    unpick(pick.support);
    // The supports standing on it go with it.
    SupportPtrs list{pick.support};
    for (const AdheringInfo& a : pick.support->getAdherings())
        if (a.other && std::find(list.begin(), list.end(), a.other) == list.end())
            list.push_back(a.other);
    if (pick.model)
        record(new SupportRemoveCommand(list));
    else
        record(new UnattachedSupportRemoveCommand(list));
    return true;
}

int EditManagerSupport::getPickedSupportCount() const
{
    return static_cast<int>(picks()->getSupport().size());
}

bool EditManagerSupport::hasSupportPicked() const
{
    return !picks()->getSupport().empty();
}

bool EditManagerSupport::updatePickedSupport(const support::SupportStructureParam& param)
{
    const SupportPtrs picked = picks()->getSupport();
    if (scene()->renderMode().type != kSupportEditing || picked.empty())
        return false;
    auto* command = new SupportUpdateCommand(picked, param);
    if (command->needUpdate())
        record(command);
    else
        delete command;
    return true;
}

bool EditManagerSupport::getPickedSupportParam(unsigned& flags, support::SupportStructureParam& out) const
{
    flags = 0;
    out.tipType = 0;
    out.postSize = -1.0f;
    out.tipSize = -1.0f;
    out.tipLen = -2.0f;
    out.tipBallSize = -1.0f;
    out.baseSize = -1.0f;
    out.baseHeight = -1.0f;
    const SupportPtrs& picked = picks()->getSupport();
    if (picked.empty())
        return false;
    out = picked.front()->param();
    flags |= 1u;
    for (size_t i = 0; i < picked.size(); ++i) {
        const SupportPtr& s = picked[i];
        if (i > 0) {
            const support::SupportStructureParam& p = s->param();
            if (p.tipType != out.tipType)
                out.tipType = 0;
            mix(out.postSize, p.postSize);
            mix(out.tipSize, p.tipSize);
            mix(out.tipLen, p.tipLen);
            mix(out.tipBallSize, p.tipBallSize);
            mix(out.baseSize, p.baseSize);
            mix(out.baseHeight, p.baseHeight);
        }
        const support::SupportData& d = s->data();
        if (d.hasTip) {
            flags |= 2u;
            if (out.tipType == 1)
                flags |= 4u;
        }
        if (d.bottomOnModel) {
            if (!d.points.empty() && std::fabs(d.points.back().z) <= kTol)
                flags |= 8u;
            else
                flags |= 2u;
        }
    }
    return true;
}

int EditManagerSupport::getCurrentSupportType() const
{
    const support::SupportParam& p = scene()->renderMode().type == kSupportEditing ? cache()->previousSupportParam()
                                                                                  : cache()->currentSupportParam();
    return static_cast<int>(p.type);
}

bool EditManagerSupport::removePickedSupport()
{
    const SupportPtrs picked = picks()->getSupport();
    if (picked.empty())
        return false;
    // A picked column without a model leaves the cache's list of such
    // supports; a removal of model supports would leave it standing.
    SupportPtrs attached;
    SupportPtrs unattached;
    const SupportPtrs& free = cache()->unattachedSupports();
    for (const SupportPtr& s : picked)
        (std::find(free.begin(), free.end(), s) != free.end() ? unattached : attached).push_back(s);
    if (!attached.empty())
        record(new SupportRemoveCommand(attached));
    if (!unattached.empty())
        record(new UnattachedSupportRemoveCommand(unattached));
    picks()->clearSupport();
    return true;
}

bool EditManagerSupport::removePickedModelSupport(bool recordIt)
{
    const ModelPtrs picked = picks()->getModel();
    if (picked.empty())
        return false;
    removeModelSupport(picked, recordIt);
    return true;
}

bool EditManagerSupport::removeModelSupport(const ModelPtrs& given, bool recordIt)
{
    const ModelPtrs models = given.empty() ? scene()->getModel(true) : given;
    if (models.empty())
        return false;
    if (recordIt) {
        size_t total = cache()->unattachedSupports().size();
        for (const ModelPtr& m : models)
            if (m)
                total += m->supports().size();
        if (total != 0)
            record(new ModelSupportClearCommand(models));
        return true;
    }
    for (const ModelPtr& m : models) {
        if (!m)
            continue;
        if (scene()->renderMode().type == kSupportEditing)
            cache()->removeCachedSupport(m->supports());
        m->clearSupport();
    }
    cache()->clearUnattachedSupport();
    return true;
}

} // namespace graph
