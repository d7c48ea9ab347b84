#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/HollowMesh.h"
#include "support/InsertPolyPoints.h"
#include "support/MakePlaneTri.h"
#include "support/PlaneTriProc.h"

using support::HollowLayer;
using support::HollowPart;
using support::HollowPointInfo;
using support::HollowPoly;
using support::InsertPolyPoints;
using support::MakePlaneTri;
using support::Path;
using support::PlaneTriProc;

namespace {

// A layer with one part holding the given regions (outer ring first each).
HollowLayer layerOf(const std::vector<support::Paths>& regions)
{
    HollowLayer layer;
    layer.parts.resize(1);
    for (const auto& r : regions) {
        HollowPoly poly;
        poly.polys = r;
        poly.aabb = support::Polygon::aabb(r);
        layer.parts[0].interiors.push_back(poly);
    }
    return layer;
}

Path square(long long x0, long long y0, long long x1, long long y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; // counter-clockwise
}

Path circle(double r, int n, bool ccw = true)
{
    Path p;
    for (int i = 0; i < n; ++i) {
        const double a = (ccw ? 1 : -1) * 2 * M_PI * i / n;
        p.emplace_back(std::llround(r * std::cos(a)), std::llround(r * std::sin(a)));
    }
    return p;
}

double area(const std::vector<int>& tris, const std::vector<double>& v)
{
    double a = 0;
    for (std::size_t f = 0; f + 2 < tris.size(); f += 3) {
        const double *p = &v[3 * tris[f]], *q = &v[3 * tris[f + 1]], *r = &v[3 * tris[f + 2]];
        a += std::fabs((q[0] - p[0]) * (r[1] - p[1]) - (r[0] - p[0]) * (q[1] - p[1])) / 2;
    }
    return a;
}

} // namespace

TEST(MakePlaneTriTest, EqualRegionsGiveNoCap)
{
    HollowLayer lower = layerOf({{square(0, 0, 100000, 100000)}});
    HollowLayer upper = layerOf({{square(0, 0, 100000, 100000)}});
    std::vector<double> v;
    std::vector<int> t;
    EXPECT_FALSE(MakePlaneTri().makePlaneTri(lower, upper, v, t, 1.0));
    EXPECT_EQ(PlaneTriProc::getMaxSurfaceArea(t, v), 0.0);
    // With no limit the (empty) cap is kept.
    v.clear();
    t.clear();
    EXPECT_TRUE(MakePlaneTri().makePlaneTri(lower, upper, v, t, 0.0));
    EXPECT_TRUE(t.empty());
}

TEST(MakePlaneTriTest, ConcentricCirclesGiveARing)
{
    HollowLayer lower = layerOf({{circle(100000, 48)}});
    HollowLayer upper = layerOf({{circle(90000, 48)}});
    std::vector<double> v;
    std::vector<int> t;
    ASSERT_TRUE(MakePlaneTri().makePlaneTri(lower, upper, v, t, 1.0));
    const double ring = 0.5 * 48 * std::sin(2 * M_PI / 48) * (1e10 - 0.81e10);
    EXPECT_NEAR(area(t, v), ring, ring * 1e-6);
    EXPECT_NEAR(PlaneTriProc::getMaxSurfaceArea(t, v), ring, ring * 1e-6);
    for (const auto& lists : {lower.parts[0].topPoints, upper.parts[0].bottomPoints})
        for (const auto& rings : lists)
            for (const auto& points : rings)
                EXPECT_TRUE(points.empty());
}

TEST(MakePlaneTriTest, ShiftedSquaresGiveTwoPatchesAndTwoCrossings)
{
    // Lower (0..10) x (0..10) mm, upper (5..15) x (5..15) mm.
    HollowLayer lower = layerOf({{square(0, 0, 100000, 100000)}});
    HollowLayer upper = layerOf({{square(50000, 50000, 150000, 150000)}});
    std::vector<double> v;
    std::vector<int> t;
    ASSERT_TRUE(MakePlaneTri().makePlaneTri(lower, upper, v, t, 1.0));
    // Two L-shaped patches of 75 mm² each.
    EXPECT_NEAR(area(t, v), 2 * 75e8, 1e3);
    EXPECT_NEAR(PlaneTriProc::getMaxSurfaceArea(t, v), 75e8, 1e3);
    // Lower ring: (10, 5) on segment 2 (from vertex 1 (10,0) to vertex 2
    // (10,10)), t = 0.5; (5, 10) on segment 3 from (10,10) to (0,10), t = 0.5.
    const auto& low = lower.parts[0].topPoints[0][0];
    ASSERT_EQ(low.size(), 2u);
    for (const HollowPointInfo& p : low) {
        EXPECT_NEAR(p.t, 0.5, 1e-9);
        if (p.segment == 2) {
            EXPECT_DOUBLE_EQ(p.x, 100000);
            EXPECT_DOUBLE_EQ(p.y, 50000);
        } else {
            EXPECT_EQ(p.segment, 3);
            EXPECT_DOUBLE_EQ(p.x, 50000);
            EXPECT_DOUBLE_EQ(p.y, 100000);
        }
    }
    // Upper ring: (10, 5) on segment 1 from (5,5) to (15,5), t = 0.5; (5, 10)
    // on the closing segment from vertex 3 (5,15) to vertex 0 (5,5), t = 0.5
    // from the last vertex.
    const auto& up = upper.parts[0].bottomPoints[0][0];
    ASSERT_EQ(up.size(), 2u);
    for (const HollowPointInfo& p : up) {
        EXPECT_NEAR(p.t, 0.5, 1e-9);
        if (p.segment == 1) {
            EXPECT_DOUBLE_EQ(p.x, 100000);
            EXPECT_DOUBLE_EQ(p.y, 50000);
        } else {
            EXPECT_EQ(p.segment, 0);
            EXPECT_DOUBLE_EQ(p.x, 50000);
            EXPECT_DOUBLE_EQ(p.y, 100000);
        }
    }
}

