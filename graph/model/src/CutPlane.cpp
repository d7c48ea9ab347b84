/*
 * Keeps a cutting plane and the thin disc that stands for it, sized to the box being cut. Changes
 * to the plane or box mark the placement dirty and ask the scene for a redraw; the matrix is
 * worked out when placement() is next called. Visibility and picked state ask for a redraw only
 * when they really change. Picking tests a ray against the disc in the disc's own coordinates.
 */
#include "graph/CutPlane.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "graph/PickResult.h"
#include "graph/PublicFunc.h"
#include "graph/SceneLink.h"
#include "qvmesh/Simple3DObject.h"
#include "qvmesh/base/Matrix3.h"

namespace graph {

namespace {

constexpr int kRedrawKind = 7;
constexpr float kMargin = 5.0f;        // mm beyond the box's half diagonal
constexpr float kThickness = 0.2f;     // mm
constexpr int kSegments = 64;
constexpr float kRadiusTolerance = 0.001f;

qvmesh::Matrix4 translation(const qvmesh::Vector3& v)
{
    qvmesh::Matrix4 m = qvmesh::Matrix4::identity;
    m.m[0][3] = v.x;
    m.m[1][3] = v.y;
    m.m[2][3] = v.z;
    return m;
}

// One inverted axis is enough to count as empty; a flat box with min equal to max does not.
bool isEmptyBox(const qvmesh::AABB& box)
{
    return box.min.x > box.max.x || box.min.y > box.max.y || box.min.z > box.max.z;
}

} // namespace

CutPlane::CutPlane() = default;

CutPlane::CutPlane(const qvmesh::Vector3& normal, float distance)
    : m_plane(normal, distance)
{
}

void CutPlane::needRerender()
{
    if (m_scene && sceneLink().needRerender)
        sceneLink().needRerender(m_scene, UpdateType(kRedrawKind));
}

void CutPlane::needUpdate()
{
    // Marked before the redraw request, so a handler that reads placement() at once gets the new
    // matrix.
    m_transformDirty = true;
    needRerender();
}

void CutPlane::show()
{
    if (m_visible)
        return;
    m_visible = true;
    needRerender();
}

void CutPlane::hide()
{
    if (!m_visible)
        return;
    m_visible = false;
    needRerender();
}

void CutPlane::setPicked(bool picked)
{
    if (m_picked == picked)
        return;
    m_picked = picked;
    needRerender();
}

void CutPlane::update(const qvmesh::Plane& plane) { update(plane.normal, plane.d); }

void CutPlane::update(const qvmesh::Vector3& normal, float distance)
{
    if (normal == m_plane.normal && distance == m_plane.d)
        return;
    m_plane.normal = normal;
    m_plane.d = distance;
    needUpdate();
}

void CutPlane::setCutAABB(const qvmesh::AABB& box)
{
    // The empty box of an empty selection would give an infinite radius.
    const bool empty = isEmptyBox(box);
    const float r = empty ? kMargin : std::max(box.getHalfSize().length() + kMargin, kMargin);
    m_centre = empty ? qvmesh::Vector3() : box.getCenter();
    // Compared with the radius the mesh was built with, so small changes cannot add up unnoticed.
    // Half sizes 30, 40, 0 give 50 + 5 = 55 mm.
    if (!m_mesh || std::fabs(r - m_radius) > kRadiusTolerance) {
        m_mesh = qvmesh::Simple3DObject::makeCylinder(r, kThickness, kSegments);
        m_radius = r;
    }
    needUpdate();
}

qvmesh::Matrix4 CutPlane::computePlacement() const
{
    const qvmesh::Vector3& n = m_plane.normal;
    qvmesh::Matrix3 r = qvmesh::Matrix3::identity;
    r.makeupMatrix(qvmesh::Vector3::unitZ, n);
    const float nn = n.dot(n);
    // Drops the box centre onto the plane n·p + d = 0; dividing by nn allows a normal of any
    // length, and a zero normal leaves the centre in place. With n = (0, 0, 1), d = -10 and centre
    // z 4, t is 6 and p.z is 10.
    const float t = nn > 0.0f ? -(n.dot(m_centre) + m_plane.d) / nn : 0.0f;
    const qvmesh::Vector3 p = m_centre + n * t;
    const qvmesh::Vector3 m = m_mesh ? m_mesh->aabb().getCenter() : qvmesh::Vector3();
    // Applied right to left: the disc turns about its own centre m, then moves by m and p.
    return translation(p) * translation(m) * qvmesh::Matrix4(r) * translation(-m);
}

void CutPlane::updateTransform()
{
    m_placement = computePlacement();
    m_transformDirty = false;
}

const qvmesh::Matrix4& CutPlane::placement()
{
    if (m_transformDirty)
        updateTransform();
    return m_placement;
}

bool CutPlane::pointPick(PickInfo& info, const qvmesh::Ray& ray) const
{
    if (!m_mesh)
        return false;
    // A pick between a change and the next draw sees the new plane.
    const qvmesh::Matrix4 place = m_transformDirty ? computePlacement() : m_placement;
    const qvmesh::Ray local = PublicFunc::transformRay(ray, place.inverse());
    std::vector<PickResult> hits;
    PublicFunc::pointPick(m_mesh, local, hits);
    if (hits.empty())
        return false;
    const PickResult& hit = hits.front();
    info.distance = hit.distance;
    info.hitPoint = hit.hitPoint;
    info.normal = hit.faceNormal;
    return true;
}

} // namespace graph
