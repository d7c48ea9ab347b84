#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "qvmesh/base/Maths.h"
#include "support/SupportNormal.h"

using qvmesh::Matrix4;
using qvmesh::Mesh;
using qvmesh::Vector3;
using support::ModelInfo;
using support::SupportNormal;
using support::SupportParam;
using support::SupportPath;

namespace {

void addFace(Mesh& m, uint32_t a, uint32_t b, uint32_t c)
{
    m.indices().insert(m.indices().end(), {a, b, c});
    m.normals().push_back(
        qvmesh::Math::calculateFaceNormal(m.vertices()[a], m.vertices()[b], m.vertices()[c]));
}

// A closed box with outward faces.
std::shared_ptr<Mesh> makeBox(Vector3 lo, Vector3 hi)
{
    auto m = std::make_shared<Mesh>("box");
    for (int i = 0; i < 8; ++i)
        m->vertices().emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    const uint32_t quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& q : quads) {
        addFace(*m, q[0], q[1], q[2]);
        addFace(*m, q[0], q[2], q[3]);
    }
    m->updateBoundingBox();
    return m;
}

ModelInfo oneModel(std::shared_ptr<Mesh> mesh, const Matrix4& matrix = Matrix4::identity)
{
    ModelInfo info;
    support::MeshEntry entry;
    entry.mesh = std::move(mesh);
    entry.matrix = matrix;
    info.meshes.push_back(entry);
    return info;
}

SupportPath pathAt(double xMm, double yMm, int layer, int modId = 0)
{
    SupportPath p;
    support::SupportPoint pt;
    pt.pt = ClipperLib::IntPoint(std::llround(xMm * 10000), std::llround(yMm * 10000));
    pt.layer = layer;
    p.points.push_back(pt);
    p.modId = modId;
    return p;
}

SupportParam layers01()
{
    SupportParam param;
    param.layerHeight = 0.1f;
    return param;
}

void expectVec(const Vector3& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
}

} // namespace

TEST(SupportNormalTest, ContactMovesOntoTheLowestCrossingWithinTenLayers)
{
    const ModelInfo info = oneModel(makeBox({-10, -0.5f, 5}, {10, 0.5f, 6}));
    std::vector<SupportPath> paths = {pathAt(3, 0.2, 50), pathAt(3, 0.2, 55), pathAt(3, 0.2, 66),
                                      pathAt(3, 0.2, 30), pathAt(3, 0.2, 50)};
    paths[4].normal = Vector3(0.5f, 0, 0);
    paths[4].points[0].pt.X += 7;
    EXPECT_EQ(SupportNormal().generatePathNormal(paths, info, layers01()), 0);
    // On the bottom face: its normal, the same XY, the layer kept.
    expectVec(paths[0].normal, 0, 0, -1);
    EXPECT_EQ(paths[0].points[0].pt.X, 30000);
    EXPECT_EQ(paths[0].points[0].pt.Y, 2000);
    EXPECT_EQ(paths[0].points[0].layer, 50);
    // Both faces inside the band: the lower crossing wins.
    expectVec(paths[1].normal, 0, 0, -1);
    // Only the top face reaches the band.
    expectVec(paths[2].normal, 0, 0, 1);
    // Farther than ten layers from every face: unchanged.
    expectVec(paths[3].normal, 0, 0, 0);
    // A path that has a normal keeps it and its point.
    expectVec(paths[4].normal, 0.5f, 0, 0);
    EXPECT_EQ(paths[4].points[0].pt.X, 30007);
}

TEST(SupportNormalTest, ContourModelsAndModelsPastTheListPointDown)
{
    ModelInfo info = oneModel(makeBox({-10, -0.5f, 5}, {10, 0.5f, 6}));
    info.slcs.resize(1);
    std::vector<SupportPath> paths = {pathAt(3, 0.2, 50, 1), pathAt(3, 0.2, 50, 7)};
    SupportNormal().generatePathNormal(paths, info, layers01());
    expectVec(paths[0].normal, 0, 0, -1);
    expectVec(paths[1].normal, 0, 0, -1);
    EXPECT_EQ(paths[0].points[0].pt.X, 30000);

    ModelInfo contoursOnly;
    contoursOnly.slcs.resize(2);
    std::vector<SupportPath> more = {pathAt(1, 1, 10, 0), pathAt(1, 1, 10, 1)};
    SupportNormal().generatePathNormal(more, contoursOnly, layers01());
    expectVec(more[0].normal, 0, 0, -1);
    expectVec(more[1].normal, 0, 0, -1);

    // An empty scene changes nothing, whatever the model index.
    std::vector<SupportPath> untouched = {pathAt(1, 1, 10, 3)};
    SupportNormal().generatePathNormal(untouched, ModelInfo(), layers01());
    expectVec(untouched[0].normal, 0, 0, 0);
}

