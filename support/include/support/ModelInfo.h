#pragma once
// The scene as the support engine sees it. Models are numbered meshes first,
// then contour models, in list order.
#include <memory>
#include <vector>

#include "qvmesh/Mesh.h"
#include "qvmesh/SlcData.h"
#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Matrix4.h"

namespace support {

struct MeshEntry {
    std::shared_ptr<qvmesh::Mesh> mesh;
    qvmesh::Matrix4 matrix; // full transform, raise included
    qvmesh::AABB aabb;      // box in scene coordinates
};

struct SlcInfo {
    std::shared_ptr<qvmesh::slc_data_t> slc;
    qvmesh::Matrix4 matrix;
    qvmesh::AABB aabb;
};

struct ModelInfo {
    std::vector<MeshEntry> meshes;
    std::vector<SlcInfo> slcs;
    qvmesh::AABB aabb; // union of all model boxes

    size_t modelCount() const { return meshes.size() + slcs.size(); }
};

} // namespace support
