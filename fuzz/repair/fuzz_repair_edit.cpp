// Decodes a small mesh record and runs the interactive repair operations on
// it: self-intersection removal, non-manifold vertex split, orientation,
// hiding, deleting and adding picked faces, then hole filling.
#include "core/MeshRecord.h"
#include "core/ModelRepairData.h"
#include "core/RepairModel.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    static const float palette[16] = {0.0f, 1.0f, 2.0f, -1.0f, 0.5f, 10.0f, -0.0f, 1e-6f,
                                      3.0f, 1e30f, -2.0f, 0.25f,
                                      std::numeric_limits<float>::quiet_NaN(),
                                      std::numeric_limits<float>::infinity(),
                                      -std::numeric_limits<float>::infinity(), 4.0f};
    const size_t vertexCount = 1 + data[0] % 40;
    const size_t faceCount = data[1] % 96;
    const uint8_t pick = data[2];
    const uint8_t ops = data[3];
    size_t pos = 4;
    auto next = [&]() -> uint8_t { return pos < size ? data[pos++] : 0; };
    qvrepair::_s_mesh_data record;
    for (size_t v = 0; v < vertexCount * 3; ++v)
        record.vertices.push_back(palette[next() % 16]);
    for (size_t f = 0; f < faceCount; ++f) {
        for (int k = 0; k < 3; ++k)
            record.indices.push_back(uint32_t(next() % vertexCount));
        for (int k = 0; k < 3; ++k)
            record.normals.push_back(0.0f);
    }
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
