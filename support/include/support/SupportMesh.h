#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "qvmesh/Mesh.h"
#include "support/SupportParam.h"

namespace support {

// The shared template meshes every support is drawn from: frustums for tips,
// bottom tips and bases, a unit cylinder for posts, a sphere, a half sphere
// and a cuboid. Templates stand on z = 0 with unit height; render pieces
// place them with their own matrices and never change them. The cache is
// shared by the threads of automatic supports and by getSupportMeshInfo,
// which runs outside the engine's lock: it is filled and emptied under a
// lock of its own, and a template handed out is never changed.
class SupportMesh {
public:
    // Key of a cached frustum: two radii compared with a 0.001 tolerance.
    struct FrustumKey {
        float topRadius = 0.0f;
        float bottomRadius = 0.0f;

        // The documented tolerance ordering. It is not a strict weak order
        // (nearness is not transitive), so the cache does not key a map with
        // it; it scans its keys with sameAs instead.
        bool operator<(const FrustumKey& o) const;
        // Neither key is below the other: both radii within 0.001.
        bool sameAs(const FrustumKey& o) const;
    };

    SupportMesh() = default;
    ~SupportMesh();
    SupportMesh(const SupportMesh&) = delete;
    SupportMesh& operator=(const SupportMesh&) = delete;

    // Kinds 0 and 3: frustum (a, b); 1 and 4 to 8 ignore the radii; any other
    // kind (2 included): frustum (b, c).
    std::shared_ptr<qvmesh::Mesh> getMesh(SupportMeshType type, float a, float b, float c) const;
    // The same choice with halves of the parameter sizes: kinds 0 and 3 take
    // (tip, post) (kind 3 the tip size, not the bottom-tip size), other
    // frustums (post, base).
    std::shared_ptr<qvmesh::Mesh> getMesh(SupportMeshType type,
                                          const SupportStructureParam& param) const;

    // A new, uncached closed frustum of height 1 (34 vertices, 64 faces).
    std::shared_ptr<qvmesh::Mesh> createShape(float topRadius, float bottomRadius) const;
    // A new, uncached cuboid over [-h, h]² × [0, 1].
    std::shared_ptr<qvmesh::Mesh> createCuboid(float halfWidth) const;

    // Drops the cache's share of every template (pieces keep theirs).
    // Name kept as the interface gives it.
    void destory();

    // Number of distinct frustum templates held (for benchmarks and checks).
    std::size_t frustumCount() const;

private:
    // Callers hold m_mutex.
    std::shared_ptr<qvmesh::Mesh> frustum(const FrustumKey& key) const;

    mutable std::mutex m_mutex;

    mutable std::shared_ptr<qvmesh::Mesh> m_cuboid;
    mutable std::shared_ptr<qvmesh::Mesh> m_cylinder;
    mutable std::shared_ptr<qvmesh::Mesh> m_sphere;
    mutable std::shared_ptr<qvmesh::Mesh> m_semiSphere;
    // In insertion order: the first radii asked for stay the key.
    mutable std::vector<std::pair<FrustumKey, std::shared_ptr<qvmesh::Mesh>>> m_frustums;
};

} // namespace support
