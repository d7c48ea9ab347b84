// Mesh operations on arbitrary (broken, non-manifold, degenerate) meshes:
// plane cut, connected-part split and lay-flat must not crash or hang.
#include <cstdint>
#include <cstring>

#include "qvmesh/HalfEdgeMesh.h"
#include "qvmesh/MeshLevel.h"
#include "qvmesh/MeshSplit.h"
#include "qvmesh/PlaneCut.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8)
        return 0;
    // Vertices on a coarse grid so that coincidences and on-plane points are
    // common; indices taken modulo the vertex count.
    const size_t nv = 1 + data[0] % 48;
    const size_t needed = 1 + 3 * nv;
    if (size < needed + 3)
        return 0;
    auto mesh = std::make_shared<qvmesh::Mesh>();
    for (size_t i = 0; i < nv; ++i) {
        const uint8_t* p = data + 1 + 3 * i;
        mesh->vertices().emplace_back(float(p[0] % 8), float(p[1] % 8), float(p[2] % 8));
    }
    for (size_t i = needed; i + 2 < size - 3; i += 3)
        for (int k = 0; k < 3; ++k)
            mesh->indices().push_back(uint32_t(data[i + size_t(k)] % nv));
    mesh->generateNormal();
    const uint8_t* q = data + size - 3;
    const qvmesh::Vector3 point(3.5f, 3.5f, float(q[0] % 8) * 0.5f);
    const qvmesh::Vector3 normal(float(int(q[1] % 5) - 2), float(int(q[2] % 5) - 2), 1.0f);

    qvmesh::Mesh upper, lower;
    graph::PlaneCut cut;
    cut.cutMesh(*mesh, point, normal, upper, lower);
    for (const qvmesh::Mesh* m : {&upper, &lower})
        for (uint32_t i : m->indices())
            if (i >= m->vertices().size())
                __builtin_trap();

    qvmesh::HalfEdgeMesh hem(mesh->vertices(), mesh->indices());
    qvmesh::Plane plane;
    qvmesh::MeshLevel::getLevelPlane(hem, mesh->normals(), plane);

    std::vector<std::shared_ptr<qvmesh::Mesh>> parts;
    graph::MeshSplit split;
    split.splitMesh(mesh, parts);
    return 0;
}
