/*
 * Holds the eye, target and up vectors together with the view matrix made from them; both
 * constructors and setPosition() go through lookAt(), which keeps the four in step.
 */
#include "graph/Camera.h"

namespace graph {

Camera::Camera()
    : Camera(qvmesh::Vector3(0, 0, 1), qvmesh::Vector3(0, 0, 0), qvmesh::Vector3(0, 1, 0))
{
}

Camera::Camera(const qvmesh::Vector3& eye, const qvmesh::Vector3& target,
               const qvmesh::Vector3& up)
{
    lookAt(eye, target, up);
}

void Camera::lookAt(const qvmesh::Vector3& eye, const qvmesh::Vector3& target,
                    const qvmesh::Vector3& up)
{
    m_eye = eye;
    m_target = target;
    m_up = up;
    m_view.lookAt(eye, target, up);
}

void Camera::setPosition(const qvmesh::Vector3& eye)
{
    lookAt(eye, m_target, m_up);
}

} // namespace graph
