#include "qvmesh/relief/ReliefImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ReliefTestUtil.h"

using graph::ReliefImage;
using namespace relieftest;

namespace {

Lists flat(const QImage& image, float width, float length, float depth, float base,
           float precision, bool invert)
{
    Lists m;
    ReliefImage::makeReliefImage(m.v, m.i, image, width, length, depth, base, precision, invert);
    return m;
}

Lists column(const QImage& image, float a, float b, float height, float depth, float wall,
             float bottom, float precision, bool upright = true)
{
    Lists m;
    ReliefImage::makeReliefImagecolumn(m.v, m.i, image, a, b, height, depth, wall, bottom,
                                       precision, false, upright);
    return m;
}

size_t flatVertices(size_t w, size_t h) { return w * h + 2 * w + 2 * h - 3; }
size_t flatTriangles(size_t w, size_t h) { return 2 * (w - 1) * (h - 1) + 6 * (w - 1) + 6 * (h - 1); }

TEST(FlatRelief, GradientPlate)
{
    const int w = 4, h = 3;
    for (bool invert : {false, true}) {
        SCOPED_TRACE(invert);
        const Lists m = flat(gradient(w, h), 12, 8, 2, 1, 0.5f, invert);
        ASSERT_EQ(m.vertexCount(), flatVertices(w, h));
        ASSERT_EQ(m.triangleCount(), flatTriangles(w, h));
        EXPECT_TRUE(isClosed(m));
        EXPECT_GT(signedVolume(m), 0);

        // Top vertex (i, j) shows pixel (i, h - 1 - j): the picture's top row
        // is at the largest y.
        const struct { size_t vertex; float x, y; int px, py; } corners[] = {
            {0, -6, -4, 0, 2}, {3, 6, -4, 3, 2}, {8, -6, 4, 0, 0}, {11, 6, 4, 3, 0}};
        for (const auto& c : corners) {
            const int g = invert ? 255 - gradientGrey(c.px, c.py) : gradientGrey(c.px, c.py);
            EXPECT_FLOAT_EQ(m.x(c.vertex), c.x);
            EXPECT_FLOAT_EQ(m.y(c.vertex), c.y);
            EXPECT_FLOAT_EQ(m.z(c.vertex), 1 + float(g) * 2 / 255);
        }
        // Bottom copies of the border and the centre lie at z = 0.
        for (size_t k = w * h; k < m.vertexCount(); ++k)
            EXPECT_EQ(m.z(k), 0.0f);
        EXPECT_EQ(m.x(m.vertexCount() - 1), 0.0f);
    }
}

TEST(FlatRelief, TwoByTwoPicture)
{
    const Lists m = flat(gradient(2, 2), 10, 10, 1, 1, 5, false);
    EXPECT_EQ(m.vertexCount(), 9u);       // 4 top, 4 bottom copies, the centre
    EXPECT_EQ(m.triangleCount(), 14u);    // 2 top, 8 wall, 4 bottom
    EXPECT_TRUE(isClosed(m));
}

TEST(FlatRelief, GreyWeightingAndWhitePlate)
{
    const struct { QRgb colour; int grey; } cases[] = {
        {qRgb(255, 0, 0), 87}, {qRgb(0, 255, 0), 127}, {qRgb(0, 0, 255), 39}, {qRgba(255, 255, 255, 0), 255}};
    for (const auto& c : cases) {
        const Lists m = flat(filled(2, 2, c.colour), 10, 10, 3, 1, 1, false);
        ASSERT_EQ(m.vertexCount(), 9u);
        EXPECT_FLOAT_EQ(m.z(0), 1 + float(c.grey) * 3 / 255);
    }
    // White: the top lies at base + depth; inverted at the base.
    EXPECT_NEAR(signedVolume(flat(filled(3, 3, qRgb(255, 255, 255)), 12, 8, 2, 1, 1, false)), 288, 1e-3);
    EXPECT_NEAR(signedVolume(flat(filled(3, 3, qRgb(255, 255, 255)), 12, 8, 2, 1, 1, true)), 96, 1e-3);
}

TEST(FlatRelief, PictureResolution)
{
    const struct { int w, h; float width, length, precision; size_t ew, eh; } cases[] = {
        {40, 20, 10, 10, 1, 10, 10},  // scaled down, aspect ratio ignored
        {40, 3, 10, 10, 1, 10, 3},    // scaled in x only
        {4, 3, 12, 8, 0.5f, 4, 3},    // smaller than wanted: own resolution
        {1, 3, 10, 10, 0.1f, 2, 6},   // one pixel wide: widened, aspect kept
        {3, 1, 10, 10, 0.1f, 6, 2},   // one pixel high
        {40, 20, 1, 10, 1, 2, 10},    // one column wanted: two, not a division by zero
        {40, 20, 0.1f, 0.1f, 1, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " " << c.width << "/" << c.precision);
        const Lists m = flat(gradient(c.w, c.h), c.width, c.length, 1, 1, c.precision, false);
        EXPECT_EQ(m.vertexCount(), flatVertices(c.ew, c.eh));
        EXPECT_EQ(m.triangleCount(), flatTriangles(c.ew, c.eh));
        for (float value : m.v)
            ASSERT_TRUE(std::isfinite(value));
        EXPECT_TRUE(isClosed(m));
    }
}

TEST(FlatRelief, EmptyPictureOrNoPrecisionAddsNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct { QImage image; float precision; } cases[] = {
        {QImage(), 1}, {gradient(4, 4), 0}, {gradient(4, 4), -1}, {gradient(4, 4), nan}};
    for (const auto& c : cases) {
        const Lists m = flat(c.image, 10, 10, 1, 1, c.precision, false);
        EXPECT_TRUE(m.v.empty());
        EXPECT_TRUE(m.i.empty());
        const Lists col = column(c.image, 10, 10, 6, 1, 2, 0, c.precision);
        EXPECT_TRUE(col.v.empty());
        EXPECT_TRUE(col.i.empty());
    }
}

TEST(FlatRelief, AppendsAfterExistingVertices)
{
    Lists m;
    ReliefImage::makeReliefImage(m.v, m.i, gradient(3, 3), 10, 10, 1, 1, 1, false);
    const Lists first = m;
    ReliefImage::makeReliefImage(m.v, m.i, gradient(3, 3), 10, 10, 1, 1, 1, false);
    ASSERT_EQ(m.i.size(), 2 * first.i.size());
    for (size_t k = 0; k < first.i.size(); ++k)
        EXPECT_EQ(m.i[first.i.size() + k], first.i[k] + first.vertexCount());
}

// The radius of every point of one ring of the column relief.
std::vector<float> ringRadii(const QImage& image, int used, int row, int steps, bool upright)
{
    std::vector<qvmesh::Vector2> ring;
    ReliefImage::pluscircledata(image, ring, used, row, steps, false, 10, 1.5f, upright);
    std::vector<float> radii;
    for (const auto& p : ring)
        radii.push_back(std::hypot(p.x, p.y));
    return radii;
}

TEST(ColumnRelief, RingRampsBetweenThePictureEnds)
{
    const QImage white = filled(4, 2, qRgb(255, 255, 255));
    // 50 steps for a picture of 4 columns: ramps of 15 steps on both sides.
    std::vector<float> r = ringRadii(white, 4, 0, 50, true);
    ASSERT_EQ(r.size(), 51u);
    EXPECT_NEAR(r[3], 11.5f, 1e-5);
    EXPECT_NEAR(r[4], 10 + 14 * 1.5f / 15, 1e-5);
    EXPECT_NEAR(r[18], 10, 1e-5);
    EXPECT_NEAR(r[25], 10, 1e-5);
    EXPECT_NEAR(r[34], 10, 1e-5);
    EXPECT_NEAR(r[35], 10 + 1.5f / 15, 1e-5);
    EXPECT_NEAR(r[49], 11.5f, 1e-5);
    EXPECT_NEAR(r[50], r[0], 0);
    // Step 0 lies on the -x side and the ring runs counter-clockwise.
    std::vector<qvmesh::Vector2> ring;
    ReliefImage::pluscircledata(white, ring, 4, 0, 50, false, 10, 1.5f, true);
    EXPECT_NEAR(ring[0].x, -11.5f, 1e-5);
    EXPECT_LT(ring[1].y, 0);
    EXPECT_EQ(ring[50].x, ring[0].x);
    EXPECT_EQ(ring[50].y, ring[0].y);

    // 34 steps: the gap is 30 steps or fewer, so it keeps the plain radius.
    r = ringRadii(white, 4, 0, 34, true);
    EXPECT_NEAR(r[4], 10, 1e-5);
    EXPECT_NEAR(r[33], 10, 1e-5);
}

TEST(ColumnRelief, UprightAndTurnedPicture)
{
    const QImage image = gradient(4, 3);
    const auto relief = [](int x, int y) { return 10 + 1.5f / 255 * float(gradientGrey(x, y)); };
    const std::vector<float> upright = ringRadii(image, 4, 0, 4, true);
    const std::vector<float> turned = ringRadii(image, 4, 0, 4, false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(upright[i], relief(i, 2), 1e-5);    // ring 0 shows the bottom row
        EXPECT_NEAR(turned[i], relief(3 - i, 0), 1e-5); // turned by half a turn
    }
}

TEST(ColumnRelief, ShapesAreClosedAfterWeldingTheSeam)
{
    // n = steps around; rings of n + 1 points, h rings plus two inner circles.
    const struct { const char* name; int w, h; float bottom; size_t n, rows; bool floor; } cases[] = {
        {"open tube", 8, 4, 0, 41, 4, false},
        {"cup", 8, 4, 1.5f, 41, 4, true},
        {"narrow picture", 3, 8, 0, 83, 8, false},
        {"large picture reduced", 400, 40, 0, 125, 12, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Lists m = column(gradient(c.w, c.h), 10, 10, 6, 1, 2, c.bottom, 0.5f);
        const size_t n = c.n, h = c.rows;
        ASSERT_EQ(m.vertexCount(), (h + 2) * (n + 1) + (c.floor ? 2 : 0));
        // Outer and inner wall, top rim, and either the bottom rim or two fans.
        EXPECT_EQ(m.triangleCount(), 2 * n * (h - 1) + 6 * n);
        EXPECT_TRUE(isClosed(m, 1e-5f));
        const double volume = signedVolume(m);
        EXPECT_GT(volume, 0.9 * M_PI * (100 - 64) * 6);
        EXPECT_LT(volume, M_PI * (121 - 0) * 6);
        // The inner circle at the bottom: radius B - wall.
        const size_t circle1 = h * (n + 1);
        EXPECT_NEAR(std::hypot(m.x(circle1), m.y(circle1)), 8, 1e-4);
        EXPECT_FLOAT_EQ(m.z(circle1), c.bottom);
        if (c.floor) {
            EXPECT_FLOAT_EQ(m.z(m.vertexCount() - 2), 2); // inner floor at the nearest row
        }
    }
}

TEST(ColumnRelief, FrustumReachesTowardsRadiusA)
{
    // Radius B at the bottom; the top ring stops at B + (h - 1)(A - B) / h.
    const Lists m = column(filled(8, 4, qRgb(0, 0, 0)), 14, 10, 6, 1, 2, 0, 0.5f);
    ASSERT_FALSE(m.v.empty());
    const size_t n = m.vertexCount() / 6 - 1; // 4 rings and 2 circles
    EXPECT_NEAR(std::hypot(m.x(0), m.y(0)), 10, 1e-4);
    EXPECT_NEAR(std::hypot(m.x(3 * (n + 1)), m.y(3 * (n + 1))), 10 + 3 * 4.0f / 4, 1e-4);
    EXPECT_TRUE(isClosed(m, 1e-5f));
}

} // namespace
