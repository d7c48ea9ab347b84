#pragma once
// Scenes for the support engine's benchmarks.
#include <sys/resource.h>

#include <cmath>
#include <memory>

#include "support/ModelInfo.h"
#include "support/SupportParam.h"

namespace support::bench {

// A UV sphere like OpenSCAD's sphere(r, $fn = segments): rings of segments
// points at the centres of (segments + 1) / 2 latitude bands, flat caps;
// about segments^2 facets.
inline std::shared_ptr<qvmesh::Mesh> sphereMesh(float radius, int segments, qvmesh::Vector3 centre)
{
    auto mesh = std::make_shared<qvmesh::Mesh>("sphere");
    const int rings = (segments + 1) / 2;
    auto& v = mesh->vertices();
    auto& idx = mesh->indices();
    for (int r = 0; r < rings; ++r) {
        const double phi = M_PI * (r + 0.5) / rings;
        for (int s = 0; s < segments; ++s) {
            const double theta = 2.0 * M_PI * s / segments;
            v.emplace_back(float(centre.x + radius * std::sin(phi) * std::cos(theta)),
                           float(centre.y + radius * std::sin(phi) * std::sin(theta)),
                           float(centre.z + radius * std::cos(phi)));
        }
    }
    auto at = [segments](int r, int s) { return uint32_t(r * segments + (s % segments)); };
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Ring r is above ring r + 1; outward and counter-clockwise.
            idx.insert(idx.end(), {at(r, s), at(r + 1, s), at(r + 1, s + 1)});
            idx.insert(idx.end(), {at(r, s), at(r + 1, s + 1), at(r, s + 1)});
        }
    // Flat caps on the first and last rings, as OpenSCAD closes them.
    for (int s = 1; s + 1 < segments; ++s) {
        idx.insert(idx.end(), {at(0, 0), at(0, s), at(0, s + 1)});
        idx.insert(idx.end(), {at(rings - 1, 0), at(rings - 1, s + 1), at(rings - 1, s)});
    }
    mesh->updateBoundingBox();
    return mesh;
}

inline ModelInfo sceneOf(const std::shared_ptr<qvmesh::Mesh>& mesh)
{
    ModelInfo info;
    MeshEntry e;
    e.mesh = mesh;
    e.matrix = qvmesh::Matrix4::identity;
    e.aabb = mesh->aabb();
    info.meshes.push_back(e);
    info.aabb = e.aabb;
    return info;
}

inline SupportParam standardParam()
{
    SupportParam p;
    p.layerHeight = 0.1f;
    p.reservedFlag = false;
    return p;
}

inline double peakRssMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

} // namespace support::bench
