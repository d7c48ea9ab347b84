// The summary of a support-editing session on the model-editing stack.
#include <algorithm>
#include <cmath>

#include "graph/DataCache.h"
#include "graph/Model.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/SupportCommands.h"

namespace graph {

namespace {

DataCache* cache()
{
    return Singleton<DataCache>::instance();
}

// Where a removed support goes back in its model's list when no place was
// stored: after the supports that preceded it in the snapshot.
size_t snapshotPlace(const SupportPtrs& list, const SupportPtr& support, const SupportPtrs& snapshot)
{
    const auto own = std::find(snapshot.begin(), snapshot.end(), support);
    if (own == snapshot.end())
        return list.size();
    size_t place = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto at = std::find(snapshot.begin(), snapshot.end(), list[i]);
        if (at != snapshot.end() && at < own)
            place = i + 1;
    }
    return place;
}

void translateAll(const ModelPtrs& models, const std::vector<float>& dz)
{
    for (size_t i = 0; i < models.size() && i < dz.size(); ++i)
        if (models[i])
            models[i]->translate(qvmesh::Vector3(0.0f, 0.0f, dz[i]), false);
}

std::vector<ModelTransformState> statesOf(const ModelPtrs& models)
{
    std::vector<ModelTransformState> out;
    out.reserve(models.size());
    for (const ModelPtr& m : models)
        out.push_back(m ? m->transformState() : ModelTransformState());
    return out;
}

void restoreAll(const ModelPtrs& models, const std::vector<ModelTransformState>& states)
{
    for (size_t i = 0; i < models.size() && i < states.size(); ++i)
        if (models[i])
            models[i]->restoreTransformState(states[i]);
}

} // namespace

SupportReplaceCommand::SupportReplaceCommand(const SupportPtrs& added, const SupportPtrs& removed)
    : m_currentParam(cache()->currentSupportParam())
    , m_previousParam(cache()->previousSupportParam())
    , m_added(added)
    , m_addedParents(captureParents(added))
    , m_removed(removed)
    , m_removedParents(captureParents(removed))
    , m_models(Singleton<Scene>::instance()->getModel(true))
    , m_snapshot(cache()->cachedSupports())
{
    // A support removed during the session has lost its parent link: the
    // snapshot knows the model it hung on.
    for (size_t i = 0; i < m_removed.size(); ++i)
        if (!m_removedParents[i])
            m_removedParents[i] = cache()->cachedSupportParent(m_removed[i]);
    const std::vector<qvmesh::Matrix4>& started = cache()->cachedSupportTransforms();
    for (size_t i = 0; i < m_snapshot.size(); ++i) {
        const qvmesh::Matrix4 now = m_snapshot[i] ? m_snapshot[i]->transformMatrix() : qvmesh::Matrix4::identity;
        m_snapshotNow.push_back(now);
        m_snapshotStart.push_back(i < started.size() ? started[i] : now);
    }
    const std::vector<float>& began = cache()->getSupportModelZCached();
    for (size_t i = 0; i < m_models.size(); ++i) {
        const float height = m_models[i] ? m_models[i]->aabb().min.z : 0.0f;
        m_heights.push_back(height);
        // A model the session did not see has not been lifted by it.
        m_lifts.push_back(i < began.size() ? height - began[i] : 0.0f);
    }
}

void SupportReplaceCommand::start()
{
    // The reverse of cancel(): the removed go first, so the added come back
    // at the places cancel() took them from.
    SupportPlaces().detach(m_removed, m_removedParents);
    m_addedPlaces.attach(m_added, m_addedParents);
    // The supports stay where they are: the models move without them.
    if (m_haveAfter) {
        for (size_t i = 0; i < m_snapshot.size(); ++i)
            if (m_snapshot[i])
                m_snapshot[i]->restoreTransform(m_snapshotNow[i]);
        restoreAll(m_models, m_after);
    } else {
        std::vector<float> dz(m_models.size(), 0.0f);
        for (size_t i = 0; i < m_models.size(); ++i)
            if (m_models[i])
                dz[i] = m_heights[i] - m_models[i]->aabb().min.z;
        translateAll(m_models, dz);
        m_after = statesOf(m_models);
        m_haveAfter = true;
    }
    if (!m_added.empty())
        cache()->setSupportParam(m_currentParam);
}

void SupportReplaceCommand::cancel()
{
    // The states are taken and restored with the support lists start() left.
    if (m_haveBefore) {
        restoreAll(m_models, m_before);
    } else {
        std::vector<float> down;
        for (float lift : m_lifts)
            down.push_back(-lift);
        translateAll(m_models, down);
        for (size_t i = 0; i < m_snapshot.size(); ++i)
            if (m_snapshot[i])
                m_snapshot[i]->restoreTransform(m_snapshotStart[i]);
        m_before = statesOf(m_models);
        m_haveBefore = true;
    }
    // Removed ones are in no list the states cover.
    for (size_t i = 0; i < m_snapshot.size(); ++i)
        if (m_snapshot[i])
            m_snapshot[i]->restoreTransform(m_snapshotStart[i]);
    m_addedPlaces.detach(m_added, m_addedParents);
    // Removed by commands of the session, now gone: each goes back into the
    // order of the snapshot taken when the session began.
    for (size_t i = 0; i < m_removed.size(); ++i) {
        const ModelPtr& parent = m_removedParents[i];
        if (!parent || !m_removed[i])
            continue;
        parent->addSupport(m_removed[i], snapshotPlace(parent->supports(), m_removed[i], m_snapshot));
        m_removed[i]->setParentModel(parent);
    }
    if (!m_removed.empty())
        cache()->setSupportParam(m_previousParam);
}

} // namespace graph
