/*
 * 4x4 transforms for column vectors: building one from position, scale and rotation, taking it
 * apart again, inverting it, and making a view matrix. The translation sits in the last column and
 * the bottom row of an affine matrix is 0, 0, 0, 1. Determinant and inverse both rest on the same
 * 3x3 minors.
 */
#include "qvmesh/base/Matrix4.h"

#include "qvmesh/base/QVAssert.h"

namespace qvmesh {

namespace {
const char* const kFile = "src/base/Matrix4";

float minor3(const Matrix4& a, int r0, int r1, int r2, int c0, int c1, int c2)
{
    return a.m[r0][c0] * (a.m[r1][c1] * a.m[r2][c2] - a.m[r2][c1] * a.m[r1][c2])
        - a.m[r0][c1] * (a.m[r1][c0] * a.m[r2][c2] - a.m[r2][c0] * a.m[r1][c2])
        + a.m[r0][c2] * (a.m[r1][c0] * a.m[r2][c1] - a.m[r2][c0] * a.m[r1][c1]);
}
} // namespace

bool Matrix4::operator==(const Matrix4& o) const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (m[r][c] != o.m[r][c])
                return false;
    return true;
}

Matrix4 Matrix4::transpose() const
{
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[j][i];
    return r;
}

float Matrix4::determinant() const
{
    return m[0][0] * minor3(*this, 1, 2, 3, 1, 2, 3) - m[0][1] * minor3(*this, 1, 2, 3, 0, 2, 3)
        + m[0][2] * minor3(*this, 1, 2, 3, 0, 1, 3) - m[0][3] * minor3(*this, 1, 2, 3, 0, 1, 2);
}

Matrix4 Matrix4::inverse() const
{
    // Cofactor matrix, transposed (the adjugate), divided by the determinant.
    static const int others[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
    Matrix4 adj;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const float mn = minor3(*this, others[r][0], others[r][1], others[r][2],
                                    others[c][0], others[c][1], others[c][2]);
            // Storing at [c][r] does the transposing, and the sign alternates like a chessboard.
            adj.m[c][r] = ((r + c) % 2 == 0) ? mn : -mn;
        }
    }
    const float det = m[0][0] * adj.m[0][0] + m[0][1] * adj.m[1][0] + m[0][2] * adj.m[2][0]
        + m[0][3] * adj.m[3][0];
    // The determinant is not tested here, so the caller must know that the matrix is invertible; a
    // zero gives infinities or NaNs.
    const float inv = 1.0f / det;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            adj.m[r][c] *= inv;
    return adj;
}

void Matrix4::makeTransform(const Vector3& position, const Vector3& scale, const Matrix3& rotation)
{
    for (int r = 0; r < 3; ++r) {
        // Scaling the columns means a point is scaled first, then rotated, then moved: with scale
        // (2,1,1), no rotation and position (5,0,0), the point (1,0,0) goes to (7,0,0).
        for (int c = 0; c < 3; ++c)
            m[r][c] = rotation.m[r][c] * scale[c];
        m[r][3] = position[r];
    }
    m[3][0] = 0.0f;
    m[3][1] = 0.0f;
    m[3][2] = 0.0f;
    m[3][3] = 1.0f;
}

void Matrix4::decomposition(Vector3& position, Vector3& scale, Matrix3& rotation) const
{
    QV_ASSERT(isAffine(), "isAffine()", kFile);
    Vector3 shear;
    // The shear is computed but dropped, so a sheared matrix cannot be rebuilt from the three
    // outputs.
    extract3x3().qduDecomposition(rotation, scale, shear);
    position = Vector3(m[0][3], m[1][3], m[2][3]);
}

void Matrix4::lookAt(const Vector3& eye, const Vector3& target, const Vector3& up)
{
    // The camera looks along its negative z axis: from eye (0,0,5) with up along y, a target at
    // the origin maps to (0,0,-5). The eye must differ from the target and up must not be parallel
    // to the view, or an axis collapses to zero.
    const Vector3 z = (eye - target).normalised();
    const Vector3 x = up.cross(z).normalised();
    const Vector3 y = z.cross(x);
    *this = Matrix4(x.x, x.y, x.z, -x.dot(eye), y.x, y.y, y.z, -y.dot(eye), z.x, z.y, z.z,
                    -z.dot(eye), 0, 0, 0, 1);
}

} // namespace qvmesh
