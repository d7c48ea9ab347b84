/*
 * Checks the conversions between millimetre vectors and support points, which hold x and y in
 * units of 0.0001 mm and the height as a layer number, and the interpolation of a position at a
 * given layer. The functions are static, so the tests need no generator object, scene or earlier
 * call.
 */
#include <gtest/gtest.h>

#include "SupportGeneratorImpl.h"

using namespace support;
using Impl = SupportGeneratorImpl;

TEST(Conversion, MillimetresToPoints)
{
    struct Case {
        qvmesh::Vector3 v;
        float h;
        ClipperLib::cInt x, y;
        int layer;
    };
    // x and y are rounded while the layer is truncated: 1.23456 mm is 12345.6 units and becomes
    // 12346, but -0.05 / 0.1 = -0.5 becomes layer 0. Whole multiples such as 20.0 / 0.1 must still
    // give 200, although 0.1 has no exact float.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.15f}, 0.1f, 0, 0, 1},          // 0.15 mm is layer 1
        {{1.23456f, -1.23456f, 0.0f}, 0.1f, 12346, -12346, 0},
        {{0.00006f, -0.00006f, 0.0f}, 0.1f, 1, -1, 0},  // to the nearest unit
        {{-2.0f, 3.5f, -0.05f}, 0.1f, -20000, 35000, 0}, // truncated toward zero
        {{0.0f, 0.0f, 20.0f}, 0.1f, 0, 0, 200},
        {{10.0f, 0.0f, 1.0f}, 0.2f, 100000, 0, 5},
    };
    for (const Case& c : cases) {
        const SupportPoint p = Impl::convertVector3ToPoint(c.v, c.h);
        EXPECT_EQ(p.pt.X, c.x) << c.v.x;
        EXPECT_EQ(p.pt.Y, c.y) << c.v.y;
        EXPECT_EQ(p.layer, c.layer) << c.v.z;
    }
}

TEST(Conversion, PointsToMillimetres)
{
    const SupportPoint p{ClipperLib::IntPoint(12345, -5), 1};
    // The last argument is a height added to layer times layer height: 1 * 0.1 + 0 here, and 0.15
    // with an offset of 0.05.
    const qvmesh::Vector3 v = Impl::convertPointToVector3(p, 0.1f, 0.0f);
    EXPECT_FLOAT_EQ(v.x, 1.2345f);
    EXPECT_FLOAT_EQ(v.y, -0.0005f);
    EXPECT_FLOAT_EQ(v.z, 0.1f);
    EXPECT_FLOAT_EQ(Impl::convertPointToVector3(p, 0.1f, 0.05f).z, 0.15f);

    // Heights below the platform are clamped to it.
    const SupportPoint below{ClipperLib::IntPoint(0, 0), -3};
    EXPECT_EQ(Impl::convertPointToVector3(below, 0.1f, 0.0f).z, 0.0f);
    // The clamp acts on the sum, after the offset: 2 * 0.1 - 1.0 = -0.8 becomes 0.
    EXPECT_EQ(Impl::layerToMM(2, 0.1f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Impl::layerToMM(2, 0.1f, 0.5f), 0.7f);

    // This overload takes a whole offset vector, placed before the layer height, and shifts all
    // three axes by it.
    const qvmesh::Vector3 moved =
        Impl::convertPointToVector3(p, qvmesh::Vector3(10.0f, 20.0f, 0.3f), 0.1f);
    EXPECT_FLOAT_EQ(moved.x, 11.2345f);
    EXPECT_FLOAT_EQ(moved.y, 19.9995f);
    EXPECT_FLOAT_EQ(moved.z, 0.4f);
}

TEST(Conversion, InterpolationAtLayer)
{
    const SupportPoint a{ClipperLib::IntPoint(0, 0), 10};
    // Ten layers apart, so each layer moves the point by (100, -100.1). Layer 13 gives -300.3, cut
    // to -300, and layer 30 is twice the whole distance.
    const SupportPoint b{ClipperLib::IntPoint(1000, -1001), 20};
    EXPECT_EQ(Impl::calcInterpolationPoint(a, b, 10), a.pt);
    EXPECT_EQ(Impl::calcInterpolationPoint(a, b, 20), b.pt);
    // -500.5 truncates toward zero.
    EXPECT_EQ(Impl::calcInterpolationPoint(a, b, 15), ClipperLib::IntPoint(500, -500));
    EXPECT_EQ(Impl::calcInterpolationPoint(a, b, 13), ClipperLib::IntPoint(300, -300));
    // Beyond the segment it extrapolates along it.
    EXPECT_EQ(Impl::calcInterpolationPoint(a, b, 30), ClipperLib::IntPoint(2000, -2002));
    // Equal layers take the first end.
    EXPECT_EQ(Impl::calcInterpolationPoint(a, a, 10), a.pt);
}
