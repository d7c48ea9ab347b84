// The picked facet's triangle.
#include "graph/VisualTriangle.h"

#include "graph/MeshModel.h"

namespace graph {

// The normal comes from the corners, so their order decides which way it points.
VisualTriangle::VisualTriangle(const qvmesh::Vector3& a, const qvmesh::Vector3& b,
                               const qvmesh::Vector3& c)
    : m_triangle(a, b, c)
{
    m_triangle.calculateNormal();
}

// Takes the normal as given, without checking it against the corners.
VisualTriangle::VisualTriangle(const qvmesh::Vector3& normal, const qvmesh::Vector3& a,
                               const qvmesh::Vector3& b, const qvmesh::Vector3& c)
    : m_triangle(normal, a, b, c)
{
}

VisualTriangle::VisualTriangle(const qvmesh::Triangle& triangle)
    : m_triangle(triangle)
{
}

void VisualTriangle::setTriangle(const qvmesh::Triangle& triangle) { m_triangle = triangle; }

void VisualTriangle::setTriangle(const qvmesh::Vector3& a, const qvmesh::Vector3& b,
                                 const qvmesh::Vector3& c)
{
    // The assignment replaces the old normal along with the corners, so it has to be calculated
    // again afterwards.
    m_triangle = qvmesh::Triangle(a, b, c);
    m_triangle.calculateNormal();
}

} // namespace graph
