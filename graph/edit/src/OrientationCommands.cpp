#include "graph/OrientationCommands.h"

#include "graph/MeshModel.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "qvmesh/base/Matrix4.h"

#include <algorithm>

namespace graph {

namespace {

// p transformed by m as a homogeneous point, divided by w.
qvmesh::Vector3 transformPoint(const qvmesh::Matrix4& m, const qvmesh::Vector3& p)
{
    const float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
    const float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
    const float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
    const float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    if (w == 0.0f)
        return qvmesh::Vector3(x, y, z);
    return qvmesh::Vector3(x / w, y / w, z / w);
}

} // namespace

ModelOrientationCommand::ModelOrientationCommand(const std::shared_ptr<MeshModel>& model,
                                                 const qvmesh::Vector3& axis, float angle,
                                                 const qvmesh::Vector3& point)
    : m_model(model)
    , m_axis(axis)
    , m_angle(angle)
    , m_point(point)
{
    if (m_model)
        m_centre = m_model->aabb().getCenter();
}

void ModelOrientationCommand::start()
{
    if (!m_model)
        return; // refused: nothing to turn
    m_before.save({m_model});
    // The picked point in the model's own coordinates, followed through the
    // turn.
    const qvmesh::Vector3 local = transformPoint(m_model->fullTransformedMatrix(false).inverse(), m_point);
    m_model->rotate(m_axis, m_angle, ROTATE_ABOUT_POINT, m_centre);
    const qvmesh::Vector3 after = transformPoint(m_model->fullTransformedMatrix(false), local);
    // The picked point goes to the platform, unless another part of the
    // model (a face that is not on its outside) would then be under it:
    // the model always stands on the platform.
    const float lowest = m_model->aabb().min.z;
    m_lift = qvmesh::Vector3(0.0f, 0.0f, -std::min(after.z, lowest));
    m_model->translate(m_lift, true);
}

void ModelOrientationCommand::cancel()
{
    Singleton<Scene>::instance()->showPickedFacet(false);
    if (!m_model)
        return;
    m_before.restore({m_model});
}

LevelModelCommand::LevelModelCommand(const std::shared_ptr<MeshModel>& model,
                                     const qvmesh::Vector3& axis, float angle)
    : m_model(model)
    , m_axis(axis)
    , m_angle(angle)
{
    if (m_model)
        m_centre = m_model->allAABB().getCenter();
}

void LevelModelCommand::start()
{
    if (!m_model)
        return; // refused: nothing to level
    m_before.save({m_model});
    m_model->rotate(m_axis, m_angle, ROTATE_ABOUT_POINT, m_centre);
    m_lift = qvmesh::Vector3(0.0f, 0.0f, -m_model->allAABB().min.z);
    m_model->translate(m_lift, true);
}

void LevelModelCommand::cancel()
{
    if (!m_model)
        return;
    m_before.restore({m_model});
}

} // namespace graph
