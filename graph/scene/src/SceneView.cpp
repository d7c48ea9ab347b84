// The scene's window conversions, preset views, zoom and fit. Projection
// goes through GLU, which needs no GL context; the one depth read is in
// SceneViewGL.cpp.
#include "graph/Scene.h"

#include "graph/BaseFrame.h"
#include "graph/Camera.h"
#include "graph/Frustum.h"
#include "graph/PublicFunc.h"

#include "qvmesh/base/Matrix3.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/QVAssert.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace graph {

namespace {

struct ViewAngles {
    float x;
    float z;
};
// Euler angles (degrees, about x then z) of the preset views.
constexpr ViewAngles kViews[] = {{27, 30}, {90, 0}, {-90, 0}, {0, 0}, {0, 180}, {0, 90}, {0, -90}};

// Returns window x and y, with y running up, and the depth as z. GLU wants the matrix as 16
// doubles in its own order, hence the conversion.
qvmesh::Vector3 project(const qvmesh::Vector3& p, const qvmesh::Matrix4& modelView,
                        const double* projection, const int* viewport)
{
    double mv[16];
    PublicFunc::toGLMatrix(modelView, mv);
    double x = 0, y = 0, z = 0;
    gluProject(p.x, p.y, p.z, mv, projection, viewport, &x, &y, &z);
    return qvmesh::Vector3(float(x), float(y), float(z));
}

// The inverse of project: depth 0 gives the point on the near plane and depth 1 the one on the far
// plane.
qvmesh::Vector3 unproject(float wx, float wy, float depth, const qvmesh::Matrix4& modelView,
                          const double* projection, const int* viewport)
{
    double mv[16];
    PublicFunc::toGLMatrix(modelView, mv);
    double x = 0, y = 0, z = 0;
    gluUnProject(wx, wy, depth, mv, projection, viewport, &x, &y, &z);
    return qvmesh::Vector3(float(x), float(y), float(z));
}

} // namespace

const qvmesh::Matrix4& Scene::getCameraViewMatrix() const
{
    // A camera is a precondition of all the conversions below, as each of them gets its view
    // matrix through here.
    if (!m_camera)
        qvmesh::assertFailed("m_camera", "getCameraViewMatrix", "src/Scene", 490);
    return m_camera->getViewMatrix();
}

// The array must have room for 16 doubles. Without a frustum it receives the identity, so callers
// always get a filled matrix.
void Scene::getProjection(double* out) const
{
    if (m_frustum) {
        m_frustum->projectMatrix(out);
        return;
    }
    PublicFunc::makeIdentityMatrix(out);
}

// Read from right to left: the scene's own turn comes first, then the camera. The world
// conversions use the camera matrix alone, so mixing the two families gives wrong points once the
// scene is turned.
qvmesh::Matrix4 Scene::sceneView() const { return getCameraViewMatrix() * m_sceneViewMatrix; }

qvmesh::Vector3 Scene::worldToViewport(const qvmesh::Vector3& point) const
{
    double projection[16];
    getProjection(projection);
    return project(point, getCameraViewMatrix(), projection, m_viewport);
}

qvmesh::Vector3 Scene::viewportToWorld(float x, float y, float depth) const
{
    double projection[16];
    getProjection(projection);
    return unproject(x, y, depth, getCameraViewMatrix(), projection, m_viewport);
}

qvmesh::Vector3 Scene::viewportToWorld(float x, float y) const
{
    // With no depth given, the world origin's depth is used: the result lies on the plane through
    // the origin that faces the viewer.
    return viewportToWorld(x, y, worldToViewport(qvmesh::Vector3()).z);
}

qvmesh::Vector3 Scene::sceneToViewport(const qvmesh::Vector3& point) const
{
    double projection[16];
    getProjection(projection);
    return project(point, sceneView(), projection, m_viewport);
}

qvmesh::Vector3 Scene::viewportToScene(float x, float y, float depth) const
{
    double projection[16];
    getProjection(projection);
    return unproject(x, y, depth, sceneView(), projection, m_viewport);
}

qvmesh::Vector3 Scene::viewportToScene(float x, float y) const
{
    // This reads the depth buffer, so unlike the overload with a depth it needs a current GL
    // context with the frame drawn.
    float depth = getViewportDepth(x, y);
    if (depth == 1.0f) { // nothing drawn there
        // Left unclamped on purpose of the test below: a point outside the frame must fail it, not
        // be moved to the edge. Such points fall back to the depth of the scene origin.
        const PlanePoint onPlatform = getPointOnXYPlane(qvmesh::Vector2(x, y), 0.0f, false);
        if (m_baseFrame) {
            const qvmesh::AABB box = m_baseFrame->getFrameBoundingBox();
            const qvmesh::Vector3& p = onPlatform.point;
            if (p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y)
                return p;
        }
        depth = sceneToViewport(qvmesh::Vector3()).z;
    }
    return viewportToScene(x, y, depth);
}

