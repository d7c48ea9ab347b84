#pragma once

#include <memory>
#include <utility>

#include "graph/RenderMesh.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/base/Ray.h"
#include "qvmesh/base/Vector2.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// The flat fan (pie slice) that shows the angle swept by a rotate drag. The
// sweep is signed degrees from the fan's local +x axis, in its local XY plane.
class AngleShape {
public:
    AngleShape(float radius, float degree);

    // Needs a current context; leaves the matrix and attribute stacks as found.
    void render();
    void beginRender();
    void endRender();

    // Changes only by more than 0.001; the radius must be above 0.
    void setRadius(float radius);
    void setDegree(float degree);
    double radius() const { return m_radius; }
    double degree() const { return m_degree; }

    bool visible = true;
    float position[3] = {0, 0, 0};
    // Degrees about X, then Y, then Z.
    float rotation[3] = {0, 0, 0};
    float color[4] = {1, 1, 1, 1};

private:
    double m_radius;
    double m_degree;
};

// One torus ring in its local XY plane around +Z, turned by its rotation
// vector (direction = axis, length = angle in degrees). A torus three times
// as thick serves for picking; the angle under the mouse is measured with the
// matrices captured at the last draw, so it is valid only after one draw.
class Circle {
public:
    Circle(float radius, float size);

    // Needs a current context; leaves the matrix stack as found.
    void render();
    void beginRender();
    void renderMesh();
    void endRender();

    // The ring mesh, rebuilt (with the pick torus) when out of date.
    const RenderMesh& circleMesh();
    const std::shared_ptr<qvmesh::Mesh>& pickMesh();

    // Change only by more than 0.001 (then the meshes are rebuilt lazily).
    void setRadius(float radius);
    void setSize(float size);
    float radius() const { return m_radius; }
    float size() const { return m_size; }

    // The ring's plane point under a window point, scaled onto the ring
    // (ring's local frame). Needs a current context.
    qvmesh::Vector3 getIntersectPointOnPlane(const qvmesh::Vector2& windowPoint) const;
    // Angle of a local point in [-90, 360): 0 on +x, 90 on +y, 180 on -x,
    // -90 exactly on -y and 270 just right of it.
    static float getDegreeValue(const qvmesh::Vector3& point);
    // Angle under the window point; the point turned into the manipulator
    // frame (the rotation that drawing applies).
    void getIntersectPointAndDegree(const qvmesh::Vector2& windowPoint, qvmesh::Vector3& point,
                                    float& degree) const;
    // Hit of a ray (manipulator frame) on the pick torus and its distance.
    std::pair<bool, float> pointPick(const qvmesh::Ray& ray);

    float rotation[3] = {0, 0, 0};
    float color[4] = {1, 1, 1, 1};
    bool visible = true;

    // The matrices of the last draw (column order, as OpenGL gives them).
    const double* modelViewMatrix() const { return m_modelView; }
    const double* projectionMatrix() const { return m_projection; }

private:
    void rebuild();

    float m_radius;
    float m_size;
    bool m_dirty = true;
    double m_modelView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double m_projection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    RenderMesh m_mesh;
    std::shared_ptr<qvmesh::Mesh> m_pickMesh;
};

} // namespace graph
