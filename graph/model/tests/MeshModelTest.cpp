// Mesh models compile display lists: on the shared virtual X server.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestModel.h"
#include "graph/MeshModel.h"
#include "graph/PublicFunc.h"
#include "testsupport/QGLTestFixture.h"

using graph::PublicFunc;
using qvmesh::Matrix4;
using qvmesh::Mesh;
using qvmesh::Vector3;

namespace {

// Normals and the box are derived from the vertices and indices, so they are computed after both
// are set. A later change to the vertices does not refresh them.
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

// A distinct model type that is not a mesh model.
class OtherModel : public TestModel {};
// A mesh model subclass: accepted by the merge, not by the exact type test.
class DerivedMeshModel : public graph::MeshModel {
public:
    using MeshModel::MeshModel;
};

using MeshModelTest = lumitest::GLTest;

} // namespace

TEST_F(MeshModelTest, NamesBoxAndSharedMesh)
{
    auto mesh = triangleMesh({{0, 0, 0}, {2, 0, 0}, {0, 2, 1}}, {0, 1, 2});
    mesh->name() = "part";
    auto model = std::make_shared<graph::MeshModel>(mesh);
    // Building the model has compiled the display lists, which are kept on the mesh and so are
    // shared by its models.
    EXPECT_FALSE(mesh->displayLists().empty());
    EXPECT_EQ(model->name(), "part");
    model->setSequence(3);
    // The sequence number is added when the name is read; the stored name stays "part".
    EXPECT_EQ(model->name(), "part(3)");
    EXPECT_EQ(model->pureName(), "part");
    EXPECT_EQ(model->modelCenter(), Vector3(1, 1, 0.5f));
    model->translate(Vector3(10, 0, 0), false);
    // Moving the model changes its matrix and not the mesh: the box from x 0 to 2 is reported as
    // 10 to 12. Asking for the box also clears its stale mark.
    const qvmesh::AABB box = model->aabb();
    EXPECT_EQ(box.min, Vector3(10, 0, 0));
    EXPECT_EQ(box.max, Vector3(12, 2, 1));
    EXPECT_FALSE(model->isBoxStale());

    // The settings are changed before the copy is made, so a field that duplicate() leaves out
    // shows up below.
    model->showSteep(true);
    model->setDisplayMode(2);
    model->setMeshErrorState(2);
    graph::ModelPtr copy = model->duplicate();
    auto twin = PublicFunc::modelToMeshModel(copy);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->getModelMesh(), mesh);
    EXPECT_TRUE(twin->isShowSteep());
    EXPECT_EQ(twin->displayMode(), 2);
    EXPECT_EQ(twin->meshErrorState(), 2);
    EXPECT_EQ(twin->transformMatrix(), model->transformMatrix());
    // The name lives in the mesh that both models share, so renaming the copy renames the original
    // too.
    twin->setName("renamed");
    EXPECT_EQ(model->pureName(), "renamed");

    // twin and copy own the same model. twin has to go first, so that resetting copy destroys the
    // model inside the capture.
    twin.reset();
    testing::internal::CaptureStdout();
    copy.reset();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "~Model\n");
}

TEST_F(MeshModelTest, PointPickBelowMinZFallsThrough)
{
    // Two horizontal faces, at z 0 and z 5, seen from above.
    auto mesh = triangleMesh({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, 5}, {4, 0, 5}, {0, 4, 5}},
                             {0, 1, 2, 3, 4, 5});
    auto model = std::make_shared<graph::MeshModel>(mesh);
    // The shift puts the faces at z 1 and 6. The ray starts at z 20, so the nearer hit is at 6 and
    // the distance is 20 - 6 = 14. The hit point and the facet's vertices are given with the shift
    // applied.
    model->translate(Vector3(0, 0, 1), false);
    const qvmesh::Ray down(Vector3(1, 1, 20), Vector3(0, 0, -1));
    graph::PickInfo info;
    ASSERT_TRUE(model->pointPick(info, down, 0));
    EXPECT_EQ(info.model, model);
    EXPECT_NEAR(info.hitPoint.z, 6, 1e-5);
    EXPECT_NEAR(info.distance, 14, 1e-4);
    EXPECT_NEAR(info.normal.z, 1, 1e-5);
    EXPECT_NEAR(info.facet.vertex[0].z, 6, 1e-5);
    // Every face lies below minZ - 0.01: nothing is taken.
    graph::PickInfo below;
    // The limit is 6.02 - 0.01 = 6.01, above the top face at 6. With 6.009 it is 5.999 and the
    // face counts.
    EXPECT_FALSE(model->pointPick(below, down, 6.02f));
    // Within the tolerance the top face still counts.
    EXPECT_TRUE(model->pointPick(below, down, 6.009f));
    // A level above the lower face only: the lower face is skipped, the upper taken.
    auto flipped = std::make_shared<graph::MeshModel>(mesh);
    graph::PickInfo up;
    // This model is not moved, so its faces are at z 0 and 5. Coming from below, the ray meets z 0
    // first, and a pick that stopped at the nearest face would find nothing. The face at 5 is hit
    // from behind, which counts as well.
    ASSERT_TRUE(flipped->pointPick(up, qvmesh::Ray(Vector3(1, 1, -20), Vector3(0, 0, 1)), 2));
    EXPECT_NEAR(up.hitPoint.z, 5, 1e-5);
}

