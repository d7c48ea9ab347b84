#pragma once

#include <memory>

#include "qvmesh/base/Triangle.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

class MeshModel;

// The red outline of one triangle: the scene's picked facet, with the mesh
// model it lies on (set by the scene together with the triangle).
class VisualTriangle {
public:
    VisualTriangle() = default;
    VisualTriangle(const qvmesh::Vector3& a, const qvmesh::Vector3& b, const qvmesh::Vector3& c);
    VisualTriangle(const qvmesh::Vector3& normal, const qvmesh::Vector3& a,
                   const qvmesh::Vector3& b, const qvmesh::Vector3& c);
    explicit VisualTriangle(const qvmesh::Triangle& triangle);

    // Copies normal and vertices; the vertex form recomputes the normal.
    void setTriangle(const qvmesh::Triangle& triangle);
    void setTriangle(const qvmesh::Vector3& a, const qvmesh::Vector3& b, const qvmesh::Vector3& c);
    const qvmesh::Triangle& triangle() const { return m_triangle; }

    // Needs a current context; leaves the matrix and attribute stacks as found.
    void render();
    void beginRender();
    void endRender();

    bool visible = true;
    std::shared_ptr<MeshModel> model;

private:
    qvmesh::Triangle m_triangle;
};

} // namespace graph
