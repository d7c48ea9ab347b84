/*
 * Declares the 3x3 float matrix of the repair module, with arithmetic, inversion, decomposition
 * and conversions to and from axis-angle and XYZ Euler angles. The operators return new matrices,
 * while the From methods, SetColumn and Orthonormalize work on the object itself.
 */
#pragma once

#include "qvrepair/Vector3.h"

#include <cstddef>

namespace qvrepair {

// 3x3 floats, row-major (m[row][col]), acting on column vectors.
class Matrix3 {
public:
    float m[3][3];

    static const Matrix3 ZERO;
    static const Matrix3 IDENTITY;

    Matrix3();
    Matrix3(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
            float m22);

    // Returns a pointer to the row, so m[r][c] reaches an element; neither index is checked
    // against 3.
    float* operator[](size_t r) { return m[r]; }
    const float* operator[](size_t r) const { return m[r]; }

    Vector3 GetColumn(size_t iCol) const;
    void SetColumn(size_t iCol, const Vector3& v);
    void FromAxes(const Vector3& x, const Vector3& y, const Vector3& z);

    bool operator==(const Matrix3& o) const;
    bool operator!=(const Matrix3& o) const { return !(*this == o); }
    Matrix3 operator+(const Matrix3& o) const;
    Matrix3 operator-(const Matrix3& o) const;
    Matrix3 operator-() const;
    Matrix3 operator*(const Matrix3& o) const;
    Vector3 operator*(const Vector3& v) const;
    Matrix3 operator*(float s) const;

    Matrix3 Transpose() const;
    // This form has a bool to report the outcome; the one below returns only a matrix, so its
    // caller gets no separate success flag.
    bool Inverse(Matrix3& out, float tolerance = 1e-06f) const;
    Matrix3 Inverse(float tolerance = 1e-06f) const;
    float Determinant() const;
    void Orthonormalize();
    void QDUDecomposition(Matrix3& q, Vector3& d, Vector3& u) const;
    void ToAngleAxis(Vector3& axis, float& angle) const;
    void FromAngleAxis(const Vector3& axis, float angle);
    bool ToEulerAnglesXYZ(float& x, float& y, float& z) const;
    void FromEulerAnglesXYZ(const float& x, const float& y, const float& z);
};

// A free function, because the scalar stands on the left.
Matrix3 operator*(float s, const Matrix3& m);
// Row vector times matrix (v^T M).
Vector3 operator*(const Vector3& v, const Matrix3& m);

} // namespace qvrepair
