/*
 * Builds triangles and answers for their corners, normal and box. The three-corner constructor
 * derives the normal from the corner order, while the one that takes a normal stores it unchecked.
 */
#include "core/Triangle.h"

#include <algorithm>
#include <cassert>

namespace qvrepair {

Triangle::Triangle(const Vector3& a, const Vector3& b, const Vector3& c) : vertices{a, b, c}
{
    calculateNormal();
}

Triangle::Triangle(const Vector3& n, const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(n), vertices{a, b, c}
{
}

// Returns the cross product's length from before scaling, which is twice the area: corners
// (0,0,0), (2,0,0), (0,2,0) give 4.
float Triangle::calculateNormal()
{
    normal = (vertices[1] - vertices[0]).crossProduct(vertices[2] - vertices[1]);
    return normal.normalise();
}

Vector3 Triangle::getVertex(int nIndex)
{
    assert(nIndex < 3 && nIndex >= 0);
    return vertices[nIndex];
}

const Vector3& Triangle::getVertex(int nIndex) const
{
    assert(nIndex < 3 && nIndex >= 0);
    return vertices[nIndex];
}

// With recalculate false the old normal stays, so a caller moving several corners can leave the
// calculation to the last one.
void Triangle::setVertex(int nIndex, const Vector3& v, bool recalculate)
{
    assert(nIndex < 3 && nIndex >= 0);
    vertices[nIndex] = v;
    if (recalculate)
        calculateNormal();
}

AABB Triangle::getAxisAlignedBox() const
{
    // Starts from +-1e8, not the float limits, as the callers expect.
    AABB box(Vector3(1e8f, 1e8f, 1e8f), Vector3(-1e8f, -1e8f, -1e8f));
    for (const Vector3& v : vertices) {
        for (int k = 0; k < 3; ++k) {
            box.maximum[k] = std::max(box.maximum[k], v[k]);
            box.minimum[k] = std::min(box.minimum[k], v[k]);
        }
    }
    return box;
}

} // namespace qvrepair
