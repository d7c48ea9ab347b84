#pragma once
#include <cmath>

namespace qvmesh {

// 3D vector of floats (millimetres). Header-only: it sits in inner loops.
class Vector3 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float px, float py, float pz) : x(px), y(py), z(pz) {}

    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    Vector3 operator+(const Vector3& o) const { return Vector3(x + o.x, y + o.y, z + o.z); }
    Vector3 operator-(const Vector3& o) const { return Vector3(x - o.x, y - o.y, z - o.z); }
    Vector3 operator-() const { return Vector3(-x, -y, -z); }
    Vector3 operator*(float s) const { return Vector3(x * s, y * s, z * s); }
    Vector3 operator/(float s) const { return Vector3(x / s, y / s, z / s); }
    Vector3 operator*(const Vector3& o) const { return Vector3(x * o.x, y * o.y, z * o.z); }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    Vector3& operator*=(const Vector3& o) { x *= o.x; y *= o.y; z *= o.z; return *this; }
    bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vector3& o) const { return !(*this == o); }

    float dot(const Vector3& o) const { return x * o.x + y * o.y + z * o.z; }
    Vector3 cross(const Vector3& o) const
    {
        return Vector3(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
    }
    float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(lengthSquared()); }

    // Scales to unit length only when the length is above 0 (multiplying by
    // the reciprocal); returns the length found. A zero vector stays zero.
    float normalise()
    {
        const float len = length();
        if (len > 0.0f) {
            const float inv = 1.0f / len;
            x *= inv;
            y *= inv;
            z *= inv;
        }
        return len;
    }
    Vector3 normalised() const { Vector3 v(*this); v.normalise(); return v; }

    static const Vector3 zero;
    static const Vector3 unitX;
    static const Vector3 unitY;
    static const Vector3 unitZ;
    static const Vector3 negativeUnitX;
    static const Vector3 negativeUnitY;
    static const Vector3 negativeUnitZ;
    static const Vector3 unitScale;
};

inline Vector3 operator*(float s, const Vector3& v) { return v * s; }

inline constexpr Vector3 Vector3::zero(0.0f, 0.0f, 0.0f);
inline constexpr Vector3 Vector3::unitX(1.0f, 0.0f, 0.0f);
inline constexpr Vector3 Vector3::unitY(0.0f, 1.0f, 0.0f);
inline constexpr Vector3 Vector3::unitZ(0.0f, 0.0f, 1.0f);
inline constexpr Vector3 Vector3::negativeUnitX(-1.0f, 0.0f, 0.0f);
inline constexpr Vector3 Vector3::negativeUnitY(0.0f, -1.0f, 0.0f);
inline constexpr Vector3 Vector3::negativeUnitZ(0.0f, 0.0f, -1.0f);
inline constexpr Vector3 Vector3::unitScale(1.0f, 1.0f, 1.0f);

} // namespace qvmesh

// Files and GPU buffers store vertices as three packed floats.
static_assert(sizeof(qvmesh::Vector3) == 12, "Vector3 is three packed floats");
