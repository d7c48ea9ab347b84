#include <gtest/gtest.h>

#include <cmath>

#include "qvmesh/PartPolys.h"
#include "qvmesh/PlaneCut.h"
#include "qvmesh/PlaneSplit.h"
#include "qvmesh/Seg2Poly.h"
#include "TestFiles.h"

using namespace qvmesh;
using namespace qvtest;

namespace {
struct Cut {
    Mesh upper, lower;
};

Cut cut(const Mesh& m, const Vector3& point, const Vector3& normal)
{
    Cut c;
    graph::PlaneCut pc;
    pc.cutMesh(m, point, normal, c.upper, c.lower);
    return c;
}

void expectClosedPieces(const Mesh& whole, const Cut& c, const std::string& what)
{
    EXPECT_TRUE(c.upper.isValid()) << what;
    EXPECT_TRUE(c.lower.isValid()) << what;
    EXPECT_TRUE(isClosed(c.upper)) << what;
    EXPECT_TRUE(isClosed(c.lower)) << what;
    const double v = volume6(whole);
    EXPECT_GT(volume6(c.upper), 0) << what;
    EXPECT_GT(volume6(c.lower), 0) << what;
    EXPECT_NEAR(volume6(c.upper) + volume6(c.lower), v, 1e-4 * std::fabs(v)) << what;
    EXPECT_EQ(c.upper.normals().size(), c.upper.triangleCount()) << what;
}

std::vector<int> progressOf(const Mesh& m, const Vector3& point, int first, int last)
{
    ProgressLog log;
    graph::PlaneCut pc;
    pc.setCallBack(&ProgressLog::cb, &log, first, last);
    Mesh u, l;
    pc.cutMesh(m, point, Vector3::unitZ, u, l);
    return log.values;
}
} // namespace

TEST(PlaneCut, PrimitivesThroughSeveralPlanes)
{
    const auto cube = Simple3DObject::makeCube(10);
    const auto torus = Simple3DObject::makeTorus(10, 3, 24, 48);
    const auto sphere = Simple3DObject::makeSphere(8, 32, 24);
    const auto cylinder = Simple3DObject::makeCylinder(4, 10, 20);
    struct Case {
        const char* what;
        const Mesh* mesh;
        Vector3 point, normal;
    };
    const Case cases[] = {
        {"cube middle", cube.get(), Vector3(0, 0, 5), Vector3(0, 0, 1)},
        {"cube slanted", cube.get(), Vector3(0.3f, 0.1f, 4), Vector3(0.3f, -0.4f, 1)},
        {"cube vertical", cube.get(), Vector3(1, 0, 0), Vector3(1, 0, 0)},
        {"cube through its corners", cube.get(), Vector3(0, 0, 5), Vector3(1, 1, 0)},
        {"torus horizontal", torus.get(), Vector3(0, 0, 0.5f), Vector3(0, 0, 1)},
        {"torus vertical", torus.get(), Vector3(0, 0.5f, 0), Vector3(0, 1, 0)},
        {"torus slanted", torus.get(), Vector3(0, 0, 0), Vector3(0.2f, 0.1f, 1)},
        {"torus vertical off centre", torus.get(), Vector3(11, 0, 0), Vector3(1, 0, 0)},
        {"sphere", sphere.get(), Vector3(0, 0, 1.234f), Vector3(0.1f, 0.7f, 0.3f)},
        {"sphere through its rings", sphere.get(), Vector3(0, 0, 0), Vector3(0, 0, -1)},
        {"cylinder through its cap", cylinder.get(), Vector3(0, 0, 10), Vector3(1, 0, 1)},
    };
    for (const Case& c : cases)
        expectClosedPieces(*c.mesh, cut(*c.mesh, c.point, c.normal), c.what);
}

