#include "TriMesh.h"

#include <cmath>
#include <vector>

namespace support {

namespace {

// A placed coordinate in units, or false when it is not finite or does not
// fit the 32-bit integer mesh.
bool toUnits(float v, int32_t& out)
{
    const double units = std::round(double(v) * 10000.0); // halves away from zero
    if (!std::isfinite(units) || units < double(std::numeric_limits<int32_t>::min())
        || units > double(std::numeric_limits<int32_t>::max()))
        return false;
    out = int32_t(units);
    return true;
}

uint64_t edgeKey(int32_t p, int32_t q)
{
    return (uint64_t(uint32_t(p)) << 32) | uint32_t(q);
}

// Linear probing over a power-of-two table with backward-shift erase; a key
// is stored once (a second insert of it keeps the first value). The table
// grows with the number of open edges, not with the mesh.
class OpenEdges {
public:
    OpenEdges() { resize(1024); }

    // Finds and erases key; true with its value when it was there.
    bool take(uint64_t key, int32_t& value)
    {
        size_t i = index(key);
        for (;; i = (i + 1) & m_mask) {
            if (m_values[i] < 0)
                return false;
            if (m_keys[i] == key)
                break;
        }
        value = m_values[i];
        // Shift later members of the run back so that lookups stay complete.
        size_t hole = i;
        for (size_t j = (i + 1) & m_mask; m_values[j] >= 0; j = (j + 1) & m_mask) {
            const size_t home = index(m_keys[j]);
            // j may fill the hole unless its home lies cyclically in (hole, j].
            const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
            if (!stays) {
                m_keys[hole] = m_keys[j];
                m_values[hole] = m_values[j];
                hole = j;
            }
        }
        m_values[hole] = -1;
        --m_count;
        return true;
    }

    // value is a facet index (never negative).
    void insert(uint64_t key, int32_t value)
    {
        if ((m_count + 1) * 2 > m_values.size())
            resize(m_values.size() * 2);
        size_t i = index(key);
        for (; m_values[i] >= 0; i = (i + 1) & m_mask)
            if (m_keys[i] == key)
                return;
        m_keys[i] = key;
        m_values[i] = value;
        ++m_count;
    }

private:
    size_t index(uint64_t key) const
    {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdull;
        key ^= key >> 33;
        return size_t(key) & m_mask;
    }
    void resize(size_t n)
    {
        std::vector<uint64_t> keys(n, 0);
        std::vector<int32_t> values(n, -1);
        keys.swap(m_keys);
        values.swap(m_values);
        m_mask = n - 1;
        m_count = 0;
        for (size_t i = 0; i < keys.size(); ++i)
            if (values[i] >= 0)
                insert(keys[i], values[i]);
    }

    std::vector<uint64_t> m_keys;
    std::vector<int32_t> m_values; // -1: empty slot
    size_t m_mask = 0;
    size_t m_count = 0;
};

} // namespace

TriMesh::TriMesh(const Source& source, int id) : modelId(id)
{
    convertVertices(source);
    generateAABB();
    generateAdjacents();
}

void TriMesh::convertVertices(const Source& source)
{
    vertices.clear();
    facets.clear();
    if (!source.first)
        return;
    const qvmesh::Mesh& mesh = *source.first;
    const qvmesh::Matrix4& m = source.second;
    const std::vector<qvmesh::Vector3>& in = mesh.vertices();

    // Vertices that cannot be placed stay out, and so do the facets that
    // use them: old indices map to new ones, -1 for a dropped vertex.
    std::vector<int32_t> remap(in.size(), -1);
    vertices.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const qvmesh::Vector3& v = in[i];
        const float w = m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3];
        const float inv = 1.0f / w;
        const float x = (m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3]) * inv;
        const float y = (m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3]) * inv;
        const float z = (m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3]) * inv;
        Point3i p;
        if (!toUnits(x, p.x) || !toUnits(y, p.y) || !toUnits(z, p.z))
            continue;
        remap[i] = int32_t(vertices.size());
        vertices.push_back(p);
    }

    // Whole triples only; a trailing partial one is ignored.
    const std::vector<uint32_t>& idx = mesh.indices();
    const size_t triples = idx.size() / 3;
    facets.reserve(triples);
    for (size_t f = 0; f < triples; ++f) {
        TriFacet facet;
        bool ok = true;
        for (int k = 0; k < 3 && ok; ++k) {
            const uint32_t vi = idx[3 * f + k];
            ok = vi < remap.size() && remap[vi] >= 0;
            if (ok)
                facet.vertices[k] = remap[vi];
        }
        if (ok)
            facets.push_back(facet);
    }
}

void TriMesh::generateAABB()
{
    for (const Point3i& p : vertices) {
        if (p.x < minX) minX = p.x;
        if (p.y < minY) minY = p.y;
        if (p.z < minZ) minZ = p.z;
        if (p.x > maxX) maxX = p.x;
        if (p.y > maxY) maxY = p.y;
        if (p.z > maxZ) maxZ = p.z;
    }
}

void TriMesh::generateAdjacents()
{
    // Edges waiting for a partner that runs them the other way. A map with
    // find, insert-if-absent and erase, open addressed for speed: the same
    // pairs as any map would give.
    OpenEdges open;
    for (size_t f = 0; f < facets.size(); ++f) {
        const int32_t* v = facets[f].vertices;
        for (int i = 0; i < 3; ++i) {
            // Slot i: the edge from vertex i to vertex i - 1.
            const int32_t p = v[i];
            const int32_t q = v[(i + 2) % 3];
            int32_t other = 0;
            if (open.take(edgeKey(p, q), other))
                makeAdjacent(int(f), other);
            else
                open.insert(edgeKey(q, p), int32_t(f));
        }
    }
}

void TriMesh::makeAdjacent(int a, int b)
{
    auto link = [](TriFacet& facet, int32_t other) {
        int slot = 0;
        while (slot < 2 && facet.adjacent[slot] != TriFacet::kNoNeighbour)
            ++slot;
        facet.adjacent[slot] = other; // slot 2 is overwritten when all are taken
    };
    link(facets[size_t(a)], b);
    link(facets[size_t(b)], a);
}

} // namespace support
