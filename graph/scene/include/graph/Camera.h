#pragma once

#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// The eye placement and its look-at view matrix. The scene never moves its
// camera after creation: view rotations act on the scene's own matrix.
class Camera {
public:
    // Eye (0, 0, 1), target (0, 0, 0), up (0, 1, 0).
    Camera();
    Camera(const qvmesh::Vector3& eye, const qvmesh::Vector3& target, const qvmesh::Vector3& up);

    void lookAt(const qvmesh::Vector3& eye, const qvmesh::Vector3& target,
                const qvmesh::Vector3& up);
    // Moves the eye; target and up stay.
    void setPosition(const qvmesh::Vector3& eye);
    const qvmesh::Vector3& getPosition() const { return m_eye; }
    const qvmesh::Vector3& getTarget() const { return m_target; }
    const qvmesh::Vector3& getUp() const { return m_up; }
    const qvmesh::Matrix4& getViewMatrix() const { return m_view; }

private:
    qvmesh::Vector3 m_eye;
    qvmesh::Vector3 m_target;
    qvmesh::Vector3 m_up;
    qvmesh::Matrix4 m_view = qvmesh::Matrix4::identity;
};

} // namespace graph