TEST(PlaneCut, CubeCapsFaceOutwards)
{
    const auto cube = Simple3DObject::makeCube(10);
    const Cut c = cut(*cube, Vector3(0, 0, 5), Vector3::unitZ);
    EXPECT_EQ(c.lower.aabb().max.z, 5.0f);
    EXPECT_EQ(c.upper.aabb().min.z, 5.0f);
    // Cap triangles lie in the cut plane; they face down on the upper piece.
    double upCap = 0, lowCap = 0;
    for (size_t t = 0; t < c.upper.triangleCount(); ++t) {
        const Triangle tri = c.upper.getTriangle(unsigned(t));
        if (tri.vertex[0].z == 5 && tri.vertex[1].z == 5 && tri.vertex[2].z == 5)
            upCap += double(tri.normal.z);
    }
    for (size_t t = 0; t < c.lower.triangleCount(); ++t) {
        const Triangle tri = c.lower.getTriangle(unsigned(t));
        if (tri.vertex[0].z == 5 && tri.vertex[1].z == 5 && tri.vertex[2].z == 5)
            lowCap += double(tri.normal.z);
    }
    EXPECT_LT(upCap, 0);
    EXPECT_GT(lowCap, 0);
}

TEST(PlaneCut, TorusCutHorizontallyGetsAnnulusCaps)
{
    const auto torus = Simple3DObject::makeTorus(10, 3, 24, 48);
    graph::cut_info_t info;
    Mesh upper, lower;
    graph::PlaneSplit split;
    split.splitMesh(*torus, Vector3(0, 0, 0.5f), Vector3::unitZ, upper, lower, info);
    graph::cut_poly_data_t polys;
    graph::Seg2Poly linker;
    linker.genPolys(*torus, upper, Vector3::unitZ, info, polys);
    ASSERT_EQ(polys.polys.size(), 2u);
    graph::PartPolys::Parts parts;
    graph::PartPolys().genParts(polys.polys, parts);
    ASSERT_EQ(parts.size(), 1u) << "one part: outer ring with a hole";
    EXPECT_EQ(parts[0].size(), 2u);

    const Cut c = cut(*torus, Vector3(0, 0, 0.5f), Vector3::unitZ);
    expectClosedPieces(*torus, c, "torus");
    // The cap area (from the cap triangles of the lower piece) is the ring,
    // not the whole disc.
    double cap = 0;
    for (size_t t = 0; t < c.lower.triangleCount(); ++t) {
        Vector3 a, b, d;
        c.lower.getTriangle(unsigned(t), a, b, d);
        auto on = [](const Vector3& p) { return std::fabs(p.z - 0.5f) < 1e-5f; };
        if (on(a) && on(b) && on(d))
            cap += 0.5 * double((b - a).cross(d - a).z);
    }
    const double r = std::sqrt(9.0 - 0.25);
    const double ring = M_PI * ((10 + r) * (10 + r) - (10 - r) * (10 - r));
    EXPECT_NEAR(cap, ring, 0.05 * ring);
}

TEST(PlaneCut, TwoShellsGiveTwoCaps)
{
    auto a = Simple3DObject::makeCube(4);
    Mesh both = *a;
    for (const Vector3& v : a->vertices())
        both.vertices().push_back(v + Vector3(10, 0, 0));
    for (uint32_t i : a->indices())
        both.indices().push_back(i + 8);
    const Cut c = cut(both, Vector3(0, 0, 2), Vector3::unitZ);
    expectClosedPieces(both, c, "two shells");
    // Per cube: 2 bottom, 4 cut sides of 3 triangles, a cap of 8 corners.
    EXPECT_EQ(c.lower.triangleCount(), 2u * (2 + 4 * 3 + 6));
}

TEST(PlaneCut, MissAndProgress)
{
    const auto cube = Simple3DObject::makeCube(10);
    EXPECT_EQ(progressOf(*cube, Vector3(0, 0, 5), 25, 50), (std::vector<int>{32, 40, 45, 48, 50}));
    EXPECT_EQ(progressOf(*cube, Vector3(0, 0, 50), 0, 100), (std::vector<int>{30, 60, 80, 95, 100}));
    const Cut miss = cut(*cube, Vector3(0, 0, 50), Vector3::unitZ);
    EXPECT_FALSE(miss.upper.isValid());
    EXPECT_TRUE(miss.lower.isValid());
    EXPECT_EQ(miss.lower.triangleCount(), 12u);
    EXPECT_TRUE(isClosed(miss.lower));
}

