// The scene's support pieces: the preview support, the support-sphere
// switch and the support picks over the top level.
#include <cmath>

#include "graph/DataCache.h"
#include "graph/HoleStructure.h"
#include "graph/Singleton.h"
#include "graph/Model.h"
#include "graph/Scene.h"
#include "graph/Support.h"
#include "graph/SupportBatch.h"
#include "qvmesh/base/Matrix4.h"

namespace graph {

void Scene::setPreviewSupport(const std::shared_ptr<Support>& support)
{
    if (!m_previewBatch)
        m_previewBatch = std::make_shared<SupportBatch>();
    // Emptying the batch first keeps at most one support in the preview. A null argument stops
    // after this step, and getPreviewSupport then returns null.
    m_previewBatch->clearSupport();
    if (!support)
        return;
    // The preview may pass the batch limit: it is drawn whatever its size.
    if (m_previewBatch->addSupport(support))
        m_previewBatch = SupportBatch::single(support);
    // Done last, because the batch may just have been replaced: the support must point to the one
    // that is kept.
    support->setSupportBatch(m_previewBatch);
}

std::shared_ptr<Support> Scene::getPreviewSupport() const
{
    if (!m_previewBatch || m_previewBatch->supports().empty())
        return nullptr;
    return m_previewBatch->supports().front();
}

// Returns the old setting, so a caller can put it back. The update type changes only when the
// switch really changes.
bool Scene::setSupportSphere(bool on)
{
    const bool previous = m_supportSphere;
    if (on != m_supportSphere) {
        m_supportSphere = on;
        m_updateType = UpdateType(9);
    }
    return previous;
}

bool Scene::pointPickSupport(PickInfo& info, const qvmesh::Vector2& windowPoint)
{
    // Null skips nothing, as the loops below have already passed over null supports.
    return pointPickSupport(info, windowPoint, nullptr);
}

bool Scene::pointPickSupport(PickInfo& info, const qvmesh::Vector2& windowPoint,
                             const std::shared_ptr<Support>& skipped)
{
    // The sphere switch turns support picking off in every render mode, though renderModel draws
    // the spheres in modes 2 and 3 only.
    if (m_levels.empty() || m_supportSphere)
        return false;
    info.distance = FLOAT_MAX;
    const qvmesh::Ray ray = pickRay(windowPoint);
    const float clip = m_renderMode.type == 3 ? FLOAT_MIN : m_clipHeight;
    bool picked = false;
    for (const ModelPtr& model : m_levels.back().models) {
        if (!model)
            continue;
        for (const std::shared_ptr<Support>& support : model->supports()) {
            if (!support || support == skipped)
                continue;
            // The hit starts as a copy of the best result so far, so the model's pick also sees
            // the distance to beat. The comparison after the call is still what decides.
            PickInfo hit = info;
            if (model->pointPickSupport(hit, ray, support, clip) && hit.distance < info.distance) {
                info = hit;
                info.model = model;
                picked = true;
            }
        }
    }
    // Free supports are drawn without the top level's lift: they are picked
    // with the unlifted ray, so a click hits them where they are seen. The
    // distances compare, as both rays share direction and length scale.
    const qvmesh::Ray sceneRay = getSceneRay(windowPoint);
    for (const std::shared_ptr<Support>& free : Singleton<DataCache>::instance()->unattachedSupports()) {
        if (!free || free == skipped)
            continue;
        PickInfo hit;
        bool whole = false;
        if (free->pointPick(hit, whole, sceneRay)) {
            // The distance is measured here from the ray's origin rather than taken from the hit.
            // With the origin at z 50 and a hit straight below at z 20 it is 30, which beats a
            // model's support hit at 35.
            const float distance = (hit.hitPoint - sceneRay.origin).length();
            if (distance < info.distance) {
                info = hit;
                info.distance = distance;
                // The support is recorded only for a hit on the whole piece. Otherwise info keeps
                // just what pointPick filled in.
                if (whole)
                    info.support = free;
                picked = true;
            }
        }
    }
    return picked;
}

// Collects every hit in the rectangle, with no nearest test. The early return comes before the
// clear, so picked keeps its old contents then: check the result before reading the list.
bool Scene::rectanglePickSupport(std::vector<PickInfo>& picked, const qvmesh::Vector2& corner1,
                                 const qvmesh::Vector2& corner2)
{
    if (m_levels.empty() || m_supportSphere)
        return false;
    picked.clear();
    double projection[16];
    getProjection(projection);
    // The lift is the right-hand factor, so it applies to a point before the view does. With a top
    // height of 20, a point at z 5 is projected as if at z 25, which is where renderPreviewSupport
    // would draw it.
    const qvmesh::Matrix4 modelView =
        sceneView() * qvmesh::translationMatrix(qvmesh::Vector3(0.0f, 0.0f, topScaffoldHeight()));
    for (const ModelPtr& model : m_levels.back().models) {
        if (!model)
            continue;
        std::vector<PickInfo> found;
        model->rectanglePickSupport(found, corner1, corner2, modelView, projection, m_viewport);
        for (PickInfo& result : found) {
            result.model = model;
            picked.push_back(result);
        }
    }
    const qvmesh::Matrix4 unlifted = sceneView();
    for (const std::shared_ptr<Support>& free : Singleton<DataCache>::instance()->unattachedSupports()) {
        if (!free)
            continue;
        std::vector<PickInfo> found;
        bool whole = false;
        if (free->rectanglePick(found, whole, corner1, corner2, unlifted, projection, m_viewport)) {
            // A whole hit becomes one entry that names the support; a partial one adds the found
            // entries as they are.
            if (whole) {
                PickInfo result;
                result.support = free;
                picked.push_back(result);
            } else {
                picked.insert(picked.end(), found.begin(), found.end());
            }
        }
    }
    return !picked.empty();
}

// Unlike the support pick, this one works with the sphere switch on and passes no clip height to
// the models.
bool Scene::pointPickHole(PickInfo& info, const qvmesh::Vector2& windowPoint)
{
    if (m_levels.empty())
        return false;
    info.distance = FLOAT_MAX;
    const qvmesh::Ray ray = pickRay(windowPoint);
    bool picked = false;
    for (const ModelPtr& model : m_levels.back().models) {
        if (!model)
            continue;
        // A fresh result for each model, so nothing from an earlier hit carries over into the next
        // one.
        PickInfo hit;
        if (model->pointPickHole(hit, ray) && hit.distance < info.distance) {
            info = hit;
            info.model = model;
            picked = true;
        }
    }
    return picked;
}

// Has the same contract as rectanglePickSupport: without levels it returns false and leaves picked
// untouched, otherwise the old contents are replaced. Only the top level's models are searched,
// using its lift.
bool Scene::rectanglePickHole(std::vector<PickInfo>& picked, const qvmesh::Vector2& corner1,
                              const qvmesh::Vector2& corner2)
{
    if (m_levels.empty())
        return false;
    picked.clear();
    double projection[16];
    getProjection(projection);
    const qvmesh::Matrix4 modelView =
        sceneView() * qvmesh::translationMatrix(qvmesh::Vector3(0.0f, 0.0f, topScaffoldHeight()));
    for (const ModelPtr& model : m_levels.back().models) {
        if (!model)
            continue;
        std::vector<PickInfo> found;
        model->rectanglePickHole(found, corner1, corner2, modelView, projection, m_viewport);
        for (PickInfo& result : found) {
            result.model = model;
            picked.push_back(result);
        }
    }
    return !picked.empty();
}

} // namespace graph
