/*
 * Pins down the conventions of the small geometry types with hand-computed values: what a
 * degenerate input yields, which bounds are inclusive, and what a returned code or length means.
 * The tests are independent of each other and share no state. Several of the expectations are
 * contracts that callers build on, such as the neutral starting box for merging and the
 * one-directional overlap test.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Plane.h"
#include "qvmesh/base/Rect.h"
#include "qvmesh/base/Triangle.h"
#include "qvmesh/base/Vector2.h"
#include "qvmesh/base/Vector3.h"

using namespace qvmesh;

TEST(Vector, NormaliseIsGuardedAndReturnsLength)
{
    Vector3 v(3, 0, 4);
    EXPECT_FLOAT_EQ(v.normalise(), 5.0f);
    EXPECT_FLOAT_EQ(v.length(), 1.0f);
    Vector3 z = Vector3::zero;
    // A zero vector reports length 0 and stays zero instead of being divided into NaNs.
    EXPECT_EQ(z.normalise(), 0.0f);
    EXPECT_EQ(z, Vector3::zero);
    EXPECT_EQ(Vector3::unitX.cross(Vector3::unitY), Vector3::unitZ);
    EXPECT_EQ(2.0f * Vector2(1, 2), Vector2(2, 4));
    EXPECT_EQ(Vector2(3, 4).normalised().length(), 1.0f);
}

TEST(AABB, DefaultIsZeroAndInvalidIsNeutralForMerge)
{
    AABB def;
    EXPECT_EQ(def.min, Vector3::zero);
    EXPECT_EQ(def.max, Vector3::zero);
    EXPECT_EQ(AABB::invalid.min.x, FLT_MAX);
    EXPECT_EQ(AABB::invalid.max.z, -FLT_MAX);

    const AABB box(Vector3(-1, 2, 3), Vector3(4, 5, 6));
    // An accumulator has to start from invalid, whose min is above and max below every ordinary
    // coordinate. Starting from the default box would pull the origin in: the min here would
    // become (-1, 0, 0).
    AABB acc = AABB::invalid;
    acc.merge(box);
    EXPECT_EQ(acc.min, box.min);
    EXPECT_EQ(acc.max, box.max);
    AABB same = box;
    same.merge(AABB::invalid);
    EXPECT_EQ(same.min, box.min);
    EXPECT_EQ(same.max, box.max);
}

// a.overlap(b) asks whether a lies within b, shared faces included, so it isn't symmetric. The
// crossing box shares the range 2 to 3 with big and still yields false.
TEST(AABB, OverlapIsContainment)
{
    const AABB small(Vector3(1, 1, 1), Vector3(2, 2, 2));
    const AABB big(Vector3(0, 0, 0), Vector3(3, 3, 3));
    const AABB crossing(Vector3(2, 2, 2), Vector3(4, 4, 4));
    EXPECT_TRUE(small.overlap(small));
    EXPECT_TRUE(small.overlap(big));
    EXPECT_FALSE(big.overlap(small));
    EXPECT_FALSE(crossing.overlap(big));
    AABB moved = small;
    moved.translate(Vector3(1, 0, 0));
    EXPECT_EQ(moved.getCenter(), Vector3(2.5f, 1.5f, 1.5f));
    EXPECT_EQ(moved.getHalfSize(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST(Rect, MergeAndExtend)
{
    Rect r = Rect::invalid;
    r.merge(Rect(Vector2(1, 2), Vector2(3, 4)));
    EXPECT_EQ(r.min, Vector2(1, 2));
    // The margin is added on both sides: (1, 2)-(3, 4) becomes (0, 1)-(4, 5), so the size grows by
    // twice the amount.
    r.extend(1.0f);
    EXPECT_EQ(r.getSize(), Vector2(4, 4));
    r.extend(Vector2(1, 0));
    EXPECT_EQ(r.min, Vector2(-1, 1));
    EXPECT_TRUE(Rect(Vector2(0, 1), Vector2(1, 2)).overlap(r));
}

TEST(Plane, KeepsNormalUntilNormalised)
{
    // Built from a normal and a point, d is -(normal . point) = -2. The distance of z = 3 is then
    // 2 * 3 - 2 = 4, scaled by the normal's length; after normalise it is the true 3 - 1 = 2.
    Plane p(Vector3(0, 0, 2), Vector3(0, 0, 1));
    EXPECT_EQ(p.normal, Vector3(0, 0, 2));
    EXPECT_FLOAT_EQ(p.getDistance(Vector3(0, 0, 3)), 4.0f);
    EXPECT_FLOAT_EQ(p.normalise(), 2.0f);
    EXPECT_FLOAT_EQ(p.d, -1.0f);
    EXPECT_FLOAT_EQ(p.getDistance(Vector3(0, 0, 3)), 2.0f);
    EXPECT_FLOAT_EQ(p.getDistance(p.getPointOnPlane()), 0.0f);
}

// Codes: 0 on the plane, 1 on the side the normal points to, 2 on the other side, 3 for a box that
// reaches the plane. A box touching with one face gets 3, not 0 or 1.
TEST(Plane, SideCodes)
{
    const Plane p(Vector3::unitZ, -1.0f); // z = 1
    EXPECT_EQ(p.getSide(Vector3(5, 5, 1)), 0u);
    EXPECT_EQ(p.getSide(Vector3(0, 0, 2)), 1u);
    EXPECT_EQ(p.getSide(Vector3(0, 0, 0)), 2u);
    EXPECT_EQ(p.getSide(AABB(Vector3(0, 0, 1), Vector3(1, 1, 2))), 3u) << "touching face";
    EXPECT_EQ(p.getSide(AABB(Vector3(0, 0, 1.5f), Vector3(1, 1, 2))), 1u);
    EXPECT_EQ(p.getSide(AABB(Vector3(0, 0, -2), Vector3(1, 1, 0.5f))), 2u);
}

TEST(Plane, LineIntersectionAndProjection)
{
    const Plane p(Vector3::unitZ, -1.0f);
    auto hit = p.intersectWithLine(Vector3(0, 0, 5), Vector3(0, 0, 4));
    EXPECT_TRUE(hit.first);
    EXPECT_EQ(hit.second, Vector3(0, 0, 1)) << "beyond the segment is fine";
    auto parallel = p.intersectWithLine(Vector3(0, 0, 5), Vector3(1, 0, 5));
    EXPECT_FALSE(parallel.first);
    EXPECT_EQ(parallel.second, Vector3::zero);
    auto degenerate = p.intersectWithLine(Vector3(0, 0, 5), Vector3(0, 0, 5));
    EXPECT_FALSE(degenerate.first);
    // Works on a direction, so the component along the normal is removed and d plays no part: the
    // result has z = 0, although the plane lies at z = 1.
    EXPECT_EQ(p.projectVector(Vector3(1, 2, 3)), Vector3(1, 2, 0));
}

TEST(Triangle, NormalFlatnessAndTransform)
{
    Triangle deg(Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3(1, 1, 1));
    EXPECT_EQ(deg.normal, Vector3::zero);

    Triangle flat(Vector3(0, 0, 1), Vector3(1, 0, 1.0009f), Vector3(0, 1, 0.9995f));
    // The heights differ by up to 0.0014 and still count as parallel. Such a triangle reports no
    // intersection at 1.0, even with vertices above and below that height.
    EXPECT_TRUE(flat.parallelXYPlane());
    EXPECT_FALSE(flat.intersectsXYPlane(1.0f));

    Triangle slanted(Vector3(0, 0, 1), Vector3(1, 0, 3), Vector3(0, 1, 2));
    // The vertices span z = 1 to 3. The lowest height counts as a hit and the highest does not.
    EXPECT_TRUE(slanted.intersectsXYPlane(1.0f));
    EXPECT_FALSE(slanted.intersectsXYPlane(3.0f));
    const AABB box = slanted.getBoundingBox();
    EXPECT_EQ(box.min, Vector3(0, 0, 1));
    EXPECT_EQ(box.max, Vector3(1, 1, 3));

    Triangle t(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
    EXPECT_EQ(t.normal, Vector3::unitZ);
    Triangle same = t;
    same.transform(Matrix4::identity);
    EXPECT_EQ(same.vertex[1], t.vertex[1]);
    EXPECT_EQ(same.normal, t.normal);
    // w = 2 for every point: the vertices are halved.
    Triangle halved = t;
    halved.transform(Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2));
    EXPECT_EQ(halved.vertex[1], Vector3(0.5f, 0, 0));
    // Replacing a vertex recomputes the normal; moving this one to the other side of the y axis
    // reverses the winding and so the sign.
    halved.setVertex(1, Vector3(-1, 0, 0));
    EXPECT_EQ(halved.normal, -Vector3::unitZ);
}

// A suite name ending in DeathTest makes GoogleTest run it before other suites. The pattern
// expects the failed expression first and the source path after it.
TEST(TriangleDeathTest, IndexOutOfRangeNamesExpression)
{
    Triangle t;
    EXPECT_DEATH(t.getVertex(3), "index < 3 && index >=0.*src/base/Triangle");
    EXPECT_DEATH(t.setVertex(-1, Vector3::zero), "index < 3 && index >= 0.*src/base/Triangle");
}
