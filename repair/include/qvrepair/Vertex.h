#pragma once

#include "qvrepair/Vector3.h"

#include <cstdint>
#include <vector>

namespace qvrepair {

enum VertexFlag : int32_t {
    VERTEX_VISITED = 0x1,
    VERTEX_DELETED = 0x2,
};

// A vertex of the repair topology.
struct Vertex {
    int32_t id = 0;
    uint32_t positionIndex;
    int32_t flags = 0;
    std::vector<int32_t> edgeIds;
    std::vector<uint32_t> faceIds;    // kept current when faces are deleted
    std::vector<uint32_t> faceIdsAll; // never pruned
    const std::vector<Vector3>* positions;
    Vector3 normal;
    Vector3 laplacianCoord;

    Vertex(const std::vector<Vector3>* pos, uint32_t index);
    Vertex(const std::vector<Vector3>* pos, uint32_t index, int32_t vid);
};

} // namespace qvrepair
