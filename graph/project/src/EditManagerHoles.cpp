// The edit manager's drain holes: placing, previewing, removing and changing
// holes in hole editing (render mode 3).
#include "graph/EditManagerImpl.h"

#include <cmath>

#include "graph/DataCache.h"
#include "graph/HoleCommands.h"
#include "graph/HoleStructure.h"
#include "graph/Model.h"
#include "graph/PickContainer.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"

namespace graph {

namespace {

constexpr float kTolerance = 0.001f;
constexpr int kHoleEditing = 3;

bool inHoleEditing(const Scene* s) { return s->renderMode().type == kHoleEditing; }

// The last scaffold is the top level. The test for an empty list must come first, because back()
// of an empty list is undefined.
bool topLevelHasModel(const Scene* s)
{
    return !s->scaffolds().empty() && !s->scaffolds().back().models.empty();
}

// The drilling direction for a hit normal by the user's direction choice;
// false when that choice does not fit the surface.
bool drillDirection(int choice, const qvmesh::Vector3& n, qvmesh::Vector3& d)
{
    // Choice 1 drills vertically, 2 horizontally, 3 along X, 4 along Y, and any other value along
    // the surface normal. For the normal (0.6, 0, 0.8), choice 1 gives (0, 0, 1), choices 2 and 3
    // give (1, 0, 0), and choice 4 is refused because y is zero. The tolerance keeps rounding
    // noise from deciding a sign or being normalised into a direction.
    switch (choice) {
    case 1:
        if (std::fabs(n.z) <= kTolerance)
            return false;
        d = qvmesh::Vector3(0.0f, 0.0f, n.z > 0.0f ? 1.0f : -1.0f);
        return true;
    case 2:
        if (std::fabs(n.x) <= kTolerance && std::fabs(n.y) <= kTolerance)
            return false;
        d = qvmesh::Vector3(n.x, n.y, 0.0f).normalised();
        return true;
    case 3:
        if (std::fabs(n.x) <= kTolerance)
            return false;
        d = qvmesh::Vector3(n.x > kTolerance ? 1.0f : -1.0f, 0.0f, 0.0f);
        return true;
    case 4:
        if (std::fabs(n.y) <= kTolerance)
            return false;
        d = qvmesh::Vector3(0.0f, n.y > kTolerance ? 1.0f : -1.0f, 0.0f);
        return true;
    default:
        d = n;
        return true;
    }
}

} // namespace

// Previews or places a hole at a window point. When no model can be hit there, the result is 0 if
// this call took a preview away and -1 if there was none.
int EditManagerImpl::addHole(int x, int y, const HoleParam& param, bool preview)
{
    Scene* s = scene();
    HolePtr hole = s->previewHole();
    const bool hadPreview = static_cast<bool>(hole);
    // Cleared before any test, so every early return leaves the scene without a preview. The local
    // pointer keeps the object alive for reuse.
    s->setPreviewHole(nullptr);
    PickInfo info;
    const qvmesh::Vector2 at(static_cast<float>(x), static_cast<float>(y));
    if (!inHoleEditing(s) || !topLevelHasModel(s) || !s->pointPickModel(info, at) || !info.model)
        return hadPreview ? 0 : -1;
    // The previewed object is reused, and on placing it becomes the real hole. As the scene has
    // let go of it by then, the next preview starts with a new object instead of changing the
    // placed one.
    if (!hole)
        hole = std::make_shared<HoleStructure>();
    hole->setParam(param);
    hole->setParentModel(info.model);
    qvmesh::Vector3 direction;
    if (!drillDirection(param.direction, info.normal, direction))
        return 0; // refused: no preview either
    hole->setPosition(info.hitPoint);
    hole->setNormal(direction);
    if (preview)
        s->setPreviewHole(hole);
    else
        record(new HoleAddCommand(hole, info.model));
    return 0;
}

// Returns -1 only when hole editing is off or the top level has no model; a click that removes
// nothing still gives 0.
int EditManagerImpl::removeHole(int x, int y)
{
    Scene* s = scene();
    if (!inHoleEditing(s) || !topLevelHasModel(s))
        return -1;
    const qvmesh::Vector2 at(static_cast<float>(x), static_cast<float>(y));
    PickInfo hole;
    if (!s->pointPickHole(hole, at))
        return 0;
    // A model or support in front of the hole hides it.
    PickInfo front;
    if (s->pointPickModel(front, at) || s->pointPickSupport(front, at))
        if (front.distance < hole.distance)
            return 0;
    if (!hole.hole || !hole.model)
        return 0;
    // Selection and hover let go of the hole before the command removes it, so neither keeps
    // pointing at a hole that is no longer in the model.
    picks()->removeHole(hole.hole);
    if (picks()->hoverObject() == std::static_pointer_cast<Object>(hole.hole))
        picks()->setHoverObject(nullptr);
    record(new HoleRemoveCommand({hole.hole}));
    return 0;
}

int EditManagerImpl::removePickedHoles()
{
    if (!inHoleEditing(scene()) || picks()->holes().empty())
        return -1;
    record(new HoleRemoveCommand(picks()->holes()));
    return 0;
}

// With recorded set, the holes are cleared through a command; otherwise they are cleared directly,
// with no undo step. Returns -1 if none of the models has a hole.
int EditManagerImpl::removeModelHoles(const ModelPtrs& models, bool recorded)
{
    bool anyHole = false;
    for (const ModelPtr& model : models)
        anyHole = anyHole || (model && !model->holes().empty());
    if (!anyHole)
        return -1;
    if (recorded) {
        record(new ModelHoleClearCommand(models));
        return 0;
    }
    const bool editing = inHoleEditing(scene());
    for (const ModelPtr& model : models) {
        if (!model)
            continue;
        // Must come before clearHoles, because the holes to drop from the cache are read from the
        // model's own list.
        if (editing)
            Singleton<DataCache>::instance()->removeCachedHole(model->holes());
        model->clearHoles();
    }
    return 0;
}

int EditManagerImpl::updatePickedHole(const HoleParam& param)
{
    if (!inHoleEditing(scene()) || picks()->holes().empty())
        return -1;
    auto* command = new HoleUpdateCommand(picks()->holes(), param);
    if (!command->needUpdate()) {
        // The command was never passed to record, so it is still owned here and has to be deleted.
        delete command;
        return -1;
    }
    record(command);
    return 0;
}

// Gives the common parameters of the picked holes. Fields not compared below, such as the
// direction, are those of the first hole, and out is written only on success. Sizes 2, 2 and 3 are
// reported as -1, while 2, 2 and 2.0005 still count as equal and give 2.
int EditManagerImpl::getPickedHoleParam(HoleParam& out)
{
    const HolePtrs& holes = picks()->holes();
    if (!inHoleEditing(scene()) || holes.empty() || !holes.front())
        return -1;
    HoleParam result = holes.front()->param();
    for (size_t i = 1; i < holes.size(); ++i) {
        if (!holes[i])
            continue;
        const HoleParam& p = holes[i]->param();
        // Mixed values are reported as -1 ("keep each hole's own").
        if (result.size != -1.0f && std::fabs(p.size - result.size) > kTolerance)
            result.size = -1.0f;
        if (result.bottomSize != -1.0f && std::fabs(p.bottomSize - result.bottomSize) > kTolerance)
            result.bottomSize = -1.0f;
        if (result.depth != -1.0f && std::fabs(p.depth - result.depth) > kTolerance)
            result.depth = -1.0f;
    }
    out = result;
    return 0;
}

bool EditManagerImpl::hasHolePicked() { return !picks()->holes().empty(); }

void EditManagerImpl::resetPreviewHole() { scene()->setPreviewHole(nullptr); }

// Counts all holes of the picked models, whether or not the holes themselves are picked.
int EditManagerImpl::getPickedModelHoleCount()
{
    int count = 0;
    for (const ModelPtr& model : picks()->getModel())
        if (model)
            count += static_cast<int>(model->holes().size());
    return count;
}

} // namespace graph