TEST(PlaneSplit, OnPlaneVerticesAndSegments)
{
    // One triangle with a vertex on the plane and the others below: it goes
    // whole to the lower piece; a corner is no segment.
    Mesh tri;
    tri.vertices() = {{0, 0, 0}, {1, 0, -1}, {0, 1, -1}};
    tri.indices() = {0, 1, 2};
    Mesh up, low;
    graph::cut_info_t info;
    graph::PlaneSplit().splitMesh(tri, Vector3::zero, Vector3::unitZ, up, low, info);
    EXPECT_EQ(low.indices().size(), 3u);
    EXPECT_TRUE(up.indices().empty());
    EXPECT_TRUE(info.segs.empty());

    // In the plane: the piece behind the face (facing along the normal: the
    // lower one), no segment. Unused vertices disappear.
    for (const bool facingUp : {true, false}) {
        Mesh flat;
        flat.vertices() = {{7, 7, 7}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        flat.indices() = facingUp ? std::vector<uint32_t>{1, 2, 3} : std::vector<uint32_t>{1, 3, 2};
        Mesh u2, l2;
        graph::cut_info_t info2;
        graph::PlaneSplit().splitMesh(flat, Vector3::zero, Vector3::unitZ, u2, l2, info2);
        const Mesh& behind = facingUp ? l2 : u2;
        EXPECT_EQ(behind.vertices().size(), 3u);
        EXPECT_EQ(behind.indices().size(), 3u);
        EXPECT_TRUE((facingUp ? u2 : l2).indices().empty());
        EXPECT_TRUE(info2.segs.empty());
    }
}

namespace {

// A closed tube of the given ring heights, capped at both ends.
Mesh ringedCylinder(float radius, const std::vector<float>& heights, int segments)
{
    Mesh m;
    auto& v = m.vertices();
    auto& ix = m.indices();
    for (float z : heights)
        for (int s = 0; s < segments; ++s) {
            const double a = 2 * M_PI * s / segments;
            v.emplace_back(float(radius * std::cos(a)), float(radius * std::sin(a)), z);
        }
    const uint32_t n = uint32_t(segments);
    for (uint32_t r = 0; r + 1 < heights.size(); ++r)
        for (uint32_t s = 0; s < n; ++s) {
            const uint32_t a = r * n + s, b = r * n + (s + 1) % n, c = a + n, d = b + n;
            ix.insert(ix.end(), {a, b, d, a, d, c});
        }
    const uint32_t bottom = uint32_t(v.size()), top = bottom + 1;
    v.emplace_back(0.0f, 0.0f, heights.front());
    v.emplace_back(0.0f, 0.0f, heights.back());
    const uint32_t last = uint32_t(heights.size() - 1) * n;
    for (uint32_t s = 0; s < n; ++s) {
        ix.insert(ix.end(), {bottom, (s + 1) % n, s});
        ix.insert(ix.end(), {top, last + s, last + (s + 1) % n});
    }
    m.updateBoundingBox();
    return m;
}

} // namespace

TEST(PlaneCut, ThroughCornersOnThePlane)
{
    const Mesh cylinder = ringedCylinder(4, {0, 2.5f, 5, 7.5f, 10}, 24);
    const auto torus = Simple3DObject::makeTorus(10, 3, 24, 48);
    // A height at which the torus has a ring of corners other than z = 0.
    float ringZ = 0;
    for (const Vector3& p : torus->vertices())
        if (p.z > 0.5f && (ringZ == 0 || p.z < ringZ))
            ringZ = p.z;
    const auto cube = Simple3DObject::makeCube(10);
    struct Case {
        const char* what;
        const Mesh* mesh;
        Vector3 point, normal;
    };
    const Case cases[] = {
        {"cylinder at its middle ring", &cylinder, Vector3(0, 0, 5), Vector3::unitZ},
        {"cylinder at a ring, normal down", &cylinder, Vector3(0, 0, 2.5f), Vector3(0, 0, -1)},
        {"cylinder through its axis corners", &cylinder, Vector3(0, 0, 0), Vector3(0, 1, 0)},
        {"torus at its equator rings", torus.get(), Vector3(0, 0, 0), Vector3::unitZ},
        {"torus at an upper ring", torus.get(), Vector3(0, 0, ringZ), Vector3::unitZ},
    };
    for (const Case& c : cases)
        expectClosedPieces(*c.mesh, cut(*c.mesh, c.point, c.normal), c.what);
}

TEST(PlaneCut, PlaneThroughAFaceGivesTheWholeMesh)
{
    const auto cube = Simple3DObject::makeCube(10);
    struct Case {
        const char* what;
        Vector3 point, normal;
        bool wholeBelow;
    };
    const Case cases[] = {
        {"top face", Vector3(0, 0, 10), Vector3::unitZ, true},
        {"bottom face", Vector3(0, 0, 0), Vector3::unitZ, false},
        {"top face, normal down", Vector3(0, 0, 10), Vector3(0, 0, -1), false},
        {"side face", Vector3(cube->aabb().max.x, 0, 0), Vector3(1, 0, 0), true},
    };
    for (const Case& c : cases) {
        const Cut r = cut(*cube, c.point, c.normal);
        const Mesh& whole = c.wholeBelow ? r.lower : r.upper;
        const Mesh& empty = c.wholeBelow ? r.upper : r.lower;
        EXPECT_FALSE(empty.isValid()) << c.what;
        EXPECT_EQ(empty.triangleCount(), 0u) << c.what;
        EXPECT_TRUE(isClosed(whole)) << c.what;
        EXPECT_NEAR(volume6(whole), volume6(*cube), 1e-4 * volume6(*cube)) << c.what;
    }
}

TEST(Seg2Poly, JoiningOpenPathsByDistance)
{
    // A square ring cut into four segments whose triangles are not
    // neighbours; joints are apart by the gap given.
    for (const auto& [gap, closes] : std::vector<std::pair<float, bool>>{{0.0f, true}, {0.0005f, true}, {0.05f, true}, {0.2f, false}}) {
        Mesh upper;
        graph::cut_info_t info;
        const Vector3 corners[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        for (int k = 0; k < 4; ++k) {
            const int a = int(upper.vertices().size());
            upper.vertices().push_back(corners[k]);
            upper.vertices().push_back(corners[(k + 1) % 4] + Vector3(gap, 0, 0));
            info.segs.push_back({k, {a, a + 1}, {a, a + 1}});
            info.faceSegs[k] = k;
        }
        Mesh input; // four unrelated triangles: no neighbours
        for (int k = 0; k < 12; ++k)
            input.indices().push_back(uint32_t(k));
        input.vertices().resize(12);
        graph::cut_poly_data_t data;
        graph::Seg2Poly().genPolys(input, upper, Vector3::unitZ, info, data);
        EXPECT_EQ(data.polys.size(), closes ? 1u : 0u) << gap;
        if (closes && gap == 0.0f) {
            EXPECT_EQ(data.polys[0].upperVexs.size(), 9u) << "all eight points, closed";
        }
    }
}

TEST(PartPolys, NestingAndTouchingHoles)
{
    auto square = [](double x0, double y0, double d, bool ccw) {
        graph::cut_poly_t p;
        std::vector<std::pair<double, double>> pts = {{x0, y0}, {x0 + d, y0}, {x0 + d, y0 + d}, {x0, y0 + d}};
        if (!ccw)
            std::reverse(pts.begin(), pts.end());
        pts.push_back(pts.front());
        p.points = pts;
        p.upperVexs.assign(5, 0);
        p.lowerVexs.assign(5, 0);
        return p;
    };
    // Rings inside rings, given in both directions.
    std::vector<graph::cut_poly_t> nested = {square(2, 2, 2, false), square(0, 0, 10, true), square(1, 1, 6, true)};
    graph::PartPolys::Parts parts;
    graph::PartPolys().genParts(nested, parts);
    EXPECT_EQ(parts, (graph::PartPolys::Parts{{0}, {1, 2}})) << "inner part first";

    std::vector<graph::cut_poly_t> touching = {square(0, 0, 10, true), square(0, 0, 3, false), square(20, 0, 2, true)};
    parts.clear();
    graph::PartPolys().genParts(touching, parts);
    EXPECT_EQ(parts, (graph::PartPolys::Parts{{0, 1}, {2}}));
}
