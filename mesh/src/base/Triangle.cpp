/*
 * Stores three corners with a unit normal: building from corners, setVertex and transform
 * recompute the normal, while the constructor taking a normal keeps it as given and writes through
 * getVertex's reference leave it unchanged.
 */
#include "qvmesh/base/Triangle.h"

#include <algorithm>
#include <cmath>

#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/QVAssert.h"

namespace qvmesh {

namespace {
const char* const kFile = "src/base/Triangle";
}

Triangle::Triangle(const Vector3& a, const Vector3& b, const Vector3& c) : vertex{a, b, c}
{
    calculateNormal();
}

Triangle::Triangle(const Vector3& n, const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(n), vertex{a, b, c}
{
}

void Triangle::calculateNormal()
{
    // Corners running counter-clockwise seen from above give an upward normal: (0,0,0), (1,0,0),
    // (0,1,0) yield (0,0,1).
    normal = (vertex[1] - vertex[0]).cross(vertex[2] - vertex[0]);
    normal.normalise();
}

Vector3& Triangle::getVertex(int index)
{
    QV_ASSERT(index < 3 && index >= 0, "index < 3 && index >=0", kFile);
    return vertex[index];
}

const Vector3& Triangle::getVertex(int index) const
{
    QV_ASSERT(index < 3 && index >= 0, "index < 3 && index >=0", kFile);
    return vertex[index];
}

void Triangle::setVertex(int index, const Vector3& v)
{
    QV_ASSERT(index < 3 && index >= 0, "index < 3 && index >= 0", kFile);
    vertex[index] = v;
    calculateNormal();
}

bool Triangle::parallelXYPlane() const
{
    return std::fabs(vertex[1].z - vertex[0].z) <= 0.001f
        && std::fabs(vertex[2].z - vertex[0].z) <= 0.001f;
}

AABB Triangle::getBoundingBox() const
{
    AABB box = AABB::invalid;
    for (const Vector3& v : vertex)
        box.merge(v);
    return box;
}

bool Triangle::intersectsXYPlane(float z) const
{
    if (parallelXYPlane())
        return false;
    const AABB box = getBoundingBox();
    // Half-open range: a triangle spanning z 0 to 2 is cut at 0 but not at 2, so two triangles
    // stacked at one height do not both count.
    return box.min.z <= z && z < box.max.z;
}

void Triangle::transform(const Matrix4& m)
{
    for (Vector3& v : vertex)
        v = m * v;
    calculateNormal();
}

} // namespace qvmesh
