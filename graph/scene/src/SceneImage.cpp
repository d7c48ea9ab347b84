// The framing of thumbnails.
#include "graph/Scene.h"

#include "qvmesh/base/Maths.h"
#include "qvmesh/base/Matrix3.h"
#include "qvmesh/base/Matrix4.h"

namespace graph {

qvmesh::Matrix4 Scene::getImageMatrix(bool withSupports) const
{
    if (m_levels.empty())
        return qvmesh::Matrix4::identity;
    const qvmesh::AABB box = getBoundingBox(withSupports, false, false);
    // Levels without content leave the box empty (min above max): framing
    // it would put infinities into the matrix, so it frames nothing.
    if (!(box.min.x <= box.max.x && box.min.y <= box.max.y && box.min.z <= box.max.z))
        return qvmesh::Matrix4::identity;
    qvmesh::Matrix3 r;
    r.fromEulerAnglesXYZ(-63.0f * qvmesh::Math::deg2Rad, 0.0f, 30.0f * qvmesh::Math::deg2Rad);
    const float distance = (box.max - box.min).length();
    const qvmesh::Vector3 centre = (box.min + box.max) * 0.5f;
    return qvmesh::translationMatrix(qvmesh::Vector3(0.0f, 0.0f, -distance)) * qvmesh::Matrix4(r)
        * qvmesh::translationMatrix(-centre);
}

} // namespace graph
