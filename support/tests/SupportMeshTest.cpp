#include <gtest/gtest.h>

#include <cmath>

#include "support/SupportMesh.h"

using qvmesh::Vector3;
using support::SupportMesh;
using support::SupportMeshType;
using support::SupportStructureParam;

namespace {

SupportMeshType kind(int k)
{
    return static_cast<SupportMeshType>(k);
}

void expectVec(const Vector3& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-6f);
    EXPECT_NEAR(v.y, y, 1e-6f);
    EXPECT_NEAR(v.z, z, 1e-6f);
}

} // namespace

TEST(SupportMeshTest, FrustumHasTheDocumentedLayoutAndFacesOutwards)
{
    SupportMesh cache;
    const auto mesh = cache.createShape(0.3f, 1.0f);
    EXPECT_EQ(mesh->name(), "Frustum");
    ASSERT_EQ(mesh->vertices().size(), 34u);
    ASSERT_EQ(mesh->indices().size(), 64u * 3);
    ASSERT_EQ(mesh->normals().size(), 64u);
    expectVec(mesh->vertices()[0], 0, 0, 1);
    expectVec(mesh->vertices()[1], 0.3f, 0, 1);
    expectVec(mesh->vertices()[17], 0, 0, 0);
    expectVec(mesh->vertices()[18], 1.0f, 0, 0);
    // Vertex 5 is a quarter turn round the top ring.
    expectVec(mesh->vertices()[5], 0, 0.3f, 1);
    // Face order: top cap, bottom cap, side pairs, each closing last.
    const auto& idx = mesh->indices();
    const uint32_t expected[][3] = {{0, 1, 2}, {0, 16, 1}, {17, 19, 18}, {17, 18, 33},
                                    {1, 18, 19}, {1, 19, 2}, {16, 33, 18}, {16, 18, 1}};
    const int faces[] = {0, 15, 16, 31, 32, 33, 62, 63};
    for (int i = 0; i < 8; ++i) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(idx[3 * faces[i] + c], expected[i][c]) << "face " << faces[i];
    }
    expectVec(mesh->normals()[0], 0, 0, 1);
    expectVec(mesh->normals()[16], 0, 0, -1);
    // Every face winds counter-clockwise from outside: its stored normal
    // agrees with its winding and points away from the axis or the caps.
    const auto& v = mesh->vertices();
    for (int f = 0; f < 64; ++f) {
        const Vector3 a = v[idx[3 * f]], b = v[idx[3 * f + 1]], c = v[idx[3 * f + 2]];
        const Vector3 n = mesh->normals()[f];
        EXPECT_NEAR(n.length(), 1.0f, 1e-5f);
        EXPECT_GT((b - a).cross(c - a).dot(n), 0.0f) << "face " << f;
        const Vector3 centre = (a + b + c) / 3.0f;
        EXPECT_GT(Vector3(centre.x, centre.y, centre.z - 0.5f).dot(n), 0.0f) << "face " << f;
    }
    // The two triangles of a side quad share the first one's normal.
    EXPECT_EQ(mesh->normals()[32], mesh->normals()[33]);
    expectVec(mesh->aabb().min, -1.0f, -1.0f, 0.0f);
    expectVec(mesh->aabb().max, 1.0f, 1.0f, 1.0f);
}

TEST(SupportMeshTest, CuboidSpansUnitHeightWhateverItsHalfWidth)
{
    SupportMesh cache;
    const auto mesh = cache.createCuboid(2.0f);
    EXPECT_EQ(mesh->name(), "Cuboid");
    ASSERT_EQ(mesh->vertices().size(), 8u);
    ASSERT_EQ(mesh->indices().size(), 36u);
    expectVec(mesh->vertices()[0], 2, -2, 0);
    expectVec(mesh->vertices()[6], -2, 2, 1);
    expectVec(mesh->aabb().min, -2, -2, 0);
    expectVec(mesh->aabb().max, 2, 2, 1);
    const auto& v = mesh->vertices();
    const auto& idx = mesh->indices();
    for (int f = 0; f < 12; ++f) {
        const Vector3 a = v[idx[3 * f]], b = v[idx[3 * f + 1]], c = v[idx[3 * f + 2]];
        EXPECT_GT((b - a).cross(c - a).dot(mesh->normals()[f]), 0.0f) << "face " << f;
    }
}

TEST(SupportMeshTest, EachKindIsServedFromItsSharedTemplate)
{
    SupportMesh cache;
    const SupportStructureParam param;
    // Kind 1 is the unit cylinder, whatever the radii asked for.
    const auto cylinder = cache.getMesh(kind(1), 5, 6, 7);
    EXPECT_EQ(cylinder, cache.getMesh(kind(1), param));
    ASSERT_EQ(cylinder->vertices().size(), 34u);
    expectVec(cylinder->vertices()[1], 1, 0, 1);
    expectVec(cylinder->vertices()[18], 1, 0, 0);
    // One sphere for joints, tip balls and bottom balls.
    const auto sphere = cache.getMesh(kind(4), 0, 0, 0);
    EXPECT_EQ(sphere, cache.getMesh(kind(5), param));
    EXPECT_EQ(sphere, cache.getMesh(kind(6), 1, 2, 3));
    EXPECT_NEAR(sphere->aabb().max.z, 1.0f, 1e-5f);
    EXPECT_NEAR(sphere->aabb().min.z, -1.0f, 1e-5f);
    const auto half = cache.getMesh(kind(7), 0, 0, 0);
    EXPECT_EQ(half, cache.getMesh(kind(7), param));
    EXPECT_NEAR(half->aabb().min.z, 0.0f, 1e-5f);
    EXPECT_NEAR(half->aabb().max.z, 1.0f, 1e-5f);
    const auto cuboid = cache.getMesh(kind(8), 0, 0, 0);
    EXPECT_EQ(cuboid->vertices().size(), 8u);
    EXPECT_EQ(cuboid, cache.getMesh(kind(8), param));
    EXPECT_EQ(cache.frustumCount(), 0u);
}