Scene::PlanePoint Scene::getPointOnXYPlane(const qvmesh::Vector2& windowPoint, float height,
                                           bool clampToFrame) const
{
    const qvmesh::Vector3 nearPoint = viewportToScene(windowPoint.x, windowPoint.y, 0.0f);
    const qvmesh::Vector3 farPoint = viewportToScene(windowPoint.x, windowPoint.y, 1.0f);
    PlanePoint result;
    const float nearOff = nearPoint.z - height;
    const float farOff = farPoint.z - height;
    // Catches rays nearly parallel to the plane, and rays whose ends lie on one side of it or
    // almost touch it. Past this test the two offsets have opposite signs and farOff is not zero,
    // so the division below is defined.
    if (std::fabs(nearPoint.z - farPoint.z) <= 0.001f || nearOff * farOff >= -0.001f) {
        result.point = farPoint; // the ray does not cross the height
    } else {
        // t is the ratio of the two distances from the plane. For height 0, near z 90 and far z
        // -10, t is 9 and the point's z is (90 - 9 * 10) / 10 = 0. As t is positive, 1 + t cannot
        // be zero.
        const float t = -nearOff / farOff;
        result.point = (nearPoint + farPoint * t) / (1.0f + t);
    }
    if (clampToFrame && m_baseFrame) {
        const qvmesh::AABB box = m_baseFrame->getFrameBoundingBox();
        result.point.x = std::clamp(result.point.x, box.min.x, box.max.x);
        result.point.y = std::clamp(result.point.y, box.min.y, box.max.y);
    }
    // Measured after clamping, so it is the distance to the returned point, which may lie off the
    // ray.
    result.distance = (result.point - nearPoint).length();
    return result;
}

// Finds the point of the view ray that is nearest to the given one when seen from above, ignoring
// z. With near (0, 0, 10), ray (10, 0, -10) and point (4, 3, 0), t is 40 / 100 and the result is
// (4, 0, 6).
qvmesh::Vector3 Scene::getVertical3DPoint(float x, float y, const qvmesh::Vector3& point) const
{
    const qvmesh::Vector3 nearPoint = viewportToScene(x, y, 0.0f);
    const qvmesh::Vector3 farPoint = viewportToScene(x, y, 1.0f);
    const qvmesh::Vector3 ray = farPoint - nearPoint;
    const float dx = ray.x;
    const float dy = ray.y;
    const float g = dx * dx + dy * dy;
    // Seen from above such a ray is a single point, and the division below would be by zero.
    if (g == 0.0f)
        return point; // a vertical ray
    const float t = ((point.x - nearPoint.x) * dx + (point.y - nearPoint.y) * dy) / g;
    return nearPoint + ray * t;
}

qvmesh::Ray Scene::getSceneRay(const qvmesh::Vector2& windowPoint) const
{
    double projection[16];
    getProjection(projection);
    return PublicFunc::getRay(windowPoint, sceneView(), m_viewport, projection);
}

void Scene::setView(int view)
{
    // Only 0 to 6 name a preset; other values leave the view as it is.
    if (view < 0 || view >= int(std::size(kViews)))
        return;
    // Starting from the identity makes the preset absolute; otherwise it would add to the current
    // turn. The fit comes last because it measures the frame in the new position.
    m_sceneViewMatrix = qvmesh::Matrix4::identity;
    rotate(qvmesh::Vector3(kViews[view].x, 0.0f, kViews[view].z), qvmesh::Vector3(), 0);
    scaleToFit();
}

void Scene::rotate(const qvmesh::Vector3& degrees, const qvmesh::Vector3& centre, int space)
{
    if (space != 0 && space != 1)
        return;
    qvmesh::Matrix3 r;
    r.fromEulerAnglesXYZ(degrees.x * 0.017453292f, degrees.y * 0.017453292f,
                         degrees.z * 0.017453292f);
    // Moves the centre to the origin, turns, and moves it back, so the centre itself stays fixed.
    const qvmesh::Matrix4 turn =
        qvmesh::translationMatrix(centre) * qvmesh::Matrix4(r) * qvmesh::translationMatrix(-centre);
    m_platformFitted = false;
    // Space 0 turns about the scene's own axes, before the present matrix; space 1 turns the
    // already placed scene about the world's axes.
    m_sceneViewMatrix = space == 0 ? m_sceneViewMatrix * turn : turn * m_sceneViewMatrix;
}

// Scales about the centre, which stays fixed: factor 2 about x = 10 takes x = 13 to 16.
qvmesh::Matrix4 Scene::makeScaleMatrix(const qvmesh::Vector3& factors, const qvmesh::Vector3& centre)
{
    const qvmesh::Matrix4 s(factors.x, 0, 0, 0, 0, factors.y, 0, 0, 0, 0, factors.z, 0, 0, 0, 0, 1);
    return qvmesh::translationMatrix(centre) * s * qvmesh::translationMatrix(-centre);
}

// Dereferences m_baseFrame, so callers must check it first.
qvmesh::Rect Scene::frameProjectRect() const
{
    double projection[16];
    getProjection(projection);
    return PublicFunc::calcProjectRect(m_baseFrame->frameVertices(), sceneView(), projection,
                                       m_viewport);
}

