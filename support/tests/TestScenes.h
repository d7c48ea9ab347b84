#pragma once
// Small scenes for the engine's tests: boxes made of outward,
// counter-clockwise triangles, and model infos holding them.
#include <memory>
#include <vector>

#include "qvmesh/Mesh.h"
#include "support/ModelInfo.h"
#include "support/SupportParam.h"

namespace support::test {

// Appends an axis-aligned box; inward flips the winding (a cavity).
inline void addBox(qvmesh::Mesh& mesh, qvmesh::Vector3 lo, qvmesh::Vector3 hi, bool inward = false)
{
    const uint32_t base = uint32_t(mesh.vertices().size());
    for (int i = 0; i < 8; ++i)
        mesh.vertices().emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    // Quads seen from outside, counter-clockwise.
    const uint32_t quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& q : quads) {
        const uint32_t tri[2][3] = {{q[0], q[1], q[2]}, {q[0], q[2], q[3]}};
        for (const auto& t : tri) {
            if (inward) {
                mesh.indices().insert(mesh.indices().end(), {base + t[0], base + t[2], base + t[1]});
            } else {
                mesh.indices().insert(mesh.indices().end(), {base + t[0], base + t[1], base + t[2]});
            }
        }
    }
}

inline std::shared_ptr<qvmesh::Mesh> boxMesh(qvmesh::Vector3 lo, qvmesh::Vector3 hi)
{
    auto mesh = std::make_shared<qvmesh::Mesh>("box");
    addBox(*mesh, lo, hi);
    mesh->updateBoundingBox();
    return mesh;
}

inline MeshEntry entryOf(const std::shared_ptr<qvmesh::Mesh>& mesh,
                         const qvmesh::Matrix4& matrix = qvmesh::Matrix4::identity)
{
    MeshEntry e;
    e.mesh = mesh;
    e.matrix = matrix;
    e.aabb = qvmesh::AABB::invalid;
    for (const qvmesh::Vector3& v : mesh->vertices())
        e.aabb.merge(matrix * v);
    return e;
}

inline ModelInfo sceneOf(const std::vector<std::shared_ptr<qvmesh::Mesh>>& meshes)
{
    ModelInfo info;
    info.aabb = qvmesh::AABB::invalid;
    for (const auto& m : meshes) {
        info.meshes.push_back(entryOf(m));
        info.aabb.merge(info.meshes.back().aabb);
    }
    return info;
}

// The bar 20 x 1 x 1 mm centred on the z axis at z 5..6.
inline ModelInfo barScene()
{
    return sceneOf({boxMesh({-10.0f, -0.5f, 5.0f}, {10.0f, 0.5f, 6.0f})});
}

inline SupportParam callerParam()
{
    SupportParam p;
    p.layerHeight = 0.1f;
    p.reservedFlag = false;
    return p;
}

} // namespace support::test
