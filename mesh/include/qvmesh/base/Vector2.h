#pragma once
#include <cmath>

namespace qvmesh {

// 2D vector of floats (millimetres). Header-only: it sits in inner loops.
class Vector2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float px, float py) : x(px), y(py) {}

    float operator[](int i) const { return i == 0 ? x : y; }
    float& operator[](int i) { return i == 0 ? x : y; }

    Vector2 operator+(const Vector2& o) const { return Vector2(x + o.x, y + o.y); }
    Vector2 operator-(const Vector2& o) const { return Vector2(x - o.x, y - o.y); }
    Vector2 operator-() const { return Vector2(-x, -y); }
    Vector2 operator*(float s) const { return Vector2(x * s, y * s); }
    Vector2 operator/(float s) const { return Vector2(x / s, y / s); }
    Vector2 operator*(const Vector2& o) const { return Vector2(x * o.x, y * o.y); }
    Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    Vector2& operator*=(const Vector2& o) { x *= o.x; y *= o.y; return *this; }
    bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vector2& o) const { return !(*this == o); }

    float dot(const Vector2& o) const { return x * o.x + y * o.y; }
    float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }

    // Scales to unit length only when the length is above 0 (multiplying by
    // the reciprocal); returns the length found.
    float normalise()
    {
        const float len = length();
        if (len > 0.0f) {
            const float inv = 1.0f / len;
            x *= inv;
            y *= inv;
        }
        return len;
    }
    Vector2 normalised() const { Vector2 v(*this); v.normalise(); return v; }

    static const Vector2 zero;
    static const Vector2 unitX;
    static const Vector2 unitY;
    static const Vector2 negativeUnitX;
    static const Vector2 negativeUnitY;
    static const Vector2 unitScale;
};

inline Vector2 operator*(float s, const Vector2& v) { return v * s; }

inline constexpr Vector2 Vector2::zero(0.0f, 0.0f);
inline constexpr Vector2 Vector2::unitX(1.0f, 0.0f);
inline constexpr Vector2 Vector2::unitY(0.0f, 1.0f);
inline constexpr Vector2 Vector2::negativeUnitX(-1.0f, 0.0f);
inline constexpr Vector2 Vector2::negativeUnitY(0.0f, -1.0f);
inline constexpr Vector2 Vector2::unitScale(1.0f, 1.0f);

} // namespace qvmesh
