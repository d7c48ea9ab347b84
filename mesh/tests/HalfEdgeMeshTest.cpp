#include <gtest/gtest.h>

#include <cmath>

#include "qvmesh/HalfEdgeMesh.h"
#include "qvmesh/base/Matrix3.h"
#include "qvmesh/MeshLevel.h"
#include "qvmesh/Simple3DObject.h"

using namespace qvmesh;

TEST(HalfEdgeMesh, ClosedCubeAndRemoval)
{
    auto cube = Simple3DObject::makeCube(10);
    HalfEdgeMesh hem(cube->vertices(), cube->indices());
    for (const auto& e : hem.edges())
        EXPECT_NE(e.pair, HalfEdgeMesh::none);
    EXPECT_TRUE(hem.isClosedAndOriented());
    // Twice the area of a 10 x 10 half face, pointing like the face normal.
    const Vector3 raw = hem.getFacetRawNormal(hem.facets()[0]);
    EXPECT_FLOAT_EQ(raw.length(), 100.0f);
    EXPECT_GT(raw.dot(cube->normals()[0]), 0.0f);

    hem.removeFacet(hem.facets()[3]);
    EXPECT_FALSE(hem.isClosedAndOriented());
    EXPECT_EQ(hem.facets()[3], HalfEdgeMesh::none);
    std::vector<uint32_t> tris;
    hem.getTriIndexs(tris);
    EXPECT_EQ(tris.size(), 33u);
    // (A, B, C) comes back as (B, C, A).
    EXPECT_EQ(tris[0], cube->indices()[1]);
    EXPECT_EQ(tris[1], cube->indices()[2]);
    EXPECT_EQ(tris[2], cube->indices()[0]);
}

TEST(HalfEdgeMesh, OppositeWindingStaysUnpaired)
{
    const std::vector<Vector3> v = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    HalfEdgeMesh consistent(v, {0, 1, 2, 1, 3, 2});
    HalfEdgeMesh inconsistent(v, {0, 1, 2, 1, 2, 3});
    auto paired = [](const HalfEdgeMesh& h) {
        int n = 0;
        for (const auto& e : h.edges())
            n += e.pair != HalfEdgeMesh::none;
        return n;
    };
    EXPECT_EQ(paired(consistent), 2);
    EXPECT_EQ(paired(inconsistent), 0);
    EXPECT_FALSE(consistent.isClosedAndOriented());
    // A border half-edge from 1 to 0? No: 0 -> 1 is the border edge.
    EXPECT_NE(consistent.getPairEdge(0, 1), HalfEdgeMesh::none);
    EXPECT_EQ(consistent.getPairEdge(1, 2), HalfEdgeMesh::none) << "paired";
}

TEST(HalfEdgeMesh, PairsFollowTheFirstUnpairedRuleOnAnyInput)
{
    // The documented rule, edge by edge in creation order: the pair of a new
    // half-edge from -> to is the first half-edge leaving 'to' (in creation
    // order) that has no pair yet and ends at 'from'.
    auto reference = [](size_t vertexCount, const std::vector<uint32_t>& ix) {
        std::vector<std::vector<uint32_t>> leaving(vertexCount);
        std::vector<uint32_t> target(ix.size()), pair(ix.size(), HalfEdgeMesh::none);
        for (uint32_t e = 0; e < ix.size(); ++e) {
            const uint32_t from = ix[e], to = ix[e - e % 3 + (e + 1) % 3];
            leaving[from].push_back(e);
            target[e] = to;
            for (uint32_t f : leaving[to]) {
                if (f != e && pair[f] == HalfEdgeMesh::none && target[f] == from) {
                    pair[e] = f;
                    pair[f] = e;
                    break;
                }
            }
        }
        return pair;
    };
    const std::vector<Vector3> v(8);
    // Many triangles on few vertices: every edge in many triangles, both
    // ways, and vertices with far more leaving half-edges than a short list.
    std::vector<uint32_t> crowded;
    uint32_t seed = 12345;
    for (int k = 0; k < 3 * 400; ++k) {
        seed = seed * 1103515245u + 12345u;
        crowded.push_back(k % 3 == 0 && (seed >> 20) % 2 ? 0u : (seed >> 16) % 8);
    }
    std::vector<std::vector<uint32_t>> cases = {
        {0, 1, 2, 1, 0, 3, 0, 1, 4, 1, 0, 5},          // one edge in four triangles
        {0, 1, 2, 0, 1, 3, 1, 0, 4},                    // two same-way triangles, then the opposite one
        {0, 0, 1, 0, 0, 2, 1, 0, 0},                    // repeated corners
        {0, 1, 2, 0, 1, 2, 2, 1, 0, 2, 1, 0, 0, 1, 2}, // repeated triangles
        crowded,
    };
    for (const auto& ix : cases) {
        const HalfEdgeMesh hem(v, ix);
        const auto expected = reference(v.size(), ix);
        for (size_t e = 0; e < ix.size(); ++e)
            EXPECT_EQ(hem.edges()[e].pair, expected[e]) << "half-edge " << e;
    }
    // A fan of many triangles around one vertex pairs up completely.
    const auto disc = Simple3DObject::makeCylinder(1, 1, 20000);
    EXPECT_TRUE(HalfEdgeMesh(disc->vertices(), disc->indices()).isClosedAndOriented());
}

