#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "graph/GraphTypes.h"
#include "graph/HoleStructure.h"
#include "support/SupportParam.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// The working memory of support editing and hole editing, committed as one
// undoable step when the mode ends: the snapshot taken at the start, what
// the edits added and removed (net of each other), the supports made
// without a model, and for hole editing the models added and removed and
// their translations. One process-wide object:
// graph::Singleton<DataCache>::instance(). GUI thread only.
class DataCache {
public:
    DataCache();

    // Supports.
    void initCachedSupport();
    void clearCachedSupport();
    static bool supportInCached(const std::shared_ptr<Support>& support, const SupportPtrs& list);
    void addCachedSupport(const SupportPtrs& supports);
    void removeCachedSupport(const SupportPtrs& supports);
    void getCachedSupport(SupportPtrs& added, SupportPtrs& removed) const;
    void addUnattachedSupport(const std::shared_ptr<Support>& support);
    // At index (appended past the end): an undone removal keeps the order.
    void addUnattachedSupport(const std::shared_ptr<Support>& support, size_t index);
    void removeUnattachedSupport(const std::shared_ptr<Support>& support);
    void clearUnattachedSupport() { m_unattached.clear(); }
    const SupportPtrs& unattachedSupports() const { return m_unattached; }
    SupportPtrs getAttachedSupport() const;
    static bool isSupportAttached(const std::shared_ptr<Support>& support);
    void setSupportParam(const support::SupportParam& param);
    const support::SupportParam& previousSupportParam() const { return m_previousParam; }
    // Overwrites the previous record only (the current one is kept).
    void setPreviousSupportParam(const support::SupportParam& param) { m_previousParam = param; }
    const support::SupportParam& currentSupportParam() const { return m_currentParam; }
    const std::vector<float>& getSupportModelZCached() const { return m_modelHeights; }

    // Holes and models.
    void initCachedHole();
    void clearCachedHole();
    static bool isHoleCached(const HolePtr& hole, const HolePtrs& list);
    static bool isModelCached(const ModelPtr& model, const ModelPtrs& list);
    void addCachedHole(const HolePtr& hole);
    void addCachedHole(const HolePtrs& holes);
    void removeCachedHole(const HolePtr& hole);
    void removeCachedHole(const HolePtrs& holes);
    void addCacheModel(const ModelPtr& model);
    void addCacheModels(const ModelPtrs& models);
    void removeCacheModel(const ModelPtr& model);
    void removeCacheModels(const ModelPtrs& models);
    void setCachedTranslation(const ModelPtrs& models, const std::vector<qvmesh::Vector3>& translations);
    void removeCachedTranslation(const ModelPtrs& models);
    void setSceneModels(const ModelPtrs& models);
    const ModelPtrs& sceneModels() const { return m_sceneModels; }
    // Appends to the hole lists; the model and translation lists are filled.
    void getCachedHole(HolePtrs& addedHoles, HolePtrs& removedHoles, ModelPtrs& addedModels,
                       ModelPtrs& removedModels, std::vector<qvmesh::Vector3>& translations) const;

    const SupportPtrs& cachedSupports() const { return m_cachedSupports; }
    // The model a support of the snapshot hung on when editing began: a
    // removed support has lost its parent link by the time the session is
    // summed up.
    ModelPtr cachedSupportParent(const std::shared_ptr<Support>& support) const;
    // Each snapshot support's own transform when editing began, parallel to
    // cachedSupports(): a lift during the session moved them with their models.
    const std::vector<qvmesh::Matrix4>& cachedSupportTransforms() const { return m_cachedTransforms; }
    const HolePtrs& cachedHoles() const { return m_cachedHoles; }

private:
    support::SupportParam m_previousParam;
    support::SupportParam m_currentParam;
    SupportPtrs m_cachedSupports;
    ModelPtrs m_cachedParents; // parallel to m_cachedSupports
    std::vector<qvmesh::Matrix4> m_cachedTransforms; // parallel to m_cachedSupports
    SupportPtrs m_addedSupports;
    SupportPtrs m_removedSupports;
    SupportPtrs m_unattached;
    std::vector<float> m_modelHeights;
    HolePtrs m_cachedHoles;
    HolePtrs m_addedHoles;
    HolePtrs m_removedHoles;
    ModelPtrs m_cachedModels;
    ModelPtrs m_addedModels;
    ModelPtrs m_removedModels;
    ModelPtrs m_sceneModels;
    std::unordered_map<ModelPtr, qvmesh::Vector3> m_translations;
};

} // namespace graph
