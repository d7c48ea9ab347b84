// Vertical columns on empty platform: built here, not routed by the engine;
// they stand without a model.
#include <algorithm>

#include "graph/CommandManager.h"
#include "graph/DataCache.h"
#include "graph/EditManagerSupport.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/SupportCommands.h"
#include "support/SupportGenerator.h"

#include "EditManagerSupportShared.h"

namespace graph {

using namespace supportedit;

namespace {

bool editingWithModels()
{
    return scene()->renderMode().type == kSupportEditing && !scene()->getModel(true).empty();
}

// The column's record: no top tip, a foot on the platform, and scale 0.0
// as the project files of such columns carry it.
support::SupportStructure columnRecord(const std::vector<qvmesh::Vector3>& points, bool refused,
                                       const support::SupportParam& param)
{
    support::SupportStructure record;
    record.type = support::SupportStructureType::Pillar;
    record.data.spareFlag = refused;
    record.data.hasTip = false;
    record.data.bottomOnModel = true;
    record.data.points = points;
    record.data.scale = 0.0f;
    record.data.linkable = false;
    record.meshes = support::SupportGenerator().getSupportMeshInfo(param.type, record.data, param.structureParam);
    return record;
}

} // namespace

bool EditManagerSupport::beginAddVerticalSupport(int x, int y)
{
    if (!editingWithModels())
        return false;
    const qvmesh::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    PickInfo model;
    if (scene()->pointPickModel(model, point))
        return false;
    PickInfo support;
    if (scene()->pointPickSupport(support, point))
        return false;
    const Scene::PlanePoint foot = scene()->getPointOnXYPlane(point, 0.0f, false);
    m_pressPick = PickInfo();
    m_pressPick.hitPoint = foot.point;
    m_pressPick.hitPoint.z = 0.0f;
    m_pressPick.distance = foot.distance;
    m_pressPick.normal = qvmesh::Vector3(0.0f, 0.0f, 1.0f);
    return true;
}

bool EditManagerSupport::verticalColumn(int x, int y, const support::SupportParam& param, bool clampFirst,
                                        std::vector<qvmesh::Vector3>& points) const
{
    const qvmesh::Vector3 foot = m_pressPick.hitPoint;
    qvmesh::Vector3 top = scene()->getVertical3DPoint(float(x), float(y), foot);
    top.x = foot.x;
    top.y = foot.y;
    const qvmesh::AABB box = scene()->getBoundingBox(true, true, true);
    if (clampFirst)
        top.z = std::min(top.z, box.max.z);
    const float m = 0.5f * box.max.z;
    const bool refused = top.z <= kTol || foot.x - (box.min.x - m) < -kTol || foot.x - (box.max.x + m) > kTol
        || foot.y - (box.min.y - m) < -kTol || foot.y - (box.max.y + m) > kTol;
    top.z = std::min(top.z, box.max.z);
    points.clear();
    points.push_back(top);
    const float knee = foot.z + param.structureParam.baseHeight;
    if (knee < top.z)
        points.push_back(qvmesh::Vector3(top.x, top.y, knee));
    points.push_back(foot);
    return refused;
}

bool EditManagerSupport::dragPreviewVerticalSupport(int x, int y, const support::SupportParam& param)
{
    if (!editingWithModels())
        return false;
    if (engineBusy()) {
        scene()->setPreviewSupport(nullptr);
        return false;
    }
    std::vector<qvmesh::Vector3> points;
    const bool refused = verticalColumn(x, y, param, true, points);
    SupportPtr preview = scene()->getPreviewSupport();
    if (!preview) {
        preview = std::make_shared<Support>();
        scene()->setPreviewSupport(preview);
    }
    preview->setData(columnRecord(points, refused, param), param.type, param.structureParam);
    preview->show();
    Singleton<DataCache>::instance()->setPreviousSupportParam(param);
    return true;
}

bool EditManagerSupport::endAddVerticalSupport(int x, int y, const support::SupportParam& param)
{
    if (!editingWithModels() || engineBusy())
        return false;
    std::vector<qvmesh::Vector3> points;
    if (verticalColumn(x, y, param, false, points))
        return false;
    const auto structure = std::make_shared<support::SupportStructure>(columnRecord(points, false, param));
    const SupportPtr column = convertSupport(structure, nullptr, param);
    Singleton<CommandManager>::instance()->callCommand(new UnattachedSupportAddCommand(column), true);
    return true;
}

} // namespace graph
