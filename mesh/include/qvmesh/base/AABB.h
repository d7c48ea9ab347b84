#pragma once
#include "qvmesh/base/Vector3.h"

namespace qvmesh {

// Axis-aligned box: six floats, min.x, min.y, min.z, max.x, max.y, max.z.
// Boxes are accumulated from AABB::invalid, the neutral element of merge.
class AABB {
public:
    Vector3 min;
    Vector3 max;

    // The zero box (all six values 0), not the invalid one.
    constexpr AABB() = default;
    constexpr AABB(const Vector3& pmin, const Vector3& pmax) : min(pmin), max(pmax) {}

    Vector3 getCenter() const { return (min + max) * 0.5f; }
    Vector3 getSize() const { return max - min; }
    Vector3 getHalfSize() const { return (max - min) * 0.5f; }

    void merge(const AABB& o)
    {
        if (o.max.x > max.x) max.x = o.max.x;
        if (o.max.y > max.y) max.y = o.max.y;
        if (o.max.z > max.z) max.z = o.max.z;
        if (o.min.x < min.x) min.x = o.min.x;
        if (o.min.y < min.y) min.y = o.min.y;
        if (o.min.z < min.z) min.z = o.min.z;
    }
    // Widens the box to hold one point.
    void merge(const Vector3& p)
    {
        if (p.x > max.x) max.x = p.x;
        if (p.y > max.y) max.y = p.y;
        if (p.z > max.z) max.z = p.z;
        if (p.x < min.x) min.x = p.x;
        if (p.y < min.y) min.y = p.y;
        if (p.z < min.z) min.z = p.z;
    }
    // Containment, not intersection: true when this box lies inside o
    // (faces included).
    bool overlap(const AABB& o) const
    {
        return o.min.x <= min.x && o.min.y <= min.y && o.min.z <= min.z
            && max.x <= o.max.x && max.y <= o.max.y && max.z <= o.max.z;
    }
    void translate(const Vector3& v)
    {
        min += v;
        max += v;
    }

    static const AABB zero;
    static const AABB invalid;
};

inline constexpr AABB AABB::zero{};
inline constexpr AABB AABB::invalid{Vector3(3.4028235e38f, 3.4028235e38f, 3.4028235e38f),
                                    Vector3(-3.4028235e38f, -3.4028235e38f, -3.4028235e38f)};

} // namespace qvmesh
