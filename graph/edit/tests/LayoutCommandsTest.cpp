// The orientation, levelling, layout and replacement commands on mesh
// models in the scene: what start() does, and undo and redo bit for bit.
#include "EditTestSupport.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "graph/ModelLayoutCommand.h"
#include "graph/OrientationCommands.h"
#include "graph/ReplaceModelCommand.h"
#include "graph/Support.h"

using edittest::cube;
using edittest::scene;
using graph::ModelPtr;
using graph::ModelPtrs;
using qvmesh::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;

// A box mesh model of the given size with its low corner at the origin.
std::shared_ptr<graph::MeshModel> boxModel(const Vector3& size)
{
    auto mesh = std::make_shared<qvmesh::Mesh>();
    const float x = size.x, y = size.y, z = size.z;
    mesh->vertices() = {{0, 0, 0}, {x, 0, 0}, {x, y, 0}, {0, y, 0},
                        {0, 0, z}, {x, 0, z}, {x, y, z}, {0, y, z}};
    mesh->indices() = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                       1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    mesh->name() = "box";
    mesh->generateNormal();
    mesh->updateBoundingBox();
    auto model = std::make_shared<graph::MeshModel>(mesh);
    model->aabb();
    return model;
}

template <class T>
bool sameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Transform state and boxes, compared bit for bit.
void expectSameState(const graph::ModelTransformState& a, const graph::ModelTransformState& b)
{
    EXPECT_TRUE(sameBits(a.transformMatrix, b.transformMatrix));
    EXPECT_TRUE(sameBits(a.translation, b.translation));
    EXPECT_TRUE(sameBits(a.rotation, b.rotation));
    EXPECT_TRUE(sameBits(a.scale, b.scale));
    EXPECT_TRUE(sameBits(a.box.min, b.box.min));
    EXPECT_TRUE(sameBits(a.box.max, b.box.max));
}

// The state with its boxes brought up to date, so that boxes compare too.
graph::ModelTransformState stateOf(const ModelPtr& m)
{
    m->allAABB();
    return m->transformState();
}

Vector3 toScene(const ModelPtr& m, const Vector3& local)
{
    return m->fullTransformedMatrix(false) * local;
}

} // namespace

class LayoutCommands : public edittest::EditTest {};

