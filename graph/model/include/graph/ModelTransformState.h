#pragma once

#include <vector>

#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Matrix3.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// The whole user transform of a model with its cached boxes and their stale
// flags, as one copyable value: restoring it gives back the former state bit
// for bit, where undoing by inverse arithmetic would drift.
struct ModelTransformState {
    qvmesh::Matrix4 transformMatrix = qvmesh::Matrix4::identity;
    qvmesh::Vector3 translation;
    qvmesh::Matrix3 rotation = qvmesh::Matrix3::identity;
    qvmesh::Vector3 scale = qvmesh::Vector3::unitScale;
    qvmesh::AABB box;
    qvmesh::AABB allBox;
    bool boxStale = false;
    bool allBoxStale = false;
    // The supports' own transforms, in list order: they move with the model.
    std::vector<qvmesh::Matrix4> supportTransforms;
    // The holes' transformed matrices, in list order.
    std::vector<qvmesh::Matrix4> holeTransforms;
};

} // namespace graph
