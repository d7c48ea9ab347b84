/*
 * Undoable edits of holes, of the models that carry them and of model translations. What a command
 * needs for its way back is captured in its constructor or at the top of its start; start then
 * applies the edit and cancel restores the former state. Null entries keep their slot in the
 * lists, because recorded parents, parameters and places are matched to holes and models by index.
 * Where a command writes to the DataCache as well as to a model or the scene, its cancel has to
 * undo both.
 */
#include "graph/HoleCommands.h"

#include <algorithm>
#include <string>

#include "graph/DataCache.h"
#include "graph/Model.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/Support.h"

namespace graph {

namespace {

// Marks something that was not in the searched list when it was taken out, so cancel knows there
// is no position to return it to.
constexpr size_t kNoPlace = std::string::npos;

DataCache* cache() { return Singleton<DataCache>::instance(); }
Scene* scene() { return Singleton<Scene>::instance(); }

// Compares the shared pointers, so it finds this very hole and not another one with equal
// parameters.
size_t placeOf(const ModelPtr& model, const HolePtr& hole)
{
    const HolePtrs& holes = model->holes();
    const auto it = std::find(holes.begin(), holes.end(), hole);
    return it == holes.end() ? kNoPlace : static_cast<size_t>(it - holes.begin());
}

// A null parent detaches the supports of a model that leaves the scene; passing the model itself
// attaches them again.
void setSupportParents(const ModelPtr& model, const ModelPtr& parent)
{
    for (const std::shared_ptr<Support>& support : model->supports())
        if (support)
            support->setParentModel(parent, false);
}

// Values just below zero still count as given: -0.0005 is taken, while -1 is not and leaves the
// old value in place.
bool nonNegative(float v) { return v >= -0.001f; }

} // namespace

HoleAddCommand::HoleAddCommand(HolePtr hole, ModelPtr model)
    : m_hole(std::move(hole))
    , m_model(std::move(model))
{
}

void HoleAddCommand::start()
{
    if (!m_hole)
        return;
    cache()->addCachedHole(m_hole);
    if (m_model)
        m_model->addHole(m_hole);
}

void HoleAddCommand::cancel()
{
    if (!m_hole)
        return;
    cache()->removeCachedHole(m_hole);
    if (m_model)
        m_model->removeHole(m_hole);
}

// The parents are recorded once, so start and cancel act on the same models whatever the holes
// report after their removal. A null hole gets a null parent and is skipped later.
HoleRemoveCommand::HoleRemoveCommand(const HolePtrs& holes)
    : m_holes(holes)
{
    for (const HolePtr& hole : m_holes)
        m_parents.push_back(hole ? hole->parentModel() : nullptr);
}

void HoleRemoveCommand::start()
{
    cache()->removeCachedHole(m_holes);
    m_places.assign(m_holes.size(), kNoPlace);
    for (size_t i = 0; i < m_holes.size(); ++i) {
        if (!m_holes[i] || !m_parents[i])
            continue;
        // The place counts in the list as earlier removals left it. Removing A and C from A, B, C
        // records 0 and 1; cancel then inserts C at 1 and A at 0, which gives A, B, C again.
        m_places[i] = placeOf(m_parents[i], m_holes[i]);
        m_parents[i]->removeHole(m_holes[i]);
    }
}

void HoleRemoveCommand::cancel()
{
    cache()->addCachedHole(m_holes);
    // In reverse, so that every recorded place is valid again.
    for (size_t i = m_holes.size(); i-- > 0;) {
        if (!m_holes[i] || !m_parents[i])
            continue;
        // Without a recorded place the hole goes to the end of the list. That also covers a cancel
        // with no start before it, when m_places is still empty.
        const size_t place = i < m_places.size() ? m_places[i] : kNoPlace;
        m_parents[i]->addHole(m_holes[i], place == kNoPlace ? m_parents[i]->holes().size() : place);
    }
}

// The shape is always taken over, the sizes only when not negative. A change with size -1 and
// depth 5 on a hole of size 2 and depth 3 gives size 2 and depth 5.
HoleUpdateCommand::HoleUpdateCommand(const HolePtrs& holes, const HoleParam& change)
    : m_holes(holes)
{
    for (const HolePtr& hole : m_holes) {
        const HoleParam old = hole ? hole->param() : HoleParam();
        HoleParam next = old;
        next.shape = change.shape;
        if (nonNegative(change.size))
            next.size = change.size;
        if (nonNegative(change.bottomSize))
            next.bottomSize = change.bottomSize;
        if (nonNegative(change.depth))
            next.depth = change.depth;
        m_old.push_back(old);
        m_new.push_back(next);
    }
}

bool HoleUpdateCommand::isSame(const HoleParam& a, const HoleParam& b)
{
    // Exact float comparison works here, since a field the change leaves alone is copied from the
    // old value unaltered.
    return a.shape == b.shape && a.size == b.size && a.bottomSize == b.bottomSize && a.depth == b.depth;
}

// Uses the same test as start and cancel, so false means that start would touch no hole.
bool HoleUpdateCommand::needUpdate() const
{
    for (size_t i = 0; i < m_holes.size(); ++i)
        if (m_holes[i] && !isSame(m_new[i], m_old[i]))
            return true;
    return false;
}

void HoleUpdateCommand::start()
{
    for (size_t i = 0; i < m_holes.size(); ++i)
        if (m_holes[i] && !isSame(m_new[i], m_old[i]))
            m_holes[i]->setParam(m_new[i]);
}

void HoleUpdateCommand::cancel()
{
    for (size_t i = 0; i < m_holes.size(); ++i)
        if (m_holes[i] && !isSame(m_new[i], m_old[i]))
            m_holes[i]->setParam(m_old[i]);
}

HoleReplaceCommand::HoleReplaceCommand(const HolePtrs& added, const HolePtrs& removed)
    : m_added(added)
    , m_removed(removed)
{
}

// The parent is asked of each hole at the time of the call, and a hole without one is skipped. The
// cache is not involved in this command.
void HoleReplaceCommand::start()
{
    for (const HolePtr& hole : m_added)
        if (ModelPtr parent = hole ? hole->parentModel() : nullptr)
            parent->addHole(hole);
    for (const HolePtr& hole : m_removed)
        if (ModelPtr parent = hole ? hole->parentModel() : nullptr)
            parent->removeHole(hole);
}

void HoleReplaceCommand::cancel()
{
    for (const HolePtr& hole : m_added)
        if (ModelPtr parent = hole ? hole->parentModel() : nullptr)
            parent->removeHole(hole);
    for (const HolePtr& hole : m_removed)
        if (ModelPtr parent = hole ? hole->parentModel() : nullptr)
            parent->addHole(hole);
}

ModelHoleClearCommand::ModelHoleClearCommand(const ModelPtrs& models)
    : m_models(models)
{
    // A copy, since start empties the model's own list. A null model adds an empty list to keep
    // the indices aligned.
    for (const ModelPtr& model : m_models)
        m_holes.push_back(model ? model->holes() : HolePtrs());
}

void ModelHoleClearCommand::start()
{
    for (const ModelPtr& model : m_models) {
        if (!model)
            continue;
        // The cache has to be told first: after clearHoles the model no longer lists the holes to
        // drop.
        cache()->removeCachedHole(model->holes());
        model->clearHoles();
    }
}

void ModelHoleClearCommand::cancel()
{
    for (size_t i = 0; i < m_models.size(); ++i) {
        if (!m_models[i])
            continue;
        cache()->addCachedHole(m_holes[i]);
        for (const HolePtr& hole : m_holes[i])
            m_models[i]->addHole(hole);
    }
}

ReplaceHoleModelCommand::ReplaceHoleModelCommand(const ModelPtrs& added, const ModelPtrs& removed)
    : m_added(added)
    , m_removed(removed)
{
    for (const ModelPtr& model : m_removed)
        m_removedHoles.push_back(model ? model->holes() : HolePtrs());
}

void ReplaceHoleModelCommand::start()
{
    cache()->addCacheModels(m_added);
    cache()->removeCacheModels(m_removed);
    Scene* s = scene();
    m_removedPlaces.assign(m_removed.size(), kNoPlace);
    for (size_t i = 0; i < m_removed.size(); ++i) {
        const ModelPtr& model = m_removed[i];
        if (!model)
            continue;
        if (!s->scaffolds().empty()) {
            // Looked up just before the removal and in the last scaffold only. Removing A and B
            // from A, B, C records 0 for both; putting back B and then A at 0 restores the order.
            const ModelPtrs& top = s->scaffolds().back().models;
            const auto it = std::find(top.begin(), top.end(), model);
            if (it != top.end())
                m_removedPlaces[i] = static_cast<size_t>(it - top.begin());
        }
        s->removeModel(model);
        setSupportParents(model, nullptr);
        model->clearHoles();
        // The model's own list is empty by now, so the copy made in the constructor names the
        // holes to drop.
        if (!m_removedHoles[i].empty())
            cache()->removeCachedHole(m_removedHoles[i]);
    }
    for (const ModelPtr& model : m_added) {
        if (!model)
            continue;
        s->addModel(model);
        setSupportParents(model, model);
    }
}

void ReplaceHoleModelCommand::cancel()
{
    Scene* s = scene();
    // The added models leave first, because the places were recorded before any of them was in the
    // scene.
    for (const ModelPtr& model : m_added) {
        if (!model)
            continue;
        s->removeModel(model);
        setSupportParents(model, nullptr);
    }
    // In reverse, so that every recorded place is valid again.
    for (size_t i = m_removed.size(); i-- > 0;) {
        const ModelPtr& model = m_removed[i];
        if (!model)
            continue;
        const size_t place = i < m_removedPlaces.size() ? m_removedPlaces[i] : kNoPlace;
        if (place != kNoPlace && !s->scaffolds().empty())
            s->addModel(s->scaffolds().back(), model, place);
        else
            s->addModel(model);
        setSupportParents(model, model);
        for (const HolePtr& hole : m_removedHoles[i])
            model->addHole(hole);
        cache()->addCachedHole(m_removedHoles[i]);
    }
    cache()->addCacheModels(m_removed);
    cache()->removeCacheModels(m_added);
}

ReplaceTranslationCommand::ReplaceTranslationCommand(const ModelPtrs& models,
                                                     const std::vector<qvmesh::Vector3>& translations)
    : m_models(models)
    , m_translations(translations)
{
}

void ReplaceTranslationCommand::start()
{
    // Lists of different length make the command do nothing. Cancel repeats the test, so it never
    // restores a state that was not saved.
    if (m_models.size() != m_translations.size())
        return;
    // Saved on every start, so a repeated start records the state the models have at that moment.
    m_before.save(m_models);
    for (size_t i = 0; i < m_models.size(); ++i)
        if (m_models[i])
            m_models[i]->setTranslation(m_translations[i], true);
    if (cacheFlag)
        cache()->setCachedTranslation(m_models, m_translations);
}

void ReplaceTranslationCommand::cancel()
{
    if (m_models.size() != m_translations.size())
        return;
    // The exact former state: setting a zero translation would drift in
    // floats and lose a translation the models had before.
    m_before.restore(m_models);
    if (cacheFlag)
        cache()->removeCachedTranslation(m_models);
}

} // namespace graph
