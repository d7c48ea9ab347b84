#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestModel.h"
#include "graph/PublicFunc.h"

using graph::PublicFunc;
using qvmesh::Matrix4;
using qvmesh::Mesh;
using qvmesh::Vector2;
using qvmesh::Vector3;

namespace {

// An orthographic view in which scene x and y are window pixels of a
// 100 x 100 viewport; depth runs from z = 10 (near) to z = -10 (far).
struct OrthoView {
    OrthoView()
    {
        const double l = 0, r = 100, b = 0, t = 100, n = -10, f = 10;
        const double m[16] = {2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, -2 / (f - n), 0,
                              -(r + l) / (r - l), -(t + b) / (t - b), -(f + n) / (f - n), 1};
        std::copy(m, m + 16, projection);
    }
    double projection[16];
    int viewport[4] = {0, 0, 100, 100};
};

// A perspective view looking down -z from the origin: points at z = 0 have
// clip w = 0 and no window position.
struct PerspectiveView {
    double projection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1.02, -1, 0, 0, -0.202, 0};
    int viewport[4] = {0, 0, 100, 100};
};

std::shared_ptr<Mesh> triangleMesh(const std::vector<Vector3>& vertices,
                                   const std::vector<uint32_t>& indices)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices() = vertices;
    mesh->indices() = indices;
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

} // namespace

TEST(PublicFuncProjection, ProjectPointsBoxesAndRays)
{
    const OrthoView v;
    const Vector3 w = PublicFunc::sceneToViewport(Vector3(30, 40, 0), Matrix4::identity,
                                                  v.projection, v.viewport);
    EXPECT_NEAR(w.x, 30, 1e-4);
    EXPECT_NEAR(w.y, 40, 1e-4);
    EXPECT_NEAR(w.z, 0.5, 1e-6);

    const qvmesh::Rect rect = PublicFunc::calcProjectRect(
        std::vector<Vector3>{{10, 20, 0}, {30, 5, 1}}, Matrix4::identity, v.projection, v.viewport);
    EXPECT_NEAR(rect.min.x, 10, 1e-4);
    EXPECT_NEAR(rect.min.y, 5, 1e-4);
    EXPECT_NEAR(rect.max.x, 30, 1e-4);
    EXPECT_NEAR(rect.max.y, 20, 1e-4);
    const qvmesh::Rect none = PublicFunc::calcProjectRect(std::vector<Vector3>{}, Matrix4::identity,
                                                          v.projection, v.viewport);
    EXPECT_EQ(none.min, Vector2(graph::FLOAT_MAX, graph::FLOAT_MAX));
    EXPECT_EQ(none.max, Vector2(-graph::FLOAT_MAX, -graph::FLOAT_MAX));

    Vector2 bmin, bmax;
    PublicFunc::projectRect(qvmesh::AABB(Vector3(1, 2, -1), Vector3(3, 4, 1)), Matrix4::identity,
                            v.projection, v.viewport, bmin, bmax);
    EXPECT_NEAR(bmin.x, 1, 1e-4);
    EXPECT_NEAR(bmin.y, 2, 1e-4);
    EXPECT_NEAR(bmax.x, 3, 1e-4);
    EXPECT_NEAR(bmax.y, 4, 1e-4);

    double mv[16];
    PublicFunc::makeIdentityMatrix(mv);
    Vector3 lo(50, 50, 7), hi(50, 50, 7);
    PublicFunc::calcProjectionAABB(Vector3(20, 80, 3), mv, v.projection, v.viewport, lo, hi);
    EXPECT_NEAR(lo.x, 20, 1e-4);
    EXPECT_NEAR(hi.y, 80, 1e-4);
    EXPECT_EQ(lo.z, 7); // z untouched
    EXPECT_EQ(hi.x, 50);

    const qvmesh::Ray ray = PublicFunc::getRay(Vector2(30, 40), Matrix4::identity, v.viewport,
                                               v.projection);
    EXPECT_NEAR(ray.origin.x, 30, 1e-4);
    EXPECT_NEAR(ray.origin.y, 40, 1e-4);
    EXPECT_NEAR(ray.origin.z, 10, 1e-4);
    EXPECT_NEAR(ray.direction.z, -1, 1e-6);
}

