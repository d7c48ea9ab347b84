/*
 * Declares the 4x4 transform of the repair module, built on Matrix3 for its rotation part and
 * Vector3 for points. makeTransform sets the matrix from position, scale and orientation, and
 * decomposition hands the same three back through its reference parameters.
 */
#pragma once

#include "qvrepair/Matrix3.h"
#include "qvrepair/Vector3.h"

#include <cstddef>

namespace qvrepair {

// 4x4 floats, row-major, acting on column vectors; the translation is the
// fourth column.
class Matrix4 {
public:
    float m[4][4];

    static const Matrix4 IDENTITY;
    static const Matrix4 ZERO;

    Matrix4();
    Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13,
            float m20, float m21, float m22, float m23, float m30, float m31, float m32, float m33);

    // Gives a row pointer without a range check; m[0][3] is the x translation.
    float* operator[](size_t r) { return m[r]; }
    const float* operator[](size_t r) const { return m[r]; }

    Matrix4 operator*(const Matrix4& o) const;
    // Point transform with perspective division.
    Vector3 operator*(const Vector3& p) const;
    bool operator==(const Matrix4& o) const;

    bool isAffine() const;
    void extract3x3Matrix(Matrix3& out) const;
    Vector3 getTrans() const { return {m[0][3], m[1][3], m[2][3]}; }

    Matrix4 transpose() const;
    Matrix4 adjoint() const;
    float determinant() const;
    Matrix4 inverse() const;
    Matrix4 inverseAffine() const;
    void decomposition(Vector3& position, Vector3& scale, Matrix3& orientation) const;
    void makeTransform(const Vector3& position, const Vector3& scale, const Matrix3& orientation);
    // Like makeTransform, this is a non-const method without a result, so it changes the object it
    // is called on.
    void lookAt(const Vector3& eye, const Vector3& target, const Vector3& up);
};

} // namespace qvrepair
