/*
 * Counts faults in a triangle mesh by vertex index alone, never by position. One pass tallies the
 * uses and directions of each edge, and two more read that tally, first per edge, then per face.
 */
#include "back/facade/MeshFaults.h"

#include "qvmesh/Mesh.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

struct EdgeUse {
    uint32_t faces = 0;
    int32_t direction = 0; // +1 per use from the lower to the higher vertex, -1 the other way
};

uint64_t edgeKey(uint32_t a, uint32_t b)
{
    // The smaller index fills the high half, so 3-7 and 7-3 share one key.
    return (uint64_t(std::min(a, b)) << 32) | std::max(a, b);
}

} // namespace

MeshFaults findMeshFaults(const qvmesh::Mesh& mesh)
{
    const std::vector<uint32_t>& ix = mesh.indices();
    const size_t faces = ix.size() / 3;
    std::unordered_map<uint64_t, EdgeUse> edges;
    edges.reserve(faces * 2);
    for (size_t f = 0; f < faces; ++f) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = ix[3 * f + size_t(k)], b = ix[3 * f + size_t((k + 1) % 3)];
            if (a == b)
                continue;
            EdgeUse& use = edges[edgeKey(a, b)];
            ++use.faces;
            // Two faces wound alike run their common edge in opposite directions and sum to 0;
            // wound against each other they give 2 or -2.
            use.direction += a < b ? 1 : -1;
        }
    }
    MeshFaults faults;
    for (const auto& edge : edges) {
        if (edge.second.faces == 1)
            ++faults.openEdges;
        else if (edge.second.faces > 2 || edge.second.direction != 0)
            ++faults.badEdges;
    }
    for (size_t f = 0; f < faces; ++f) {
        bool shared = false;
        for (int k = 0; k < 3 && !shared; ++k) {
            const uint32_t a = ix[3 * f + size_t(k)], b = ix[3 * f + size_t((k + 1) % 3)];
            const auto found = edges.find(edgeKey(a, b));
            // Collapsed sides never count, so a face with three equal indices is loose.
            shared = a != b && found != edges.end() && found->second.faces > 1;
        }
        if (!shared)
            ++faults.looseFaces;
    }
    return faults;
}
