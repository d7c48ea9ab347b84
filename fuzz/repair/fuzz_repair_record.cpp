// Decodes a small mesh record from the input and runs the automatic repair on
// it; indices may point past the vertex list.
#include "FuzzRecord.h"
#include "qvrepair/RepairModel.h"

#include <new>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzrepair::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t vertexCount = data[0] % 40;
    const size_t faceCount = data[1] % 96;
    const qvrepair::_s_mesh_data record =
        fuzzrepair::decodeRecord(data, size, 2, vertexCount, faceCount, vertexCount + 2);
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
