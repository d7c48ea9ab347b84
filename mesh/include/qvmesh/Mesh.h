#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Plane.h"
#include "qvmesh/base/Triangle.h"
#include "qvmesh/base/Vector3.h"

namespace qvmesh {

// Indexed triangle mesh: one face normal per triangle, three indices per
// triangle (counter-clockwise seen from outside). Always held by
// std::shared_ptr. Besides the geometry it carries the renderer's display-list
// ids with their release callback, and the lay-flat plane found at load time.
class Mesh {
public:
    using DestroyCallback = void (*)(Mesh*);

    Mesh();
    explicit Mesh(const std::string& name);
    // Copies take geometry, name, box and plane only: the display lists and
    // their callback belong to the renderer and stay with the original, so two
    // meshes never free the same lists.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    // Releases the geometry, then runs the destroy callback (if set).
    virtual ~Mesh();

    std::string& name() { return m_name; }
    const std::string& name() const { return m_name; }
    AABB& aabb() { return m_aabb; }
    const AABB& aabb() const { return m_aabb; }
    std::vector<Vector3>& vertices() { return m_vertices; }
    const std::vector<Vector3>& vertices() const { return m_vertices; }
    std::vector<Vector3>& normals() { return m_normals; }
    const std::vector<Vector3>& normals() const { return m_normals; }
    std::vector<uint32_t>& indices() { return m_indices; }
    const std::vector<uint32_t>& indices() const { return m_indices; }
    std::vector<uint32_t>& displayLists() { return m_displayLists; }
    const std::vector<uint32_t>& displayLists() const { return m_displayLists; }
    Plane& maxPlane() { return m_maxPlane; }
    const Plane& maxPlane() const { return m_maxPlane; }
    DestroyCallback destroyCallback() const { return m_destroyCB; }

    // Releases the storage of the vertex, index and normal lists.
    void clear();
    // Triangle i with its stored normal; i must be below the triangle count.
    Triangle getTriangle(unsigned i) const;
    void getTriangle(unsigned i, Vector3& a, Vector3& b, Vector3& c) const;
    // One unit normal per triangle (zero for a degenerate one).
    void generateNormal();
    // Box of the vertices, from AABB::invalid (an empty mesh keeps it).
    void updateBoundingBox();
    // Moves the current box centre to the origin (the box must be current).
    void centerModel();
    bool isValid() const;
    void setMaxPlane(const Plane& plane);
    void setMaxPlane(const Vector3& normal, float d);
    // The name keeps its historical spelling; callers use it as written.
    void setDestoryCB(DestroyCallback cb);

    size_t triangleCount() const { return m_indices.size() / 3; }

private:
    std::string m_name;
    AABB m_aabb;
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<uint32_t> m_indices;
    std::vector<uint32_t> m_displayLists;
    DestroyCallback m_destroyCB = nullptr;
    Plane m_maxPlane;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace qvmesh
