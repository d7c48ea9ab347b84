/*
 * Pins down the numeric edge cases of the math types: NaN and out-of-range input, zero-length
 * vectors, singular matrices, gimbal lock and degenerate triangles. Each test builds its own
 * values and shares no state with the others, so they can run in any order. Several calls return a
 * success flag or a sign next to a value written through a reference or pair, and the tests fix
 * what that value holds in the failing case too. Expected numbers are small enough to check by
 * hand.
 */
#include "qvrepair/AABB.h"
#include "core/Math.h"
#include "qvrepair/Matrix3.h"
#include "qvrepair/Matrix4.h"
#include "core/Triangle.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qvrepair;

TEST(RepairMath, ArcFunctionsClampOutsideTheirDomain)
{
    // NaN compares false with everything, yet it must land on a definite value: both functions
    // give it the result for input below -1, PI here and -HALF_PI for ASin.
    EXPECT_FLOAT_EQ(Math::ACos(1.0001f), 0.0f);
    EXPECT_FLOAT_EQ(Math::ACos(-2.0f), Math::PI);
    EXPECT_FLOAT_EQ(Math::ACos(NAN), Math::PI);
    EXPECT_FLOAT_EQ(Math::ACos(0.5f), std::acos(0.5f));
    EXPECT_FLOAT_EQ(Math::ASin(1.0f), Math::HALF_PI);
    EXPECT_FLOAT_EQ(Math::ASin(-3.0f), -Math::HALF_PI);
    EXPECT_FLOAT_EQ(Math::ASin(NAN), -Math::HALF_PI);
}