TEST(PublicFuncProjection, UnprojectablePointsAreSkipped)
{
    const PerspectiveView v;
    // The second point lies in the eye plane (clip w = 0).
    const qvmesh::Rect rect = PublicFunc::calcProjectRect(
        std::vector<Vector3>{{0, 0, -5}, {3, 3, 0}}, Matrix4::identity, v.projection, v.viewport);
    EXPECT_NEAR(rect.min.x, 50, 1e-3);
    EXPECT_NEAR(rect.max.x, 50, 1e-3);
    // A triangle with such a corner does not meet any rectangle.
    auto mesh = triangleMesh({{-1, -1, -5}, {1, -1, -5}, {0, 1, 0}}, {0, 1, 2});
    EXPECT_FALSE(PublicFunc::rectanglePick(mesh, Matrix4::identity, v.projection, v.viewport,
                                           Vector2(0, 0), Vector2(100, 100)));
}

TEST(PublicFuncProjection, RectanglePickCases)
{
    const OrthoView v;
    const auto small = triangleMesh({{10, 10, 0}, {50, 10, 0}, {10, 50, 0}}, {0, 1, 2});
    const auto clockwise = triangleMesh({{10, 10, 0}, {50, 10, 0}, {10, 50, 0}}, {0, 2, 1});
    const auto large = triangleMesh({{0, 0, 0}, {100, 0, 0}, {0, 100, 0}}, {0, 1, 2});
    const auto noFaces = triangleMesh({{10, 10, 0}, {50, 10, 0}, {10, 50, 0}}, {});
    // A triangle reaching beyond its mesh's recorded box: the box pre-test
    // alone decides outside the box.
    auto boxed = triangleMesh({{10, 10, 0}, {90, 10, 0}, {10, 90, 0}}, {0, 1, 2});
    boxed->aabb() = qvmesh::AABB(Vector3(10, 10, 0), Vector3(50, 50, 0));

    struct Case {
        const char* what;
        std::shared_ptr<Mesh> mesh;
        Vector2 a, b;
        bool hit;
    };
    const Case cases[] = {
        {"touches box and corner", small, {50, 10}, {60, 20}, true},
        {"corners in the other order", small, {60, 20}, {50, 10}, true},
        {"one pixel beyond the box", small, {51, 10}, {60, 20}, false},
        {"inside the box, outside the triangle", small, {45, 45}, {49, 49}, false},
        {"edge touches the border", small, {30, 30}, {40, 40}, true},
        {"inside one large triangle", large, {10, 10}, {20, 20}, true},
        {"triangle inside the rectangle", small, {0, 0}, {100, 100}, true},
        {"clockwise on screen", clockwise, {15, 15}, {20, 20}, true},
        {"empty index list", noFaces, {0, 0}, {100, 100}, false},
        {"beyond the recorded box", boxed, {60, 12}, {70, 20}, false},
        {"within the recorded box", boxed, {40, 12}, {45, 20}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PublicFunc::rectanglePick(c.mesh, Matrix4::identity, v.projection, v.viewport,
                                            c.a, c.b),
                  c.hit)
            << c.what;
}

TEST(PublicFuncPick, PointPickSortsAndRespectsTheMeshBox)
{
    // Two parallel faces at z = 0 and z = 5, listed far first.
    auto mesh = triangleMesh({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, 5}, {4, 0, 5}, {0, 4, 5}},
                             {0, 1, 2, 3, 4, 5});
    const qvmesh::Ray down(Vector3(1, 1, 10), Vector3(0, 0, -1));
    std::vector<graph::PickResult> hits;
    PublicFunc::pointPick(mesh, down, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].faceIndex, 1u);
    EXPECT_NEAR(hits[0].distance, 5, 1e-5);
    EXPECT_NEAR(hits[1].hitPoint.z, 0, 1e-5);
    EXPECT_NEAR(hits[1].faceNormal.z, 1, 1e-6);

    // Faces behind the ray origin are not hits.
    hits.clear();
    PublicFunc::pointPick(mesh, qvmesh::Ray(Vector3(1, 1, 2), Vector3(0, 0, -1)), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].faceIndex, 0u);

    // A ray that misses the mesh's own box finds nothing, whatever the faces.
    mesh->aabb() = qvmesh::AABB(Vector3(100, 100, 100), Vector3(101, 101, 101));
    hits.clear();
    PublicFunc::pointPick(mesh, down, hits);
    EXPECT_TRUE(hits.empty());
}

