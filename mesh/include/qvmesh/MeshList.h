#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "qvmesh/base/Matrix4.h"
#include "qvmesh/Mesh.h"

namespace qvmesh {

// Meshes to write, each with the matrix that places it in the scene.
using MeshMatrix = std::pair<std::shared_ptr<Mesh>, Matrix4>;
using MeshMatrixList = std::vector<MeshMatrix>;

} // namespace qvmesh
