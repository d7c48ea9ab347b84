/*
 * Implements 3x3 matrix arithmetic, inversion, orthonormalisation and the conversions between a
 * rotation matrix and angle-axis or Euler angles. Elements are addressed as m[row][column], and
 * vectors multiplied from the right are columns, so the columns of a rotation are the images of
 * the x, y and z axes. The Gram-Schmidt steps therefore work down columns. QDUDecomposition builds
 * on Transpose, Determinant and the matrix product, and Matrix4 uses it to split a transform.
 */
#include "qvrepair/Matrix3.h"

#include "core/Math.h"

#include <cassert>
#include <cmath>

namespace qvrepair {

const Matrix3 Matrix3::ZERO(0, 0, 0, 0, 0, 0, 0, 0, 0);
const Matrix3 Matrix3::IDENTITY(1, 0, 0, 0, 1, 0, 0, 0, 1);

Matrix3::Matrix3()
{
    for (auto& row : m)
        for (float& e : row)
            e = 0.0f;
}

Matrix3::Matrix3(float m00, float m01, float m02, float m10, float m11, float m12, float m20,
                 float m21, float m22)
{
    m[0][0] = m00; m[0][1] = m01; m[0][2] = m02;
    m[1][0] = m10; m[1][1] = m11; m[1][2] = m12;
    m[2][0] = m20; m[2][1] = m21; m[2][2] = m22;
}

// Returns a copy of the column, so changing the result leaves the matrix alone. The range check is
// an assert and vanishes when NDEBUG is defined; the caller must keep iCol below 3.
Vector3 Matrix3::GetColumn(size_t iCol) const
{
    assert(iCol < 3);
    return {m[0][iCol], m[1][iCol], m[2][iCol]};
}

void Matrix3::SetColumn(size_t iCol, const Vector3& v)
{
    assert(iCol < 3);
    m[0][iCol] = v.x;
    m[1][iCol] = v.y;
    m[2][iCol] = v.z;
}

// The axes become columns, so the finished matrix maps (1, 0, 0) to x. Nothing is normalised: the
// result is a rotation only if the three are unit length, perpendicular and right-handed.
void Matrix3::FromAxes(const Vector3& x, const Vector3& y, const Vector3& z)
{
    SetColumn(0, x);
    SetColumn(1, y);
    SetColumn(2, z);
}

// Compares exactly, without a tolerance, so two matrices that differ by rounding are unequal, and
// a matrix holding a NaN is not even equal to itself.
bool Matrix3::operator==(const Matrix3& o) const
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (m[r][c] != o.m[r][c])
                return false;
    return true;
}

Matrix3 Matrix3::operator+(const Matrix3& o) const
{
    Matrix3 s;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            s.m[r][c] = m[r][c] + o.m[r][c];
    return s;
}

Matrix3 Matrix3::operator-(const Matrix3& o) const
{
    Matrix3 s;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            s.m[r][c] = m[r][c] - o.m[r][c];
    return s;
}

Matrix3 Matrix3::operator-() const
{
    Matrix3 s;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            s.m[r][c] = -m[r][c];
    return s;
}

// The product applies o first and this matrix second when it is multiplied by a column vector, so
// the order of the operands matters.
Matrix3 Matrix3::operator*(const Matrix3& o) const
{
    Matrix3 p;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.m[r][c] = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c];
    return p;
}

Vector3 Matrix3::operator*(const Vector3& v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix3 Matrix3::operator*(float s) const
{
    Matrix3 p;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.m[r][c] = m[r][c] * s;
    return p;
}

Matrix3 operator*(float s, const Matrix3& m) { return m * s; }

// Treats v as a row vector, which equals multiplying the transpose by v as a column. For a pure
// rotation this applies the inverse rotation.
Vector3 operator*(const Vector3& v, const Matrix3& m)
{
    return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0],
            v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
            v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]};
}

Matrix3 Matrix3::Transpose() const
{
    Matrix3 t;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t.m[r][c] = m[c][r];
    return t;
}

// Writes the transposed cofactors into out, then divides them by the determinant. The elements of
// m are still read while out is being filled, so out must not be this matrix. On false, out holds
// the undivided cofactors.
bool Matrix3::Inverse(Matrix3& out, float tolerance) const
{
    out.m[0][0] = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    out.m[0][1] = m[0][2] * m[2][1] - m[0][1] * m[2][2];
    out.m[0][2] = m[0][1] * m[1][2] - m[0][2] * m[1][1];
    out.m[1][0] = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    out.m[1][1] = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    out.m[1][2] = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    out.m[2][0] = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    out.m[2][1] = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    out.m[2][2] = m[0][0] * m[1][1] - m[0][1] * m[1][0];

    // Expands along the first row, reusing the cofactors that already stand in the first column of
    // out.
    const float det = m[0][0] * out.m[0][0] + m[0][1] * out.m[1][0] + m[0][2] * out.m[2][0];
    // The tolerance is compared with the determinant, which grows with the cube of the scale: a
    // uniform scale of 0.01 gives 0.000001.
    if (std::fabs(det) <= tolerance)
        return false;
    const float inv = 1.0f / det;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.m[r][c] *= inv;
    return true;
}

