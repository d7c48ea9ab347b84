#pragma once
#include <cstdint>
#include <utility>

#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Vector3.h"

namespace qvmesh {

// Side codes of Plane::getSide.
enum PlaneSide : uint32_t {
    PLANE_SIDE_NONE = 0,     // on the plane
    PLANE_SIDE_POSITIVE = 1, // the side the normal points to
    PLANE_SIDE_NEGATIVE = 2,
    PLANE_SIDE_BOTH = 3,     // a box straddling the plane
};

// The points p with normal . p + d = 0. No constructor normalises the normal.
class Plane {
public:
    Plane() = default;
    Plane(float a, float b, float c, float pd) : normal(a, b, c), d(pd) {}
    Plane(const Vector3& n, float pd) : normal(n), d(pd) {}
    Plane(const Vector3& n, const Vector3& point) : normal(n), d(-n.dot(point)) {}
    Plane(const Plane& o) = default;
    Plane& operator=(const Plane& o) = default;
    virtual ~Plane() = default;

    void redefine(const Vector3& n, const Vector3& point)
    {
        normal = n;
        d = -n.dot(point);
    }

    float getDistance(const Vector3& p) const { return normal.dot(p) + d; }
    uint32_t getSide(const Vector3& p) const;
    uint32_t getSide(const AABB& box) const;
    uint32_t getSide(const Vector3& centre, const Vector3& halfSize) const;

    // (I - n n^T) v: removes v's component along a unit normal.
    Vector3 projectVector(const Vector3& v) const;
    Vector3 getPointOnPlane() const;
    float normalise();
    // Intersection of the infinite line through p1 and p2 with the plane;
    // (false, zero) when the line is parallel to it.
    std::pair<bool, Vector3> intersectWithLine(const Vector3& p1, const Vector3& p2) const;

    Vector3 normal;
    float d = 0.0f;
};

} // namespace qvmesh
