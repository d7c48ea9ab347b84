#pragma once

#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Rect.h"
#include "qvmesh/base/Vector2.h"

namespace graph {

enum ProjectionMode : int {
    PROJECTION_PERSPECTIVE = 0,
    PROJECTION_ORTHOGRAPHIC = 1,
};

// The projection (glFrustum or glOrtho form) and a 2D zoom-and-pan matrix Z
// applied after it, in normalised device coordinates. Window points are in
// pixels with y up.
class Frustum {
public:
    explicit Frustum(ProjectionMode mode);

    void setProjectMode(ProjectionMode mode);
    ProjectionMode projectMode() const { return m_mode; }
    void needUpdate() { m_dirty = true; }
    // left/right = -+width/height, bottom/top = -+1, near = 1 + sqrt(2)
    // (a vertical field of view of 45 degrees).
    void setWindowSize(float width, float height);
    void setFar(float farPlane);
    // Z x P, with P recomputed first when out of date.
    qvmesh::Matrix4 projectMatrix();
    // The same as 16 doubles in OpenGL column order.
    void projectMatrix(double* out);
    void updateMatrix();
    qvmesh::Vector2 center() const;
    static float viewportToLogical(float value, float extent);

    // Pan from one window point to another.
    void translate(float x0, float y0, float x1, float y1);
    // Zoom about a window point, which stays in place.
    void mouseScale(float x, float y, float factor);
    // Centres the window rectangle and scales it to fill the window. A
    // rectangle without extent leaves the zoom unchanged.
    void zoomToFit(const qvmesh::Rect& rect);
    // The same into the target, a part of the window (window pixels).
    void zoomToFit(const qvmesh::Rect& rect, const qvmesh::Rect& target);

    float left() const { return m_left; }
    float right() const { return m_right; }
    float bottom() const { return m_bottom; }
    float top() const { return m_top; }
    float nearPlane() const { return m_near; }
    float farPlane() const { return m_far; }
    float windowWidth() const { return m_width; }
    float windowHeight() const { return m_height; }
    bool isDirty() const { return m_dirty; }
    const qvmesh::Matrix4& zoomMatrix() const { return m_zoom; }

private:
    bool m_dirty = false;
    ProjectionMode m_mode;
    float m_left = 1.0f;
    float m_right = 1.0f;
    float m_bottom = 1.0f;
    float m_top = 1.0f;
    float m_near = 0.1f;
    float m_far = 1.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
    qvmesh::Matrix4 m_projection = qvmesh::Matrix4::identity;
    qvmesh::Matrix4 m_zoom = qvmesh::Matrix4::identity;
};

} // namespace graph
