#pragma once
#include "qvmesh/base/Vector3.h"

namespace qvmesh {

// A ray: origin + direction * t. The direction need not have unit length.
class Ray {
public:
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d) {}
};

} // namespace qvmesh
