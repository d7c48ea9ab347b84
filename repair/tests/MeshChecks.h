#pragma once

#include "qvrepair/MeshRecord.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

namespace qvrepair::test {

// True when every edge has exactly two faces that run along it in opposite
// directions (closed and consistently oriented).
inline bool closedAndConsistent(const _s_mesh_data& m)
{
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
        for (int k = 0; k < 3; ++k)
            ++directed[{m.indices[i + k], m.indices[i + (k + 1) % 3]}];
    for (const auto& [edge, count] : directed) {
        if (count != 1)
            return false;
        const auto back = directed.find({edge.second, edge.first});
        if (back == directed.end() || back->second != 1)
            return false;
    }
    return !directed.empty();
}

// Six times the signed volume: positive for outward-facing closed meshes.
inline double signedVolume(const _s_mesh_data& m)
{
    double v = 0;
    auto p = [&](uint32_t i, int k) { return double(m.vertices[3 * i + k]); };
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        v += p(a, 0) * (p(b, 1) * p(c, 2) - p(b, 2) * p(c, 1)) -
             p(a, 1) * (p(b, 0) * p(c, 2) - p(b, 2) * p(c, 0)) +
             p(a, 2) * (p(b, 0) * p(c, 1) - p(b, 1) * p(c, 0));
    }
    return v;
}

} // namespace qvrepair::test
