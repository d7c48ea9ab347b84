/*
 * Collects stateless geometry helpers: clamped inverse trigonometry, rotation, distances, normals,
 * ray hits and matrix decomposition. The one shared state is the sine table, whose size, factor
 * and pointer start at zero, so it must be set up before SinTable is called. The ray tests return
 * a hit flag with a distance counted in lengths of the ray direction.
 */
#include "core/Math.h"

#include "qvrepair/Matrix3.h"
#include "qvrepair/Matrix4.h"
#include "core/Triangle.h"

#include <cmath>

namespace qvrepair {

int32_t Math::mTrigTableSize = 0;
float Math::mTrigTableFactor = 0.0f;
float* Math::mSinTable = nullptr;

float Math::ASin(float x)
{
    // Clamping keeps a value rounded just past 1 from turning into NaN.
    if (-1.0f < x) {
        if (x < 1.0f)
            return std::asin(x);
        return HALF_PI;
    }
    return -HALF_PI; // also NaN
}

float Math::ACos(float x)
{
    if (-1.0f < x) {
        if (x < 1.0f)
            return std::acos(x);
        return 0.0f;
    }
    return PI; // also NaN
}

float Math::InvSqrt(float x) { return 1.0f / std::sqrt(x); }

// Truncates to a table entry without interpolating. Negative input counts back from the end, and
// the extra -1 keeps the index below the size: with size 100 and factor 10, x = -0.5 reads entry
// 94 and x = -0.01 reads 99.
float Math::SinTable(float x)
{
    int idx;
    if (x >= 0.0f)
        idx = static_cast<int>(x * mTrigTableFactor) % mTrigTableSize;
    else
        idx = mTrigTableSize - (static_cast<int>(-x * mTrigTableFactor) % mTrigTableSize) - 1;
    return mSinTable[idx];
}

// The axis components act as switches: each one beyond the tolerance adds a turn by the full
// angle, in the order x, y, z, whatever its size or sign. With 90 degrees and axis (0,0,1),
// (1,0,0) becomes (0,1,0).
void Math::RotateVector(const Vector3& v, float angleDeg, const Vector3& axis, Vector3& out)
{
    const float a = angleDeg * DEG2RAD;
    const float c = std::cos(a);
    const float s = std::sin(a);
    out = v;
    if (std::fabs(axis.x) > TOLERANCE) {
        const float y = c * out.y - s * out.z;
        const float z = c * out.z + s * out.y;
        out.y = y;
        out.z = z;
    }
    if (std::fabs(axis.y) > TOLERANCE) {
        const float z = c * out.z - s * out.x;
        const float x = c * out.x + s * out.z;
        out.z = z;
        out.x = x;
    }
    if (std::fabs(axis.z) > TOLERANCE) {
        const float x = c * out.x - s * out.y;
        const float y = c * out.y + s * out.x;
        out.x = x;
        out.y = y;
    }
}

// Gives -1 for a point left of dir, 1 for right and 0 near the line. For a = (0,0), dir = (1,0), p
// = (0,1), k is 1 and the result -1. k scales with the length of dir, and so does the effective
// tolerance.
int Math::PointLineCompare(const Vector2& a, const Vector2& dir, const Vector2& p)
{
    const float k = dir.x * (p.y - a.y) - dir.y * (p.x - a.x);
    if (std::fabs(k) <= TOLERANCE)
        return 0;
    return k > 0.0f ? -1 : 1;
}

bool Math::FloatEqual(float a, float b) { return std::fabs(b - a) <= TOLERANCE; }

// The angle is measured at b, the middle argument.
float Math::getCosValOfPnts(const Vector3& a, const Vector3& b, const Vector3& c)
{
    Vector3 u = a - b;
    Vector3 w = c - b;
    u.normalise();
    w.normalise();
    return u.dotProduct(w);
}

float Math::Distance3D(const Vector3& a, const Vector3& b)
{
    const double dx = double(a.x) - double(b.x);
    const double dy = double(a.y) - double(b.y);
    const double dz = double(a.z) - double(b.z);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

float Math::Distance2D(const Vector2& a, const Vector2& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Same as (b - a) x (c - a). The length is twice the area, not 1, and a collapsed triangle gives
// zero.
Vector3 Math::calculateFaceNormal(const Vector3& a, const Vector3& b, const Vector3& c)
{
    return (b - a).crossProduct(c - b);
}

std::pair<bool, float> Math::intersects(const Ray& ray, const AABB& box)
{
    const Vector3& o = ray.origin;
    const Vector3& d = ray.direction;
    const Vector3& mn = box.minimum;
    const Vector3& mx = box.maximum;

    if (o.x > mn.x && o.y > mn.y && o.z > mn.z && o.x < mx.x && o.y < mx.y && o.z < mx.z)
        return {true, 0.0f};

    bool hit = false;
    float lowt = 0.0f;
    // Keeps the nearest plane hit that lies within the box on the other two axes. The hit's own
    // axis is skipped because rounding could put it just off the plane.
    auto consider = [&](float t, const Vector3& p, int axis) {
        if (t < 0.0f)
            return;
        for (int k = 0; k < 3; ++k) {
            if (k == axis)
                continue;
            if (p[k] < mn[k] || p[k] > mx[k])
                return;
        }
        if (!hit || t < lowt) {
            hit = true;
            lowt = t;
        }
    };
    for (int axis = 0; axis < 3; ++axis) {
        if (o[axis] <= mn[axis] && d[axis] > 0.0f) {
            const float t = (mn[axis] - o[axis]) / d[axis];
            consider(t, o + d * t, axis);
        }
        if (o[axis] >= mx[axis] && d[axis] < 0.0f) {
            const float t = (mx[axis] - o[axis]) / d[axis];
            consider(t, o + d * t, axis);
        }
    }
    return hit ? std::make_pair(true, lowt) : std::make_pair(false, 0.0f);
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Triangle& tri)
{
    return intersects(ray, tri.getVertex(0), tri.getVertex(1), tri.getVertex(2));
}

std::pair<bool, float> Math::intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                        const Vector3& c)
{
    const Vector3 e1 = b - a;
    const Vector3 e2 = c - a;
    const Vector3 p = ray.direction.crossProduct(e2);
    float det = e1.dotProduct(p);
    Vector3 s;
    // Flipping s and det together makes the test two-sided and keeps det positive, so u and w can
    // be compared with it before any division.
    if (det > 0.0f) {
        s = ray.origin - a;
    } else {
        s = a - ray.origin;
        det = -det;
    }
    if (det < TOLERANCE)
        return {false, 0.0f};
    const float u = s.dotProduct(p);
    if (u < 0.0f || u > det)
        return {false, 0.0f};
    const Vector3 q = s.crossProduct(e1);
    const float w = ray.direction.dotProduct(q);
    if (w < 0.0f || u + w > det)
        return {false, 0.0f};
    // The distance keeps its sign: a triangle behind the origin gives t < 0.
    return {true, e2.dotProduct(q) / det};
}

void Math::decomposeMatrix(const Matrix4& m, Vector3& position, Vector3& scale, Vector3& rotation)
{
    Matrix3 orientation;
    m.decomposition(position, scale, orientation);
    Vector3 axis;
    float angle = 0.0f;
    orientation.ToAngleAxis(axis, angle);
    // Packs axis and angle into one vector whose length is the angle in degrees; these are not
    // Euler angles.
    rotation = axis * (angle * RAD2DEG);
}

} // namespace qvrepair
