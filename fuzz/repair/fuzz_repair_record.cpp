// Decodes a small mesh record from the input and runs the automatic repair on
// it. Coordinates come from a small palette (so that vertices coincide, faces
// fold and edges are shared by many faces), including NaN and infinities;
// indices may point past the vertex list.
#include "core/MeshRecord.h"
#include "core/RepairModel.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The repair traces would flood the fuzzer's output.
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static const float palette[16] = {0.0f, 1.0f, 2.0f, -1.0f, 0.5f, 10.0f, -0.0f, 1e-6f,
                                      3.0f, 1e30f, -2.0f, 0.25f,
                                      std::numeric_limits<float>::quiet_NaN(),
                                      std::numeric_limits<float>::infinity(),
                                      -std::numeric_limits<float>::infinity(), 4.0f};
    const size_t vertexCount = data[0] % 40;
    const size_t faceCount = data[1] % 96;
    size_t pos = 2;
    auto next = [&]() -> uint8_t { return pos < size ? data[pos++] : 0; };
    qvrepair::_s_mesh_data record;
    for (size_t v = 0; v < vertexCount * 3; ++v)
        record.vertices.push_back(palette[next() % 16]);
    for (size_t f = 0; f < faceCount; ++f) {
        for (int k = 0; k < 3; ++k)
            record.indices.push_back(uint32_t(next() % (vertexCount + 2)));
        for (int k = 0; k < 3; ++k)
            record.normals.push_back(0.0f);
    }
    try {
        qvrepair::RepairModel model(record);
        qvrepair::_s_mesh_data out;
        const int code = model.repairAuto(out, nullptr, nullptr);
        if (code == 0) {
            // Every written index must name a written vertex.
            for (uint32_t i : out.indices)
                if (i >= out.vertices.size() / 3)
                    __builtin_trap();
        }
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
