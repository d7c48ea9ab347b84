// Picking and selection through the scene manager: what a click or hover
// selects in each render mode, rectangles, select-all and the clearing
// operations. Nearest wins: a hit of one kind stands only if no pick of the
// other kinds is strictly nearer.
#include "graph/SceneManagerImpl.h"

#include <algorithm>

#include "graph/BaseFrame.h"
#include "graph/HoleStructure.h"
#include "graph/Model.h"
#include "graph/ScaffoldSupport.h"
#include "graph/SceneManipulator.h"
#include "graph/Singleton.h"
#include "graph/Support.h"

namespace graph {

namespace {

// A support base no higher than this counts as no base at all.
constexpr float kTolerance = 0.001f;

Scene* scene() { return Singleton<Scene>::instance(); }
PickContainer* picks() { return Singleton<PickContainer>::instance(); }

qvmesh::Vector2 windowPoint(int x, int y) { return qvmesh::Vector2(float(x), float(y)); }

// The pick mode for the length of one operation.
class PickModeScope {
public:
    // The old mode is saved in the initializer list, before the body replaces it.
    explicit PickModeScope(PickMode mode) : m_saved(picks()->getPickMode()) { picks()->setPickMode(mode); }
    // Restoring in the destructor covers early returns too, such as those in rectanglePick.
    ~PickModeScope() { picks()->setPickMode(m_saved); }
    // A copy would restore the mode a second time, at the end of its own life.
    PickModeScope(const PickModeScope&) = delete;
    PickModeScope& operator=(const PickModeScope&) = delete;

private:
    PickMode m_saved;
};

// Strictly less, so at equal distance the hit found first stays: a model and a support both at 5
// leave the model in place.
bool nearer(const PickInfo& candidate, const PickInfo& best) { return candidate.distance < best.distance; }

} // namespace

// Keeps the rotation rings in step with the selection, so call it after the set of picked models
// may have changed.
void SceneManagerImpl::updateManipulation()
{
    SceneManipulator* manipulator = scene()->modelManipulation();
    if (!manipulator)
        return;
    if (picks()->getModel().empty())
        manipulator->hideRotateCircle();
    else
        manipulator->showRotateCircle();
}

// Chooses the kind of pick by render mode. Update is zeroed first, so modes without a pick report
// no change although they return true.
bool SceneManagerImpl::pointPick(UpdateType& update, int x, int y, bool hover)
{
    update = UpdateType(0);
    const qvmesh::Vector2 p = windowPoint(x, y);
    switch (scene()->renderMode().type) {
    case 0: return pointPickModelMode(update, p, hover);
    case 2: return pointPickSupportMode(update, p, hover);
    case 3: return pointPickHoleMode(update, p, hover);
    case 4: return pointPickScaffoldMode(update, p, hover);
    default: return true; // slice preview: nothing to pick
    }
}

// Picks by the model rules whatever the render mode is.
bool SceneManagerImpl::pointPickModel(UpdateType& update, int x, int y, bool hover)
{
    update = UpdateType(0);
    return pointPickModelMode(update, windowPoint(x, y), hover);
}

bool SceneManagerImpl::pointPickModelMode(UpdateType& update, const qvmesh::Vector2& p, bool hover)
{
    if (SceneManipulator* manipulator = scene()->modelManipulation()) {
        const int axis = manipulator->pickRotateAxis(p);
        // Type 6 asks for the rings to be redrawn. It stands unless the scene has a pending update
        // of its own at the end.
        update = UpdateType(manipulator->needRereaderRotateCircle() ? 6 : 0);
        // A click on a ring starts the manipulator's drag, not a selection.
        if (axis != 0 && !hover)
            return true;
    }
    PickInfo best;
    const bool modelHit = scene()->pointPickModel(best, p);
    PickInfo other;
    if (scene()->pointPickSupport(other, p) && nearer(other, best))
        best = other;
    // Emptied so that nothing left from the support pick enters the comparison for holes.
    other = PickInfo();
    if (scene()->pointPickHole(other, p) && nearer(other, best))
        best = other;

    bool result = false;
    // Any hit counts as a result, but only a model is acted on. With a model at 10, a support at 6
    // and a hole at 8, the support's info wins; if it names no model, a click selects nothing and
    // still returns true.
    if (best.model || best.support || best.hole) {
        if (hover)
            picks()->setHoverObject(best.model);
        else if (best.model)
            picks()->addModel(best.model);
        result = true;
    } else {
        if (hover)
            picks()->setHoverObject(nullptr);
        result = modelHit;
    }
    updateManipulation();
    // Read after the selection so that its effects are included; a zero type must not overwrite
    // the ring update set above.
    if (scene()->updateType().type != 0)
        update = scene()->updateType();
    return result;
}

bool SceneManagerImpl::pointPickSupportMode(UpdateType& update, const qvmesh::Vector2& p, bool hover)
{
    // In other render modes nothing is picked and update is left as it was; the result only tells
    // whether supports are selected.
    if (scene()->renderMode().type != 2)
        return !picks()->getSupport().empty();
    PickInfo support;
    bool hit = scene()->pointPickSupport(support, p);
    if (hit) {
        // A nearer object of another kind cancels the hit but is not selected itself: a support at
        // 5 behind a model at 4 counts as a miss.
        PickInfo other;
        if (scene()->pointPickModel(other, p) && nearer(other, support))
            hit = false;
        other = PickInfo();
        if (hit && scene()->pointPickHole(other, p) && nearer(other, support))
            hit = false;
    }
    if (hit && support.support) {
        if (hover)
            picks()->setHoverObject(support.support);
        else
            picks()->addSupport(support.support);
    } else {
        // Also covers a hit that names no support, so true always means a support was acted on.
        hit = false;
        if (hover)
            picks()->setHoverObject(nullptr);
    }
    // Set on a miss as well, since a hover may just have been cleared.
    update = UpdateType(3);
    return hit;
}

// Follows the same steps as the support pick with the kinds exchanged: a nearer model or support
// cancels the hole.
bool SceneManagerImpl::pointPickHoleMode(UpdateType& update, const qvmesh::Vector2& p, bool hover)
{
    PickInfo hole;
    bool hit = scene()->pointPickHole(hole, p);
    if (hit) {
        PickInfo other;
        if (scene()->pointPickModel(other, p) && nearer(other, hole))
            hit = false;
        other = PickInfo();
        if (hit && scene()->pointPickSupport(other, p) && nearer(other, hole))
            hit = false;
    }
    if (hit && hole.hole) {
        if (hover)
            picks()->setHoverObject(hole.hole);
        else
            picks()->addHole(hole.hole);
    } else {
        hit = false;
        if (hover)
            picks()->setHoverObject(nullptr);
    }
    update = UpdateType(4);
    return hit;
}

bool SceneManagerImpl::pointPickScaffoldMode(UpdateType& update, const qvmesh::Vector2& p, bool hover)
{
    PickInfo best;
    bool hit = scene()->pointPickScaffoldSupport(best, p);
    if (hit) {
        // Anything nearer hides the column and empties the result.
        PickInfo other;
        // Once one kind hides the column, the short circuit skips the remaining picks.
        bool hidden = scene()->pointPickModel(other, p) && nearer(other, best);
        other = PickInfo();
        hidden = hidden || (scene()->pointPickSupport(other, p) && nearer(other, best));
        other = PickInfo();
        hidden = hidden || (scene()->pointPickHole(other, p) && nearer(other, best));
        if (hidden) {
            // Emptying the info also makes the hover branch below pass a null model, which drops
            // the old highlight.
            best = PickInfo();
            hit = false;
        }
    }
    if (hover) {
        if (best.part)
            picks()->setHoverObject(best.part);
        else
            picks()->setHoverObject(best.model);
    } else if (best.model) {
        // A column result names no model: columns are selected elsewhere.
        picks()->addModel(best.model);
    }
    update = scene()->updateType();
    return hit;
}

bool SceneManagerImpl::pointPickFrame(UpdateType& update, int x, int y)
{
    update = UpdateType(0);
    int view = 0; // the proposed view is not used here
    const bool hit = scene()->pointPickFrame(view, windowPoint(x, y));
    update = scene()->updateType();
    return hit;
}

bool SceneManagerImpl::rectanglePick(UpdateType& update, int x1, int y1, int x2, int y2)
{
    update = UpdateType(0);
    // In add mode each found object joins the selection, and the caller's mode returns on every
    // exit.
    const PickModeScope addMode(PICK_ADD);
    const qvmesh::Vector2 a = windowPoint(x1, y1);
    const qvmesh::Vector2 b = windowPoint(x2, y2);
    std::vector<PickInfo> found;
    switch (scene()->renderMode().type) {
    case 0: {
        // Supports are searched only when the rectangle holds no model; their infos then select
        // whatever models they name.
        if (!scene()->rectanglePick(found, a, b) && !scene()->rectanglePickSupport(found, a, b))
            return false;
        ModelPtrs added;
        for (const PickInfo& info : found) {
            // Several infos can name the same model, so each model is added once.
            if (!info.model || std::find(added.begin(), added.end(), info.model) != added.end())
                continue;
            picks()->addModel(info.model);
            added.push_back(info.model);
        }
        update = UpdateType(1);
        updateManipulation();
        return true;
    }
    case 2:
        if (!scene()->rectanglePickSupport(found, a, b))
            return false;
        for (const PickInfo& info : found)
            if (info.support)
                picks()->addSupport(info.support);
        update = UpdateType(3);
        return true;
    default:
        return false;
    }
}

bool SceneManagerImpl::pickAll(UpdateType& update)
{
    update = UpdateType(0);
    const ModelPtrs top = scene()->getModel(true);
    switch (scene()->renderMode().type) {
    case 0: {
        {
            const PickModeScope addMode(PICK_ADD);
            for (const ModelPtr& model : top)
                picks()->addModel(model); // adding a picked model again changes nothing
        }
        updateManipulation();
        update = scene()->updateType();
        // Tells whether the scene has models, not whether the selection grew.
        return !top.empty();
    }
    case 2: {
        {
            const PickModeScope addMode(PICK_ADD);
            for (const ModelPtr& model : top)
                if (model)
                    for (const std::shared_ptr<Support>& support : model->supports())
                        picks()->addSupport(support);
        }
        update = scene()->updateType();
        return !top.empty();
    }
    default:
        return false;
    }
}

// Replaces the support selection with the supports whose foot lies on a platform hole. Without a
// base frame none qualifies, so the selection ends up empty.
bool SceneManagerImpl::pickSuspendingSupports(UpdateType& update)
{
    update = UpdateType(0);
    if (scene()->renderMode().type != 2)
        return false;
    const BaseFrame* frame = scene()->baseFrame();
    {
        const PickMode saved = picks()->getPickMode();
        picks()->clearSupport();
        picks()->setPickMode(PICK_ADD);
        for (const ModelPtr& model : scene()->getModel(true)) {
            if (!model || !frame)
                continue;
            for (const std::shared_ptr<Support>& support : model->supports()) {
                // The foot is read with back(), which must not be called on an empty path.
                if (!support || support->data().points.empty())
                    continue;
                // The path runs tip first: its last point is the foot.
                const qvmesh::Vector3 foot =
                    support->transformMatrix().getTrans() + support->data().points.back();
                const support::SupportStructureParam& param = support->param();
                // The foot is as wide as the base if there is one, else as the post: base height
                // 0.5 and size 4 give radius 2, while base height 0 and post size 1 give 0.5.
                const float radius = param.baseHeight > kTolerance ? param.baseSize / 2 : param.postSize / 2;
                if (frame->isOnPlatHoles(foot, radius))
                    picks()->addSupport(support);
            }
        }
        picks()->setPickMode(saved);
    }
    update = scene()->updateType();
    return !picks()->getSupport().empty();
}

bool SceneManagerImpl::clearPickedModels()
{
    // Read before clearing, so the result tells whether models had been selected; a cleared hover
    // alone does not count.
    const bool any = !picks()->getModel().empty();
    picks()->setHoverObject(nullptr);
    picks()->clearModel();
    return any;
}

bool SceneManagerImpl::clearPickedSupports()
{
    const bool any = !picks()->getSupport().empty();
    picks()->setHoverObject(nullptr);
    picks()->clearSupport();
    return any;
}

bool SceneManagerImpl::clearFramePickedStatus()
{
    // Without a base frame there is nothing to reset and the result is false.
    return scene()->baseFrame() && scene()->baseFrame()->resetPickedFrame();
}

bool SceneManagerImpl::clearHighlightStatus()
{
    // Returning early leaves the scene untouched when nothing is highlighted, and false tells the
    // caller so.
    if (!picks()->hoverObject())
        return false;
    picks()->setHoverObject(nullptr);
    return true;
}

void SceneManagerImpl::toggleModel(const ModelPtr& model)
{
    picks()->setPickMode(PICK_TOGGLE);
    picks()->addModel(model);
}

} // namespace graph