TEST(MakePlaneTriTest, CrossingOnAClosingSegmentCountsFromTheLastVertex)
{
    // The upper square's closing segment runs from (5, 15) down to (5, 2):
    // it crosses the lower square's top edge at (5, 10), 5/13 of the way.
    HollowLayer lower = layerOf({{square(0, 0, 100000, 100000)}});
    HollowLayer upper = layerOf({{{{50000, 20000}, {150000, 20000}, {150000, 150000}, {50000, 150000}}}});
    std::vector<double> v;
    std::vector<int> t;
    ASSERT_TRUE(MakePlaneTri().makePlaneTri(lower, upper, v, t, 1.0));
    bool found = false;
    for (const HollowPointInfo& p : upper.parts[0].bottomPoints[0][0]) {
        if (p.segment == 0) {
            found = true;
            // The tessellator's crossing is not exact to the last digit.
            EXPECT_NEAR(p.x, 50000, 0.01);
            EXPECT_NEAR(p.y, 100000, 0.01);
            EXPECT_NEAR(p.t, 5.0 / 13.0, 1e-7);
        }
    }
    EXPECT_TRUE(found);
}

TEST(PlaneTriProcTest, NeighboursAndWindingFix)
{
    // Two caps sharing an edge with opposite windings, and one side face that
    // shares the other edge of the first cap in the same direction.
    std::vector<int> caps = {0, 1, 2, 2, 1, 3};
    const std::vector<int> sides = {0, 1, 4};
    const std::vector<int> table = PlaneTriProc::getNeighbors(caps, sides);
    ASSERT_EQ(table.size(), 9u);
    EXPECT_EQ(table[0], 2);  // face 0 agrees with face 1
    EXPECT_EQ(table[1], -3); // and disagrees with the side face
    EXPECT_EQ(table[3], 1);
    EXPECT_EQ(table[6], -1);
    EXPECT_EQ(table[2], PlaneTriProc::kEmpty);
    PlaneTriProc::fixPlaneTriWinding(caps, sides);
    // The whole patch turned over; the side stays.
    EXPECT_EQ(caps, (std::vector<int>{1, 0, 2, 1, 2, 3}));
    // A patch that agrees is left alone.
    std::vector<int> agree = {1, 0, 2};
    PlaneTriProc::fixPlaneTriWinding(agree, sides);
    EXPECT_EQ(agree, (std::vector<int>{1, 0, 2}));
}

TEST(InsertPolyPointsTest, NeighbourVerticesOnSegmentsBecomeWallPoints)
{
    HollowLayer lower = layerOf({{square(0, 0, 100000, 100000)}});
    // The upper ring has a vertex inside the lower ring's bottom edge and one
    // on a lower vertex.
    HollowLayer upper = layerOf({{{{0, 0}, {40000, 0}, {100000, 100000}}}});
    InsertPolyPoints::insertNewPoints(lower, false, upper);
    const auto& pts = lower.parts[0].topPoints[0][0];
    ASSERT_EQ(pts.size(), 1u);
    EXPECT_EQ(pts[0].segment, 1);
    EXPECT_DOUBLE_EQ(pts[0].x, 40000);
    EXPECT_NEAR(pts[0].t, 0.4, 1e-12);
    double t = 0;
    EXPECT_DOUBLE_EQ(InsertPolyPoints::segmentDistPoint2({0, 0}, {10, 0}, {5, 3}, t), 9.0);
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_DOUBLE_EQ(InsertPolyPoints::segmentDistPoint2({0, 0}, {10, 0}, {-3, 4}, t), 25.0);
    EXPECT_DOUBLE_EQ(t, -0.3);
    // Two entries at one position keep the nearer one.
    std::vector<HollowPointInfo> list = {{40000, 0, 1, 0.4, 5.0}};
    InsertPolyPoints::insertEdgePoints({{40000, 0}}, {0, 0}, {100000, 0}, list, 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].distance, 0.0);
}

TEST(HollowMeshTest, CylinderGetsOneTallWall)
{
    // Regions of one circle on layers 1..8 of ten: a bottom cap, one wall
    // and a top cap.
    support::HollowData data;
    data.layers.resize(10);
    for (int i = 1; i <= 8; ++i)
        data.layers[i] = layerOf({{circle(50000, 24)}});
    support::HollowMesh hm;
    support::HollowParam param{0.1f, 0.1f, 0.1f, 0.025f, 0.1f};
    hm.initVals(param);
    qvmesh::Mesh mesh;
    hm.makeShellMesh(data, mesh);
    hm.processIndexs(mesh);
    // 24 wall quads and two caps of 22 triangles each.
    EXPECT_EQ(mesh.indices().size(), 3u * (48 + 44));
    EXPECT_EQ(mesh.vertices().size(), 48u);
    float zMin = 1e9f, zMax = -1e9f;
    for (const auto& v : mesh.vertices()) {
        zMin = std::min(zMin, v.z);
        zMax = std::max(zMax, v.z);
    }
    EXPECT_FLOAT_EQ(zMin, 0.1f);
    EXPECT_FLOAT_EQ(zMax, 0.9f);
}