TEST(HalfEdgeMesh, AddFacetAndShrink)
{
    const std::vector<Vector3> v = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {9, 9, 9}, {1, 1, 0}};
    HalfEdgeMesh hem(v, {0, 1, 2, 1, 4, 2});
    // Border half-edges 0 -> 1 and 1 -> 4 meet at 1: close the corner.
    const uint32_t a = hem.getPairEdge(0, 1);
    const uint32_t b = hem.getPairEdge(1, 4);
    uint32_t e, f;
    EXPECT_EQ(hem.addFacet(a, b, e, f), 6u);
    EXPECT_EQ(f, 2u);
    EXPECT_EQ(hem.edges()[6].target, 4u);
    EXPECT_EQ(hem.edges()[a].pair, 8u);
    EXPECT_EQ(hem.edges()[b].pair, 7u);

    std::vector<Vector3> shrunk;
    hem.shrinkVertexs(shrunk);
    EXPECT_EQ(shrunk.size(), 4u) << "vertex 3 is unused";
    std::vector<uint32_t> tris;
    hem.getTriIndexs(tris);
    for (uint32_t i : tris)
        EXPECT_LT(i, 4u);
}

TEST(MeshLevel, CubeLiesOnItsBottom)
{
    auto cube = Simple3DObject::makeCube(10);
    HalfEdgeMesh hem(cube->vertices(), cube->indices());
    Plane plane;
    ASSERT_TRUE(MeshLevel::getLevelPlane(hem, cube->normals(), plane));
    EXPECT_EQ(plane.normal, Vector3(0, 0, -1));
    EXPECT_FLOAT_EQ(plane.d, 0.0f);
}

TEST(MeshLevel, TiltedCubeFindsItsMostDownwardFace)
{
    auto cube = Simple3DObject::makeCube(10);
    Matrix3 rot;
    rot.fromAngleAxis(Vector3(1, 2, 0.5f).normalised(), 0.6f);
    for (Vector3& v : cube->vertices())
        v = rot * v;
    cube->generateNormal();
    HalfEdgeMesh hem(cube->vertices(), cube->indices());
    Plane plane;
    ASSERT_TRUE(MeshLevel::getLevelPlane(hem, cube->normals(), plane));
    float lowest = 1;
    for (const Vector3& n : cube->normals())
        lowest = std::min(lowest, n.z);
    EXPECT_NEAR(plane.normal.z, lowest, 1e-5f);
    for (const Vector3& v : cube->vertices())
        EXPECT_LE(plane.getDistance(v), 0.005f);
}

