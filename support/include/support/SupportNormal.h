#pragma once
#include <memory>
#include <vector>

#include "qvmesh/Mesh.h"
#include "qvmesh/base/Vector3.h"
#include "support/ModelInfo.h"
#include "support/SupportParam.h"
#include "support/SupportPath.h"

namespace support {

// Gives each support path the model's surface normal at its contact point
// and moves the contact onto the surface: the lowest crossing of a vertical
// line through the contact, within ten layers of it. Holds no state.
class SupportNormal {
public:
    // Normals only for paths that have none yet; always returns 0.
    int generatePathNormal(std::vector<SupportPath>& paths, const ModelInfo& info,
                           const SupportParam& param) const;

    // The lowest crossing (smallest line parameter, the earlier face on a
    // tie) of the vertical line through point, among the faces reaching into
    // point.z ± halfLength. The normal is the face's stored one (model
    // coordinates).
    bool pointPick(const qvmesh::Vector3& point, const std::shared_ptr<qvmesh::Mesh>& mesh,
                   const std::vector<qvmesh::Vector3>& worldVertices, float halfLength,
                   qvmesh::Vector3& hitPoint, qvmesh::Vector3& hitNormal) const;
};

} // namespace support
