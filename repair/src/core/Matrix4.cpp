/*
 * Implements 4x4 transforms for column vectors, with the translation in the last column and (0, 0,
 * 0, 1) as the last row of an affine matrix. The general inverse goes through cofactors and the
 * adjoint, while inverseAffine and decomposition hand the upper 3x3 block to Matrix3 and treat the
 * translation separately. makeTransform puts together the parts that decomposition yields.
 */
#include "qvrepair/Matrix4.h"

#include <cassert>

namespace qvrepair {

const Matrix4 Matrix4::IDENTITY(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
const Matrix4 Matrix4::ZERO(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

Matrix4::Matrix4()
{
    for (auto& row : m)
        for (float& e : row)
            e = 0.0f;
}

Matrix4::Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12,
                 float m13, float m20, float m21, float m22, float m23, float m30, float m31,
                 float m32, float m33)
{
    m[0][0] = m00; m[0][1] = m01; m[0][2] = m02; m[0][3] = m03;
    m[1][0] = m10; m[1][1] = m11; m[1][2] = m12; m[1][3] = m13;
    m[2][0] = m20; m[2][1] = m21; m[2][2] = m22; m[2][3] = m23;
    m[3][0] = m30; m[3][1] = m31; m[3][2] = m32; m[3][3] = m33;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const
{
    Matrix4 p;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            p.m[r][c] = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c] +
                        m[r][3] * o.m[3][c];
    return p;
}

// Transforms p as a point with a fourth coordinate of 1, so the translation applies, and divides
// by the resulting w. For an affine matrix w is 1 and the division changes nothing.
Vector3 Matrix4::operator*(const Vector3& p) const
{
    const float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    return {(m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3]) / w,
            (m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3]) / w,
            (m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]) / w};
}

bool Matrix4::operator==(const Matrix4& o) const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (m[r][c] != o.m[r][c])
                return false;
    return true;
}

// Compares exactly, so a last row that is off by rounding does not count as affine.
bool Matrix4::isAffine() const
{
    return m[3][0] == 0.0f && m[3][1] == 0.0f && m[3][2] == 0.0f && m[3][3] == 1.0f;
}

void Matrix4::extract3x3Matrix(Matrix3& out) const
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.m[r][c] = m[r][c];
}

Matrix4 Matrix4::transpose() const
{
    Matrix4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            t.m[r][c] = m[c][r];
    return t;
}

namespace {

// Determinant of the 3x3 block picked by three rows and three columns, expanded along row r0.
float minor3(const Matrix4& a, int r0, int r1, int r2, int c0, int c1, int c2)
{
    return a.m[r0][c0] * (a.m[r1][c1] * a.m[r2][c2] - a.m[r2][c1] * a.m[r1][c2]) -
           a.m[r0][c1] * (a.m[r1][c0] * a.m[r2][c2] - a.m[r2][c0] * a.m[r1][c2]) +
           a.m[r0][c2] * (a.m[r1][c0] * a.m[r2][c1] - a.m[r2][c0] * a.m[r1][c1]);
}

// Cofactor of element (r, c).
float cofactor(const Matrix4& a, int r, int c)
{
    int rows[3], cols[3];
    // Collects the three indices other than r in rising order; the column loop does the same for
    // c. For r = 1 and c = 2 they are rows 0, 2, 3 and columns 0, 1, 3, and the odd sum 3 negates
    // the minor.
    for (int i = 0, k = 0; i < 4; ++i)
        if (i != r) rows[k++] = i;
    for (int i = 0, k = 0; i < 4; ++i)
        if (i != c) cols[k++] = i;
    const float mn = minor3(a, rows[0], rows[1], rows[2], cols[0], cols[1], cols[2]);
    return ((r + c) % 2 == 0) ? mn : -mn;
}

} // namespace

Matrix4 Matrix4::adjoint() const
{
    Matrix4 adj;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            adj.m[c][r] = cofactor(*this, r, c);
    return adj;
}

float Matrix4::determinant() const
{
    return m[0][0] * cofactor(*this, 0, 0) + m[0][1] * cofactor(*this, 0, 1) +
           m[0][2] * cofactor(*this, 0, 2) + m[0][3] * cofactor(*this, 0, 3);
}

Matrix4 Matrix4::inverse() const
{
    // No singularity test: a zero determinant gives infinities and NaNs.
    const Matrix4 adj = adjoint();
    // The first column of the adjoint holds the cofactors of row 0, so the determinant needs no
    // new minors.
    const float det = m[0][0] * adj.m[0][0] + m[0][1] * adj.m[1][0] + m[0][2] * adj.m[2][0] +
                      m[0][3] * adj.m[3][0];
    const float inv = 1.0f / det;
    Matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] = adj.m[r][c] * inv;
    return out;
}

// Solves q = A * p + t for p, giving inv(A) * q - inv(A) * t. With a scale of 2 and a translation
// of (4, 0, 0), the inverse scales by 0.5 and translates by (-2, 0, 0).
Matrix4 Matrix4::inverseAffine() const
{
    assert(isAffine());
    Matrix3 upper;
    extract3x3Matrix(upper);
    Matrix3 inv;
    // A tolerance of 0 rejects only a determinant of exactly zero, so matrices with very small
    // scales are still inverted.
    upper.Inverse(inv, 0.0f);
    const Vector3 t = -(inv * getTrans());
    return Matrix4(inv.m[0][0], inv.m[0][1], inv.m[0][2], t.x, inv.m[1][0], inv.m[1][1],
                   inv.m[1][2], t.y, inv.m[2][0], inv.m[2][1], inv.m[2][2], t.z, 0, 0, 0, 1);
}

// The shear is computed but not returned, so makeTransform rebuilds the same matrix, up to
// rounding, only when there was none. A mirroring matrix comes back with negative scales and a
// proper rotation.
void Matrix4::decomposition(Vector3& position, Vector3& scale, Matrix3& orientation) const
{
    assert(isAffine());
    Matrix3 upper;
    extract3x3Matrix(upper);
    Vector3 shear;
    upper.QDUDecomposition(orientation, scale, shear);
    position = getTrans();
}

void Matrix4::makeTransform(const Vector3& position, const Vector3& scale, const Matrix3& orientation)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m[r][c] = orientation.m[r][c] * scale[c];
    m[0][3] = position.x;
    m[1][3] = position.y;
    m[2][3] = position.z;
    m[3][0] = m[3][1] = m[3][2] = 0.0f;
    m[3][3] = 1.0f;
}

// Builds a right-handed view matrix that moves eye to the origin and looks down -z. With eye (0,
// 0, 5), target at the origin and up (0, 1, 0), the target lands at (0, 0, -5). The up vector must
// not be parallel to the view direction, as the cross product would then be zero.
void Matrix4::lookAt(const Vector3& eye, const Vector3& target, const Vector3& up)
{
    Vector3 zaxis = eye - target;
    zaxis.normalise();
    Vector3 xaxis = up.crossProduct(zaxis);
    xaxis.normalise();
    // Both factors are perpendicular and of unit length, so yaxis needs no normalising.
    const Vector3 yaxis = zaxis.crossProduct(xaxis);
    *this = Matrix4(xaxis.x, xaxis.y, xaxis.z, -xaxis.dotProduct(eye), yaxis.x, yaxis.y, yaxis.z,
                    -yaxis.dotProduct(eye), zaxis.x, zaxis.y, zaxis.z, -zaxis.dotProduct(eye), 0, 0,
                    0, 1);
}

} // namespace qvrepair
