#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "qvmesh/Mesh.h"
#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Ray.h"

namespace graph {

// A bounding-volume tree over the triangles of one large mesh, so that a ray
// pick tries only the triangles whose boxes the ray may meet instead of all
// of them. The boxes are widened by a margin that covers the rounding of the
// ray-triangle test, so no triangle the full scan would hit is left out; the
// candidates come back in ascending triangle order, so the picks built from
// them are those of the full scan, bit for bit.
//
// Indexes are kept per mesh (duplicated models share theirs) and rebuilt
// when the mesh's buffers, counts or box differ from the indexed ones, or
// after forget().
class MeshPickIndex {
public:
    // Smaller meshes are scanned whole.
    static constexpr size_t kMinTriangles = 4096;

    explicit MeshPickIndex(const qvmesh::Mesh& mesh);

    // The index of the mesh, built on first use; empty for small meshes
    // and when there is no memory for it. Safe from any thread.
    static std::shared_ptr<const MeshPickIndex> of(const std::shared_ptr<qvmesh::Mesh>& mesh);
    // Drops the index of a mesh whose vertices or triangles changed in place.
    static void forget(const qvmesh::Mesh* mesh);

    // Triangle numbers the ray may hit, ascending, replacing out.
    void candidates(const qvmesh::Ray& ray, std::vector<uint32_t>& out) const;
    bool matches(const qvmesh::Mesh& mesh) const;

    // Whether the ray (from its origin on) may meet the box widened by
    // margin on every side. Never false for a NaN ray.
    static bool mayMeet(const qvmesh::Ray& ray, const qvmesh::AABB& box, float margin);
    // The margin for a pick of the box by the ray: covers the float rounding
    // of the triangle and box tests at the coordinates involved.
    static float marginFor(const qvmesh::Ray& ray, const qvmesh::AABB& box);

private:
    static constexpr uint32_t kLeafSize = 8;

    // Fingerprint of the indexed mesh.
    const void* m_vertexData = nullptr;
    const void* m_indexData = nullptr;
    size_t m_vertexCount = 0;
    size_t m_indexCount = 0;
    qvmesh::AABB m_meshBox;

    // Triangles in tree order; leaf j holds order[j * kLeafSize ...].
    std::vector<uint32_t> m_order;
    // Implicit complete binary tree: node 1 the root, children 2n and
    // 2n + 1, leaf j at m_leafBase + j; empty leaves hold the invalid box.
    std::vector<qvmesh::AABB> m_nodes;
    size_t m_leafBase = 1;
    // Triangles with a corner that is not a number or too far out for the
    // ray-triangle test: always tried, as the scan does.
    std::vector<uint32_t> m_always;
};

} // namespace graph