bool Scene::canScale(float factor) const
{
    if (!m_baseFrame)
        return false;
    // Tests the frame's size as it would be after the zoom. A frame 40 high with factor 0.2 would
    // shrink to 8, below the minimum of 10, and is refused; the upper limit is 10000 times the
    // view's side.
    const qvmesh::Vector2 size = frameProjectRect().getSize() * factor;
    if (size.x < 10.0f || size.y < 10.0f)
        return false;
    return size.x <= float(m_viewport[2] - m_viewport[0]) * 10000.0f
        && size.y <= float(m_viewport[3] - m_viewport[1]) * 10000.0f;
}

void Scene::mouseScale(float factor, float x, float y)
{
    if (!m_frustum || !canScale(factor))
        return;
    // Changed only once the zoom is accepted, so a refused step leaves the factor and the view in
    // agreement.
    m_scaleFactor *= factor;
    m_platformFitted = false;
    m_frustum->mouseScale(x, y, factor);
}

// Zooms about the middle of the view, rounded down to whole pixels (801 wide gives 400). Unlike
// mouseScale it does not ask canScale, so the size limits are not applied here.
void Scene::scale(float factor)
{
    if (!m_frustum)
        return;
    m_scaleFactor *= factor;
    m_platformFitted = false;
    m_frustum->mouseScale(float(int((m_viewport[2] - m_viewport[0]) / 2)),
                          float(int((m_viewport[3] - m_viewport[1]) / 2)), factor);
}

void Scene::translate(float x0, float y0, float x1, float y1)
{
    if (!m_frustum)
        return;
    m_platformFitted = false;
    m_frustum->translate(x0, y0, x1, y1);
}

void Scene::scaleToFit()
{
    if (!m_baseFrame || !m_frustum)
        return;
    // The platform fit is the reference for the zoom factor, so the factor starts again at 1.
    m_scaleFactor = 1.0f;
    qvmesh::Rect rect = frameProjectRect();
    const qvmesh::Vector2 size = rect.getSize();
    rect.extend(qvmesh::Vector2(size.x / 10.0f, size.y / 10.0f));
    // Window y runs up: the covered band is the bottom of the window. One
    // covering more than half the view is not left out, so that the
    // platform never shrinks to nothing in a small window.
    const float width = float(m_viewport[2] - m_viewport[0]);
    const float height = float(m_viewport[3] - m_viewport[1]);
    // In a view 600 high, a covered band of 200 leaves y from 200 to 600 for the platform; one of
    // 350 is more than 300 and counts as 0.
    const float band = float(m_coveredBottom) <= height / 2.0f ? float(m_coveredBottom) : 0.0f;
    m_frustum->zoomToFit(rect, qvmesh::Rect(qvmesh::Vector2(0.0f, band), qvmesh::Vector2(width, height)));
    // Set only here. Each of the turn, zoom and pan methods clears it, so it tells whether the
    // view is still the fitted one.
    m_platformFitted = true;
}

// Fits the models' projected outline with a margin of a fifth of its size. The covered band plays
// no part here, and m_scaleFactor is left alone.
void Scene::scaleToFit(const ModelPtrs& models)
{
    if (models.empty() || !m_frustum)
        return;
    double projection[16];
    getProjection(projection);
    qvmesh::Rect rect = PublicFunc::getModelProjectRect(models, sceneView(), projection, m_viewport);
    const qvmesh::Vector2 size = rect.getSize();
    rect.extend(qvmesh::Vector2(size.x / 5.0f, size.y / 5.0f));
    m_platformFitted = false;
    m_frustum->zoomToFit(rect);
}

void Scene::scaleToFitWindow(float x1, float y1, float x2, float y2)
{
    if (!m_frustum)
        return;
    // The corners may come in any order, as after a drag up or to the left.
    const qvmesh::Rect rect(qvmesh::Vector2(std::min(x1, x2), std::min(y1, y2)),
                            qvmesh::Vector2(std::max(x1, x2), std::max(y1, y2)));
    const qvmesh::Vector2 size = rect.getSize();
    // The smaller ratio keeps the whole rectangle in view: in an 800 by 600 window, a 200 by 100
    // rectangle gives min(6, 4) = 4. A rectangle of zero size gives an infinite factor, which
    // canScale refuses.
    const float factor = std::min(float(m_viewport[3] - m_viewport[1]) / size.y,
                                  float(m_viewport[2] - m_viewport[0]) / size.x);
    if (!canScale(factor))
        return;
    m_platformFitted = false;
    m_frustum->zoomToFit(rect);
}

void Scene::setProjectionMode(int mode)
{
    if (!m_camera || !m_frustum || mode == m_projectionMode)
        return;
    m_frustum->setProjectMode(ProjectionMode(mode));
    m_projectionMode = mode;
    // Must follow the mode change, since the frame is measured with the projection now in force.
    scaleToFit();
    m_updateType = UpdateType(9);
}

} // namespace graph
