/*
 * Builds the projection matrix and keeps panning and zooming in a second matrix, m_zoom, that is
 * applied after it. Setters only mark the projection dirty, and projectMatrix() rebuilds it when
 * it is next asked for. Panning, mouse zoom and fitting take viewport positions, which are scaled
 * by the window size, so setWindowSize() has to come first and with sizes above zero.
 */
#include "graph/Frustum.h"

#include <algorithm>
#include <cmath>

#include "graph/PublicFunc.h"

namespace graph {

namespace {

qvmesh::Matrix4 translation(float x, float y)
{
    qvmesh::Matrix4 t = qvmesh::Matrix4::identity;
    t[0][3] = x;
    t[1][3] = y;
    return t;
}

} // namespace

Frustum::Frustum(ProjectionMode mode)
    : m_mode(mode)
{
}

void Frustum::setProjectMode(ProjectionMode mode)
{
    m_mode = mode;
    m_dirty = true;
}

void Frustum::setWindowSize(float width, float height)
{
    m_width = width;
    m_height = height;
    // The height always spans -1 to 1 and the width follows the aspect ratio: 800 x 600 gives
    // about -1.333 to 1.333.
    m_left = -width / height;
    m_right = width / height;
    m_bottom = -1.0f;
    m_top = 1.0f;
    // With a top of 1, this near distance gives a vertical opening angle of 45 degrees.
    m_near = 2.4142137f;
    m_dirty = true;
}

void Frustum::setFar(float farPlane)
{
    m_far = farPlane;
    m_dirty = true;
}

qvmesh::Matrix4 Frustum::projectMatrix()
{
    if (m_dirty)
        updateMatrix();
    // The zoom stands on the left and so acts on projected coordinates; its shifts are screen
    // shifts at whatever depth a point has.
    return m_zoom * m_projection;
}

void Frustum::projectMatrix(double* out)
{
    PublicFunc::toGLMatrix(projectMatrix(), out);
}

void Frustum::updateMatrix()
{
    const float l = m_left, r = m_right, b = m_bottom, t = m_top, n = m_near, f = m_far;
    qvmesh::Matrix4 p = qvmesh::Matrix4::identity;
    if (m_mode == PROJECTION_PERSPECTIVE) {
        p[0][0] = 2 * n / (r - l);
        p[0][2] = (r + l) / (r - l);
        p[1][1] = 2 * n / (t - b);
        p[1][2] = (t + b) / (t - b);
        p[2][2] = -(f + n) / (f - n);
        p[2][3] = -2 * f * n / (f - n);
        // Puts -z into w, so that the later division by w makes distant things smaller. The
        // orthographic branch leaves w at 1.
        p[3][2] = -1;
        p[3][3] = 0;
    } else if (m_mode == PROJECTION_ORTHOGRAPHIC) {
        p[0][0] = 2 / (r - l);
        p[0][3] = -(r + l) / (r - l);
        p[1][1] = 2 / (t - b);
        p[1][3] = -(t + b) / (t - b);
        p[2][2] = -2 / (f - n);
        p[2][3] = -(f + n) / (f - n);
        p[3][3] = 1;
    }
    m_projection = p;
    m_dirty = false;
}

qvmesh::Vector2 Frustum::center() const
{
    return qvmesh::Vector2((m_left + m_right) / 2, (m_bottom + m_top) / 2);
}

// Maps 0 to extent onto -1 to 1: with an extent of 800, 0 gives -1, 400 gives 0 and 800 gives 1.
// The y direction is not flipped.
float Frustum::viewportToLogical(float value, float extent)
{
    return 2 * value / extent - 1;
}

void Frustum::translate(float x0, float y0, float x1, float y1)
{
    const float dx = viewportToLogical(x1, m_width) - viewportToLogical(x0, m_width);
    const float dy = viewportToLogical(y1, m_height) - viewportToLogical(y0, m_height);
    // Multiplied from the left, so the picture moves as far as the pointer at every zoom. In an
    // 800 wide window, 40 pixels give a dx of 0.1.
    m_zoom = translation(dx, dy) * m_zoom;
    m_dirty = true;
}

void Frustum::mouseScale(float x, float y, float factor)
{
    const float kx = viewportToLogical(x, m_width);
    const float ky = viewportToLogical(y, m_height);
    qvmesh::Matrix4 s = qvmesh::Matrix4::identity;
    s[0][0] = factor;
    s[1][1] = factor;
    // Read from right to left: bring the pointer to the origin, scale, move back. The point under
    // the pointer stays put: for kx = 0.5 and factor 2, x becomes 2x - 0.5, and 0.5 maps to
    // itself.
    m_zoom = translation(kx, ky) * s * translation(-kx, -ky) * m_zoom;
    m_dirty = true;
}

void Frustum::zoomToFit(const qvmesh::Rect& rect)
{
    zoomToFit(rect, qvmesh::Rect(qvmesh::Vector2(0.0f, 0.0f), qvmesh::Vector2(m_width, m_height)));
}

void Frustum::zoomToFit(const qvmesh::Rect& rect, const qvmesh::Rect& target)
{
    const float dx = rect.max.x - rect.min.x;
    const float dy = rect.max.y - rect.min.y;
    const float tx = target.max.x - target.min.x;
    const float ty = target.max.y - target.min.y;
    // A point-like rectangle (or an empty one) would make the zoom infinite
    // and the view blank; an axis without extent does not limit the fit.
    const bool useX = std::isfinite(dx) && dx >= 1e-6f;
    const bool useY = std::isfinite(dy) && dy >= 1e-6f;
    // Leaves the zoom as it was. The negated comparisons also turn away a NaN target size.
    if ((!useX && !useY) || !(tx > 0.0f) || !(ty > 0.0f))
        return;
    float s = 0.0f;
    if (useX && useY)
        s = std::min(tx / dx, ty / dy);
    else
        s = useX ? tx / dx : ty / dy;
    const qvmesh::Vector2 c = rect.getCenter();
    const qvmesh::Vector2 t = target.getCenter();
    const float cx = viewportToLogical(c.x, m_width);
    const float cy = viewportToLogical(c.y, m_height);
    qvmesh::Matrix4 fit = qvmesh::Matrix4::identity;
    fit[0][0] = s;
    // Chosen so that the centre of the rectangle lands on the centre of the target: s * cx plus
    // this shift is the target's position.
    fit[0][3] = viewportToLogical(t.x, m_width) - s * cx;
    fit[1][1] = s;
    fit[1][3] = viewportToLogical(t.y, m_height) - s * cy;
    m_zoom = fit * m_zoom;
    m_dirty = true;
}

} // namespace graph
