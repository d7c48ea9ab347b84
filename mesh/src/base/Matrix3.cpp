/*
 * 3x3 matrix arithmetic and conversions between a matrix and axes, axis and angle, Euler angles or
 * scale and shear. Elements are stored as m[row][column], and the columns are the images of the x,
 * y and z axes, which is why the orthogonalising code works on columns. Angles are in radians.
 * Building a rotation from an axis and angle and building one from two directions share a single
 * helper that takes the cosine and sine directly.
 */
#include "qvmesh/base/Matrix3.h"

#include <algorithm>
#include <cmath>

#include "qvmesh/base/QVAssert.h"

namespace qvmesh {

namespace {
const char* const kFile = "src/base/Matrix3";
const float kPi = 3.1415927f;
const float kHalfPi = 1.5707964f;

// acos and asin of rounded matrix entries can fall just outside [-1, 1].
float clampUnit(float v) { return std::max(-1.0f, std::min(1.0f, v)); }
} // namespace

Vector3 Matrix3::getColumn(unsigned col) const
{
    QV_ASSERT(col < 3, "col < 3", kFile);
    return Vector3(m[0][col], m[1][col], m[2][col]);
}

void Matrix3::setColumn(unsigned col, const Vector3& v)
{
    QV_ASSERT(col < 3, "col < 3", kFile);
    m[0][col] = v.x;
    m[1][col] = v.y;
    m[2][col] = v.z;
}

void Matrix3::fromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis)
{
    setColumn(0, xAxis);
    setColumn(1, yAxis);
    setColumn(2, zAxis);
}

bool Matrix3::operator==(const Matrix3& o) const
{
    // The comparison is exact, so two matrices that reach the same rotation by different
    // arithmetic can differ through rounding.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (m[r][c] != o.m[r][c])
                return false;
    return true;
}

Matrix3 Matrix3::operator+(const Matrix3& o) const
{
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][j] + o.m[i][j];
    return r;
}

Matrix3 Matrix3::operator-(const Matrix3& o) const
{
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][j] - o.m[i][j];
    return r;
}

Matrix3 Matrix3::operator-() const
{
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = -m[i][j];
    return r;
}

Matrix3 Matrix3::operator*(float s) const
{
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][j] * s;
    return r;
}

Matrix3 Matrix3::operator*(const Matrix3& o) const
{
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    return r;
}

Vector3 operator*(const Vector3& v, const Matrix3& a)
{
    // The vector is treated as a row, which equals multiplying by the transpose; for a pure
    // rotation this applies the inverse rotation.
    return Vector3(v.x * a.m[0][0] + v.y * a.m[1][0] + v.z * a.m[2][0],
                   v.x * a.m[0][1] + v.y * a.m[1][1] + v.z * a.m[2][1],
                   v.x * a.m[0][2] + v.y * a.m[1][2] + v.z * a.m[2][2]);
}

Matrix3 Matrix3::transpose() const
{
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[j][i];
    return r;
}