TEST(SupportNormalTest, NormalIsTurnedByThePlacementNotScaled)
{
    // One slanted face with the normal (0.6, 0, -0.8), placed with a
    // non-uniform scale and a quarter turn about z.
    auto mesh = std::make_shared<Mesh>("slant");
    mesh->vertices() = {{-5, -5, -3.75f}, {5, -5, 3.75f}, {-5, 5, -3.75f}};
    mesh->indices() = {0, 1, 2};
    mesh->normals() = {Vector3(0.6f, 0, -0.8f)};
    const Matrix4 place(0, -1, 0, 0, 2, 0, 0, 0, 0, 0, 1, 5, 0, 0, 0, 1); // R(90°) × S(2, 1, 1)
    std::vector<SupportPath> paths = {pathAt(0.3, -1.0, 50)};
    SupportNormal().generatePathNormal(paths, oneModel(mesh, place), layers01());
    expectVec(paths[0].normal, 0, 0.6f, -0.8f);
    EXPECT_EQ(paths[0].points[0].pt.X, 3000);
    EXPECT_EQ(paths[0].points[0].pt.Y, -10000);
}

TEST(SupportNormalTest, SingularPlacementIsAMiss)
{
    // A zero z scale flattens the box onto z = 5.5: the line crosses it, but
    // the normal matrix of the singular placement is not finite.
    const Matrix4 flat(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 5.5f, 0, 0, 0, 1);
    std::vector<SupportPath> paths = {pathAt(3, 0.2, 55)};
    SupportNormal().generatePathNormal(paths, oneModel(makeBox({-10, -1, 0}, {10, 1, 1}), flat),
                                       layers01());
    expectVec(paths[0].normal, 0, 0, 0);
    EXPECT_EQ(paths[0].points[0].pt.X, 30000);
}

TEST(SupportNormalTest, BrokenMeshesPickNothing)
{
    auto mesh = makeBox({-10, -0.5f, 5}, {10, 0.5f, 6});
    mesh->indices()[0] = 1000; // out of range
    mesh->indices().push_back(0); // a trailing partial triple
    mesh->normals().resize(3);  // most faces without a normal
    std::vector<SupportPath> paths = {pathAt(3, 0.2, 50)};
    SupportNormal().generatePathNormal(paths, oneModel(mesh), layers01());
    expectVec(paths[0].normal, 0, 0, 0);
    std::vector<SupportPath> none = {pathAt(3, 0.2, 50)};
    SupportNormal().generatePathNormal(none, oneModel(nullptr), layers01());
    expectVec(none[0].normal, 0, 0, 0);
}

TEST(SupportNormalTest, NegativeModelIndexStopsTheProgram)
{
    const ModelInfo info = oneModel(makeBox({-1, -1, 0}, {1, 1, 1}));
    std::vector<SupportPath> paths = {pathAt(0, 0, 5, -1)};
    EXPECT_DEATH(SupportNormal().generatePathNormal(paths, info, layers01()),
                 "path.modId >= 0.*generatePathNormal.*src/SupportNormal");
}

TEST(SupportNormalTest, ManyPathsOnALargeMeshPickAsTheFaceWalkDoes)
{
    // A height field of 2 × 120 × 120 faces around z = 5; many paths make the
    // engine index the faces by XY cell, which must not change any result,
    // ties on shared edges and vertices included.
    auto mesh = std::make_shared<Mesh>("field");
    const int n = 120;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            mesh->vertices().emplace_back(i * 0.25f - 15, j * 0.25f - 15,
                                          5 + 0.3f * std::sin(i * 0.3f) * std::cos(j * 0.2f));
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const uint32_t a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            addFace(*mesh, a, b, d);
            addFace(*mesh, a, d, c);
        }
    }
    const ModelInfo info = oneModel(mesh);
    std::vector<SupportPath> paths;
    for (int k = 0; k < 400; ++k) {
        // Grid vertices, edge midpoints and points in between, some outside.
        const double x = -16 + (k % 20) * 1.625 + (k % 3 == 0 ? 0 : 0.125);
        const double y = -16 + (k / 20) * 1.625;
        paths.push_back(pathAt(x, y, 50 + k % 5));
    }
    std::vector<SupportPath> picked = paths;
    SupportNormal().generatePathNormal(picked, info, layers01());

    const SupportNormal normal;
    int hits = 0;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        const auto& p = paths[k].points[0];
        const Vector3 query(float(p.pt.X / 10000.0), float(p.pt.Y / 10000.0), p.layer * 0.1f);
        Vector3 hit, faceNormal;
        if (normal.pointPick(query, mesh, mesh->vertices(), 10 * 0.1f, hit, faceNormal)) {
            ++hits;
            EXPECT_EQ(picked[k].normal, faceNormal) << k;
            EXPECT_EQ(picked[k].points[0].pt.X, std::llround(double(hit.x) * 10000)) << k;
        } else {
            EXPECT_EQ(picked[k].normal, Vector3::zero) << k;
            EXPECT_EQ(picked[k].points[0].pt.X, p.pt.X) << k;
        }
    }
    EXPECT_GT(hits, 300);
    EXPECT_LT(hits, 400);
}
