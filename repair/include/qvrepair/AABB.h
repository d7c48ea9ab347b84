#pragma once

#include "qvrepair/Vector3.h"

#include <cfloat>

namespace qvrepair {

// Axis-aligned box of the repair module.
struct AABB {
    Vector3 minimum;
    Vector3 maximum;

    // Box with every component at +FLT_MAX, distinct from invalidAABB.
    static const AABB invalidAABB;

    AABB() : minimum(FLT_MAX, FLT_MAX, FLT_MAX), maximum(FLT_MAX, FLT_MAX, FLT_MAX) {}
    AABB(const Vector3& mn, const Vector3& mx) : minimum(mn), maximum(mx) {}

    Vector3 getCenter() const { return (minimum + maximum) * 0.5f; }
    Vector3 getSize() const { return maximum - minimum; }
    const Vector3& getMax() const { return maximum; }
    const Vector3& getMin() const { return minimum; }
    void setMax(const Vector3& v) { maximum = v; }
    void setMin(const Vector3& v) { minimum = v; }
    void merge(const AABB& o);
    // True when this box lies inside the other, bounds included.
    bool overlap(const AABB& o) const;
};

} // namespace qvrepair
