/*
 * Declares a triangle that stores its normal beside its corners, so a direct write to vertices
 * leaves the old normal until calculateNormal runs.
 */
#pragma once

#include "qvrepair/AABB.h"
#include "qvrepair/Vector3.h"

namespace qvrepair {

// Three corners and a unit normal; serves the ray-triangle test.
class Triangle {
public:
    Vector3 normal;
    Vector3 vertices[3];

    Triangle() = default;
    Triangle(const Vector3& a, const Vector3& b, const Vector3& c);
    Triangle(const Vector3& n, const Vector3& a, const Vector3& b, const Vector3& c);

    // The corner order sets the direction: swapping two corners flips the normal.
    float calculateNormal();
    Vector3 getNormal() { return normal; }
    const Vector3& getNormal() const { return normal; }
    void setNormal(const Vector3& n) { normal = n; }
    Vector3 getVertex(int nIndex);
    const Vector3& getVertex(int nIndex) const;
    void setVertex(int nIndex, const Vector3& v, bool recalculate);
    AABB getAxisAlignedBox() const;
};

} // namespace qvrepair
