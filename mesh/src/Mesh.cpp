#include "qvmesh/Mesh.h"

namespace qvmesh {

Mesh::Mesh() = default;

Mesh::Mesh(const std::string& name) : m_name(name) {}

Mesh::Mesh(const Mesh& other)
    : m_name(other.m_name),
      m_aabb(other.m_aabb),
      m_vertices(other.m_vertices),
      m_normals(other.m_normals),
      m_indices(other.m_indices),
      m_maxPlane(other.m_maxPlane)
{
}

Mesh& Mesh::operator=(const Mesh& other)
{
    if (this != &other) {
        m_name = other.m_name;
        m_aabb = other.m_aabb;
        m_vertices = other.m_vertices;
        m_normals = other.m_normals;
        m_indices = other.m_indices;
        m_maxPlane = other.m_maxPlane;
    }
    return *this;
}

Mesh::~Mesh()
{
    clear();
    if (m_destroyCB)
        m_destroyCB(this);
}

void Mesh::clear()
{
    std::vector<Vector3>().swap(m_vertices);
    std::vector<uint32_t>().swap(m_indices);
    std::vector<Vector3>().swap(m_normals);
}

Triangle Mesh::getTriangle(unsigned i) const
{
    const size_t j = size_t(i) * 3;
    return Triangle(m_normals[i], m_vertices[m_indices[j]], m_vertices[m_indices[j + 1]],
                    m_vertices[m_indices[j + 2]]);
}

void Mesh::getTriangle(unsigned i, Vector3& a, Vector3& b, Vector3& c) const
{
    const size_t j = size_t(i) * 3;
    a = m_vertices[m_indices[j]];
    b = m_vertices[m_indices[j + 1]];
    c = m_vertices[m_indices[j + 2]];
}

void Mesh::generateNormal()
{
    const size_t n = m_indices.size() / 3;
    m_normals.resize(n);
    if (m_indices.size() < 3)
        return;
    for (size_t t = 0; t < n; ++t) {
        const Vector3& a = m_vertices[m_indices[3 * t]];
        const Vector3& b = m_vertices[m_indices[3 * t + 1]];
        const Vector3& c = m_vertices[m_indices[3 * t + 2]];
        Vector3 nrm = (b - a).cross(c - a);
        nrm.normalise();
        m_normals[t] = nrm;
    }
}

void Mesh::updateBoundingBox()
{
    m_aabb = AABB::invalid;
    for (const Vector3& v : m_vertices)
        m_aabb.merge(v);
}

void Mesh::centerModel()
{
    const Vector3 c = m_aabb.getCenter();
    for (Vector3& v : m_vertices)
        v -= c;
    m_aabb.min -= c;
    m_aabb.max -= c;
}

bool Mesh::isValid() const
{
    return !m_vertices.empty() && !m_indices.empty() && !m_normals.empty();
}

void Mesh::setMaxPlane(const Plane& plane)
{
    m_maxPlane.normal = plane.normal;
    m_maxPlane.d = plane.d;
}

void Mesh::setMaxPlane(const Vector3& normal, float d)
{
    m_maxPlane.normal = normal;
    m_maxPlane.d = d;
}

void Mesh::setDestoryCB(DestroyCallback cb) { m_destroyCB = cb; }

} // namespace qvmesh
