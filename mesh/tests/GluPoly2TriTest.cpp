/*
 * Feeds small polygons with known areas to the tessellator under the odd winding rule and checks
 * the returned index lists. squares builds the input contours, getIndex turns them into triangles,
 * and signedArea sums the result, so wrong coverage or flipped winding shows as a wrong number.
 * Contours are passed as one flat xyz array plus a list of exclusive end indices. Further tests
 * cover fan and strip records and two tessellators running in parallel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <array>
#include <functional>
#include <thread>

#include "qvmesh/GluPoly2Tri.h"

using namespace qvmesh;

namespace {
// Signed area (z of the normal) of every triangle, summed.
double signedArea(const std::vector<double>& pts, const std::vector<double>& added, const std::vector<int>& tris)
{
    // Input and added points share one index range: with 8 input points, index 9 is added point 1,
    // stored at added[3] to added[5].
    auto at = [&](int i, int k) {
        const size_t n = pts.size() / 3;
        return size_t(i) < n ? pts[3 * size_t(i) + size_t(k)] : added[3 * (size_t(i) - n) + size_t(k)];
    };
    double sum = 0;
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const double ax = at(tris[t], 0), ay = at(tris[t], 1);
        const double bx = at(tris[t + 1], 0), by = at(tris[t + 1], 1);
        const double cx = at(tris[t + 2], 0), cy = at(tris[t + 2], 1);
        sum += 0.5 * ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax));
    }
    return sum;
}

std::vector<double> squares(const std::vector<std::array<double, 3>>& sq)
{
    // Each entry: x0, y0, size; counter-clockwise when size > 0.
    std::vector<double> pts;
    for (const auto& s : sq) {
        const double x = s[0], y = s[1], d = s[2];
        const double c[4][2] = {{x, y}, {x + d, y}, {x + d, y + std::fabs(d)}, {x, y + std::fabs(d)}};
        if (d > 0) {
            for (const auto& p : c)
                pts.insert(pts.end(), {p[0], p[1], 0.0});
        } else {
            // A negative size runs clockwise: {1, 1, -2} gives (1,1), (1,3), (3,3), (3,1), the
            // same area as size 2 with opposite winding.
            const double xs[4][2] = {{x, y}, {x, y - d}, {x - d, y - d}, {x - d, y}};
            for (const auto& p : xs)
                pts.insert(pts.end(), {p[0], p[1], 0.0});
        }
    }
    return pts;
}
} // namespace

TEST(GluPoly2Tri, SquareAndSquareWithHole)
{
    GluPoly2Tri tess(GluPoly2Tri::WindingOdd);
    auto pts = squares({{0, 0, 4}});
    std::vector<double> added;
    std::vector<int> tris;
    EXPECT_FALSE(tess.getIndex(pts.data(), 4, {4}, added, tris));
    EXPECT_EQ(tris.size(), 6u);
    EXPECT_TRUE(added.empty());
    EXPECT_NEAR(signedArea(pts, added, tris), 16.0, 1e-9) << "follows the outer winding";

    auto ring = squares({{0, 0, 4}, {1, 1, -2}});
    tris.clear();
    EXPECT_FALSE(tess.getIndex(ring.data(), 8, {4, 8}, added, tris));
    // Eight vertices with one hole need 8 + 2 - 2 = 8 triangles, hence 24 indices.
    EXPECT_EQ(tris.size(), 24u);
    EXPECT_NEAR(signedArea(ring, added, tris), 12.0, 1e-9) << "the hole stays open";
    // The hole's direction does not matter with the odd rule.
    auto ring2 = squares({{0, 0, 4}, {1, 1, 2}});
    tris.clear();
    tess.getIndex(ring2.data(), 8, {4, 8}, added, tris);
    EXPECT_NEAR(signedArea(ring2, added, tris), 12.0, 1e-9);

    // A contour-end list without the final entry is read within its bounds.
    tris.clear();
    tess.getIndex(pts.data(), 4, {}, added, tris);
    EXPECT_EQ(tris.size(), 6u);

    // A leading empty contour is ignored.
    tris.clear();
    EXPECT_FALSE(tess.getIndex(pts.data(), 4, {0, 4}, added, tris));
    EXPECT_EQ(tris.size(), 6u);
}

TEST(GluPoly2Tri, OverlapsCreateVertices)
{
    GluPoly2Tri tess(GluPoly2Tri::WindingOdd);
    auto pts = squares({{0, 0, 4}, {2, 2, 4}});
    std::vector<double> added;
    std::vector<int> tris;
    tess.getIndex(pts.data(), 8, {4, 8}, added, tris);
    // Three doubles per point: the outlines cross at (4, 2) and (2, 4).
    ASSERT_EQ(added.size(), 6u) << "two crossing points";
    for (int i : tris)
        EXPECT_LT(i, 10);
    // The 2 x 2 overlap has area 4 and is lost from both squares, which leaves 24.
    EXPECT_NEAR(signedArea(pts, added, tris), 16 + 16 - 2 * 4, 1e-9) << "odd rule: the overlap is out";

    // Source records, also with vertex 0 on a crossing edge (its vertex data
    // is the null pointer, yet its weight counts).
    for (const auto& order : {squares({{0, 0, 4}, {2, 2, 4}}), squares({{2, 2, 4}, {0, 0, 4}})}) {
        // The second order makes (2, 2) vertex 0, and its edges to (6, 2) and (2, 6) carry both
        // crossings.
        auto p = order;
        std::vector<p2t_vex_info_t> info;
        tris.clear();
        tess.getIndex(p.data(), 8, {4, 8}, info, tris);
        ASSERT_EQ(info.size(), 2u);
        for (const auto& v : info) {
            EXPECT_NEAR(v.weight[0] + v.weight[1] + v.weight[2] + v.weight[3], 1.0, 1e-6);
            for (int k = 0; k < 4; ++k)
                EXPECT_LT(v.idx[k], 8);
        }
        EXPECT_TRUE(std::any_of(tris.begin(), tris.end(), [](int i) { return i >= 8; }));
    }
}

TEST(GluPoly2Tri, RawPrimitivesAndConversion)
{
    std::vector<int> tris;
    // A record is a count followed by that many indices. The fan keeps 10 as the shared corner;
    // the strip swaps the first two corners of its second triangle, 2 3 4 to 3 2 4, so that the
    // winding stays the same.
    GluPoly2Tri::convertIndex(tris, {4, 10, 11, 12, 13}, {5, 1, 2, 3, 4, 5});
    EXPECT_EQ(tris, (std::vector<int>{10, 11, 12, 10, 12, 13, 1, 2, 3, 3, 2, 4, 3, 4, 5}));
    // Records that run past their list are not read.
    tris.clear();
    GluPoly2Tri::convertIndex(tris, {9, 1, 2}, {-3});
    EXPECT_TRUE(tris.empty());

    GluPoly2Tri tess(GluPoly2Tri::WindingOdd);
    std::vector<double> pts;
    // Steps of about 30 degrees give a regular 12-gon of radius 1. Its area is 12 / 2 * sin(30°) =
    // 3, and it splits into 10 triangles, or 30 indices.
    for (int k = 0; k < 12; ++k)
        pts.insert(pts.end(), {std::cos(k * 0.5236), std::sin(k * 0.5236), 0.0});
    std::vector<double> added;
    std::vector<int> t, fans, strips;
    tess.getIndex(pts.data(), 12, {12}, added, t, fans, strips);
    std::vector<int> all = t;
    // convertIndex appends, so the plain triangles already in the list are kept.
    GluPoly2Tri::convertIndex(all, fans, strips);
    EXPECT_EQ(all.size(), 30u);
    EXPECT_NEAR(signedArea(pts, added, all), 3.0, 1e-3);
}

TEST(GluPoly2Tri, RunsOnTwoThreadsAtOnce)
{
    // Each run keeps its own state: parallel runs give the serial results.
    auto work = [](int seed, std::vector<int>& result) {
        GluPoly2Tri tess(GluPoly2Tri::WindingOdd);
        for (int round = 0; round < 200; ++round) {
            std::vector<double> pts;
            // Sizes run from 8 to 31 and differ between the two seeds in the same round, so state
            // leaking between threads would change the output.
            const int n = 8 + (seed + round) % 24;
            for (int k = 0; k < n; ++k) {
                const double r = 2 + (k % 2);
                pts.insert(pts.end(), {r * std::cos(k * 6.2831853 / n), r * std::sin(k * 6.2831853 / n), 0.0});
            }
            std::vector<double> added;
            std::vector<int> tris;
            tess.getIndex(pts.data(), (unsigned long)n, {n}, added, tris);
            result.insert(result.end(), tris.begin(), tris.end());
        }
    };
    std::vector<int> serialA, serialB, parA, parB;
    work(1, serialA);
    work(5, serialB);
    std::thread a(work, 1, std::ref(parA));
    std::thread b(work, 5, std::ref(parB));
    a.join();
    b.join();
    EXPECT_EQ(parA, serialA);
    EXPECT_EQ(parB, serialB);
}
