/*
 * Checks the stamp solid that makeSeal builds from a picture, and the resolution that
 * preprocessImage chooses, using small pictures whose grey levels follow a known formula. The seal
 * helper collects one result in a Lists, which is then tested for closedness, volume and single
 * vertex positions. The tests rely on the vertex order: the 2w + 2h - 3 vertices at z = 0 come
 * first, then the w * h top vertices row by row.
 */
#include "qvmesh/relief/Image2Stl.h"
#include "qvmesh/relief/ReliefImage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ReliefTestUtil.h"

using graph::Image2Stl;
using namespace relieftest;

namespace {

Lists seal(const QImage& image, float width, float length, float base, float depth,
           float precision, bool invert)
{
    Lists m;
    Image2Stl::makeSeal(m.v, m.i, image, width, length, base, depth, precision, invert);
    return m;
}

TEST(Stamp, GradientStamp)
{
    const size_t w = 4, h = 3;
    for (bool invert : {false, true}) {
        SCOPED_TRACE(invert);
        const Lists m = seal(gradient(w, h), 12, 8, 1, 2, 0.5f, invert);
        // For 4 x 3 pixels this is 11 + 12 = 23 vertices and 42 triangles. A wrong count ends the
        // test, since the indexing below depends on it.
        ASSERT_EQ(m.vertexCount(), 2 * w + 2 * h - 3 + w * h);
        ASSERT_EQ(m.triangleCount(), 2 * w * h + 4 * w + 4 * h - 10);
        EXPECT_TRUE(isClosed(m));
        EXPECT_GT(signedVolume(m), 0);
        // Top vertex (i, k) shows pixel (i, k): the top row at the smallest y.
        const size_t top = 2 * w + 2 * h - 3;
        const struct { size_t i, k; float x, y; } corners[] = {
            {0, 0, -6, -4}, {3, 0, 6, -4}, {0, 2, -6, 4}, {3, 2, 6, 4}};
        for (const auto& c : corners) {
            const size_t v = top + c.k * w + c.i;
            const int g = gradientGrey(int(c.i), int(c.k));
            EXPECT_NEAR(m.x(v), c.x, 1e-5);
            EXPECT_NEAR(m.y(v), c.y, 1e-5);
            // Pixel (3, 2) has grey 111 + 142 = 253, so z is 1 + 506 / 255, about 2.98; inverted,
            // grey 2 gives about 1.02.
            EXPECT_FLOAT_EQ(m.z(v), 1 + float(invert ? 255 - g : g) * 2 / 255);
        }
        for (size_t v = 0; v < top; ++v)
            EXPECT_EQ(m.z(v), 0.0f);
    }
    // White lifts the whole top to base + depth, leaving a box of 12 * 8 * 3 = 288.
    EXPECT_NEAR(signedVolume(seal(filled(5, 3, qRgb(255, 255, 255)), 12, 8, 1, 2, 1, false)), 288, 1e-3);
}

TEST(Stamp, MirrorsTheFlatReliefTopToBottom)
{
    const QImage image = gradient(5, 4);
    const Lists stamp = seal(image, 10, 6, 1, 2, 0.5f, false);
    Lists plate;
    // Depth comes before base here, the reverse of makeSeal, so both calls describe a base of 1
    // and a depth of 2.
    graph::ReliefImage::makeReliefImage(plate.v, plate.i, image, 10, 6, 2, 1, 0.5f, false);
    const size_t w = 5, h = 4, top = 2 * w + 2 * h - 3;
    for (size_t k = 0; k < h; ++k) {
        for (size_t i = 0; i < w; ++i) {
            const size_t s = top + k * w + i;     // stamp at y(k)
            const size_t p = (h - 1 - k) * w + i; // plate at -y(k)
            EXPECT_NEAR(stamp.x(s), plate.x(p), 1e-5);
            EXPECT_NEAR(stamp.y(s), -plate.y(p), 1e-5);
            EXPECT_EQ(stamp.z(s), plate.z(p));
        }
    }
}

TEST(Stamp, EmptyPictureOrNoPrecisionGivesEmptyLists)
{
    const struct { QImage image; float precision; } cases[] = {
        {QImage(), 1}, {gradient(4, 4), 0}, {gradient(4, 4), -0.5f}};
    for (const auto& c : cases) {
        Lists m;
        // The lists start filled to show that makeSeal clears them even when it builds nothing.
        m.v = {1, 2, 3};
        m.i = {0, 0, 0};
        Image2Stl::makeSeal(m.v, m.i, c.image, 10, 10, 1, 1, c.precision, false);
        EXPECT_TRUE(m.v.empty());
        EXPECT_TRUE(m.i.empty());
    }
}

TEST(Stamp, PictureResolution)
{
    // The wanted size is side / precision: 10 / 1 reduces 40 columns to 10, while 12 / 0.5 = 24
    // exceeds the 4 columns present and keeps them. A side never drops below 2, as 0.4 / 1 shows.
    const struct { int w, h; float width, length, precision; int ew, eh; } cases[] = {
        {40, 20, 10, 10, 1, 10, 10}, {4, 3, 12, 8, 0.5f, 4, 3}, {1, 3, 10, 10, 0.1f, 2, 6},
        {40, 20, 0.4f, 10, 1, 2, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        QImage prepared;
        ASSERT_TRUE(Image2Stl::preprocessImage(gradient(c.w, c.h), c.width, c.length, c.precision, prepared));
        EXPECT_EQ(prepared.width(), c.ew);
        EXPECT_EQ(prepared.height(), c.eh);
        EXPECT_TRUE(isClosed(seal(gradient(c.w, c.h), c.width, c.length, 1, 1, c.precision, false)));
    }
}

} // namespace