bool Matrix3::inverse(Matrix3& out, float tolerance) const
{
    // The adjugate goes straight into out while m is still being read, so out must not be this
    // same matrix. It is also written before the determinant is tested: on a false return, out
    // holds undivided cofactors.
    out.m[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    out.m[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    out.m[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    out.m[1][0] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    out.m[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    out.m[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    out.m[2][0] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    out.m[2][1] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    out.m[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    const float det = m[0][0] * out.m[0][0] + m[0][1] * out.m[1][0] + m[0][2] * out.m[2][0];
    // The tolerance applies to the determinant itself, which shrinks with the cube of a uniform
    // scale: a scale of 0.01 already brings it down to about 0.000001.
    if (std::fabs(det) <= tolerance)
        return false;
    const float inv = 1.0f / det;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.m[i][j] *= inv;
    return true;
}

Matrix3 Matrix3::inverse(float tolerance) const
{
    Matrix3 r = Matrix3::zero;
    inverse(r, tolerance);
    return r;
}

float Matrix3::determinant() const
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
        + m[0][1] * (m[1][2] * m[2][0] - m[1][0] * m[2][2])
        + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

void Matrix3::orthonormalize()
{
    // Classical Gram-Schmidt on the columns; no guard against zero length.
    Vector3 c0 = getColumn(0);
    Vector3 c1 = getColumn(1);
    Vector3 c2 = getColumn(2);
    // The first column keeps its direction and the later ones bend to fit it, so column order
    // matters. Handedness is kept too: a mirrored matrix stays mirrored.
    c0 = c0 / c0.length();
    c1 = c1 - c0 * c0.dot(c1);
    c1 = c1 / c1.length();
    const float d0 = c0.dot(c2);
    const float d1 = c1.dot(c2);
    c2 = c2 - c0 * d0 - c1 * d1;
    c2 = c2 / c2.length();
    setColumn(0, c0);
    setColumn(1, c1);
    setColumn(2, c2);
}

// Factors the matrix into a rotation q, a scale d and a shear u by Gram-Schmidt on the columns.
// The columns must be non-zero and linearly independent, as their remaining lengths are divisors.
// For rows (2,1,0), (0,3,0), (0,0,4), q is the identity, d is (2,3,4) and u is (0.5,0,0).
void Matrix3::qduDecomposition(Matrix3& q, Vector3& d, Vector3& u) const
{
    const Vector3 m0 = getColumn(0);
    const Vector3 m1 = getColumn(1);
    const Vector3 m2 = getColumn(2);
    Vector3 q0 = m0 / m0.length();
    Vector3 q1 = m1 - q0 * q0.dot(m1);
    q1 = q1 / q1.length();
    Vector3 q2 = m2 - q0 * q0.dot(m2) - q1 * q1.dot(m2);
    q2 = q2 / q2.length();
    q.fromAxes(q0, q1, q2);
    // Negating all nine entries flips the sign of a 3x3 determinant, which turns a reflection into
    // a rotation. The projections below then use the negated axes, so the mirroring moves into d:
    // diag(1,1,-1) comes out with d = (-1,-1,-1).
    if (q.determinant() < 0.0f) {
        q = -q;
        q0 = q.getColumn(0);
        q1 = q.getColumn(1);
        q2 = q.getColumn(2);
    }
    const float r00 = q0.dot(m0);
    const float r01 = q0.dot(m1);
    const float r11 = q1.dot(m1);
    const float r02 = q0.dot(m2);
    const float r12 = q1.dot(m2);
    const float r22 = q2.dot(m2);
    d = Vector3(r00, r11, r22);
    u = Vector3(r01 / r00, r02 / r00, r12 / r11);
}

void Matrix3::toAngleAxis(Vector3& axis, float& angle) const
{
    // The trace of a rotation is 1 + 2 cos(angle), so the angle falls between 0 and pi and the
    // axis carries the direction of turn. The matrix must be free of scale for this to hold.
    const float trace = m[0][0] + m[1][1] + m[2][2];
    angle = std::acos(clampUnit((trace - 1.0f) * 0.5f));
    // With no rotation every axis is equally valid, so x is chosen to give the caller a unit
    // vector.
    if (angle <= 0.0f) {
        axis = Vector3(1.0f, 0.0f, 0.0f);
    } else if (angle < kPi) {
        // The differences across the diagonal equal 2 sin(angle) times the axis. For a quarter
        // turn about z they are (0,0,2), which normalises to (0,0,1).
        axis = Vector3(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]);
        axis.normalise();
    } else if (m[0][0] >= m[1][1] && m[0][0] >= m[2][2]) {
        // At a half turn the matrix is symmetric and those differences vanish, so the axis comes
        // from the diagonal instead. Starting from the largest diagonal entry keeps the divisor
        // away from zero. The sign of the axis is free, since both directions describe the same
        // half turn.
        axis.x = 0.5f * std::sqrt(m[0][0] - m[1][1] - m[2][2] + 1.0f);
        axis.y = m[0][1] * 0.5f / axis.x;
        axis.z = m[0][2] * 0.5f / axis.x;
    } else if (m[1][1] > m[0][0] && m[1][1] >= m[2][2]) {
        axis.y = 0.5f * std::sqrt(m[1][1] - m[0][0] - m[2][2] + 1.0f);
        axis.x = m[0][1] * 0.5f / axis.y;
        axis.z = m[1][2] * 0.5f / axis.y;
    } else {
        axis.z = 0.5f * std::sqrt(m[2][2] - m[0][0] - m[1][1] + 1.0f);
        axis.x = m[0][2] * 0.5f / axis.z;
        axis.y = m[1][2] * 0.5f / axis.z;
    }
}

namespace {
void angleAxis(Matrix3& r, const Vector3& axis, float c, float s)
{
    // Rodrigues' formula, which needs a unit axis and a c and s that belong to the same angle.
    const float t = 1.0f - c;
    const float x = axis.x, y = axis.y, z = axis.z;
    r.m[0][0] = x * x * t + c;
    r.m[0][1] = x * y * t - z * s;
    r.m[0][2] = x * z * t + y * s;
    r.m[1][0] = x * y * t + z * s;
    r.m[1][1] = y * y * t + c;
    r.m[1][2] = y * z * t - x * s;
    r.m[2][0] = x * z * t - y * s;
    r.m[2][1] = y * z * t + x * s;
    r.m[2][2] = z * z * t + c;
}
} // namespace

void Matrix3::fromAngleAxis(const Vector3& axis, float angle)
{
    angleAxis(*this, axis, std::cos(angle), std::sin(angle));
}

bool Matrix3::toEulerAnglesXYZ(float& x, float& y, float& z) const
{
    y = std::asin(clampUnit(m[0][2]));
    if (y < kHalfPi) {
        if (y > -kHalfPi) {
            x = std::atan2(-m[1][2], m[2][2]);
            z = std::atan2(-m[0][1], m[0][0]);
            return true;
        }
        // With y at a quarter turn either way, x and z turn about the same line and cannot be told
        // apart. The whole turn is put in x, z is set to zero, and false tells the caller that the
        // split is not unique.
        x = -std::atan2(m[1][0], m[1][1]);
        z = 0.0f;
        return false;
    }
    x = std::atan2(m[1][0], m[1][1]);
    z = 0.0f;
    return false;
}

void Matrix3::fromEulerAnglesXYZ(float x, float y, float z)
{
    // For a column vector the product applies z first, then y, then x; toEulerAnglesXYZ reads its
    // entries back on the basis of this order.
    float c = std::cos(x), s = std::sin(x);
    const Matrix3 rx(1, 0, 0, 0, c, -s, 0, s, c);
    c = std::cos(y);
    s = std::sin(y);
    const Matrix3 ry(c, 0, s, 0, 1, 0, -s, 0, c);
    c = std::cos(z);
    s = std::sin(z);
    const Matrix3 rz(c, -s, 0, s, c, 0, 0, 0, 1);
    *this = rx * (ry * rz);
}

bool Matrix3::hasScale() const
{
    for (unsigned c = 0; c < 3; ++c) {
        // Squared lengths are compared, so a scale of 1.0004 gives about 1.0008 and passes as
        // unscaled, while 1.001 gives about 1.002 and counts as scale. Mirrored columns also pass.
        const float l = getColumn(c).lengthSquared();
        if (std::fabs(l - 1.0f) > 0.001f)
            return true;
    }
    return false;
}

void Matrix3::makeupMatrix(const Vector3& from, const Vector3& to)
{
    // Both inputs are normalised first so that the sine and cosine below
    // belong to one rotation whatever the input lengths.
    const Vector3 a = from.normalised();
    const Vector3 b = to.normalised();
    if (a.lengthSquared() == 0.0f || b.lengthSquared() == 0.0f) {
        *this = identity;
        return;
    }
    Vector3 axis = a.cross(b);
    const float mag = axis.lengthSquared();
    float s;
    // For nearly parallel or opposite directions the cross product is too short to trust, so a
    // perpendicular to a is picked where one of its components is near zero. From (1,0,0) to
    // (-1,0,0) the axis becomes (0,0,1) and c is -1, giving a half turn. For equal directions c is
    // 1 and the result is the identity whatever the axis.
    if (std::fabs(mag) <= 1e-6f) {
        if (std::fabs(a.x) <= 1e-6f)
            axis = Vector3(0.0f, -a.z, a.y);
        else if (std::fabs(a.y) <= 1e-6f)
            axis = Vector3(-a.z, 0.0f, a.x);
        else if (std::fabs(a.z) <= 1e-6f || axis.lengthSquared() == 0.0f)
            axis = Vector3(a.y, -a.x, 0.0f); // an exactly parallel pair has no cross product
        axis = axis / axis.length();
        s = 0.0f;
    } else {
        s = std::sqrt(mag);
        axis = axis / s;
    }
    const float c = a.dot(b);
    angleAxis(*this, axis, c, s);
}

} // namespace qvmesh