Matrix3 Matrix3::Inverse(float tolerance) const
{
    Matrix3 out = ZERO;
    Inverse(out, tolerance);
    return out;
}

float Matrix3::Determinant() const
{
    const float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const float c10 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const float c20 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    return m[0][0] * c00 + m[0][1] * c10 + m[0][2] * c20;
}

// Gram-Schmidt from left to right: the first column keeps its direction, and each later one loses
// its part along those before it. Columns (2, 0, 0) and (1, 1, 0) become (1, 0, 0) and (0, 1, 0).
// A mirrored basis stays mirrored, as no sign is checked.
void Matrix3::Orthonormalize()
{
    float inv = Math::InvSqrt(m[0][0] * m[0][0] + m[1][0] * m[1][0] + m[2][0] * m[2][0]);
    m[0][0] *= inv; m[1][0] *= inv; m[2][0] *= inv;

    // The first column must already have unit length here, otherwise d0 would not be the length of
    // the projection onto it.
    float d0 = m[0][0] * m[0][1] + m[1][0] * m[1][1] + m[2][0] * m[2][1];
    m[0][1] -= d0 * m[0][0]; m[1][1] -= d0 * m[1][0]; m[2][1] -= d0 * m[2][0];
    inv = Math::InvSqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1] + m[2][1] * m[2][1]);
    m[0][1] *= inv; m[1][1] *= inv; m[2][1] *= inv;

    const float d1 = m[0][1] * m[0][2] + m[1][1] * m[1][2] + m[2][1] * m[2][2];
    d0 = m[0][0] * m[0][2] + m[1][0] * m[1][2] + m[2][0] * m[2][2];
    m[0][2] -= d0 * m[0][0] + d1 * m[0][1];
    m[1][2] -= d0 * m[1][0] + d1 * m[1][1];
    m[2][2] -= d0 * m[2][0] + d1 * m[2][1];
    inv = Math::InvSqrt(m[0][2] * m[0][2] + m[1][2] * m[1][2] + m[2][2] * m[2][2]);
    m[0][2] *= inv; m[1][2] *= inv; m[2][2] *= inv;
}

namespace {

// Scale factor of the QDU Gram-Schmidt: 1/sqrt(s), or s itself near zero.
float qduScale(float s)
{
    return Math::FloatEqual(s, 0.0f) ? s : Math::InvSqrt(s);
}

} // namespace

// Factors the matrix as q * D * U, with q a rotation, D the diagonal d, and U upper triangular
// with ones on its diagonal and u holding its entries 01, 02 and 12. The original is read again
// after q is written, so q must be another object.
void Matrix3::QDUDecomposition(Matrix3& q, Vector3& d, Vector3& u) const
{
    q = *this;
    float f = qduScale(q.m[0][0] * q.m[0][0] + q.m[1][0] * q.m[1][0] + q.m[2][0] * q.m[2][0]);
    q.m[0][0] *= f; q.m[1][0] *= f; q.m[2][0] *= f;

    float d0 = q.m[0][0] * q.m[0][1] + q.m[1][0] * q.m[1][1] + q.m[2][0] * q.m[2][1];
    q.m[0][1] -= d0 * q.m[0][0]; q.m[1][1] -= d0 * q.m[1][0]; q.m[2][1] -= d0 * q.m[2][0];
    f = qduScale(q.m[0][1] * q.m[0][1] + q.m[1][1] * q.m[1][1] + q.m[2][1] * q.m[2][1]);
    q.m[0][1] *= f; q.m[1][1] *= f; q.m[2][1] *= f;

    d0 = q.m[0][0] * q.m[0][2] + q.m[1][0] * q.m[1][2] + q.m[2][0] * q.m[2][2];
    const float d1 = q.m[0][1] * q.m[0][2] + q.m[1][1] * q.m[1][2] + q.m[2][1] * q.m[2][2];
    q.m[0][2] -= d0 * q.m[0][0] + d1 * q.m[0][1];
    q.m[1][2] -= d0 * q.m[1][0] + d1 * q.m[1][1];
    q.m[2][2] -= d0 * q.m[2][0] + d1 * q.m[2][1];
    f = qduScale(q.m[0][2] * q.m[0][2] + q.m[1][2] * q.m[1][2] + q.m[2][2] * q.m[2][2]);
    q.m[0][2] *= f; q.m[1][2] *= f; q.m[2][2] *= f;

    // Negating three columns flips the sign of the determinant, which makes q a proper rotation. A
    // mirroring input then shows up as negative values in d: diag(-1, 1, 1) gives q = diag(1, -1,
    // -1) and d = (-1, -1, -1).
    if (q.Determinant() < 0.0f)
        q = -q;

    const Matrix3 r = q.Transpose() * (*this);
    d = Vector3(r.m[0][0], r.m[1][1], r.m[2][2]);
    // Each row of r is a row of U times its entry of d, so dividing recovers U. With rows (2, 1,
    // 0), (0, 3, 0), (0, 0, 1), q is the identity, d is (2, 3, 1) and u is (0.5, 0, 0).
    u = Vector3(r.m[0][1] / d.x, r.m[0][2] / d.x, r.m[1][2] / d.y);
}