TEST_F(LayoutCommands, OrientationLaysThePickedFaceOnThePlatform)
{
    struct Case {
        const char* what;
        Vector3 point; // on the box of 30 x 10 x 10 lying on its side
        Vector3 axis;
        float angle;
        float height; // of the box afterwards
    };
    const std::vector<Case> cases = {
        {"top face", {10, 5, 10}, {1, 0, 0}, kPi, 10},
        {"end face", {30, 5, 4}, {0, 1, 0}, kPi / 2, 30},
        {"bottom face, angle 0", {12, 5, 0}, {1, 0, 0}, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto model = boxModel({30, 10, 10});
        model->translate({-15, -5, 2}, false); // lifted 2 mm above the platform
        scene()->addModel(model);
        const Vector3 picked = c.point + Vector3(-15, -5, 2);
        const Vector3 local = c.point;
        const graph::ModelTransformState before = stateOf(model);
        scene()->showPickedFacet(true);

        graph::ModelOrientationCommand command(model, c.axis, c.angle, picked);
        command.start();
        EXPECT_NEAR(toScene(model, local).z, 0, 1e-4);
        EXPECT_NEAR(model->aabb().min.z, 0, 1e-4);
        EXPECT_NEAR(model->aabb().getSize().z, c.height, 1e-3);
        const graph::ModelTransformState after = stateOf(model);

        command.cancel();
        expectSameState(stateOf(model), before);
        EXPECT_FALSE(scene()->isPickedFacetShown());
        command.start();
        expectSameState(stateOf(model), after);
        scene()->removeModel(model);
    }
}

// A picked face that is not on the model's outside (here a point inside
// the box stands for a face in a hollow) would sink the rest of the model:
// the lowest point goes to the platform instead.
TEST_F(LayoutCommands, LayingFlatNeverSinksTheModelUnderThePlatform)
{
    auto model = boxModel({30, 10, 10});
    model->translate({-15, -5, 2}, false);
    scene()->addModel(model);
    graph::ModelOrientationCommand command(model, {1, 0, 0}, 0.0f, Vector3(-3, 0, 7));
    command.start();
    EXPECT_NEAR(model->aabb().min.z, 0, 1e-4);
    EXPECT_NEAR(command.lift().z, -2, 1e-4);
    scene()->removeModel(model);
}

TEST_F(LayoutCommands, LevellingPutsTheLowestPointOnThePlatformAtEveryRedo)
{
    auto model = cube(10, {3, 4, -6}); // sunk below the platform
    scene()->addModel(model);
    const graph::ModelTransformState before = stateOf(model);
    graph::LevelModelCommand command(model, {1, 0, 0}, 0.4f);
    command.start();
    EXPECT_NEAR(model->allAABB().min.z, 0, 1e-4);
    EXPECT_GT(command.lift().z, 0);
    command.cancel();
    expectSameState(stateOf(model), before);

    // Moved meanwhile: the redo lifts from where the model is then.
    model->translate({0, 0, 7}, true);
    const graph::ModelTransformState moved = stateOf(model);
    command.start();
    EXPECT_NEAR(model->allAABB().min.z, 0, 1e-4);
    command.cancel();
    expectSameState(stateOf(model), moved);
}

TEST_F(LayoutCommands, EmptyModelsAreRefusedWithoutEffect)
{
    graph::ModelOrientationCommand orient(nullptr, {1, 0, 0}, 1.0f, {0, 0, 0});
    graph::LevelModelCommand level(nullptr, {1, 0, 0}, 1.0f);
    orient.start();
    orient.cancel();
    level.start();
    level.cancel();
    EXPECT_TRUE(scene()->getModel(true).empty());
}

TEST_F(LayoutCommands, LayoutMovesByItsOffsetsAndUndoesBitForBit)
{
    const ModelPtrs models{cube(20, {40, 30, 5}), cube(15, {-20, 10, -3}), cube(10, {0, 0, 0})};
    for (const ModelPtr& m : models)
        scene()->addModel(m);
    std::vector<graph::ModelTransformState> before;
    for (const ModelPtr& m : models)
        before.push_back(stateOf(m));

    graph::ModelLayoutCommand command(models, 192, 120, graph::LAYOUT_DEFAULT, 3.0f);
    // Built, not run: nothing moved.
    for (size_t i = 0; i < models.size(); ++i)
        expectSameState(stateOf(models[i]), before[i]);
    ASSERT_EQ(command.offsets().size(), models.size());

    command.start();
    std::vector<graph::ModelTransformState> after;
    for (size_t i = 0; i < models.size(); ++i) {
        const Vector3 moved = models[i]->translation() - before[i].translation;
        EXPECT_NEAR(moved.x, command.offsets()[i].x, 1e-4);
        EXPECT_NEAR(moved.y, command.offsets()[i].y, 1e-4);
        EXPECT_NEAR(models[i]->allAABB().min.z, 0, 1e-4);
        after.push_back(stateOf(models[i]));
    }
    for (int round = 0; round < 2; ++round) {
        command.cancel();
        for (size_t i = 0; i < models.size(); ++i)
            expectSameState(stateOf(models[i]), before[i]);
        command.start();
        for (size_t i = 0; i < models.size(); ++i)
            expectSameState(stateOf(models[i]), after[i]);
    }

    // No arrangement: no offsets, nothing moves.
    graph::ModelLayoutCommand none(models, 192, 120, graph::LAYOUT_NO_LAYOUT, 3.0f);
    EXPECT_TRUE(none.offsets().empty());
    none.start();
    for (size_t i = 0; i < models.size(); ++i)
        expectSameState(stateOf(models[i]), after[i]);
}

TEST_F(LayoutCommands, ReplacementSwapsModelsAndPutsThemBackInPlace)
{
    const ModelPtr x = cube(5), a = cube(6), y = cube(7), b = cube(8);
    for (const ModelPtr& m : {x, a, y, b})
        scene()->addModel(m);
    const ModelPtrs parts{cube(2), cube(3), cube(4)};
    // Supports copied onto the parts still name the models they came from.
    auto onA = std::make_shared<graph::Support>();
    onA->setParentModel(a);
    a->addSupport(onA);
    auto onPart = std::make_shared<graph::Support>();
    onPart->setParentModel(a);
    parts[1]->addSupport(onPart);
    graph::ReplaceModelCommand command(parts, {a, b});

    command.start();
    EXPECT_EQ(scene()->getModel(true), (ModelPtrs{x, y, parts[0], parts[1], parts[2]}));
    for (const ModelPtr& part : parts)
        EXPECT_EQ(part->scene(), scene());
    EXPECT_EQ(a->scene(), nullptr);
    EXPECT_EQ(onPart->parentModel(), parts[1]);

    onA->setParentModel(nullptr);
    command.cancel();
    EXPECT_EQ(scene()->getModel(true), (ModelPtrs{x, a, y, b}));
    EXPECT_EQ(onA->parentModel(), a);
    for (const ModelPtr& part : parts)
        EXPECT_EQ(part->scene(), nullptr);

    command.start();
    EXPECT_EQ(scene()->getModel(true), (ModelPtrs{x, y, parts[0], parts[1], parts[2]}));
}

TEST_F(LayoutCommands, ReplacementRecordedAfterTheFactStartsWithUndo)
{
    // The scene already holds the new models (the end of hole editing).
    const ModelPtr old = cube(6), kept = cube(5), fresh = cube(4);
    scene()->addModel(kept);
    scene()->addModel(fresh);
    graph::ReplaceModelCommand command({fresh}, {old});
    command.cancel();
    EXPECT_EQ(scene()->getModel(true), (ModelPtrs{kept, old}));
    command.start();
    EXPECT_EQ(scene()->getModel(true), (ModelPtrs{kept, fresh}));
}