TEST(MeshLevel, FaceWithVerticesOutsideIsSkipped)
{
    // A 100 x 100 x 2 plate with a small block under it: the plate's bottom
    // has the block's vertices outside, so its top is chosen.
    auto plate = Simple3DObject::makeCube(100);
    for (Vector3& v : plate->vertices())
        v.z = v.z > 0 ? 2.0f : 0.0f;
    auto block = Simple3DObject::makeCube(4);
    Mesh both;
    both.vertices() = plate->vertices();
    both.indices() = plate->indices();
    for (Vector3 v : block->vertices())
        both.vertices().push_back(v - Vector3(0, 0, 4));
    for (uint32_t i : block->indices())
        both.indices().push_back(i + 8);
    both.generateNormal();
    HalfEdgeMesh hem(both.vertices(), both.indices());
    Plane plane;
    ASSERT_TRUE(MeshLevel::getLevelPlane(hem, both.normals(), plane));
    EXPECT_EQ(plane.normal, Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(plane.d, -2.0f);
}

TEST(MeshLevel, ThresholdsMergeAndNothingToFind)
{
    struct Case {
        float total;
        float threshold;
    };
    for (const Case c : {Case{100, 1}, Case{1000, 10}, Case{10000, 25}, Case{20000, 40}}) {
        std::vector<MeshLevel::PlaneInfo> planes = {{Plane(), c.threshold},
                                                    {Plane(), c.threshold * 0.999f},
                                                    {Plane(), c.total - c.threshold * 1.999f}};
        MeshLevel::selLargePlanes(planes);
        ASSERT_EQ(planes.size(), 2u) << c.total;
        EXPECT_EQ(planes[0].area, c.threshold);
    }
    std::vector<MeshLevel::PlaneInfo> coplanar = {{Plane(Vector3(0, 0, 1), -1.0f), 3},
                                                  {Plane(Vector3(1, 0, 0), 0.0f), 4},
                                                  {Plane(Vector3(0, 0, 1), -1.00001f), 2}};
    MeshLevel::mergePlanes(coplanar);
    ASSERT_EQ(coplanar.size(), 2u);
    EXPECT_EQ(coplanar[0].area, 5.0f);

    // Areas that are not numbers (a model with NaN coordinates) drop out
    // without disturbing the order of the others.
    const float nan = std::nanf("");
    std::vector<MeshLevel::PlaneInfo> withNaN = {{Plane(Vector3(0, 1, 0), 0.0f), nan},
                                                 {Plane(Vector3(0, 0, 1), 0.0f), 1},
                                                 {Plane(Vector3(1, 0, 0), 0.0f), 3},
                                                 {Plane(Vector3(0, 0, -1), 0.0f), 0}};
    MeshLevel::mergePlanes(withNaN);
    ASSERT_EQ(withNaN.size(), 2u);
    EXPECT_EQ(withNaN[0].area, 3.0f);
    EXPECT_EQ(withNaN[1].area, 1.0f);

    // A finely tessellated sphere has no region above the threshold.
    auto sphere = Simple3DObject::makeSphere(10, 64, 64);
    HalfEdgeMesh hem(sphere->vertices(), sphere->indices());
    Plane untouched(Vector3(1, 2, 3), 4.0f);
    EXPECT_FALSE(MeshLevel::getLevelPlane(hem, sphere->normals(), untouched));
    EXPECT_EQ(untouched.d, 4.0f);

    std::vector<Vector3> noVertices;
    HalfEdgeMesh empty(noVertices, {});
    std::vector<MeshLevel::PlaneInfo> one = {{Plane(Vector3(0, 0, -1), 0.0f), 10}};
    EXPECT_EQ(MeshLevel::findLevelPlane(empty, one), HalfEdgeMesh::none);
}

TEST(MeshLevel, RankingIsSafeForAnyInput)
{
    // Many planes of nearly equal area: the ranking is not a strict weak
    // order; the result must be deterministic and inside the list.
    auto cube = Simple3DObject::makeCube(10);
    HalfEdgeMesh hem(cube->vertices(), cube->indices());
    std::vector<MeshLevel::PlaneInfo> planes;
    for (int i = 0; i < 200; ++i) {
        const float z = std::sin(float(i));
        planes.push_back({Plane(Vector3(0, std::sqrt(1 - z * z), z), 1000.0f), 100.0f + float(i % 7)});
    }
    planes.push_back({Plane(Vector3(0, 0, -1), 0.0f), 100.0f});
    auto copy = planes;
    const uint32_t a = MeshLevel::findLevelPlane(hem, planes);
    const uint32_t b = MeshLevel::findLevelPlane(hem, copy);
    ASSERT_NE(a, HalfEdgeMesh::none);
    EXPECT_EQ(a, b);
    EXPECT_EQ(planes[a].plane.normal, Vector3(0, 0, -1));
}
