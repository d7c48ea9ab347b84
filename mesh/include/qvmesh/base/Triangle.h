#pragma once
#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Vector3.h"

namespace qvmesh {

class Matrix4;

// A triangle with its face normal: normal first, then the vertices A, B, C.
class Triangle {
public:
    Vector3 normal;
    Vector3 vertex[3];

    Triangle() = default;
    Triangle(const Vector3& a, const Vector3& b, const Vector3& c);
    Triangle(const Vector3& n, const Vector3& a, const Vector3& b, const Vector3& c);

    // (B - A) x (C - A), normalised when its length is above 0.
    void calculateNormal();
    Vector3& getVertex(int index);
    const Vector3& getVertex(int index) const;
    void setVertex(int index, const Vector3& v);
    bool parallelXYPlane() const;
    AABB getBoundingBox() const;
    bool intersectsXYPlane(float z) const;
    void transform(const Matrix4& m);
};

} // namespace qvmesh