TEST_F(MeshModelTest, ErrorEdgesAndMeshUpdate)
{
    auto mesh = triangleMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    graph::MeshModel model(mesh);
    // The points are taken in pairs, two for each edge, so this list is one edge.
    model.setErrorEdges({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(model.errorEdges().size(), 2u);
    model.clearErrorEdges();
    EXPECT_TRUE(model.errorEdges().empty());
    // The vertex is changed behind the model's back. The box is read once before updateMesh(), so
    // the call has to discard a box kept by then and refresh the mesh's own box too; both then
    // give 3.
    mesh->vertices()[1] = Vector3(3, 0, 0);
    model.aabb();
    model.updateMesh();
    EXPECT_EQ(model.aabb().max.x, 3.0f);
    EXPECT_EQ(mesh->aabb().max.x, 3.0f);
}
TEST(PublicFuncModels, ExactTypeTestsAndCasts)
{
    auto mesh = triangleMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    graph::ModelPtr plain = std::make_shared<graph::MeshModel>(mesh);
    // The test is for the exact type, so even a subclass is turned away and the cast gives null.
    // The list form leaves out what does not match, null entries included: four go in and one
    // comes out.
    graph::ModelPtr derived = std::make_shared<DerivedMeshModel>(mesh);
    graph::ModelPtr other = std::make_shared<OtherModel>();
    EXPECT_TRUE(PublicFunc::isMeshModel(plain));
    EXPECT_FALSE(PublicFunc::isMeshModel(derived));
    EXPECT_FALSE(PublicFunc::isMeshModel(other));
    EXPECT_FALSE(PublicFunc::isMeshModel(nullptr));
    EXPECT_NE(PublicFunc::modelToMeshModel(plain), nullptr);
    EXPECT_EQ(PublicFunc::modelToMeshModel(derived), nullptr);
    EXPECT_EQ(PublicFunc::modelToMeshModel(graph::ModelPtrs{plain, derived, other, nullptr}).size(), 1u);
}

TEST(PublicFuncModels, AddMeshIntoMeshModeled)
{
    auto own = triangleMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    own->name() = "part";
    auto model = std::make_shared<graph::MeshModel>(own);
    model->setSequence(3);
    model->translate(Vector3(10, 0, 0), false);
    // The added mesh is given in the place where it is seen, not in the model's own coordinates.
    // The model is shifted by 10 in x, so the vertex (10, 0, 0) must be stored as (0, 0, 0).
    auto added = triangleMesh({{10, 0, 0}, {11, 0, 0}, {10, 0, 1}}, {0, 1, 2});

    const graph::ModelPtr result = PublicFunc::addMeshIntoMeshModeled(model, added);
    auto merged = PublicFunc::modelToMeshModel(result);
    ASSERT_NE(merged, nullptr);
    const Mesh& m = *merged->getModelMesh();
    ASSERT_EQ(m.vertices().size(), 6u);
    EXPECT_EQ(m.vertices()[3], Vector3(0, 0, 0));
    // The added indices are raised by the 3 vertices already there, turning 0, 1, 2 into 3, 4, 5.
    // Equal points are not joined, so (0, 0, 0) is stored twice.
    EXPECT_EQ(m.indices(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(m.normals().size(), 2u);
    EXPECT_EQ(m.name(), "part");
    EXPECT_EQ(merged->sequence(), 3);
    EXPECT_FALSE(merged->isDirty());
    // The merged model starts with an identity transform and is not dirty, yet its full matrix
    // equals the source's. The old placement is carried outside transformMatrix(), so the part
    // does not jump.
    EXPECT_EQ(merged->transformMatrix(), Matrix4::identity);
    EXPECT_EQ(merged->fullTransformedMatrix(false), model->fullTransformedMatrix(false));
    EXPECT_EQ(merged->meshErrorState(), 0);
    // The source model and its mesh are unchanged.
    EXPECT_EQ(own->vertices().size(), 3u);

    EXPECT_EQ(PublicFunc::addMeshIntoMeshModeled(nullptr, added), nullptr);
    EXPECT_EQ(PublicFunc::addMeshIntoMeshModeled(std::make_shared<OtherModel>(), added), nullptr);
    // Unlike modelToMeshModel(), the merge accepts a subclass; null and models of other types give
    // null.
    EXPECT_NE(PublicFunc::addMeshIntoMeshModeled(std::make_shared<DerivedMeshModel>(own), added),
              nullptr);
}