TEST(RepairMath, NormaliseSnapsTinyComponents)
{
    struct Case {
        Vector3 in;
        float length;
        Vector3 out;
    };
    // The first case shows that snapping happens after the division: 1e-5 snapped beforehand would
    // give a zero vector, but the result is a full unit vector. In the second, 0.00005 / 1 is
    // small enough to become exactly 0. The zero vector returns length 0 and stays zero instead of
    // turning into NaN.
    const Case cases[] = {
        {{1e-5f, 0, 0}, 1e-5f, {1, 0, 0}},
        {{1, 0.00005f, 0}, 1.0f, {1, 0, 0}},
        {{0, 0, 0}, 0.0f, {0, 0, 0}},
        {{0, 3, 4}, 5.0f, {0, 0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        Vector3 v = c.in;
        EXPECT_FLOAT_EQ(v.normalise(), c.length);
        EXPECT_FLOAT_EQ(v.x, c.out.x);
        EXPECT_FLOAT_EQ(v.y, c.out.y);
        EXPECT_FLOAT_EQ(v.z, c.out.z);
    }
}

TEST(RepairMath, PointLineCompareUsesTolerance)
{
    const Vector2 a(0, 0), dir(1, 0);
    // The line runs along +x, so a point at y = 1 lies to its left and gives -1, and one at y = -1
    // gives 1. An offset of 1e-5 still counts as on the line.
    EXPECT_EQ(Math::PointLineCompare(a, dir, Vector2(5, 1e-5f)), 0);
    EXPECT_EQ(Math::PointLineCompare(a, dir, Vector2(5, 1)), -1);
    EXPECT_EQ(Math::PointLineCompare(a, dir, Vector2(5, -1)), 1);
}

TEST(RepairMath, RayAgainstBox)
{
    const AABB box(Vector3(0, 0, 0), Vector3(1, 1, 1));
    auto inside = Math::intersects(Ray({0.5f, 0.5f, 0.5f}, {1, 0, 0}), box);
    EXPECT_TRUE(inside.first);
    EXPECT_FLOAT_EQ(inside.second, 0.0f);
    auto onFace = Math::intersects(Ray({0, 0.5f, 0.5f}, {1, 0, 0}), box);
    EXPECT_TRUE(onFace.first);
    EXPECT_FLOAT_EQ(onFace.second, 0.0f);
    // From z = 5 down to the top face at z = 1 is a distance of 4. Origins inside or on the box
    // report 0 instead, so a distance of 0 is a valid hit.
    auto front = Math::intersects(Ray({0.5f, 0.5f, 5}, {0, 0, -1}), box);
    EXPECT_TRUE(front.first);
    EXPECT_FLOAT_EQ(front.second, 4.0f);
    EXPECT_FALSE(Math::intersects(Ray({0.5f, 0.5f, 5}, {0, 0, 1}), box).first);
    EXPECT_FALSE(Math::intersects(Ray({3, 3, 5}, {0, 0, -1}), box).first);
}

TEST(RepairMath, RayAgainstTriangleReportsNegativeDistance)
{
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    auto ahead = Math::intersects(Ray({0.2f, 0.2f, 2}, {0, 0, -1}), a, b, c);
    EXPECT_TRUE(ahead.first);
    EXPECT_FLOAT_EQ(ahead.second, 2.0f);
    // Pointing away: the triangle lies behind the origin.
    auto behind = Math::intersects(Ray({0.2f, 0.2f, 2}, {0, 0, 1}), a, b, c);
    // A hit behind the origin still counts as a hit, so a caller that wants only what lies ahead
    // must check the sign of the distance as well.
    EXPECT_TRUE(behind.first);
    EXPECT_FLOAT_EQ(behind.second, -2.0f);
    // This ray runs parallel to the triangle's plane z = 0 and misses; the next one crosses the
    // plane at (2, 2), outside the triangle.
    EXPECT_FALSE(Math::intersects(Ray({0.2f, 0.2f, 2}, {1, 0, 0}), a, b, c).first);
    EXPECT_FALSE(Math::intersects(Ray({2, 2, 2}, {0, 0, -1}), a, b, c).first);
    EXPECT_TRUE(Math::intersects(Ray({0.2f, 0.2f, 2}, {0, 0, -1}), Triangle(a, b, c)).first);
}

TEST(RepairMath, BoxOverlapMeansInside)
{
    const AABB outer(Vector3(0, 0, 0), Vector3(4, 4, 4));
    const AABB inner(Vector3(1, 1, 1), Vector3(2, 2, 2));
    EXPECT_TRUE(outer.overlap(outer));
    // The relation is not symmetric: it holds when the box it is called on lies within the
    // argument, with equal bounds allowed. Swapping receiver and argument changes the answer.
    EXPECT_FALSE(outer.overlap(inner));
    EXPECT_TRUE(inner.overlap(outer));
    // Merging into invalidAABB must give exactly the other box, which makes it the right start for
    // accumulating bounds.
    AABB merged = AABB::invalidAABB;
    merged.merge(inner);
    EXPECT_EQ(merged.minimum, inner.minimum);
    EXPECT_EQ(merged.maximum, inner.maximum);
}

TEST(RepairMath, Matrix3InverseAndDecompositions)
{
    Matrix3 singular(1, 0, 2, 3, 0, 4, 5, 0, 6); // zero middle column
    Matrix3 out;
    // The determinant is 0, so the call fails, but out has been overwritten by then: out.m[1][1]
    // is 1 * 6 - 2 * 5 = -4. Check the result before using out.
    EXPECT_FALSE(singular.Inverse(out, 1e-6f));
    // The unscaled transposed cofactors stay in out.
    EXPECT_FLOAT_EQ(out.m[1][1], 1 * 6 - 2 * 5);
    EXPECT_FLOAT_EQ(out.m[0][0], 0.0f);

    Matrix3 scale(2, 0, 0, 0, 4, 0, 0, 0, 8);
    ASSERT_TRUE(scale.Inverse(out, 1e-6f));
    EXPECT_FLOAT_EQ(out.m[0][0], 0.5f);
    EXPECT_FLOAT_EQ(out.m[2][2], 0.125f);

    Vector3 axis;
    float angle = -1;
    // With no rotation every axis is equally right; +x is the fixed choice. The angle starts at -1
    // so that a call which left it alone would show.
    Matrix3::IDENTITY.ToAngleAxis(axis, angle);
    EXPECT_FLOAT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3(1, 0, 0));

    // A half turn has a symmetric matrix, so differences of mirrored entries are all 0 and cannot
    // give the axis; here the diagonal, with its 1 at y, tells it.
    Matrix3 halfTurnY(-1, 0, 0, 0, 1, 0, 0, 0, -1);
    halfTurnY.ToAngleAxis(axis, angle);
    EXPECT_FLOAT_EQ(angle, Math::PI);
    EXPECT_FLOAT_EQ(axis.x, 0.0f);
    EXPECT_FLOAT_EQ(axis.y, 1.0f);
    EXPECT_FLOAT_EQ(axis.z, 0.0f);

    Matrix3 ry;
    // At a y angle of 90 degrees x and z turn about the same axis and cannot be told apart. The
    // call returns false and sets z to 0, leaving the whole turn to x.
    ry.FromEulerAnglesXYZ(0.0f, Math::HALF_PI, 0.0f);
    float x = 1, y = 1, z = 1;
    EXPECT_FALSE(ry.ToEulerAnglesXYZ(x, y, z));
    EXPECT_FLOAT_EQ(z, 0.0f);

    Matrix3 r;
    r.FromEulerAnglesXYZ(0.3f, 0.2f, 0.1f);
    ASSERT_TRUE(r.ToEulerAnglesXYZ(x, y, z));
    EXPECT_NEAR(x, 0.3f, 1e-5f);
    EXPECT_NEAR(y, 0.2f, 1e-5f);
    EXPECT_NEAR(z, 0.1f, 1e-5f);
}

TEST(RepairMath, Matrix4LookAtInverseAndDecomposition)
{
    Matrix4 view;
    view.lookAt(Vector3(0, 0, 5), Vector3(0, 0, 0), Vector3(0, 1, 0));
    // The eye looks down -z with y up, so the rotation is the identity and the world origin ends
    // up at z = -5. Translation sits in the last column.
    const Matrix4 expected(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, -5, 0, 0, 0, 1);
    EXPECT_TRUE(view == expected);

    Matrix3 rot;
    rot.FromAngleAxis(Vector3(0, 0, 1), Math::HALF_PI);
    Matrix4 t;
    t.makeTransform(Vector3(1, 2, 3), Vector3(2, 2, 2), rot);
    const Matrix4 inv = t.inverse();
    // The bottom row of t is 0 0 0 1, the condition under which the affine inverse must agree with
    // the general one.
    const Matrix4 invA = t.inverseAffine();
    const Matrix4 id = t * inv;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(id.m[r][c], r == c ? 1.0f : 0.0f, 1e-5f);
            EXPECT_NEAR(inv.m[r][c], invA.m[r][c], 1e-5f);
        }
    // Rotation has determinant 1, so only the scale counts: 2 * 2 * 2 = 8.
    EXPECT_NEAR(t.determinant(), 8.0f, 1e-4f);

    Vector3 pos, scale, rotation;
    // Units differ between the calls: FromAngleAxis took radians, while the decomposed rotation is
    // in degrees, so HALF_PI comes back as 90.
    Math::decomposeMatrix(t, pos, scale, rotation);
    EXPECT_EQ(pos, Vector3(1, 2, 3));
    EXPECT_NEAR(scale.x, 2.0f, 1e-5f);
    EXPECT_NEAR(rotation.z, 90.0f, 1e-3f);
}

