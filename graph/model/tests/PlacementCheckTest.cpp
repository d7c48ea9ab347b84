// Whether models land on finite coordinates where the scene places them:
// the box corners' shortcut against placing every point, on meshes and
// contour sets built here. Models compile display lists: on the shared
// virtual X server.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include "graph/MeshModel.h"
#include "graph/PlacementCheck.h"
#include "graph/SlcModel.h"
#include "testsupport/QGLTestFixture.h"

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

using graph::MeshModel;
using graph::PlacementCheck;
using graph::SlcModel;
using qvmesh::Matrix4;
using qvmesh::Vector3;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using PlacementCheckTest = lumitest::GLTest;

std::shared_ptr<qvmesh::Mesh> meshOf(const std::vector<Vector3>& vertices)
{
    auto mesh = std::make_shared<qvmesh::Mesh>();
    mesh->vertices() = vertices;
    for (uint32_t i = 0; i + 2 < vertices.size(); ++i)
        mesh->indices().insert(mesh->indices().end(), {0, i + 1, i + 2});
    return mesh;
}

bool finite(const Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The answer by placing every vertex, as the scene's box of the model does.
bool placedOneByOne(const MeshModel& model, float base)
{
    for (bool withBase : {false, true}) {
        Matrix4 m = model.fullTransformedMatrix(false);
        if (withBase)
            m[2][3] += base;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (!std::isfinite(m[r][c]))
                    return false;
        for (const Vector3& v : model.getModelMesh()->vertices())
            if (!finite(m * v))
                return false;
    }
    return true;
}

Matrix4 scaled(float x, float y, float z)
{
    return Matrix4(x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1);
}

} // namespace

TEST_F(PlacementCheckTest, PlacedMeshesByTheirCornersAndTheirVertices)
{
    const std::vector<Vector3> unit{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Vertices on the axes: the corner (1, 1, 0) is none of them.
    const std::vector<Vector3> axes{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The box's lowest and highest corners are vertices; (1, -1) is too.
    const std::vector<Vector3> diagonal{{0, 0, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}};
    Matrix4 translatedPastAFloat = Matrix4::identity;
    translatedPastAFloat[0][3] = kInf; // a 3MF translation of 1e39
    const Matrix4 sum(2e38f, 2e38f, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    const Matrix4 difference(2e38f, -2e38f, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    const Matrix4 projective(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0); // w = x
    const Matrix4 projectiveAway(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0.5f, 1);
    struct Case {
        const char* what;
        std::vector<Vector3> vertices;
        Matrix4 matrix;
        float base;
        bool finite;
    };
    const Case cases[] = {
        {"in place", unit, Matrix4::identity, 0.0f, true},
        {"translated past a float", unit, translatedPastAFloat, 0.0f, false},
        {"a scale of 3e38 on unit coordinates", unit, scaled(3e38f, 3e38f, 3e38f), 0.0f, true},
        {"a scale of 3e38 on a coordinate of 2", {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}}, scaled(3e38f, 1, 1), 0.0f, false},
        {"a sum past a float only at a corner that is no vertex", axes, sum, 0.0f, true},
        {"a difference past a float at a vertex off the box's diagonal", diagonal, difference, 0.0f, false},
        {"a NaN vertex", {{0, 0, 0}, {kNaN, 0, 0}, {0, 1, 0}}, Matrix4::identity, 0.0f, false},
        {"an infinite vertex", {{0, 0, 0}, {1, 0, 0}, {0, -kInf, 0}}, Matrix4::identity, 0.0f, false},
        {"a NaN in the matrix", unit, scaled(1, kNaN, 1), 0.0f, false},
        {"a vertex at w = 0", unit, projective, 0.0f, false},
        {"a projective matrix away from w = 0", unit, projectiveAway, 0.0f, true},
        {"an infinite level height", unit, Matrix4::identity, kInf, false},
        {"a level height past a float with the model", unit, scaled(1, 1, 3e38f), 3e38f, false},
        {"a high level", unit, scaled(1, 1, 1e38f), 2e38f, true},
        {"no vertices", {}, translatedPastAFloat, 0.0f, false},
        {"no vertices, placed in range", {}, scaled(2, 2, 2), 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshModel model(meshOf(c.vertices));
        model.setInitMatrix(c.matrix);
        EXPECT_EQ(PlacementCheck().placesFinite(model, c.base), c.finite);
        EXPECT_EQ(placedOneByOne(model, c.base), c.finite);
    }
}

// Overflowing sums and their cancellations at random: the check gives what
// placing every vertex gives, also for models sharing one mesh in one check.
TEST_F(PlacementCheckTest, AgreesWithPlacingEveryVertex)
{
    std::mt19937 random(20270101u);
    std::uniform_real_distribution<float> coordinate(-4.0f, 4.0f);
    std::uniform_real_distribution<float> exponent(36.0f, 38.7f);
    std::uniform_int_distribution<int> kind(0, 5);
    auto entry = [&] {
        switch (kind(random)) {
        case 0: return 0.0f;
        case 1: return 1.0f;
        case 2: return -1.0f;
        case 3: return std::pow(10.0f, exponent(random));
        default: return -std::pow(10.0f, exponent(random));
        }
    };
    int finiteSeen = 0, refusedSeen = 0;
    for (int meshes = 0; meshes < 60; ++meshes) {
        std::vector<Vector3> vertices(5);
        for (Vector3& v : vertices)
            v = Vector3(coordinate(random), coordinate(random), coordinate(random));
        auto mesh = meshOf(vertices);
        PlacementCheck check;
        for (int placements = 0; placements < 40; ++placements) {
            Matrix4 m = Matrix4::identity;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c)
                    m[r][c] = entry();
            if (placements % 8 == 7)
                m[3][0] = 0.25f; // now and then projective
            MeshModel model(mesh);
            model.setInitMatrix(m);
            const float base = placements % 2 ? entry() : 0.0f;
            const bool expected = placedOneByOne(model, base);
            ASSERT_EQ(check.placesFinite(model, base), expected) << "mesh " << meshes << " placement " << placements;
            ++(expected ? finiteSeen : refusedSeen);
        }
    }
    // Both answers are common enough to mean something.
    EXPECT_GT(finiteSeen, 200);
    EXPECT_GT(refusedSeen, 200);
}

TEST_F(PlacementCheckTest, ContourModelsByTheirPointsAndTheirLayerStack)
{
    auto slcModel = [](float thickness, const Matrix4& m) {
        auto data = std::make_shared<qvmesh::slc_data_t>();
        data->minZ = 2.0f;
        data->layerThickness = thickness;
        data->layers.assign(3, qvmesh::SlcLayer{{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}});
        auto model = std::make_shared<SlcModel>();
        model->setData(std::make_shared<graph::RenderSlcData>(data));
        model->setInitMatrix(m);
        return model;
    };
    struct Case {
        const char* what;
        float thickness;
        Matrix4 matrix;
        bool finite;
    };
    const Case cases[] = {
        {"in place", 0.1f, Matrix4::identity, true},
        {"an infinite layer thickness", kInf, Matrix4::identity, false},
        {"a stack past a float", 2e38f, Matrix4::identity, false},
        {"contours scaled past a float", 0.1f, scaled(4e37f, 1, 1), false},
        {"the stack scaled past a float", 0.1f, scaled(1, 1, 3e38f), false},
        {"scaled to the edge of a float", 0.1f, scaled(3e37f, 3e37f, 1e38f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlacementCheck().placesFinite(*slcModel(c.thickness, c.matrix)), c.finite);
    }
}
