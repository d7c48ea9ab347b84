/*
 * Geometric queries on rays, boxes, spheres, triangles and circles, plus splitting a matrix into
 * plain numbers and sampling a segment at even steps. The hit tests return a flag paired with a
 * ray parameter or contact point, and the second value has meaning when the flag is true. The
 * circle tests build on one another: the 3D triangle overload flattens its corners to xy, calls
 * the 2D triangle overload, then gives the returned point a height. No state is kept between
 * calls.
 */
#include "qvmesh/base/Maths.h"

#include <algorithm>
#include <cmath>

#include "qvmesh/base/QVAssert.h"

namespace qvmesh {

namespace {
const char* const kFile = "src/base/Maths";

// Circle against the segment a -> b; the point is the hit vertex or the foot
// of the perpendicular from the centre.
std::pair<bool, Vector2> circleSegment(const Vector2& c, float r, const Vector2& a,
                                       const Vector2& b)
{
    const float r2 = r * r;
    const Vector2 ca = c - a;
    const float ca2 = ca.lengthSquared();
    // The ends are tested before the interior, so a circle that covers an end reports that end
    // even when the foot of the perpendicular is nearer to the centre.
    if (ca2 - r2 <= 0.0f)
        return {true, a};
    if ((c - b).lengthSquared() - r2 <= 0.0f)
        return {true, b};
    const Vector2 e = b - a;
    const float k = ca.dot(e);
    const float e2 = e.lengthSquared();
    // The foot must lie strictly between the ends, and its squared distance ca2 - k * k / e2 must
    // not exceed r2; multiplying by e2 avoids the division. Centre (5,3), radius 4 and segment
    // (0,0) to (10,0) give 2500 >= 18 * 100, so the foot (5,0) is returned.
    if (k > 0.0f && k < e2 && k * k >= (ca2 - r2) * e2) {
        const Vector2 dir = e.normalised();
        return {true, a + dir * ca.dot(dir)};
    }
    return {false, Vector2::zero};
}
} // namespace

Vector3 Math::calculateFaceNormal(const Vector3& a, const Vector3& b, const Vector3& c)
{
    // By the right-hand rule the corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1); swapping two
    // corners reverses the normal.
    Vector3 n = (b - a).cross(c - a);
    n.normalise();
    return n;
}

std::pair<bool, float> Math::intersects(const Ray& ray, const AABB& box)
{
    const Vector3& o = ray.origin;
    const Vector3& d = ray.direction;
    if (o.x > box.min.x && o.y > box.min.y && o.z > box.min.z && o.x < box.max.x
        && o.y < box.max.y && o.z < box.max.z)
        return {true, 0.0f};

    bool hit = false;
    float lowt = 0.0f;
    // Faces in the order x-min, x-max, y-min, y-max, z-min, z-max.
    for (int k = 0; k < 3; ++k) {
        const int u = (k + 1) % 3;
        const int v = (k + 2) % 3;
        for (int side = 0; side < 2; ++side) {
            const float face = side == 0 ? box.min[k] : box.max[k];
            // Just the faces through which the ray can enter are tried, and the strict test on
            // d[k] also keeps the division below from dividing by zero.
            const bool facing = side == 0 ? (o[k] <= box.min[k] && d[k] > 0.0f)
                                          : (o[k] >= box.max[k] && d[k] < 0.0f);
            if (!facing)
                continue;
            const float t = (face - o[k]) / d[k];
            if (t < 0.0f)
                continue;
            const Vector3 p = o + d * t;
            if (p[u] >= box.min[u] && p[u] <= box.max[u] && p[v] >= box.min[v]
                && p[v] <= box.max[v] && (!hit || t < lowt)) {
                hit = true;
                lowt = t;
            }
        }
    }
    return {hit, hit ? lowt : 0.0f};
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Vector3& centre, float radius)
{
    const Vector3 w = centre - ray.origin;
    // The cross product's length equals the distance from the centre to the line when the
    // direction has unit length, so the caller must pass a normalised ray.
    if (ray.direction.cross(w).lengthSquared() - radius * radius > 0.001f)
        return {false, 0.0f};
    // This is where the ray passes closest to the centre, not where it enters the sphere, and it
    // is negative when that place lies behind the origin.
    return {true, w.dot(ray.direction) / ray.direction.dot(ray.direction)};
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Triangle& tri)
{
    return intersects(ray, tri.vertex[0], tri.vertex[1], tri.vertex[2]);
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                        const Vector3& c)
{
    const Vector3 e1 = b - a;
    const Vector3 e2 = c - a;
    const Vector3 p = ray.direction.cross(e2);
    float det = e1.dot(p);
    Vector3 t;
    // The sign of det depends on which side the ray comes from. Flipping t and det together makes
    // both sides count and keeps the range tests on u and v the same.
    if (det > 0.0f) {
        t = ray.origin - a;
    } else {
        t = a - ray.origin;
        det = -det;
    }
    if (det < 1e-6f)
        return {false, 0.0f};
    const float u = t.dot(p);
    if (u < 0.0f || u > det)
        return {false, 0.0f};
    const Vector3 q = t.cross(e1);
    const float v = ray.direction.dot(q);
    if (v < 0.0f || u + v > det)
        return {false, 0.0f};
    return {true, e2.dot(q) / det};
}

std::pair<bool, Vector2> Math::intersects(const Vector2& centre, float radius, const Vector2& a,
                                          const Vector2& b)
{
    return circleSegment(centre, radius, a, b);
}

std::pair<bool, Vector2> Math::intersects(const Vector2& centre, float radius, const Vector2& a,
                                          const Vector2& b, const Vector2& c)
{
    const float r2 = radius * radius;
    for (const Vector2* v : {&a, &b, &c})
        if ((centre - *v).lengthSquared() - r2 <= 0.0f)
            return {true, *v};

    const Vector2 e[3] = {b - a, c - b, a - c};
    const Vector2 w[3] = {centre - a, centre - b, centre - c};
    bool inside = true;
    // A centre to the right of any edge is outside, so this test expects counter-clockwise
    // corners.
    for (int i = 0; i < 3; ++i)
        if (e[i].y * w[i].x - e[i].x * w[i].y > 0.0f)
            inside = false;
    if (inside)
        return {true, centre};

    const Vector2* starts[3] = {&a, &b, &c};
    const Vector2* ends[3] = {&b, &c, &a};
    for (int i = 0; i < 3; ++i) {
        auto r = circleSegment(centre, radius, *starts[i], *ends[i]);
        if (r.first)
            return r;
    }
    return {false, Vector2::zero};
}

std::pair<bool, Vector3> Math::intersects(const Vector2& centre, float radius, const Vector3& a,
                                          const Vector3& b, const Vector3& c)
{
    const auto hit = intersects(centre, radius, Vector2(a.x, a.y), Vector2(b.x, b.y),
                                Vector2(c.x, c.y));
    if (!hit.first)
        return {false, Vector3::zero};
    const Vector2 p = hit.second;
    if (std::fabs(b.z - a.z) <= 0.001f && std::fabs(c.z - a.z) <= 0.001f)
        return {true, Vector3(p.x, p.y, a.z)};

    const Vector3* h = &b;
    if (a.z > h->z)
        h = &a;
    if (c.z > h->z)
        h = &c;
    const Vector3* l = &b;
    if (a.z < l->z)
        l = &a;
    if (c.z < l->z)
        l = &c;
    const float zmax = std::max(h->z, c.z);
    const float zmin = std::min(l->z, c.z);
    const float span = (Vector2(h->x, h->y) - Vector2(l->x, l->y)).length();
    // A vertical edge between the highest and lowest corners has no
    // horizontal extent: the top of that edge is the point seen from above.
    if (!(span > 0.0f))
        return {true, Vector3(p.x, p.y, zmax)};
    // The height rises linearly with horizontal distance from the lowest corner: with zmin 0, zmax
    // 10 and span 20, a point 5 away gets 2.5.
    const float z = zmin + (p - Vector2(l->x, l->y)).length() * (zmax - zmin) / span;
    return {true, Vector3(p.x, p.y, z)};
}

bool Math::isPointInCircle(const Vector2& centre, float radius, const Vector2& p)
{
    return radius * radius >= (centre - p).lengthSquared();
}

void Math::decomposeMatrix(const Matrix4& m, Vector3& position, Vector3& scale,
                           Vector3& rotation)
{
    Matrix3 rot;
    m.decomposition(position, scale, rot);
    Vector3 axis;
    float angle = 0.0f;
    rot.toAngleAxis(axis, angle);
    // The result is the rotation axis scaled by the angle in degrees, not three Euler angles: a
    // quarter turn about z gives (0,0,90).
    rotation = axis * (angle * 57.295776f);
}

void Math::split(std::vector<Vector2>& points, const Vector2& a, const Vector2& b, float sep)
{
    QV_ASSERT(sep > 0.0f, "sep > 0.0f", kFile);
    points.clear();
    const Vector2 dir = (b - a).normalised();
    const float l2 = (b - a).lengthSquared();
    // The start a is left out and b is included only if a step lands on it: length 10 with sep 3
    // gives points at 3, 6 and 9.
    for (float t = sep; t * t <= l2; t += sep) {
        points.push_back(a + dir * t);
        if (t + sep == t)
            break; // sep below the float resolution of t: the sum would never grow
    }
}

} // namespace qvmesh
