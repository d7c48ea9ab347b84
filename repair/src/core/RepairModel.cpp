#include "qvrepair/RepairModel.h"

#include "core/CrowdedEdge.h"
#include "qvrepair/ModelRepairData.h"

#include <cmath>
#include <cstring>
#include <algorithm>
#include <cstdint>

namespace qvrepair {

namespace {

// Bit pattern of a position: welding joins only bit-identical coordinates.
struct PositionBits {
    uint32_t x, y, z;
    bool operator==(const PositionBits& o) const { return x == o.x && y == o.y && z == o.z; }
};

PositionBits bitsOf(const Vector3& p)
{
    PositionBits b;
    std::memcpy(&b.x, &p.x, 4);
    std::memcpy(&b.y, &p.y, 4);
    std::memcpy(&b.z, &p.z, 4);
    return b;
}

size_t hashBits(const PositionBits& b)
{
    uint64_t h = (uint64_t(b.x) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(b.y) * 0xC2B2AE3D27D4EB4Full)
                 ^ (uint64_t(b.z) * 0x165667B19E3779F9ull);
    return size_t(h ^ (h >> 29));
}

// Maps every index to the first vertex with a bit-identical position, so that
// unwelded input (every face or patch with its own vertices) is connected.
// Positions themselves stay, so the write-back still writes every one of them.
// One pass over an open-addressing table finds the first vertex of every
// position; input that is already welded is left as it is.
void weldIndices(const std::vector<Vector3>& positions, std::vector<uint32_t>& indices)
{
    const size_t n = positions.size();
    for (uint32_t i : indices)
        if (i >= n)
            return; // the topology build reports the bad index
    size_t cap = 16;
    while (cap < 2 * n)
        cap <<= 1;
    const size_t mask = cap - 1;
    constexpr uint32_t kEmpty = ~uint32_t(0);
    std::vector<uint32_t> slots(cap, kEmpty); // vertex index per slot
    std::vector<uint32_t> first;
    for (size_t v = 0; v < n; ++v) {
        const PositionBits b = bitsOf(positions[v]);
        size_t s = hashBits(b) & mask;
        while (slots[s] != kEmpty && !(bitsOf(positions[slots[s]]) == b))
            s = (s + 1) & mask;
        if (slots[s] == kEmpty) {
            slots[s] = uint32_t(v);
            continue;
        }
        if (first.empty()) {
            first.resize(n);
            for (size_t u = 0; u < n; ++u)
                first[u] = uint32_t(u);
        }
        // Vertices enter in index order, so the slot holds the first of them.
        first[v] = slots[s];
    }
    if (first.empty())
        return; // already welded: nothing changes
    std::vector<uint32_t>().swap(slots);
    for (uint32_t& i : indices)
        i = first[i];
}

bool finite(const Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Drops every face that uses a NaN or infinite corner (with its normal when
// the normals are per face): such a face has no place in space, and every
// later step (boxes, spatial hash, hole filling) would carry it along.
void dropNonFiniteFaces(const std::vector<Vector3>& positions, std::vector<uint32_t>& indices,
                        std::vector<Vector3>& normals)
{
    const size_t n = positions.size();
    const size_t faces = indices.size() / 3;
    const bool perFace = normals.size() == faces;
    size_t kept = 0;
    for (size_t f = 0; f < faces; ++f) {
        const uint32_t* t = &indices[3 * f];
        const bool bad = (t[0] < n && !finite(positions[t[0]])) || (t[1] < n && !finite(positions[t[1]]))
                         || (t[2] < n && !finite(positions[t[2]]));
        if (bad)
            continue;
        if (kept != f) {
            std::copy(t, t + 3, &indices[3 * kept]);
            if (perFace)
                normals[kept] = normals[f];
        }
        ++kept;
    }
    if (kept == faces)
        return;
    indices.resize(3 * kept + indices.size() % 3);
    if (perFace)
        normals.resize(kept);
}

} // namespace

RepairModel::RepairModel(const _s_mesh_data& data)
{
    try {
        auto repair = std::make_unique<ModelRepairData>();
        repair->m_positions.reserve(data.vertices.size() / 3);
        for (size_t i = 0; i + 2 < data.vertices.size(); i += 3)
            repair->m_positions.emplace_back(data.vertices[i], data.vertices[i + 1], data.vertices[i + 2]);
        // The road computes every face's normal itself and never reads the
        // input's, so they are not copied; the index copy goes once the
        // records hold the faces.
        repair->m_indices = data.indices;
        dropNonFiniteFaces(repair->m_positions, repair->m_indices, repair->m_normals);
        weldIndices(repair->m_positions, repair->m_indices);
        repair->init();
        std::vector<uint32_t>().swap(repair->m_indices);
        m_repairData = std::move(repair);
    } catch (const CrowdedEdgeError&) {
        m_repairData.reset();
        try {
            m_unmended = std::make_unique<_s_mesh_data>(data);
        } catch (...) {
            m_unmended.reset();
        }
    } catch (...) {
        m_repairData.reset();
    }
}

RepairModel::~RepairModel() = default;

bool RepairModel::checkModel(std::vector<float>& segments)
{
    if (!m_repairData)
        return false;
    return m_repairData->checkHole(segments);
}

int RepairModel::repairAuto(_s_mesh_data& out, RepairProgress cb, void* user)
{
    if (!m_repairData && m_unmended) {
        out = *m_unmended;
        if (cb)
            cb(100, user);
        return 0;
    }
    if (!m_repairData)
        return -1;
    ModelRepairData& d = *m_repairData;
    auto report = [&](int percent) {
        if (cb)
            cb(percent, user);
    };
    d.removeIsolateFace(10);
    report(10);
    d.removeEdgeErr4Face();
    report(20);
    d.removeEdgeErr3Face();
    report(30);
    // A closed, consistently oriented mesh has no hole to close: a sliver
    // that only rounding folds is part of it, and taking it out would open
    // the mesh for a fill that need not give it back the same.
    if (!d.isClosedAndConsistent())
        d.removeEdgeErr2Face();
    report(40);
    d.removeHangUpFace();
    report(50);
    d.findHole();
    report(60);
    d.fillHole();
    report(100);

    out.vertices.clear();
    out.normals.clear();
    out.indices.clear();
    // Sized once: growing by doubling would hold two copies at its peak.
    const size_t live = d.getFacesCount();
    out.vertices.resize(d.m_positions.size() * 3);
    out.indices.resize(live * 3);
    out.normals.resize(live * 3);
    float* pv = out.vertices.data();
    for (const Vector3& p : d.m_positions) {
        *pv++ = p.x;
        *pv++ = p.y;
        *pv++ = p.z;
    }
    uint32_t* pi = out.indices.data();
    float* pn = out.normals.data();
    for (const Face* f : d.m_faces) {
        if (f->flags & FACE_DELETED)
            continue;
        for (int k = 0; k < 3; ++k)
            *pi++ = uint32_t(f->vertexIds[k]);
        *pn++ = f->normal.x;
        *pn++ = f->normal.y;
        *pn++ = f->normal.z;
    }
    return 0;
}

} // namespace qvrepair
