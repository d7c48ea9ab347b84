// Picking models and the build volume under window points and rectangles.
#include "graph/Scene.h"

#include "graph/BaseFrame.h"
#include "graph/CutPlane.h"
#include "graph/Model.h"
#include "graph/PublicFunc.h"

#include "qvmesh/base/Matrix4.h"

namespace graph {

namespace {

// Views the faces of the build volume turn to (front, back, left, right,
// top, bottom).
constexpr int kFaceViews[] = {-1, 3, 4, 5, 6, 1, 2};

} // namespace

qvmesh::Ray Scene::pickRay(const qvmesh::Vector2& windowPoint) const
{
    qvmesh::Ray ray = getSceneRay(windowPoint);
    // Moving the ray down equals moving the level up. At a level height of 20 an origin at z = 50
    // becomes 30, and the direction stays.
    ray.origin.z -= topScaffoldHeight(); // into the top level's coordinates
    return ray;
}

bool Scene::pointPickModel(PickInfo& info, const qvmesh::Vector2& windowPoint)
{
    if (m_levels.empty())
        return false;
    // Starting at the largest distance lets the first hit win; after that only a strictly nearer
    // one replaces it, so the earlier model keeps a tie.
    info.distance = FLOAT_MAX;
    const qvmesh::Ray ray = pickRay(windowPoint);
    const float clip = m_renderMode.type == 3 ? FLOAT_MIN : m_clipHeight;
    bool picked = false;
    for (const ModelPtr& model : m_levels.back().models) {
        PickInfo hit;
        if (model->pointPick(hit, ray, clip) && hit.distance < info.distance) {
            info = hit;
            // Set after the copy, which overwrites info as a whole.
            info.model = model;
            picked = true;
        }
    }
    if (m_cutPlane) {
        // The plane in front of every model takes the pick (and the drag).
        m_cutPlane->setPicked(false);
        PickInfo hit;
        if (m_cutPlane->pointPick(hit, ray) && info.distance > hit.distance) {
            m_cutPlane->setPicked(true);
            // This replaces the model's hit completely, so a model behind the plane is no longer
            // reported.
            info = hit;
            picked = true;
        }
    }
    return picked;
}

bool Scene::rectanglePick(std::vector<PickInfo>& picked, const qvmesh::Vector2& corner1,
                          const qvmesh::Vector2& corner2)
{
    if (m_levels.empty())
        return false;
    picked.clear();
    double projection[16];
    getProjection(projection);
    // Lifts the models to their level's height, the counterpart of pickRay(), which lowers the ray
    // instead.
    const qvmesh::Matrix4 modelView =
        sceneView() * qvmesh::translationMatrix(qvmesh::Vector3(0.0f, 0.0f, topScaffoldHeight()));
    for (const ModelPtr& model : m_levels.back().models) {
        if (model->rectanglePick(corner1, corner2, modelView, projection, m_viewport)) {
            PickInfo result;
            result.model = model;
            picked.push_back(result);
        }
    }
    return !picked.empty();
}

bool Scene::pointPickFrame(int& view, const qvmesh::Vector2& windowPoint)
{
    if (!m_baseFrame)
        return false;
    BaseFrame::FramePicked face = BaseFrame::PICKED_NONE;
    // The frame is drawn without a level offset, so it takes the plain scene ray and not
    // pickRay().
    const bool hit = m_baseFrame->pointPick(face, getSceneRay(windowPoint));
    // The range check guards the table index. Outside it, view keeps the caller's value and the
    // scene does not turn.
    if (face >= BaseFrame::PICKED_FRONT && face <= BaseFrame::PICKED_BOTTOM) {
        view = kFaceViews[face];
        setView(view);
    }
    return hit;
}

} // namespace graph
