// Drain holes: the shapes and their placement, parameters, transforms, and
// the model's hole list. No GL: the meshes are drawn only by the scene.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestModel.h"
#include "graph/HoleStructure.h"

using graph::HoleParam;
using graph::HoleStructure;

TEST(HoleStructure, ShapesReachFromDepthInsideToOutside)
{
    struct Case {
        const char* what;
        HoleParam param;
        float across; // x extent of the box
        float length; // z extent: depth inside plus the overshoot
        float topWidth; // x extent of the vertices at the surface end, -1 to skip
    };
    const std::vector<Case> cases = {
        {"cylinder 4 deep 3", {0, 4, 4, 3, 0}, 4, 5, -1},
        {"cube 2 deep 1", {1, 2, 2, 1, 0}, 2, 3, -1},
        {"frustum 4/2 deep 3", {2, 4, 2, 3, 0}, 2 * 2.6667f, 5, 2 * 2.6667f},
        {"frustum 2/4 deep 2 ends in a point", {2, 2, 4, 2, 0}, 4, 4, 0},
        {"frustum deep 0", {2, 4, 2, 0, 0}, 4, 2, 4},
        {"frustum of equal sizes", {2, 3, 3, 2, 0}, 3, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // On a top face at z 10, drilled downwards: the normal points out.
        HoleStructure hole({0, 0, 10}, {0, 0, 1}, c.param);
        const qvmesh::AABB box = hole.getAABB();
        EXPECT_NEAR(box.max.x - box.min.x, c.across, 2e-3);
        EXPECT_NEAR(box.min.z, 10 - c.param.depth, 1e-4);
        EXPECT_NEAR(box.max.z - box.min.z, c.length, 1e-3);
        if (c.topWidth >= 0) {
            float lo = 1e9f, hi = -1e9f;
            const qvmesh::Matrix4 full = hole.fullTransformedMatrix();
            for (const qvmesh::Vector3& v : hole.mesh()->vertices()) {
                const qvmesh::Vector3 p = full * v;
                if (std::fabs(p.z - box.max.z) < 1e-3f) {
                    lo = std::min(lo, p.x);
                    hi = std::max(hi, p.x);
                }
            }
            EXPECT_NEAR(hi - lo, c.topWidth, 2e-3);
        }
    }
}

TEST(HoleStructure, ParametersTransformsAndColour)
{
    HoleStructure hole({0, 0, 0}, {0, 0, 1}, HoleParam{0, 2, 2, 1, 0});
    HoleParam direction = hole.param();
    direction.direction = 3;
    EXPECT_FALSE(hole.setParam(direction));
    EXPECT_EQ(hole.param().direction, 0); // not stored
    HoleParam wider = hole.param();
    wider.size = 3;
    EXPECT_TRUE(hole.setParam(wider));
    EXPECT_NEAR(hole.getAABB().max.x, 1.5f, 1e-3);

    qvmesh::Matrix4 move = qvmesh::Matrix4::identity;
    move[0][3] = 10;
    hole.transform(move);
    EXPECT_NEAR(hole.getAABB().getCenter().x, 10, 1e-3);

    const graph::Color c = hole.holeColor(0); // no parent: white
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 1);
    EXPECT_FLOAT_EQ(c.b, 1);

    const HoleStructure copy(hole);
    EXPECT_EQ(copy.mesh(), hole.mesh()); // shared, not rebuilt
    EXPECT_EQ(copy.parentModel(), nullptr);
}

TEST(HoleStructure, ModelCarriesItsHolesAndIsFreedWhenReleased)
{
    auto model = std::make_shared<TestModel>();
    auto hole = std::make_shared<HoleStructure>(qvmesh::Vector3(0, 0, 1), qvmesh::Vector3(0, 0, 1),
                                                HoleParam{0, 1, 1, 1, 0});
    hole->setParentModel(model);
    model->addHole(hole);
    model->addHole(hole);
    ASSERT_EQ(model->holes().size(), 1u);

    // Holes always follow the model, and the exact undo brings them back.
    const graph::ModelTransformState before = model->transformState();
    model->translate({5, 0, 0}, false);
    EXPECT_NEAR(hole->getAABB().getCenter().x, 5, 1e-3);
    model->restoreTransformState(before);
    EXPECT_NEAR(hole->getAABB().getCenter().x, 0, 1e-3);

    std::vector<std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>> meshes;
    model->setBaseHeight(2);
    ASSERT_EQ(model->getHoleMeshInfo(meshes), 1u);
    EXPECT_FLOAT_EQ(meshes[0].second[2][3], hole->fullTransformedMatrix()[2][3] + 2);

    auto copy = std::make_shared<TestModel>();
    model->duplicateHoles(copy);
    ASSERT_EQ(copy->holes().size(), 1u);
    EXPECT_EQ(copy->holes()[0]->parentModel(), copy);

    graph::PickInfo info;
    EXPECT_TRUE(model->pointPickHole(info, qvmesh::Ray({0, 0, 20}, {0, 0, -1})));
    EXPECT_EQ(info.hole, hole);

    std::weak_ptr<graph::Model> watch = model;
    model.reset();
    EXPECT_TRUE(watch.expired());
    copy->removeHole(copy->holes()[0]);
    EXPECT_TRUE(copy->holes().empty());
}
