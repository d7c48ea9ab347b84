// Boxes, point, ray and plane transforms, polygon tests and OpenGL matrix
// conversion of PublicFunc. Free of GL.
#include "graph/PublicFunc.h"

#include "graph/GLMatrix.h"
#include "graph/HoleStructure.h"
#include "graph/Model.h"

namespace graph {

namespace {

// Corners 0 to 3 run counter-clockwise around the bottom seen from above, and 4 to 7 repeat that
// order at the top.
void boxCorners(const qvmesh::AABB& box, qvmesh::Vector3 corners[8])
{
    const qvmesh::Vector3& a = box.min;
    const qvmesh::Vector3& b = box.max;
    corners[0] = qvmesh::Vector3(a.x, a.y, a.z);
    corners[1] = qvmesh::Vector3(b.x, a.y, a.z);
    corners[2] = qvmesh::Vector3(b.x, b.y, a.z);
    corners[3] = qvmesh::Vector3(a.x, b.y, a.z);
    corners[4] = qvmesh::Vector3(a.x, a.y, b.z);
    corners[5] = qvmesh::Vector3(b.x, a.y, b.z);
    corners[6] = qvmesh::Vector3(b.x, b.y, b.z);
    corners[7] = qvmesh::Vector3(a.x, b.y, b.z);
}

} // namespace

// Null models and holes are skipped. With no model to merge, the result is AABB::invalid, which
// callers have to expect.
qvmesh::AABB PublicFunc::getModelAABB(const ModelPtrs& models, bool withSupport, bool withHole)
{
    qvmesh::AABB box = qvmesh::AABB::invalid;
    for (const ModelPtr& model : models) {
        if (!model)
            continue;
        box.merge(withSupport ? model->allAABB() : model->aabb());
        if (withHole)
            for (const std::shared_ptr<HoleStructure>& hole : model->holes())
                if (hole)
                    box.merge(hole->getAABB());
    }
    return box;
}

qvmesh::Rect PublicFunc::getModelProjectRect(const ModelPtrs& models,
                                             const qvmesh::Matrix4& modelView,
                                             const double* projection, const int* viewport)
{
    qvmesh::Rect rect = qvmesh::Rect::invalid;
    for (const ModelPtr& model : models)
        if (model)
            rect.merge(model->projectionRect(modelView, projection, viewport, false));
    return rect;
}

// Transforms each point, so the box is tight. transformBox sees only corners and can come out
// larger: turned 45 degrees about z, a box from -1 to 1 reaches about 1.41, while a unit disc
// inside it still ends at 1.
qvmesh::AABB PublicFunc::calcAABB(const std::vector<qvmesh::Vector3>& points,
                                  const qvmesh::Matrix4& m)
{
    qvmesh::AABB box = qvmesh::AABB::invalid;
    for (const qvmesh::Vector3& p : points)
        box.merge(m * p);
    return box;
}

qvmesh::AABB PublicFunc::transformBox(const qvmesh::Matrix4& m, const qvmesh::AABB& box)
{
    qvmesh::Vector3 corners[8];
    boxCorners(box, corners);
    // Seeding with a real corner means the result never depends on merging into an invalid box.
    const qvmesh::Vector3 first = m * corners[0];
    qvmesh::AABB out(first, first);
    for (int i = 1; i < 8; ++i)
        out.merge(m * corners[i]);
    return out;
}

std::vector<qvmesh::Vector3> PublicFunc::transformVertex(const std::vector<qvmesh::Vector3>& points,
                                                         const qvmesh::Matrix4& m)
{
    std::vector<qvmesh::Vector3> out;
    out.reserve(points.size());
    for (const qvmesh::Vector3& p : points)
        out.push_back(m * p);
    return out;
}

qvmesh::Ray PublicFunc::transformRay(const qvmesh::Ray& ray, const qvmesh::Matrix4& m)
{
    // A far point at a fixed 100 mm carries the direction through the matrix.
    const qvmesh::Vector3 origin = m * ray.origin;
    const qvmesh::Vector3 end = m * (ray.origin + ray.direction * 100.0f);
    // Subtracting two transformed points cancels the translation, and normalising removes the
    // scale. With a scale of 2, the far point lies 200 away but the direction keeps length 1, so
    // distances along the new ray are in the target space.
    qvmesh::Vector3 direction = end - origin;
    direction.normalise();
    return qvmesh::Ray(origin, direction);
}

// Moves the plane by the inverse of m, from the space m leads into back to the one it starts from.
// If m shifts by 10 in z, the plane z = 12 becomes z = 2.
qvmesh::Plane PublicFunc::transformPlane(const qvmesh::Plane& plane, const qvmesh::Matrix4& m)
{
    const qvmesh::Matrix4 inv = m.inverse();
    // Near-singular blocks give the adjugate, which keeps the normal's
    // direction (reversed for a negative determinant) once normalised.
    const qvmesh::Matrix3 normalMatrix = inv.extract3x3().inverse(0.001f).transpose();
    qvmesh::Vector3 n = normalMatrix * plane.normal;
    n.normalise();
    const qvmesh::Vector3 p = inv * plane.getPointOnPlane();
    return qvmesh::Plane(n, p);
}

// The result is not normalised: a uniform scale of 2 gives normals of half length, so callers that
// need unit normals must normalise them.
qvmesh::Matrix3 PublicFunc::getNormalMatrix(const qvmesh::Matrix4& m)
{
    return m.extract3x3().inverse(0.0f).transpose();
}

// Three compare-and-swap steps put the lowest first. Heights 3, 2, 1 become 2, 3, 1, then 2, 1, 3,
// then 1, 2, 3; equal heights are not swapped.
void PublicFunc::sortVertexByZ(qvmesh::Vector3& a, qvmesh::Vector3& b, qvmesh::Vector3& c)
{
    if (a.z > b.z)
        std::swap(a, b);
    if (b.z > c.z) {
        std::swap(b, c);
        if (a.z > b.z)
            std::swap(a, b);
    }
}

// Counts how often the outline winds around the point; non-zero means inside, whichever way the
// outline runs. Only edges between neighbouring entries are walked, so a closed outline has to
// repeat its first point at the end.
bool PublicFunc::isPointInPolygon(const qvmesh::Vector2& point,
                                  const std::vector<qvmesh::Vector2>& polygon)
{
    const size_t n = polygon.size();
    if (n < 2)
        return false;
    int winding = 0;
    for (size_t i = 1; i < n; ++i) {
        const qvmesh::Vector2& p = polygon[i - 1];
        const qvmesh::Vector2& q = polygon[i];
        // Positive when the point lies left of the edge from p to q. For (4,0) to (4,4) and the
        // point (1,1) it is 12, so this upward edge adds one.
        const float side = (q.x - p.x) * (point.y - p.y) - (point.x - p.x) * (q.y - p.y);
        // One end counts at the point's height and the other does not, so a vertex exactly at that
        // height is not counted twice and horizontal edges add nothing.
        if (p.y <= point.y) {
            if (q.y > point.y && side > 0.0f)
                ++winding;
        } else if (q.y <= point.y && side < 0.0f) {
            --winding;
        }
    }
    return winding != 0;
}

// The sum is twice the signed area, negative for clockwise with y up: (0,0), (0,1), (1,1) gives
// -1. The modulo closes the outline, and zero area or fewer than three points gives false.
bool PublicFunc::isPolygonClockwise(const std::vector<qvmesh::Vector2>& polygon)
{
    const size_t n = polygon.size();
    if (n < 3)
        return false;
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const qvmesh::Vector2& p = polygon[i];
        const qvmesh::Vector2& q = polygon[(i + 1) % n];
        sum += p.x * q.y - p.y * q.x;
    }
    return sum < 0.0f;
}

void PublicFunc::toGLMatrix(const qvmesh::Matrix4& m, double* out)
{
    // The namespace is required: an unqualified call would find this member and recurse.
    graph::toGLMatrix(m, out);
}

void PublicFunc::makeIdentityMatrix(double* out)
{
    for (int i = 0; i < 16; ++i)
        out[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

} // namespace graph
