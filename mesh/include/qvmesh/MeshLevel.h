#pragma once
#include <cstdint>
#include <vector>

#include "qvmesh/HalfEdgeMesh.h"
#include "qvmesh/base/Plane.h"

namespace qvmesh {

// Finds the plane on which a freshly loaded model would lie flat: a large
// flat region of its surface that no vertex lies outside of.
class MeshLevel {
public:
    struct PlaneInfo {
        Plane plane;
        float area = 0.0f; // mm^2
    };

    // True and out set when a plane was found; out unchanged otherwise.
    static bool getLevelPlane(const HalfEdgeMesh& mesh, const std::vector<Vector3>& normals,
                              Plane& out);
    static void getPlanes(const HalfEdgeMesh& mesh, const std::vector<Vector3>& normals,
                          std::vector<PlaneInfo>& planes);
    static void selLargePlanes(std::vector<PlaneInfo>& planes);
    static void mergePlanes(std::vector<PlaneInfo>& planes);
    // Index into planes, or HalfEdgeMesh::none.
    static uint32_t findLevelPlane(const HalfEdgeMesh& mesh, std::vector<PlaneInfo>& planes);
};

} // namespace qvmesh
