/*
 * Takes a snapshot of the scene's supports, holes and models and records what is added or removed
 * against it, so that the net change can be read back. The init methods fill the snapshot from the
 * Scene singleton, the add and remove methods then touch only the change lists, the getters hand
 * those out, and the clear methods end the round. Because the init methods append to some lists, a
 * clear has to come between two rounds. Supports without a model and the last two support
 * parameter sets are kept beside this, independent of the snapshot.
 */
#include "graph/DataCache.h"

#include <algorithm>

#include "graph/Model.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/Support.h"

namespace graph {

namespace {

template <class T>
bool holds(const std::vector<T>& list, const T& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Takes out one match at most, keeps the order of the rest and does nothing if the item is absent.
template <class T>
void eraseFirst(std::vector<T>& list, const T& item)
{
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

support::SupportParam cacheDefaults()
{
    support::SupportParam p;
    // The cache's own start values: type 0, where the engine starts with a
    // pillar.
    p.type = static_cast<support::SupportType>(0);
    p.overhagThresh = 45.0f;
    p.space = 3.6f;
    p.layerHeight = 0.2f;
    p.reservedFlag = true;
    p.exteriorSupport = true;
    p.linkPosts = false;
    p.bottomSupport = false;
    p.yConnection = true;
    p.bottomThickness = 0.1f;
    p.raiseHeight = 0.0f;
    p.trunkMergeFactor = 1.5f;
    p.structureParam = support::SupportStructureParam();
    return p;
}

} // namespace

// Both parameter sets start equal, so previous and current do not differ until setSupportParam()
// is called.
DataCache::DataCache()
    : m_previousParam(cacheDefaults())
    , m_currentParam(cacheDefaults())
{
    m_translations.max_load_factor(1.0f);
}

void DataCache::initCachedSupport()
{
    const ModelPtrs models = Singleton<Scene>::instance()->getModel(true);
    for (const ModelPtr& model : models) {
        if (!model)
            continue;
        // Supports, parents and transforms are parallel lists: entry i of each belongs to the same
        // support. That is why the model is repeated once per support and a null support gets an
        // identity matrix instead of being skipped.
        m_cachedSupports.insert(m_cachedSupports.end(), model->supports().begin(), model->supports().end());
        m_cachedParents.insert(m_cachedParents.end(), model->supports().size(), model);
        for (const SupportPtr& support : model->supports())
            m_cachedTransforms.push_back(support ? support->transformMatrix() : qvmesh::Matrix4::identity);
    }
    // The heights are rebuilt, not appended. A null model gets 0 so that the positions still match
    // the scene's model list.
    m_modelHeights.clear();
    for (const ModelPtr& model : models)
        m_modelHeights.push_back(model ? model->aabb().min.z : 0.0f);
}

void DataCache::clearCachedSupport()
{
    m_cachedSupports.clear();
    m_cachedParents.clear();
    m_cachedTransforms.clear();
    m_addedSupports.clear();
    m_removedSupports.clear();
    m_modelHeights.clear();
}

bool DataCache::supportInCached(const std::shared_ptr<Support>& support, const SupportPtrs& list)
{
    return holds(list, support);
}

// Gives the parent noted when the snapshot was taken, which may differ from the support's present
// one, and null for a support outside the snapshot.
ModelPtr DataCache::cachedSupportParent(const std::shared_ptr<Support>& support) const
{
    for (size_t i = 0; i < m_cachedSupports.size() && i < m_cachedParents.size(); ++i)
        if (m_cachedSupports[i] == support)
            return m_cachedParents[i];
    return nullptr;
}

// A support from the snapshot that comes back is no addition; it just cancels its removal. With a
// snapshot of A, removing A and adding it again leaves both change lists empty.
void DataCache::addCachedSupport(const SupportPtrs& supports)
{
    for (const SupportPtr& s : supports) {
        if (!holds(m_cachedSupports, s))
            m_addedSupports.push_back(s);
        eraseFirst(m_removedSupports, s);
    }
}

// The mirror of addCachedSupport(): a support added since the snapshot and now removed disappears
// from the added list without being reported as removed.
void DataCache::removeCachedSupport(const SupportPtrs& supports)
{
    for (const SupportPtr& s : supports) {
        if (holds(m_cachedSupports, s))
            m_removedSupports.push_back(s);
        eraseFirst(m_addedSupports, s);
    }
}

// Overwrites both output lists, unlike getCachedHole(), which appends to some of its outputs.
void DataCache::getCachedSupport(SupportPtrs& added, SupportPtrs& removed) const
{
    added = m_addedSupports;
    removed = m_removedSupports;
}

void DataCache::addUnattachedSupport(const std::shared_ptr<Support>& support)
{
    if (!holds(m_unattached, support))
        m_unattached.push_back(support);
}

void DataCache::addUnattachedSupport(const std::shared_ptr<Support>& support, size_t index)
{
    if (holds(m_unattached, support))
        return;
    // An index beyond the end is cut to the size: with two entries, index 7 becomes 2 and the
    // support goes last.
    m_unattached.insert(m_unattached.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_unattached.size())),
                        support);
}

void DataCache::removeUnattachedSupport(const std::shared_ptr<Support>& support)
{
    eraseFirst(m_unattached, support);
}

// Checks the parent at the time of the call, so a support listed as unattached shows up here once
// it has gained a model.
SupportPtrs DataCache::getAttachedSupport() const
{
    SupportPtrs out;
    for (const SupportPtr& s : m_unattached)
        if (isSupportAttached(s))
            out.push_back(s);
    return out;
}

bool DataCache::isSupportAttached(const std::shared_ptr<Support>& support)
{
    return support && support->parentModel() != nullptr;
}

// Keeps a history of one step: after setting P1 and then P2, previous is P1 and current is P2.
// Setting the same value twice therefore makes both equal.
void DataCache::setSupportParam(const support::SupportParam& param)
{
    m_previousParam = m_currentParam;
    m_currentParam = param;
}

void DataCache::initCachedHole()
{
    // The model list is replaced whole, while the holes below are added to whatever m_cachedHoles
    // still has.
    m_cachedModels = Singleton<Scene>::instance()->getModel(true);
    for (const ModelPtr& model : m_cachedModels)
        if (model)
            m_cachedHoles.insert(m_cachedHoles.end(), model->holes().begin(), model->holes().end());
}

void DataCache::clearCachedHole()
{
    m_cachedHoles.clear();
    m_addedHoles.clear();
    m_removedHoles.clear();
    m_cachedModels.clear();
    m_addedModels.clear();
    m_removedModels.clear();
    m_translations.clear();
}

bool DataCache::isHoleCached(const HolePtr& hole, const HolePtrs& list)
{
    return holds(list, hole);
}

bool DataCache::isModelCached(const ModelPtr& model, const ModelPtrs& list)
{
    return holds(list, model);
}

// Same netting as for supports: a hole of the snapshot only cancels its removal, a new one enters
// the added list.
void DataCache::addCachedHole(const HolePtr& hole)
{
    if (!holds(m_cachedHoles, hole))
        m_addedHoles.push_back(hole);
    eraseFirst(m_removedHoles, hole);
}

void DataCache::addCachedHole(const HolePtrs& holes)
{
    for (const HolePtr& hole : holes)
        addCachedHole(hole);
}

// A hole that was added after the snapshot just leaves the added list, since it never existed for
// the starting state.
void DataCache::removeCachedHole(const HolePtr& hole)
{
    if (holds(m_cachedHoles, hole))
        m_removedHoles.push_back(hole);
    eraseFirst(m_addedHoles, hole);
}

void DataCache::removeCachedHole(const HolePtrs& holes)
{
    for (const HolePtr& hole : holes)
        removeCachedHole(hole);
}

void DataCache::addCacheModel(const ModelPtr& model)
{
    // A model of the snapshot coming back is no addition, as for holes.
    if (!holds(m_cachedModels, model) && !holds(m_addedModels, model))
        m_addedModels.push_back(model);
    eraseFirst(m_removedModels, model);
}

void DataCache::addCacheModels(const ModelPtrs& models)
{
    for (const ModelPtr& model : models)
        addCacheModel(model);
}

// Only a model of the snapshot is reported as removed; one added later is simply forgotten. Its
// entry in m_translations stays until removeCachedTranslation() or clearCachedHole().
void DataCache::removeCacheModel(const ModelPtr& model)
{
    if (holds(m_cachedModels, model))
        m_removedModels.push_back(model);
    eraseFirst(m_addedModels, model);
}

void DataCache::removeCacheModels(const ModelPtrs& models)
{
    for (const ModelPtr& model : models)
        removeCacheModel(model);
}

void DataCache::setCachedTranslation(const ModelPtrs& models, const std::vector<qvmesh::Vector3>& translations)
{
    // If the lists differ in length, the surplus of the longer one is ignored.
    const size_t count = std::min(models.size(), translations.size());
    for (size_t i = 0; i < count; ++i)
        m_translations.emplace(models[i], translations[i]); // the first one recorded stays
}

// After this a new translation can be recorded for the model, which setCachedTranslation() would
// otherwise leave at the first value.
void DataCache::removeCachedTranslation(const ModelPtrs& models)
{
    for (const ModelPtr& model : models)
        m_translations.erase(model);
}

// This list decides which holes getCachedHole() reports, so it has to be set before that call.
void DataCache::setSceneModels(const ModelPtrs& models)
{
    if (&models == &m_sceneModels)
        return;
    m_sceneModels = models;
}

// The two model lists are overwritten, but holes and translations are appended, so the caller
// should pass those three in empty.
void DataCache::getCachedHole(HolePtrs& addedHoles, HolePtrs& removedHoles, ModelPtrs& addedModels,
                              ModelPtrs& removedModels, std::vector<qvmesh::Vector3>& translations) const
{
    addedModels = m_addedModels;
    removedModels = m_removedModels;
    for (const ModelPtr& model : m_addedModels) {
        const auto it = m_translations.find(model);
        // Writes one translation per added model, in the same order, with zero where none was
        // recorded. If only the second of two models has (5, 0, 0), the result is (0, 0, 0), (5,
        // 0, 0).
        translations.push_back(it == m_translations.end() ? qvmesh::Vector3(0.0f, 0.0f, 0.0f) : it->second);
    }
    for (const HolePtr& hole : m_addedHoles)
        if (hole && holds(m_sceneModels, hole->parentModel()))
            addedHoles.push_back(hole);
    for (const HolePtr& hole : m_removedHoles)
        if (hole && holds(m_sceneModels, hole->parentModel()))
            removedHoles.push_back(hole);
}

} // namespace graph
