/*
 * Checks the intersection and splitting helpers on the cases where conventions matter: contact
 * exactly on an edge or corner, starting points inside or behind, winding, and degenerate shapes.
 * The intersection calls return a pair of a hit flag and a value, which is a ray parameter for
 * rays and a point for circles. Ray parameters count multiples of the direction vector, so they
 * equal distances only for unit directions.
 */
#include <gtest/gtest.h>

#include "qvmesh/base/Maths.h"

using namespace qvmesh;

TEST(MathRayBox, EdgesCornersAndInside)
{
    const AABB box(Vector3(0, 0, 0), Vector3(1, 1, 1));
    struct Case {
        const char* what;
        Ray ray;
        bool hit;
        float t;
    };
    // A start inside the box gives t = 0. A start on a face counts only if the ray heads inward.
    // The last case travels 8 units with a direction of length 4, so t is 2, not 8. A miss is
    // expected to return 0 as well, so the flag has to be tested before t.
    const Case cases[] = {
        {"front", Ray(Vector3(-5, 0.5f, 0.5f), Vector3(1, 0, 0)), true, 5.0f},
        {"inside", Ray(Vector3(0.5f, 0.5f, 0.5f), Vector3(1, 0, 0)), true, 0.0f},
        {"on face outward", Ray(Vector3(1, 0.5f, 0.5f), Vector3(1, 0, 0)), false, 0.0f},
        {"on face inward", Ray(Vector3(1, 0.5f, 0.5f), Vector3(-1, 0, 0)), true, 0.0f},
        {"along edge", Ray(Vector3(-2, 1, 1), Vector3(1, 0, 0)), true, 2.0f},
        {"through corner", Ray(Vector3(-1, -1, -1), Vector3(1, 1, 1)), true, 1.0f},
        {"just past edge", Ray(Vector3(-2, 1.0001f, 0.5f), Vector3(1, 0, 0)), false, 0.0f},
        {"behind", Ray(Vector3(-5, 0.5f, 0.5f), Vector3(-1, 0, 0)), false, 0.0f},
        {"from above, long dir", Ray(Vector3(0.5f, 0.5f, 9), Vector3(0, 0, -4)), true, 2.0f},
    };
    for (const Case& c : cases) {
        const auto r = Math::intersects(c.ray, box);
        EXPECT_EQ(r.first, c.hit) << c.what;
        EXPECT_FLOAT_EQ(r.second, c.t) << c.what;
    }
}

TEST(MathRayTriangle, TwoSidedEdgesAndBehind)
{
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    struct Case {
        const char* what;
        Ray ray;
        bool hit;
        float t;
    };
    // A triangle behind the origin is still a hit, with negative t; a caller that wants only what
    // lies ahead must check the sign.
    const Case cases[] = {
        {"front", Ray(Vector3(0.2f, 0.2f, 2), Vector3(0, 0, -1)), true, 2.0f},
        {"back", Ray(Vector3(0.2f, 0.2f, -2), Vector3(0, 0, 1)), true, 2.0f},
        {"behind origin", Ray(Vector3(0.2f, 0.2f, 2), Vector3(0, 0, 1)), true, -2.0f},
        {"on edge", Ray(Vector3(0.5f, 0, 1), Vector3(0, 0, -1)), true, 1.0f},
        {"on corner", Ray(Vector3(1, 0, 1), Vector3(0, 0, -1)), true, 1.0f},
        {"on hypotenuse", Ray(Vector3(0.5f, 0.5f, 1), Vector3(0, 0, -1)), true, 1.0f},
        {"outside", Ray(Vector3(0.6f, 0.6f, 1), Vector3(0, 0, -1)), false, 0.0f},
        {"parallel", Ray(Vector3(0.2f, 0.2f, 1), Vector3(1, 0, 0)), false, 0.0f},
    };
    for (const Case& cs : cases) {
        // Swapping b and c reverses the winding, and the result must not change. The flipped pass
        // also exercises the overload taking three vertices, the other pass the one taking a
        // Triangle.
        for (bool flipped : {false, true}) {
            const auto r = flipped ? Math::intersects(cs.ray, a, c, b)
                                   : Math::intersects(cs.ray, Triangle(a, b, c));
            EXPECT_EQ(r.first, cs.hit) << cs.what << (flipped ? " (clockwise)" : "");
            EXPECT_NEAR(r.second, cs.t, 1e-6f) << cs.what;
        }
    }
}

TEST(MathRaySphere, NearestLinePoint)
{
    // The value is the parameter of the line point nearest the centre, not of the entry point: the
    // nearest point is the origin at t = 10, while the ray enters the sphere at about 9.13.
    const auto hit = Math::intersects(Ray(Vector3(-10, 0, 0), Vector3(1, 0, 0)), Vector3(0, 0.5f, 0), 1.0f);
    EXPECT_TRUE(hit.first);
    EXPECT_FLOAT_EQ(hit.second, 10.0f);
    EXPECT_FALSE(Math::intersects(Ray(Vector3(-10, 0, 0), Vector3(1, 0, 0)), Vector3(0, 2, 0), 1.0f).first);
}

