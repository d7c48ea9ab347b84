// The sweep fan and the ring of the rotate manipulator: values, angle
// measurement and picking (drawing is in AngleArcGL.cpp).
#include "graph/AngleArc.h"

#include <cassert>
#include <cmath>

#include "graph/PickResult.h"
#include "graph/PublicFunc.h"
#include "qvmesh/Simple3DObject.h"
#include "qvmesh/base/Matrix3.h"
#include "qvmesh/base/Matrix4.h"

namespace graph {

namespace {

constexpr float kTolerance = 0.001f;
constexpr double kPi = 3.14159265358979323846;
constexpr int kTubeSegments = 16;
constexpr int kRingSegments = 48;
// The invisible pick torus is this many times as thick as the drawn ring.
constexpr float kPickThickness = 3.0f;

} // namespace

AngleShape::AngleShape(float radius, float degree)
    : m_radius(radius)
    , m_degree(degree)
{
}

void AngleShape::setRadius(float radius)
{
    assert(radius > 0 && "radius > 0");
    if (std::fabs(radius - m_radius) > kTolerance)
        m_radius = radius;
}

void AngleShape::setDegree(float degree)
{
    if (std::fabs(degree - m_degree) > kTolerance)
        m_degree = degree;
}

Circle::Circle(float radius, float size)
    : m_radius(radius)
    , m_size(size)
{
}

void Circle::setRadius(float radius)
{
    if (std::fabs(radius - m_radius) > kTolerance) {
        m_radius = radius;
        m_dirty = true;
        m_pickMesh.reset();
    }
}

void Circle::setSize(float size)
{
    if (std::fabs(size - m_size) > kTolerance) {
        m_size = size;
        m_dirty = true;
        m_pickMesh.reset();
    }
}

void Circle::rebuild()
{
    m_mesh.setMesh(
        qvmesh::Simple3DObject::makeTorus(m_radius, m_size, kTubeSegments, kRingSegments));
    m_pickMesh = qvmesh::Simple3DObject::makeTorus(m_radius, kPickThickness * m_size,
                                                   kTubeSegments, kRingSegments);
    m_dirty = false;
}

const RenderMesh& Circle::circleMesh()
{
    if (m_dirty)
        rebuild();
    return m_mesh;
}

const std::shared_ptr<qvmesh::Mesh>& Circle::pickMesh()
{
    if (!m_pickMesh)
        m_pickMesh = qvmesh::Simple3DObject::makeTorus(m_radius, kPickThickness * m_size,
                                                       kTubeSegments, kRingSegments);
    return m_pickMesh;
}

float Circle::getDegreeValue(const qvmesh::Vector3& p)
{
    float degree = 0.0f;
    if (std::fabs(p.x) <= kTolerance)
        degree = p.y > kTolerance ? 90.0f : -90.0f;
    else
        degree = static_cast<float>(std::atan(p.y / p.x) * 180.0 / kPi);
    // Kept as the manipulator measures it: a point a hair below +x is not
    // wrapped, so the range is [-90, 360).
    if (p.x > kTolerance && degree < -kTolerance)
        degree += 360.0f;
    else if (p.x < -kTolerance)
        degree += 180.0f;
    return degree;
}

void Circle::getIntersectPointAndDegree(const qvmesh::Vector2& windowPoint,
                                        qvmesh::Vector3& point, float& degree) const
{
    const qvmesh::Vector3 local = getIntersectPointOnPlane(windowPoint);
    degree = getDegreeValue(local);
    const qvmesh::Vector3 axis(rotation[0], rotation[1], rotation[2]);
    const float length = axis.length();
    if (length <= 0.0f) {
        point = local;
        return;
    }
    qvmesh::Matrix3 r;
    r.fromAngleAxis(axis / length, static_cast<float>(length * kPi / 180.0));
    point = r * local;
}

std::pair<bool, float> Circle::pointPick(const qvmesh::Ray& ray)
{
    // A ring never drawn has no mesh and is never hit; after a change of
    // radius or size the pick torus is rebuilt here, the drawn one at the
    // next draw.
    if (!m_mesh.mesh() || m_mesh.mesh()->triangleCount() == 0)
        return {false, 0.0f};
    const qvmesh::Vector3 axis(rotation[0], rotation[1], rotation[2]);
    const float length = axis.length();
    qvmesh::Matrix3 r = qvmesh::Matrix3::identity;
    if (length > 0.0f)
        r.fromAngleAxis(axis / length, static_cast<float>(length * kPi / 180.0));
    const qvmesh::Matrix4 toLocal(r.inverse(kTolerance));
    std::vector<PickResult> hits;
    PublicFunc::pointPick(pickMesh(), PublicFunc::transformRay(ray, toLocal), hits);
    if (hits.empty())
        return {false, 0.0f};
    const qvmesh::Vector3 hit = r * hits.front().hitPoint;
    return {true, (hit - ray.origin).length()};
}

} // namespace graph
