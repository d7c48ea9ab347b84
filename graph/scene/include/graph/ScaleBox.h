#pragma once

#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// The white wire box around the models of a scale drag. The owner writes
// box and visible.
class ScaleBox {
public:
    ScaleBox() = default;
    explicit ScaleBox(const qvmesh::AABB& b) : box(b) {}
    ScaleBox(const qvmesh::Vector3& min, const qvmesh::Vector3& max) : box(min, max) {}

    // Needs a current context; leaves the matrix and attribute stacks as found.
    void render();
    void beginRender();
    void endRender();

    bool visible = true;
    qvmesh::AABB box;
};

} // namespace graph