// The trace of a rotation is 1 + 2 cos(angle), which gives the angle; the axis then depends on
// whether the angle is zero, in between or a half turn.
void Matrix3::ToAngleAxis(Vector3& axis, float& angle) const
{
    const float trace = m[0][0] + m[1][1] + m[2][2];
    angle = Math::ACos((trace - 1.0f) * 0.5f);
    // Without rotation any axis would do, so x is chosen. The negated test also sends a NaN angle
    // here.
    if (!(angle > 0.0f)) {
        axis = Vector3(1.0f, 0.0f, 0.0f);
        return;
    }
    if (angle < Math::PI) {
        // These differences equal 2 sin(angle) times the axis, so they give its direction except
        // where the sine vanishes.
        axis = Vector3(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]);
        axis.normalise();
        return;
    }
    // At a half turn the matrix is symmetric and equals 2 * axis * axisT - I, so the axis comes
    // from the diagonal. Starting with the largest entry keeps the divisor away from zero.
    if (m[0][0] >= m[1][1] && m[0][0] >= m[2][2]) {
        axis.x = std::sqrt(m[0][0] - m[1][1] - m[2][2] + 1.0f) / 2.0f;
        axis.y = m[0][1] * 0.5f / axis.x;
        axis.z = m[0][2] * 0.5f / axis.x;
    } else if (m[1][1] > m[0][0] && m[1][1] >= m[2][2]) {
        axis.y = std::sqrt(m[1][1] - m[0][0] - m[2][2] + 1.0f) / 2.0f;
        axis.x = m[0][1] * 0.5f / axis.y;
        axis.z = m[1][2] * 0.5f / axis.y;
    } else {
        axis.z = std::sqrt(m[2][2] - m[0][0] - m[1][1] + 1.0f) / 2.0f;
        axis.x = m[0][2] * 0.5f / axis.z;
        axis.y = m[1][2] * 0.5f / axis.z;
    }
}

// Rodrigues' formula, with the angle in radians. The axis must have unit length or the result is
// not a rotation. A quarter turn about z gives the rows (0, -1, 0), (1, 0, 0), (0, 0, 1).
void Matrix3::FromAngleAxis(const Vector3& axis, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float t = 1.0f - c;
    const float x = axis.x, y = axis.y, z = axis.z;
    m[0][0] = x * x * t + c;     m[0][1] = x * y * t - z * s; m[0][2] = x * z * t + y * s;
    m[1][0] = x * y * t + z * s; m[1][1] = y * y * t + c;     m[1][2] = y * z * t - x * s;
    m[2][0] = x * z * t - y * s; m[2][1] = y * z * t + x * s; m[2][2] = z * z * t + c;
}

// Inverts FromEulerAnglesXYZ, where m[0][2] is sin(y). Returns false when y is a quarter turn
// either way: x and z then turn about the same line, so z is set to 0 and x carries both.
bool Matrix3::ToEulerAnglesXYZ(float& x, float& y, float& z) const
{
    y = std::asin(m[0][2]);
    if (y < Math::HALF_PI) {
        if (y > -Math::HALF_PI) {
            x = std::atan2(-m[1][2], m[2][2]);
            z = std::atan2(-m[0][1], m[0][0]);
            return true;
        }
        // At y = -90 degrees only x - z is determined.
        x = -std::atan2(m[1][0], m[1][1]);
        z = 0.0f;
        return false;
    }
    // At y = +90 degrees only x + z is determined.
    x = std::atan2(m[1][0], m[1][1]);
    z = 0.0f;
    return false;
}

// The product Rx * Ry * Rz turns a column vector about z first, then y, then x. ToEulerAnglesXYZ
// relies on this order.
void Matrix3::FromEulerAnglesXYZ(const float& x, const float& y, const float& z)
{
    const float cx = std::cos(x), sx = std::sin(x);
    const float cy = std::cos(y), sy = std::sin(y);
    const float cz = std::cos(z), sz = std::sin(z);
    const Matrix3 rx(1, 0, 0, 0, cx, -sx, 0, sx, cx);
    const Matrix3 ry(cy, 0, sy, 0, 1, 0, -sy, 0, cy);
    const Matrix3 rz(cz, -sz, 0, sz, cz, 0, 0, 0, 1);
    *this = rx * (ry * rz);
}

} // namespace qvrepair
