#include "qvmesh/MeshLevel.h"

#include <algorithm>
#include <cmath>

namespace qvmesh {

namespace {
Vector3 faceNormal(const HalfEdgeMesh& mesh, const std::vector<Vector3>& normals, uint32_t facet)
{
    if (facet < normals.size())
        return normals[facet];
    return mesh.getFacetRawNormal(mesh.facets()[facet]).normalised();
}

// x before y: clearly larger, or about as large and facing more downward.
bool ranksBefore(const MeshLevel::PlaneInfo& x, const MeshLevel::PlaneInfo& y)
{
    return x.area > 1.05f * y.area || (1.05f * x.area >= y.area && x.plane.normal.z < y.plane.normal.z);
}
} // namespace

void MeshLevel::getPlanes(const HalfEdgeMesh& mesh, const std::vector<Vector3>& normals,
                          std::vector<PlaneInfo>& planes)
{
    const auto& facets = mesh.facets();
    const auto& edges = mesh.edges();
    const auto& verts = mesh.vertices();
    std::vector<bool> visited(facets.size(), false);
    std::vector<uint32_t> stack;
    for (uint32_t seed = 0; seed < facets.size(); ++seed) {
        if (facets[seed] == HalfEdgeMesh::none || visited[seed])
            continue;
        const Vector3 seedNormal = faceNormal(mesh, normals, seed);
        visited[seed] = true;
        stack.assign(1, seed);
        float total = 0.0f;
        float bestArea = -1.0f;
        uint32_t best = seed;
        while (!stack.empty()) {
            const uint32_t f = stack.back();
            stack.pop_back();
            const uint32_t first = facets[f];
            const float area = mesh.getFacetRawNormal(first).length() * 0.5f;
            total += area;
            if (area > bestArea) {
                bestArea = area;
                best = f;
            }
            uint32_t e = first;
            for (int k = 0; k < 3; ++k, e = edges[e].next) {
                const uint32_t p = edges[e].pair;
                if (p == HalfEdgeMesh::none)
                    continue;
                const uint32_t g = edges[p].facet;
                if (g >= facets.size() || visited[g] || facets[g] == HalfEdgeMesh::none)
                    continue;
                if (faceNormal(mesh, normals, g).dot(seedNormal) > 0.99999f) {
                    visited[g] = true;
                    stack.push_back(g);
                }
            }
        }
        const Vector3 n = faceNormal(mesh, normals, best);
        const Vector3& through = verts[edges[facets[best]].target];
        planes.push_back({Plane(n, through), total});
    }
}

void MeshLevel::selLargePlanes(std::vector<PlaneInfo>& planes)
{
    float total = 0.0f;
    for (const PlaneInfo& p : planes)
        total += p.area;
    const float threshold = std::max(0.002f * total, std::min(0.01f * total, 25.0f));
    planes.erase(std::remove_if(planes.begin(), planes.end(),
                                [threshold](const PlaneInfo& p) { return p.area < threshold; }),
                 planes.end());
}

void MeshLevel::mergePlanes(std::vector<PlaneInfo>& planes)
{
    for (size_t i = 0; i < planes.size(); ++i) {
        if (!(planes[i].area > 0.0f))
            continue;
        for (size_t j = i + 1; j < planes.size(); ++j) {
            if (!(planes[j].area > 0.0f))
                continue;
            if (planes[i].plane.normal.dot(planes[j].plane.normal) > 0.99999f
                && std::fabs(planes[i].plane.d - planes[j].plane.d) < 0.0001f) {
                planes[i].area += planes[j].area;
                planes[j].area = 0.0f;
            }
        }
    }
    // Planes without a positive area are dropped before the sort: a NaN
    // area (from NaN coordinates) would make its order inconsistent.
    planes.erase(std::remove_if(planes.begin(), planes.end(),
                                [](const PlaneInfo& p) { return !(p.area > 0.0f); }),
                 planes.end());
    std::stable_sort(planes.begin(), planes.end(),
                     [](const PlaneInfo& a, const PlaneInfo& b) { return a.area > b.area; });
}

uint32_t MeshLevel::findLevelPlane(const HalfEdgeMesh& mesh, std::vector<PlaneInfo>& planes)
{
    const auto& verts = mesh.vertices();
    // Without vertices there is nothing to lie flat.
    if (planes.empty() || verts.empty())
        return HalfEdgeMesh::none;
    for (PlaneInfo& p : planes)
        if (p.plane.normal.z < -0.9999999f)
            p.area *= 1.5f;
    // The ranking is not a strict weak order, so std::sort could misbehave
    // (even read past the array). An insertion sort applies it safely and
    // deterministically: an element moves before those it ranks before.
    for (size_t i = 1; i < planes.size(); ++i) {
        PlaneInfo x = planes[i];
        size_t j = i;
        while (j > 0 && ranksBefore(x, planes[j - 1])) {
            planes[j] = planes[j - 1];
            --j;
        }
        planes[j] = x;
    }
    for (uint32_t i = 0; i < planes.size(); ++i) {
        const Plane& pl = planes[i].plane;
        bool outside = false;
        for (const Vector3& v : verts) {
            if (pl.normal.dot(v) + pl.d > 0.005f) {
                outside = true;
                break;
            }
        }
        if (!outside)
            return i;
    }
    return HalfEdgeMesh::none;
}

bool MeshLevel::getLevelPlane(const HalfEdgeMesh& mesh, const std::vector<Vector3>& normals, Plane& out)
{
    std::vector<PlaneInfo> planes;
    getPlanes(mesh, normals, planes);
    selLargePlanes(planes);
    mergePlanes(planes);
    const uint32_t chosen = findLevelPlane(mesh, planes);
    if (chosen == HalfEdgeMesh::none)
        return false;
    out.normal = planes[chosen].plane.normal;
    out.d = planes[chosen].plane.d;
    return true;
}

} // namespace qvmesh
