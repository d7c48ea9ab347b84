#pragma once
#include "qvmesh/base/Vector3.h"

namespace qvmesh {

// 3x3 float matrix, row-major (m[row][col]), acting on column vectors.
class Matrix3 {
public:
    float m[3][3];

    // Zero-initialised.
    constexpr Matrix3() : m{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}} {}
    constexpr Matrix3(float m00, float m01, float m02, float m10, float m11, float m12,
                      float m20, float m21, float m22)
        : m{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}}
    {
    }

    float* operator[](unsigned row) { return m[row]; }
    const float* operator[](unsigned row) const { return m[row]; }

    Vector3 getColumn(unsigned col) const;
    void setColumn(unsigned col, const Vector3& v);
    void fromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis);

    // Exact comparison of all nine values.
    bool operator==(const Matrix3& o) const;
    bool operator!=(const Matrix3& o) const { return !(*this == o); }

    Matrix3 operator+(const Matrix3& o) const;
    Matrix3 operator-(const Matrix3& o) const;
    Matrix3 operator-() const;
    Matrix3 operator*(float s) const;
    Matrix3 operator*(const Matrix3& o) const;
    Vector3 operator*(const Vector3& v) const
    {
        return Vector3(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                       m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                       m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z);
    }

    Matrix3 transpose() const;
    // False (and the undivided adjugate in out) when |det| <= tolerance.
    bool inverse(Matrix3& out, float tolerance) const;
    Matrix3 inverse(float tolerance) const;
    float determinant() const;
    void orthonormalize();
    void qduDecomposition(Matrix3& q, Vector3& d, Vector3& u) const;

    void toAngleAxis(Vector3& axis, float& angle) const;
    void fromAngleAxis(const Vector3& axis, float angle);
    bool toEulerAnglesXYZ(float& x, float& y, float& z) const;
    void fromEulerAnglesXYZ(float x, float y, float z);
    bool hasScale() const;
    // The rotation turning the direction from onto the direction to.
    void makeupMatrix(const Vector3& from, const Vector3& to);

    static const Matrix3 zero;
    static const Matrix3 identity;
};

inline Matrix3 operator*(float s, const Matrix3& a) { return a * s; }
// Row vector times matrix: (v . column 0, v . column 1, v . column 2).
Vector3 operator*(const Vector3& v, const Matrix3& a);

inline constexpr Matrix3 Matrix3::zero{};
inline constexpr Matrix3 Matrix3::identity{1, 0, 0, 0, 1, 0, 0, 0, 1};

} // namespace qvmesh
