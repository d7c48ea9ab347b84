// The render-mode switch: leaving an editing phase empties its stack, and
// the return to model editing folds the phase into a few commands on the
// model-editing stack, so one undo there takes back the whole phase.
#include "graph/SceneManagerImpl.h"

#include <algorithm>
#include <cmath>

#include "graph/CommandManager.h"
#include "graph/DataCache.h"
#include "graph/HoleCommands.h"
#include "graph/HoleStructure.h"
#include "graph/Model.h"
#include "graph/ReplaceModelCommand.h"
#include "graph/Singleton.h"
#include "graph/Support.h"
#include "graph/SupportCommands.h"
#include "support/SupportGenerator.h"

namespace graph {

namespace {

constexpr float kTolerance = 0.001f;

enum : int {
    kModelEditing = 0,
    kSupportEditing = 2,
    kHoleEditing = 3,
    kPlateEditing = 4,
};

Scene* scene() { return Singleton<Scene>::instance(); }
DataCache* cache() { return Singleton<DataCache>::instance(); }
CommandManager* commands() { return Singleton<CommandManager>::instance(); }

template <class T>
bool contains(const std::vector<T>& list, const T& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Same length and every member of a among b's (as objects).
template <class T>
bool sameMembers(const std::vector<T>& a, const std::vector<T>& b)
{
    if (a.size() != b.size())
        return false;
    for (const T& item : a)
        if (!contains(b, item))
            return false;
    return true;
}

} // namespace

bool SceneManagerImpl::isScaffoldChanged(const std::vector<ScaffoldInfo>& a,
                                         const std::vector<ScaffoldInfo>& b)
{
    if (a.size() != b.size())
        return true;
    for (size_t i = 0; i < a.size(); ++i) {
        // Written so that a NaN height counts as a change.
        if (!(std::fabs(b[i].height - a[i].height) <= kTolerance))
            return true;
        if (a[i].plate != b[i].plate || !sameMembers(a[i].columns, b[i].columns)
            || !sameMembers(a[i].models, b[i].models))
            return true;
    }
    return false;
}

bool SceneManagerImpl::setRenderMode(const RenderMode& mode, bool perModeStack)
{
    scene()->showPickedFacet(false);
    const int old = scene()->renderMode();
    if (mode.type == old)
        return false;
    leaveRenderMode(old);
    scene()->setRenderMode(mode, perModeStack);
    enterRenderMode(mode.type, old);
    return scene()->updateType().type != 0;
}

void SceneManagerImpl::leaveRenderMode(int old)
{
    // The scene is still in the old mode: clearCommand empties its stack.
    switch (old) {
    case kSupportEditing:
        setClipPlane(FLOAT_MIN);
        scene()->setPreviewSupport(nullptr);
        commands()->clearCommand();
        support::SupportGenerator().clearup();
        // The parameters in force when support editing began.
        cache()->setSupportParam(support::SupportParam(cache()->previousSupportParam()));
        break;
    case kHoleEditing:
        setClipPlane(FLOAT_MIN);
        scene()->setPreviewHole(nullptr);
        commands()->clearCommand();
        break;
    case kPlateEditing:
        // The preview plate stays.
        scene()->setPreviewScaffoldSupport(nullptr);
        commands()->clearCommand();
        break;
    default:
        break;
    }
}

void SceneManagerImpl::enterRenderMode(int mode, int old)
{
    switch (mode) {
    case kModelEditing:
        if (old == kSupportEditing)
            closeSupportEditing();
        else if (old == kHoleEditing)
            closeHoleEditing();
        else if (old == kPlateEditing)
            closePlateEditing();
        break;
    case kSupportEditing:
        for (const ModelPtr& model : scene()->getModel(true))
            model->needRepaintSupport();
        scene()->enableHighlight(false);
        cache()->initCachedSupport();
        cache()->setPreviousSupportParam(cache()->currentSupportParam());
        break;
    case kHoleEditing:
        scene()->enableHighlight(false);
        cache()->initCachedHole();
        break;
    case kPlateEditing: {
        // A command left pending by an earlier phase that changed nothing
        // is replaced.
        m_scaffoldUpdateCommand = std::make_unique<ScaffoldUpdateCommand>();
        m_scaffoldUpdateCommand->setPreScaffoldInfo(scene()->scaffolds());
        PickContainer* picks = Singleton<PickContainer>::instance();
        picks->clearModel();
        picks->setHoverObject(nullptr);
        break;
    }
    default:
        break;
    }
}

void SceneManagerImpl::closeSupportEditing()
{
    SupportPtrs added;
    SupportPtrs removed;
    cache()->getCachedSupport(added, removed);
    const SupportPtrs attached = cache()->getAttachedSupport();
    added.insert(added.end(), attached.begin(), attached.end());

    bool changed = !added.empty() || !removed.empty();
    if (!changed) {
        // Supports untouched: only a first model moved in height (a raise
        // of the whole set) still makes a command.
        const ModelPtrs top = scene()->getModel(true);
        const std::vector<float>& heights = cache()->getSupportModelZCached();
        if (!top.empty() && top.front() && !heights.empty())
            changed = !(std::fabs(top.front()->aabb().min.z - heights.front()) <= kTolerance);
    }
    if (changed)
        commands()->callCommand(new SupportReplaceCommand(added, removed), true);

    cache()->clearCachedSupport();
    cache()->clearUnattachedSupport();
    scene()->enableHighlight(true);
    for (const ModelPtr& model : scene()->getModel(true))
        model->needRepaintSupport();
}

void SceneManagerImpl::closeHoleEditing()
{
    cache()->setSceneModels(scene()->getModel(true));
    HolePtrs addedHoles;
    HolePtrs removedHoles;
    ModelPtrs addedModels;
    ModelPtrs removedModels;
    std::vector<qvmesh::Vector3> translations;
    cache()->getCachedHole(addedHoles, removedHoles, addedModels, removedModels, translations);
    // The scene already shows the split models and the hole changes:
    // recorded, not run.
    if (!addedModels.empty())
        commands()->callCommand(new ReplaceModelCommand(addedModels, removedModels), false);
    if (!addedHoles.empty() || !removedHoles.empty())
        commands()->callCommand(new HoleReplaceCommand(addedHoles, removedHoles), false);
    // The parts' layout is applied again as its own step, when any part
    // moved by 0.001 or more on some axis.
    if (!addedModels.empty() && addedModels.size() == translations.size()) {
        bool moved = false;
        for (const qvmesh::Vector3& t : translations)
            moved = moved || std::fabs(t.x) >= kTolerance || std::fabs(t.y) >= kTolerance
                || std::fabs(t.z) >= kTolerance;
        if (moved)
            commands()->callCommand(new ReplaceTranslationCommand(addedModels, translations), true);
    }
    cache()->clearCachedHole();
}

void SceneManagerImpl::closePlateEditing()
{
    // Unchanged levels: the command stays pending until the next phase
    // replaces it.
    if (!m_scaffoldUpdateCommand
        || !isScaffoldChanged(scene()->scaffolds(), m_scaffoldUpdateCommand->preScaffoldInfo()))
        return;
    m_scaffoldUpdateCommand->setScaffoldInfo(scene()->scaffolds());
    // The scene already shows the levels after: recorded, not run.
    commands()->callCommand(m_scaffoldUpdateCommand.release(), false);
}

} // namespace graph