TEST(RepairMath, RotateVectorAboutPrincipalAxes)
{
    Vector3 out;
    Math::RotateVector(Vector3(1, 0, 0), 90.0f, Vector3(0, 0, 1), out);
    EXPECT_NEAR(out.x, 0.0f, 1e-6f);
    EXPECT_NEAR(out.y, 1.0f, 1e-6f);
    // The component's sign plays no part: -z rotates the same way.
    Math::RotateVector(Vector3(1, 0, 0), 90.0f, Vector3(0, 0, -1), out);
    EXPECT_NEAR(out.y, 1.0f, 1e-6f);
}

TEST(RepairMath, TriangleNormalAndBox)
{
    Triangle t(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
    EXPECT_EQ(t.getNormal(), Vector3(0, 0, 1));
    // Collinear corners have a zero cross product; the normal is then the zero vector, not NaN.
    Triangle line(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0));
    EXPECT_EQ(line.getNormal(), Vector3(0, 0, 0));

    // The normal is stored, and the last argument decides whether it is recomputed. With false it
    // keeps the old +z although the corners now span the plane x = 0; with true it becomes -x.
    t.setVertex(1, Vector3(0, 0, 1), false);
    EXPECT_EQ(t.getNormal(), Vector3(0, 0, 1));
    t.setVertex(1, Vector3(0, 0, 1), true);
    EXPECT_NE(t.getNormal(), Vector3(0, 0, 1));

    // The box's minimum does not rise above 1e8 nor its maximum fall below -1e8, however far out
    // the corners lie; a maximum of 2e8 is reported as it is.
    const Triangle far(Vector3(2e8f, 0, 0), Vector3(3e8f, 0, 0), Vector3(4e8f, 1, 0));
    EXPECT_FLOAT_EQ(far.getAxisAlignedBox().minimum.x, 1e8f);
    const Triangle low(Vector3(-2e8f, 0, 0), Vector3(-3e8f, 0, 0), Vector3(-4e8f, 1, 0));
    EXPECT_FLOAT_EQ(low.getAxisAlignedBox().maximum.x, -1e8f);
    const Triangle wide(Vector3(2e8f, 0, 0), Vector3(0, 0, 0), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(wide.getAxisAlignedBox().maximum.x, 2e8f);
}
