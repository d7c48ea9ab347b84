/*
 * Groups the scalar, vector and ray helpers as static functions, so callers need no object, with
 * the angle constants beside them. Matrix3 takes its inverse square root, arc cosine and tolerance
 * test from here, and ModelData its face normals and ray hits.
 */
#pragma once

#include "qvrepair/AABB.h"
#include "qvrepair/Ray.h"
#include "qvrepair/Vector2.h"
#include "qvrepair/Vector3.h"

#include <cstdint>
#include <utility>

namespace qvrepair {

// The signatures below take these types by reference only, so a declaration is enough here.
class Matrix4;
class Triangle;

// Static angle, distance, normal and intersection helpers of the repair module.
class Math {
public:
    static constexpr float PI = 3.1415927f;
    static constexpr float TWO_PI = 2.0f * PI;
    static constexpr float HALF_PI = 1.5707964f;
    // Multiplying by this turns degrees into radians: 90 * 0.017453292 is about 1.5708, the value
    // of HALF_PI.
    static constexpr float DEG2RAD = 0.017453292f;
    static constexpr float RAD2DEG = 57.295776f;
    // The library's absolute tolerance.
    static constexpr float TOLERANCE = 1e-4f;

    static int32_t mTrigTableSize;
    static float mTrigTableFactor;
    static float* mSinTable;

    static float ASin(float x);
    static float ACos(float x);
    static float InvSqrt(float x);
    static float SinTable(float x);
    static void RotateVector(const Vector3& v, float angleDeg, const Vector3& axis, Vector3& out);
    static int PointLineCompare(const Vector2& a, const Vector2& dir, const Vector2& p);
    static bool FloatEqual(float a, float b);
    static float getCosValOfPnts(const Vector3& a, const Vector3& b, const Vector3& c);
    static float Distance3D(const Vector3& a, const Vector3& b);
    static float Distance2D(const Vector2& a, const Vector2& b);
    static Vector3 calculateFaceNormal(const Vector3& a, const Vector3& b, const Vector3& c);
    static std::pair<bool, float> intersects(const Ray& ray, const AABB& box);
    static std::pair<bool, float> intersects(const Ray& ray, const Triangle& tri);
    // ModelData::pickFace reads first as whether the ray hits and second as the multiple of the
    // ray direction where it does.
    static std::pair<bool, float> intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                             const Vector3& c);
    static void decomposeMatrix(const Matrix4& m, Vector3& position, Vector3& scale,
                                Vector3& rotation);
};

} // namespace qvrepair