TEST(MathCircle, SegmentAndTriangle)
{
    // Exactly at distance r from a vertex.
    auto v = Math::intersects(Vector2(0, 2), 2.0f, Vector2(0, 0), Vector2(5, 0));
    EXPECT_TRUE(v.first);
    EXPECT_EQ(v.second, Vector2(0, 0));
    auto foot = Math::intersects(Vector2(2, 1), 1.5f, Vector2(0, 0), Vector2(5, 0));
    EXPECT_TRUE(foot.first);
    // The returned point is the one on the segment nearest the centre, here the foot of the
    // perpendicular; in the case above it was the end point, with the distance equal to the
    // radius.
    EXPECT_EQ(foot.second, Vector2(2, 0));
    EXPECT_FALSE(Math::intersects(Vector2(2, 3), 1.5f, Vector2(0, 0), Vector2(5, 0)).first);

    const Vector2 a(0, 0), b(10, 0), c(0, 10);
    // A centre inside a counter-clockwise triangle is returned itself, even though the circle
    // reaches no edge.
    auto inside = Math::intersects(Vector2(2, 2), 0.5f, a, b, c);
    EXPECT_TRUE(inside.first);
    EXPECT_EQ(inside.second, Vector2(2, 2));
    EXPECT_FALSE(Math::intersects(Vector2(2, 2), 0.5f, a, c, b).first) << "clockwise";
    // The edges are tested whatever the winding: the same clockwise order that failed the inside
    // test above is hit here, at the edge point nearest the centre.
    auto edge = Math::intersects(Vector2(5, -0.5f), 1.0f, a, c, b);
    EXPECT_TRUE(edge.first);
    EXPECT_EQ(edge.second, Vector2(5, 0));

    EXPECT_TRUE(Math::isPointInCircle(Vector2(0, 0), 2.0f, Vector2(2, 0)));
    // The rim belongs to the circle: squared distance 4 against 4 passes, 4.0001 fails.
    EXPECT_FALSE(Math::isPointInCircle(Vector2(0, 0), 2.0f, Vector2(2, 0.01f)));
}

TEST(MathCircle, TriangleHeightSeenFromAbove)
{
    const auto flat = Math::intersects(Vector2(1, 1), 0.1f, Vector3(0, 0, 3), Vector3(10, 0, 3),
                                       Vector3(0, 10, 3));
    EXPECT_TRUE(flat.first);
    EXPECT_EQ(flat.second, Vector3(1, 1, 3));
    const auto ramp = Math::intersects(Vector2(5, 1), 0.1f, Vector3(0, 0, 0), Vector3(10, 0, 10),
                                       Vector3(0, 10, 0));
    EXPECT_TRUE(ramp.first);
    // The plane itself has z = 5 at (5, 1). The expected value is sqrt(5 * 5 + 1 * 1) = 5.099, the
    // horizontal distance from the lowest corner at the origin, times the rise of 10 over a run of
    // 10 to the highest corner. The height is thus an estimate along that slope, not the exact
    // plane height.
    EXPECT_NEAR(ramp.second.z, 5.0990195f, 1e-4f);
    // Highest and lowest corners above each other: no division by zero.
    const auto wall = Math::intersects(Vector2(0, 0), 0.5f, Vector3(0, 0, 0), Vector3(0, 0, 5),
                                       Vector3(4, 0, 2));
    EXPECT_TRUE(wall.first);
    EXPECT_TRUE(std::isfinite(wall.second.z));
    EXPECT_FALSE(Math::intersects(Vector2(50, 50), 1.0f, Vector3(0, 0, 0), Vector3(1, 0, 0),
                                  Vector3(0, 1, 0)).first);
}

TEST(MathSplit, EvenPointsWithoutStart)
{
    // The old entry shows that split replaces the content of the vector instead of appending.
    std::vector<Vector2> pts{Vector2(9, 9)};
    Math::split(pts, Vector2(0, 0), Vector2(10, 0), 3.0f);
    // The start is left out and the rest shorter than a step is dropped: 10 = 3 * 3 + 1 gives
    // three points. The end appears when a step lands on it, as with a step of 5 below.
    EXPECT_EQ(pts, (std::vector<Vector2>{{3, 0}, {6, 0}, {9, 0}}));
    Math::split(pts, Vector2(0, 0), Vector2(10, 0), 5.0f);
    EXPECT_EQ(pts, (std::vector<Vector2>{{5, 0}, {10, 0}}));
    // A step below the float resolution of the distance ends instead of spinning.
    Math::split(pts, Vector2(0, 0), Vector2(1e9f, 0), 1e-3f);
    // An exact split would need about 1e12 points, so the bound separates an early end from a loop
    // that runs on.
    EXPECT_LT(pts.size(), 100000000u);
    EXPECT_DEATH(Math::split(pts, Vector2(0, 0), Vector2(1, 0), 0.0f), "sep > 0.0f.*src/base/Maths");
}
