/*
 * Holds the edge record of the repair topology: two vertex ids, state bits that can be combined,
 * and the ids of the faces using it.
 */
#pragma once

#include "qvrepair/Vector3.h"

#include <cstdint>
#include <vector>

namespace qvrepair {

enum EdgeFlag : int32_t {
    EDGE_VISITED = 0x1,
    EDGE_DELETED = 0x2,
    EDGE_SPLIT = 0x4,
    EDGE_BOUNDARY = 0x10,
    EDGE_ERR2 = 0x20,
    EDGE_ERR3 = 0x40,
    EDGE_ERR4 = 0x80,
};

// An edge of the repair topology, smaller vertex id first.
struct Edge {
    int32_t id = 0;
    int32_t vertexIds[2];
    int32_t flags = 0;
    // A plain pointer that Edge does not free; the list must outlive its use here.
    const std::vector<Vector3>* positions;
    std::vector<uint32_t> faceIds;

    Edge(const std::vector<Vector3>* pos, int32_t a, int32_t b);
    Edge(const Edge& model, int32_t a, int32_t b);

    // Accepts the ends in either order: joins(7, 3) looks for 3, 7.
    bool joins(int32_t a, int32_t b) const
    {
        const int32_t lo = a < b ? a : b;
        const int32_t hi = a < b ? b : a;
        return vertexIds[0] == lo && vertexIds[1] == hi;
    }
};

} // namespace qvrepair
