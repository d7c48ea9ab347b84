/*
 * Holds a ray whose parameter t equals distance only when the direction has unit length.
 */
#pragma once

#include "qvrepair/Vector3.h"

namespace qvrepair {

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d) {}
    Vector3 getPoint(float t) const { return origin + direction * t; }
};

} // namespace qvrepair
