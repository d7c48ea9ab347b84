#pragma once

#include <cstdint>

#include "qvmesh/base/Vector3.h"

namespace graph {

// One ray hit on a mesh.
struct PickResult {
    float distance = 0.0f;
    uint32_t faceIndex = 0;
    qvmesh::Vector3 hitPoint;
    qvmesh::Vector3 faceNormal;
};

// Orders hits by ascending distance.
inline bool pickResultComp(const PickResult& a, const PickResult& b)
{
    return a.distance < b.distance;
}

} // namespace graph
