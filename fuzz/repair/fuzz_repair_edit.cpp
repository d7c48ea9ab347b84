// Decodes a small mesh record and runs the interactive repair operations on
// it: self-intersection removal, non-manifold vertex split, orientation,
// hiding, deleting and adding picked faces, then hole filling.
#include "FuzzRecord.h"
#include "qvrepair/ModelRepairData.h"
#include "qvrepair/RepairModel.h"

#include <new>
#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzrepair::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const size_t vertexCount = 1 + data[0] % 40;
    const size_t faceCount = data[1] % 96;
    const uint8_t pick = data[2];
    const uint8_t ops = data[3];
    size_t pos = 4 + vertexCount * 3 + faceCount * 3;
    auto next = [&]() -> uint8_t { return pos < size ? data[pos++] : 0; };
    const qvrepair::_s_mesh_data record =
        fuzzrepair::decodeRecord(data, size, 4, vertexCount, faceCount, vertexCount);
    try {
        qvrepair::RepairModel model(record);
        qvrepair::ModelRepairData* d = model.data();
        if (!d)
            return 0;
        if (ops & 1)
            d->removeSelfInterSectFace();
        if (ops & 2)
            d->removeNonManiflofVertex();
        if (!d->m_faces.empty())
            d->m_pickedFace = d->m_faces[pick % d->m_faces.size()];
        if (ops & 4)
            d->antiFaceNormal();
        if (ops & 8) {
            d->hideFace();
            d->showAll();
        }
        if (ops & 16)
            d->delSelFace();
        for (int k = 0; k < 3; ++k)
            d->m_pickedVertices.push_back(uint32_t(next() % (d->m_vertices.size() + 1)));
        if (ops & 32)
            d->addFace();
        d->findHole();
        d->fillHole();
    } catch (const std::bad_alloc&) {
    } catch (const std::out_of_range&) {
        // A pick naming no vertex is refused this way.
    }
    return 0;
}