TEST(SupportMeshTest, FrustumRadiiDependOnTheKind)
{
    struct Case {
        int kind;
        float top, bottom; // expected radii of the three-float form (a=1, b=2, c=3)
    };
    const Case cases[] = {{0, 1, 2}, {3, 1, 2}, {2, 2, 3}, {9, 2, 3}, {-1, 2, 3}, {100, 2, 3}};
    for (const Case& c : cases) {
        SupportMesh cache;
        const auto mesh = cache.getMesh(kind(c.kind), 1, 2, 3);
        EXPECT_FLOAT_EQ(mesh->vertices()[1].x, c.top) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(mesh->vertices()[18].x, c.bottom) << "kind " << c.kind;
    }
    // The parameter form: kinds 0 and 3 take (tip, post), others (post, base);
    // kind 3 takes the tip size, not the bottom-tip size.
    SupportStructureParam param;
    param.tipSize = 0.6f;
    param.bottomTipSize = 1.2f;
    param.postSize = 2.0f;
    param.baseSize = 3.6f;
    SupportMesh cache;
    const auto tip = cache.getMesh(kind(3), param);
    EXPECT_FLOAT_EQ(tip->vertices()[1].x, 0.3f);
    EXPECT_FLOAT_EQ(tip->vertices()[18].x, 1.0f);
    EXPECT_EQ(tip, cache.getMesh(kind(0), param));
    const auto base = cache.getMesh(kind(2), param);
    EXPECT_FLOAT_EQ(base->vertices()[1].x, 1.0f);
    EXPECT_FLOAT_EQ(base->vertices()[18].x, 1.8f);
    EXPECT_EQ(base, cache.getMesh(kind(12), param));
    EXPECT_EQ(cache.frustumCount(), 2u);
}

TEST(SupportMeshTest, FrustumKeysMatchWithinToleranceAndTheFirstRadiiStay)
{
    SupportMesh cache;
    const auto first = cache.getMesh(kind(0), 0.2f, 0.4f, 0);
    EXPECT_EQ(cache.getMesh(kind(0), 0.2005f, 0.3995f, 0), first);
    EXPECT_FLOAT_EQ(first->vertices()[1].x, 0.2f);
    const auto second = cache.getMesh(kind(0), 0.2f, 0.402f, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(cache.frustumCount(), 2u);

    // Nearness is not transitive: 0.2009 is near 0.2 and near 0.2018, which
    // is not near 0.2. Each request still finds the first stored key it is
    // near, in the order the keys were stored.
    SupportMesh chain;
    const auto a = chain.getMesh(kind(0), 0.2f, 1.0f, 0);
    const auto c = chain.getMesh(kind(0), 0.2018f, 1.0f, 0);
    EXPECT_NE(a, c);
    EXPECT_EQ(chain.getMesh(kind(0), 0.2009f, 1.0f, 0), a);
    EXPECT_EQ(chain.getMesh(kind(0), 0.2025f, 1.0f, 0), c);
    EXPECT_EQ(chain.frustumCount(), 2u);

    const SupportMesh::FrustumKey k1{0.2f, 0.4f}, k2{0.2005f, 0.3995f}, k3{0.2f, 0.402f};
    EXPECT_FALSE(k1 < k2);
    EXPECT_FALSE(k2 < k1);
    EXPECT_TRUE(k1 < k3);
    EXPECT_TRUE(k1.sameAs(k2));
    EXPECT_FALSE(k1.sameAs(k3));
}

TEST(SupportMeshTest, DestoryDropsOnlyTheCacheShare)
{
    SupportMesh cache;
    const auto tip = cache.getMesh(kind(0), 0.3f, 1.0f, 0);
    const auto sphere = cache.getMesh(kind(5), 0, 0, 0);
    const std::weak_ptr<qvmesh::Mesh> cylinder = cache.getMesh(kind(1), 0, 0, 0);
    cache.destory();
    EXPECT_EQ(cache.frustumCount(), 0u);
    EXPECT_TRUE(cylinder.expired());
    EXPECT_EQ(tip->vertices().size(), 34u);
    EXPECT_FALSE(sphere->vertices().empty());
    EXPECT_NE(cache.getMesh(kind(0), 0.3f, 1.0f, 0), tip);
    EXPECT_NE(cache.getMesh(kind(5), 0, 0, 0), sphere);
}
