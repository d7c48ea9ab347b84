#pragma once
#include "qvmesh/base/Matrix3.h"
#include "qvmesh/base/Vector3.h"

namespace qvmesh {

// 4x4 float matrix, row-major in memory (m00, m01, ... m33), acting on column
// vectors; the translation is the fourth column. Project files store the 16
// floats in this memory order.
class Matrix4 {
public:
    float m[4][4];

    // Zero-initialised.
    constexpr Matrix4() : m{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}} {}
    constexpr Matrix4(float m00, float m01, float m02, float m03, float m10, float m11,
                      float m12, float m13, float m20, float m21, float m22, float m23,
                      float m30, float m31, float m32, float m33)
        : m{{m00, m01, m02, m03}, {m10, m11, m12, m13}, {m20, m21, m22, m23},
            {m30, m31, m32, m33}}
    {
    }
    // The affine matrix with the given 3x3 part and no translation.
    explicit Matrix4(const Matrix3& r)
        : Matrix4(r.m[0][0], r.m[0][1], r.m[0][2], 0, r.m[1][0], r.m[1][1], r.m[1][2], 0,
                  r.m[2][0], r.m[2][1], r.m[2][2], 0, 0, 0, 0, 1)
    {
    }

    float* operator[](unsigned row) { return m[row]; }
    const float* operator[](unsigned row) const { return m[row]; }

    bool operator==(const Matrix4& o) const;
    bool operator!=(const Matrix4& o) const { return !(*this == o); }

    Matrix4 operator*(const Matrix4& o) const
    {
        Matrix4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j]
                    + m[i][3] * o.m[3][j];
        return r;
    }
    // A point as the column (x, y, z, 1), divided by the resulting w.
    Vector3 operator*(const Vector3& v) const
    {
        const float w = m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3];
        return Vector3((m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3]) / w,
                       (m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3]) / w,
                       (m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3]) / w);
    }
    // As operator*, but a point that lands at w == 0 (a projective matrix's
    // vanishing plane) comes back undivided instead of as infinities.
    Vector3 transformPoint(const Vector3& v) const
    {
        const float x = m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3];
        const float y = m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3];
        const float z = m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3];
        const float w = m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3];
        if (w == 0.0f)
            return Vector3(x, y, z);
        return Vector3(x / w, y / w, z / w);
    }

    bool isAffine() const
    {
        return m[3][0] == 0.0f && m[3][1] == 0.0f && m[3][2] == 0.0f && m[3][3] == 1.0f;
    }
    Matrix3 extract3x3() const
    {
        return Matrix3(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0],
                       m[2][1], m[2][2]);
    }
    Vector3 getTrans() const { return Vector3(m[0][3], m[1][3], m[2][3]); }

    Matrix4 transpose() const;
    float determinant() const;
    // General inverse (adjugate / determinant); no singularity check.
    Matrix4 inverse() const;
    void makeTransform(const Vector3& position, const Vector3& scale, const Matrix3& rotation);
    void decomposition(Vector3& position, Vector3& scale, Matrix3& rotation) const;
    void lookAt(const Vector3& eye, const Vector3& target, const Vector3& up);

    static const Matrix4 zero;
    static const Matrix4 zeroAffine;
    static const Matrix4 identity;
    static const Matrix4 clipSpace2dToImageSpace;
};

// The translation by d (the fourth column).
inline Matrix4 translationMatrix(const Vector3& d)
{
    return Matrix4(1, 0, 0, d.x, 0, 1, 0, d.y, 0, 0, 1, d.z, 0, 0, 0, 1);
}

inline constexpr Matrix4 Matrix4::zero{};
inline constexpr Matrix4 Matrix4::zeroAffine{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
inline constexpr Matrix4 Matrix4::identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
inline constexpr Matrix4 Matrix4::clipSpace2dToImageSpace{
    0.5f, 0, 0, 0.5f, 0, -0.5f, 0, 0.5f, 0, 0, 1, 0, 0, 0, 0, 1};

} // namespace qvmesh
