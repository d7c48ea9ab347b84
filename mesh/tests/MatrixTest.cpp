/*
 * Checks the 3x3 and 4x4 matrices for storage order, multiplication order and the behaviour of
 * inversions and decompositions at their limits. Matrices are row-major and act on column vectors
 * from the left, so in a product the right-hand factor is applied first. Most results are verified
 * by rebuilding a matrix from the extracted parts and comparing it with the source, because axes
 * and signs need not be unique. Shared helpers compare entry by entry and build rotations from an
 * axis and an angle in radians.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "qvmesh/base/Maths.h"
#include "qvmesh/base/Matrix3.h"
#include "qvmesh/base/Matrix4.h"

using namespace qvmesh;

namespace {
// Uses non-fatal checks, so a failure lists all differing entries with their positions. An eps of
// 0 demands equal values.
void expectNear(const Matrix3& a, const Matrix3& b, float eps = 1e-5f)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(a[r][c], b[r][c], eps) << "at " << r << "," << c;
}
void expectNear(const Matrix4& a, const Matrix4& b, float eps = 1e-5f)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(a[r][c], b[r][c], eps) << "at " << r << "," << c;
}
Matrix3 rotation(const Vector3& axis, float angle)
{
    Matrix3 m;
    m.fromAngleAxis(axis, angle);
    return m;
}
} // namespace

TEST(Matrix3, ProductsAndVectorSides)
{
    const Matrix3 a(1, 2, 3, 4, 5, 6, 7, 8, 10);
    const Matrix3 b(0, 1, 0, -1, 0, 0, 0, 0, 1);
    const Matrix3 ab = a * b;
    // First row by hand: (1, 2, 3) times the columns of b gives -2, 1, 3. The reverse product
    // differs, so this also fixes the operand order.
    EXPECT_EQ(ab, Matrix3(-2, 1, 3, -5, 4, 6, -8, 7, 10));
    EXPECT_EQ(a * Vector3(1, 0, 0), Vector3(1, 4, 7)) << "column vector";
    EXPECT_EQ(Vector3(1, 0, 0) * a, Vector3(1, 2, 3)) << "row vector";
    EXPECT_EQ(a.transpose() * Vector3(1, 0, 0), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(a.determinant(), -3.0f);
    // Rotations turn the x axis into the first column.
    EXPECT_EQ(b.getColumn(0), Vector3(0, -1, 0));
}

TEST(Matrix3, InverseAndSingularTolerance)
{
    const Matrix3 a(1, 2, 3, 4, 5, 6, 7, 8, 10);
    Matrix3 inv;
    ASSERT_TRUE(a.inverse(inv, 0.001f));
    expectNear(a * inv, Matrix3::identity);

    // determinant 0.0005: below the tolerance, the adjugate comes back.
    const Matrix3 tiny(0.05f, 0, 0, 0, 0.1f, 0, 0, 0, 0.1f);
    ASSERT_NEAR(tiny.determinant(), 0.0005f, 1e-9f);
    Matrix3 adj;
    // False doesn't mean the output is untouched: it receives the adjugate without the division by
    // the determinant, here 0.01 where the true inverse has 20. The overload that returns the
    // matrix hands back the same values with no sign of failure, so its callers can't tell.
    EXPECT_FALSE(tiny.inverse(adj, 0.001f));
    expectNear(adj, Matrix3(0.01f, 0, 0, 0, 0.005f, 0, 0, 0, 0.005f), 1e-7f);
    expectNear(tiny.inverse(0.001f), adj, 0.0f);
}

TEST(Matrix3, AngleAxisRoundTrips)
{
    struct Case {
        Vector3 axis;
        float angle;
    };
    const Case cases[] = {
        {Vector3(0, 0, 1), 0.5f},
        {Vector3(1, 0, 0), 2.0f},
        {Vector3(0.6f, 0.8f, 0), 1.0f},
        {Vector3(0, 1, 0), Math::pi},
    };
    for (const Case& c : cases) {
        const Matrix3 m = rotation(c.axis, c.angle);
        Vector3 axis;
        float angle = -1;
        m.toAngleAxis(axis, angle);
        EXPECT_FALSE(std::isnan(angle));
        EXPECT_NEAR(angle, c.angle, 1e-3f);
        // The matrices are compared, not the axes: at a half turn an axis and its opposite
        // describe the same rotation.
        expectNear(rotation(axis, angle), m, 1e-3f);
    }
    Vector3 axis;
    float angle = -1;
    Matrix3::identity.toAngleAxis(axis, angle);
    // With no rotation the axis is arbitrary; the x axis is returned so that the caller still gets
    // a unit vector.
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3(1, 0, 0));
}

TEST(Matrix3, RoundedEntriesDoNotGiveNaN)
{
    // Trace a hair above 3 and m02 a hair above 1, as rounding leaves them.
    const Matrix3 nearIdentity(1.0000001f, 0, 0, 0, 1.0000001f, 0, 0, 0, 1.0000001f);
    Vector3 axis;
    float angle;
    // The cosine of the angle is (trace - 1) / 2, slightly above 1 here, and an unclamped acos
    // would return NaN.
    nearIdentity.toAngleAxis(axis, angle);
    EXPECT_EQ(angle, 0.0f);

    const Matrix3 gimbal(0, 0, 1.0000001f, 0, 1, 0, -1, 0, 0);
    float x, y, z;
    // With y at a quarter turn, x and z turn about the same line and aren't unique, which false
    // reports. The angles are still filled with usable numbers.
    EXPECT_FALSE(gimbal.toEulerAnglesXYZ(x, y, z));
    EXPECT_FALSE(std::isnan(x) || std::isnan(y) || std::isnan(z));
    EXPECT_NEAR(y, Math::halfPi, 1e-6f);
}

TEST(Matrix3, EulerRoundTrip)
{
    // The middle angle stays within a quarter turn and the others within a half turn, since
    // outside those ranges the same matrix can come back as different angles.
    const float angles[][3] = {{0.1f, 0.2f, 0.3f}, {-1.0f, 0.5f, 2.5f}, {0, 0, 0}};
    for (const auto& a : angles) {
        Matrix3 m;
        m.fromEulerAnglesXYZ(a[0], a[1], a[2]);
        // The order is Rx * Ry * Rz, so a column vector is turned about z first.
        expectNear(m, rotation(Vector3::unitX, a[0]) * rotation(Vector3::unitY, a[1])
                          * rotation(Vector3::unitZ, a[2]));
        float x, y, z;
        EXPECT_TRUE(m.toEulerAnglesXYZ(x, y, z));
        EXPECT_NEAR(x, a[0], 1e-5f);
        EXPECT_NEAR(y, a[1], 1e-5f);
        EXPECT_NEAR(z, a[2], 1e-5f);
    }
}

TEST(Matrix3, MakeupMatrix)
{
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {
        {Vector3(0, 0, 1), Vector3(0, 0, 1)},
        {Vector3(0, 0, 1), Vector3(0, 0, -1)},
        {Vector3(0, 0, 1), Vector3(1, 0, 0)},
        {Vector3(0, 0, 5), Vector3(0, 3, 4)}, // lengths other than 1
        {Vector3(1, 1, 1), Vector3(2, 2, 2)}, // parallel with no zero component
        {Vector3(1, 2, 3), Vector3(-1, -2, -3)},
    };
    for (const Case& c : cases) {
        Matrix3 m;
        // Builds the rotation that turns the direction of from into that of to; the lengths have
        // no influence, hence the normalised comparison. The determinant check rules out a
        // reflection, which could also map one direction onto the other.
        m.makeupMatrix(c.from, c.to);
        const Vector3 got = m * c.from.normalised();
        const Vector3 want = c.to.normalised();
        EXPECT_NEAR(got.x, want.x, 1e-5f);
        EXPECT_NEAR(got.y, want.y, 1e-5f);
        EXPECT_NEAR(got.z, want.z, 1e-5f);
        EXPECT_NEAR(m.determinant(), 1.0f, 1e-5f);
    }
    Matrix3 half;
    half.makeupMatrix(Vector3(0, 0, 1), Vector3(0, 0, -1));
    // Opposite vectors leave the turning axis open. For the z axis the choice is a half turn about
    // y, fixed here exactly.
    expectNear(half, Matrix3(-1, 0, 0, 0, 1, 0, 0, 0, -1), 0.0f);
    Matrix3 zero;
    zero.makeupMatrix(Vector3::zero, Vector3::unitZ);
    // A zero vector has no direction, so the result falls back to the identity.
    EXPECT_EQ(zero, Matrix3::identity);
}

TEST(Matrix3, ScaleAndDecompositions)
{
    EXPECT_FALSE(rotation(Vector3::unitZ, 0.7f).hasScale());
    Matrix3 scaled = Matrix3::identity;
    // A column length of 1.001 is already recognised as scale, while the rounding of a pure
    // rotation above is not.
    scaled.setColumn(1, Vector3(0, 1.001f, 0));
    EXPECT_TRUE(scaled.hasScale());

    Matrix3 skew(1, 0.5f, 0, 0.2f, 1, 0, 0.1f, 0.3f, 1);
    skew.orthonormalize();
    // A matrix times its transpose is the identity exactly when its rows are orthonormal.
    expectNear(skew * skew.transpose(), Matrix3::identity);
}

TEST(Matrix4, TransformAndPointMapping)
{
    Matrix4 t;
    t.makeTransform(Vector3(1, 2, 3), Vector3(2, 2, 2), Matrix3::identity);
    EXPECT_EQ(t, Matrix4(2, 0, 0, 1, 0, 2, 0, 2, 0, 0, 2, 3, 0, 0, 0, 1));
    EXPECT_EQ(t * Vector3(1, 1, 1), Vector3(3, 4, 5));
    // Row-major memory order: m00, m01, ... m33.
    EXPECT_EQ(reinterpret_cast<const float*>(&t)[3], 1.0f);
    // Nothing but the 16 floats may be stored, or code that reads the matrix as a plain float
    // array would break.
    EXPECT_EQ(sizeof(Matrix4), 16 * sizeof(float));

    Matrix4 rot(rotation(Vector3::unitZ, Math::halfPi));
    const Matrix4 tr = t * rot; // rotation first, then t
    // (1, 0, 0) is turned to (0, 1, 0), scaled to (0, 2, 0) and moved to (1, 4, 3). The opposite
    // order would give another point.
    const Vector3 p = tr * Vector3(1, 0, 0);
    EXPECT_NEAR(p.x, 1.0f, 1e-6f);
    EXPECT_NEAR(p.y, 4.0f, 1e-6f);
    EXPECT_NEAR(p.z, 3.0f, 1e-6f);
}

TEST(Matrix4, TranslationAndGuardedPointTransform)
{
    const Matrix4 t = translationMatrix(Vector3(1, -2, 3));
    EXPECT_EQ(t, Matrix4(1, 0, 0, 1, 0, 1, 0, -2, 0, 0, 1, 3, 0, 0, 0, 1));
    EXPECT_EQ(t.transformPoint(Vector3(1, 1, 1)), Vector3(2, -1, 4));

    // Projective: w = x. A point divides by its w, one at w == 0 comes back
    // undivided instead of as infinities.
    const Matrix4 p(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0);
    EXPECT_EQ(p.transformPoint(Vector3(2, 4, 6)), Vector3(1, 2, 3));
    const Vector3 atInfinity = p.transformPoint(Vector3(0, 4, 6));
    EXPECT_EQ(atInfinity, Vector3(0, 4, 6));
}

TEST(Matrix4, InverseAndDeterminant)
{
    Matrix4 m;
    m.makeTransform(Vector3(5, -2, 7), Vector3(1, 3, 0.5f), rotation(Vector3(0.6f, 0, 0.8f), 1.2f));
    // A rotation has determinant 1 and a translation adds nothing, so the value is the product of
    // the scales, 1 * 3 * 0.5.
    EXPECT_NEAR(m.determinant(), 1.5f, 1e-5f);
    expectNear(m * m.inverse(), Matrix4::identity);
    // The bottom row isn't (0, 0, 0, 1), so an inverse that assumes an affine matrix would fail
    // here.
    const Matrix4 general(2, 1, 0, 3, 0, 1, 4, 1, 1, 0, 1, 0, 0, 2, 0, 1);
    expectNear(general.inverse() * general, Matrix4::identity);
    EXPECT_FALSE(std::isfinite(Matrix4::zero.inverse()[0][0])) << "no singularity check";
}

TEST(Matrix4, DecompositionOfMirrorAndPlacement)
{
    Matrix4 mirror = Matrix4::identity;
    mirror[0][0] = -1;
    Vector3 pos, scale;
    Matrix3 rot;
    mirror.decomposition(pos, scale, rot);
    EXPECT_NEAR(rot.determinant(), 1.0f, 1e-6f);
    // The rotation is kept proper, so the mirroring has to move into the scale. Which axis carries
    // the minus sign is left open; the product below must restore the matrix either way.
    EXPECT_TRUE(scale.x < 0 || scale.y < 0 || scale.z < 0);
    const Matrix4 back = Matrix4(rot) * Matrix4(Matrix3(scale.x, 0, 0, 0, scale.y, 0, 0, 0, scale.z));
    expectNear(back, mirror);

    Matrix4 placed;
    const Matrix3 r = rotation(Vector3::unitY, 0.4f);
    placed.makeTransform(Vector3(1, 2, 3), Vector3(2, 3, 4), r);
    Vector3 rotDeg;
    // Unlike decomposition, this returns the rotation as angles in degrees: 0.4 radians is about
    // 22.9.
    Math::decomposeMatrix(placed, pos, scale, rotDeg);
    EXPECT_NEAR(scale.y, 3.0f, 1e-5f);
    EXPECT_EQ(pos, Vector3(1, 2, 3));
    EXPECT_NEAR(rotDeg.y, 0.4f * Math::rad2Deg, 1e-3f);
}

TEST(Matrix4DeathTest, DecompositionNeedsAffine)
{
    Vector3 p, s;
    Matrix3 r;
    // The bottom row of the zero matrix is all 0, while an affine one ends in 1. The parentheses
    // are escaped because the message is matched as a regular expression.
    EXPECT_DEATH(Matrix4::zero.decomposition(p, s, r), "isAffine\\(\\).*src/base/Matrix4");
    EXPECT_DEATH(Matrix3::identity.getColumn(3), "col < 3.*src/base/Matrix3");
}

TEST(Matrix4, LookAt)
{
    Matrix4 view;
    view.lookAt(Vector3(0, -800, 0), Vector3(0, 800, 0), Vector3(0, 0, 1));
    // The target lies on the camera's -z axis.
    const Vector3 t = view * Vector3(0, 800, 0);
    EXPECT_NEAR(t.x, 0.0f, 1e-4f);
    EXPECT_NEAR(t.y, 0.0f, 1e-4f);
    // Eye and target are 1600 apart along y, and the view looks down negative z, hence -1600.
    EXPECT_NEAR(t.z, -1600.0f, 1e-3f);
    const Vector3 up = view * Vector3(0, -800, 10);
    // A point 10 above the eye along the up vector keeps that offset as view-space y.
    EXPECT_NEAR(up.y, 10.0f, 1e-4f);
}
