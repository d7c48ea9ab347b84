#include "TriMesh.h"

#include <cmath>
#include <unordered_map>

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
    // Edges waiting for a partner that runs them the other way.
    std::unordered_map<uint64_t, int32_t> open;
    open.reserve(facets.size() * 2);
    for (size_t f = 0; f < facets.size(); ++f) {
        const int32_t* v = facets[f].vertices;
        for (int i = 0; i < 3; ++i) {
            // Slot i: the edge from vertex i to vertex i - 1.
            const int32_t p = v[i];
            const int32_t q = v[(i + 2) % 3];
            const auto found = open.find(edgeKey(p, q));
            if (found != open.end()) {
                makeAdjacent(int(f), found->second);
                open.erase(found);
            } else {
                open.emplace(edgeKey(q, p), int32_t(f));
            }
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
