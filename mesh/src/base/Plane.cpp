/*
 * Plane queries for points, boxes, vectors and lines, with the plane held as the points p where
 * normal.dot(p) + d is zero. Several results assume a unit normal, so normalise should come first
 * for a plane built from raw numbers.
 */
#include "qvmesh/base/Plane.h"

#include <cmath>

#include "qvmesh/base/Matrix3.h"

namespace qvmesh {

uint32_t Plane::getSide(const Vector3& p) const
{
    const float dist = getDistance(p);
    if (dist < 0.0f)
        return PLANE_SIDE_NEGATIVE;
    if (dist > 0.0f)
        return PLANE_SIDE_POSITIVE;
    return PLANE_SIDE_NONE;
}

uint32_t Plane::getSide(const AABB& box) const
{
    return getSide(box.getCenter(), box.getHalfSize());
}

uint32_t Plane::getSide(const Vector3& centre, const Vector3& halfSize) const
{
    const float dist = getDistance(centre);
    // This is the box's reach along the normal. With normal (0,0,1) and a half height of 2, a
    // centre 3 above is positive, while one exactly 2 above still counts as both.
    const float maxAbsDist = std::fabs(normal.x * halfSize.x) + std::fabs(normal.y * halfSize.y)
        + std::fabs(normal.z * halfSize.z);
    if (dist < -maxAbsDist)
        return PLANE_SIDE_NEGATIVE;
    if (dist > maxAbsDist)
        return PLANE_SIDE_POSITIVE;
    return PLANE_SIDE_BOTH;
}

Vector3 Plane::projectVector(const Vector3& v) const
{
    Matrix3 m;
    // The matrix removes the part of v along a unit normal: (3,4,5) against (0,0,1) leaves
    // (3,4,0).
    m[0][0] = 1.0f - normal.x * normal.x;
    m[0][1] = -normal.x * normal.y;
    m[0][2] = -normal.x * normal.z;
    m[1][0] = -normal.y * normal.x;
    m[1][1] = 1.0f - normal.y * normal.y;
    m[1][2] = -normal.y * normal.z;
    m[2][0] = -normal.z * normal.x;
    m[2][1] = -normal.z * normal.y;
    m[2][2] = 1.0f - normal.z * normal.z;
    return m * v;
}

Vector3 Plane::getPointOnPlane() const
{
    // Two coordinates are fixed at 1 and the third is solved, dividing by a component that is not
    // close to zero.
    if (std::fabs(normal.x) > 0.001f)
        return Vector3(-(normal.y + normal.z + d) / normal.x, 1.0f, 1.0f);
    if (std::fabs(normal.y) > 0.001f)
        return Vector3(1.0f, -(normal.x + normal.z + d) / normal.y, 1.0f);
    return Vector3(1.0f, 1.0f, -(normal.x + normal.y + d) / normal.z);
}

float Plane::normalise()
{
    const float len = normal.length();
    if (len > 0.0f) {
        const float inv = 1.0f / len;
        normal *= inv;
        // Scaling d along with the normal keeps the same plane.
        d *= inv;
    }
    return len;
}

std::pair<bool, Vector3> Plane::intersectWithLine(const Vector3& p1, const Vector3& p2) const
{
    Vector3 dir = p2 - p1;
    dir.normalise();
    const float denom = normal.dot(dir);
    // Parallel lines return false, even those lying in the plane. Otherwise the line is unbounded,
    // so the hit may fall outside p1 to p2.
    if (denom > -0.0001f && denom < 0.0001f)
        return {false, Vector3::zero};
    const float t = -(normal.dot(p1) + d) / denom;
    return {true, p1 + dir * t};
}

} // namespace qvmesh
