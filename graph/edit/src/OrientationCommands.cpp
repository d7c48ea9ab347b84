#include "graph/OrientationCommands.h"

#include "graph/MeshModel.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "qvmesh/base/Matrix4.h"

#include <algorithm>

namespace graph {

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
    const qvmesh::Vector3 local = m_model->fullTransformedMatrix(false).inverse().transformPoint(m_point);
    m_model->rotate(m_axis, m_angle, ROTATE_ABOUT_POINT, m_centre);
    const qvmesh::Vector3 after = m_model->fullTransformedMatrix(false).transformPoint(local);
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
