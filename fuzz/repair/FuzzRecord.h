#pragma once
// Shared by the repair fuzz targets: turns fuzzer bytes into a small mesh
// record. Coordinates come from a small palette (so that vertices coincide,
// faces fold and edges are shared by many faces), including NaN and
// infinities.
#include "qvrepair/MeshRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace fuzzrepair {

// The repair traces would flood the fuzzer's output.
inline void silenceStdout()
{
    if (!std::freopen("/dev/null", "w", stdout))
        return;
}

// Reads vertexCount vertices and faceCount faces from data starting at pos;
// face indices are taken modulo indexRange, which may exceed vertexCount.
inline qvrepair::_s_mesh_data decodeRecord(const uint8_t* data, size_t size, size_t pos,
                                           size_t vertexCount, size_t faceCount, size_t indexRange)
{
    static const float palette[16] = {0.0f, 1.0f, 2.0f, -1.0f, 0.5f, 10.0f, -0.0f, 1e-6f,
                                      3.0f, 1e30f, -2.0f, 0.25f,
                                      std::numeric_limits<float>::quiet_NaN(),
                                      std::numeric_limits<float>::infinity(),
                                      -std::numeric_limits<float>::infinity(), 4.0f};
    auto next = [&]() -> uint8_t { return pos < size ? data[pos++] : 0; };
    qvrepair::_s_mesh_data record;
    for (size_t v = 0; v < vertexCount * 3; ++v)
        record.vertices.push_back(palette[next() % 16]);
    for (size_t f = 0; f < faceCount; ++f) {
        for (int k = 0; k < 3; ++k)
            record.indices.push_back(uint32_t(next() % indexRange));
        for (int k = 0; k < 3; ++k)
            record.normals.push_back(0.0f);
    }
    return record;
}

} // namespace fuzzrepair
