// What lies under the pointer for the support tools, and the hover preview.
#include "graph/ColorManager.h"
#include "graph/EditManagerSupport.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"

#include "EditManagerSupportShared.h"

namespace graph {

using namespace supportedit;

namespace {

// A support hit at or below this height does not count for adding: the
// pointer falls through to what lies behind it.
constexpr float kSupportPickHeight = 5.0f;
constexpr float kPlatformTie = 0.001f;

// The platform point under the pointer takes the pick's place.
void takePlatform(PickInfo& info, const qvmesh::Vector2& point)
{
    const Scene::PlanePoint p = scene()->getPointOnXYPlane(point, 0.0f, false);
    info.model.reset();
    info.support.reset();
    info.distance = p.distance;
    info.hitPoint = p.point;
    info.normal = qvmesh::Vector3(0.0f, 0.0f, 1.0f);
}

bool pickForAdd(PickInfo& info, const qvmesh::Vector2& point, const SupportPtr* only)
{
    const bool model = scene()->pointPickModel(info, point);
    PickInfo s;
    const bool hit = only ? scene()->pointPickSupport(s, point, *only) : scene()->pointPickSupport(s, point);
    const bool counts = hit && s.hitPoint.z > kSupportPickHeight;
    // A model wins a tie: the support must be strictly nearer.
    if (counts && (!model || info.distance > s.distance))
        info = s;
    return model || counts;
}

} // namespace

void EditManagerSupport::enableSupportPreview()
{
    if (m_previewEnabled)
        return;
    m_previewEnabled = true;
    if (const SupportPtr preview = scene()->getPreviewSupport())
        preview->show();
}

void EditManagerSupport::disableSupportPreview()
{
    if (!m_previewEnabled)
        return;
    m_previewEnabled = false;
    if (const SupportPtr preview = scene()->getPreviewSupport())
        preview->hide();
}

void EditManagerSupport::resetPreviewedSupport()
{
    scene()->setPreviewSupport(nullptr);
}

bool EditManagerSupport::pointPickForAddSupport(PickInfo& info, const qvmesh::Vector2& point)
{
    return pickForAdd(info, point, nullptr);
}

bool EditManagerSupport::pointPickForDragSupportTip(PickInfo& info, const qvmesh::Vector2& point,
                                                    const SupportPtr& support)
{
    return pickForAdd(info, point, &support);
}

bool EditManagerSupport::pointPickModelSupport(PickInfo& info, const qvmesh::Vector2& point)
{
    bool hit = scene()->pointPickModel(info, point);
    PickInfo s;
    if (scene()->pointPickSupport(s, point) && info.distance > s.distance) {
        info = s;
        hit = true;
    }
    const Scene::PlanePoint platform = scene()->getPointOnXYPlane(point, 0.0f, false);
    if (!hit || platform.distance - info.distance <= kPlatformTie)
        takePlatform(info, point);
    return true;
}

bool EditManagerSupport::pointPickModel(PickInfo& info, const qvmesh::Vector2& point, bool usePlatform)
{
    const bool hit = scene()->pointPickModel(info, point);
    if (hit || !usePlatform)
        return hit;
    takePlatform(info, point);
    return true;
}

bool EditManagerSupport::mouseMoveForSupport(int x, int y, const support::SupportParam& param, bool showHeight,
                                             bool showPreview)
{
    if (!showHeight && !showPreview)
        return false;
    ColorManager* colours = Singleton<ColorManager>::instance();
    PickInfo pick;
    if (pointPickForAddSupport(pick, qvmesh::Vector2(float(x), float(y)))) {
        if (pick.hitPoint.z < 0.0f)
            pick.hitPoint.z = 0.0f;
        if (showPreview)
            addSupport(pick, param, true);
        if (showHeight)
            colours->setModelCurrentHeightColor(pick.hitPoint.z, colours->modelCurrentColorForSupport());
    } else {
        scene()->setPreviewSupport(nullptr);
        colours->setModelCurrentHeightColor(FLOAT_MIN, colours->modelCurrentColorForSupport());
    }
    return true;
}

} // namespace graph
