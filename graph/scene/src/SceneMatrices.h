#pragma once
// Matrix helpers shared by the scene's view, pick and image code.
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// The translation by v (fourth column).
inline qvmesh::Matrix4 translationMatrix(const qvmesh::Vector3& v)
{
    return qvmesh::Matrix4(1, 0, 0, v.x, 0, 1, 0, v.y, 0, 0, 1, v.z, 0, 0, 0, 1);
}

} // namespace graph
