/*
 * Runs transform, placement, extruder and scene-list commands on small models and checks the
 * outcome, the undo and the redo. A case usually hands a new command to callCommand, which applies
 * and records it, then compares the model's box or matrix with numbers worked out by hand. The
 * history keeps a recorded command, so a pointer to it can still be read afterwards. Steps inside
 * a case build on the state left by earlier ones, so moving a step changes the numbers expected
 * later.
 */
#include "EditTestSupport.h"

#include <cmath>

#include "graph/ExtruderCommands.h"
#include "graph/ModelListCommands.h"
#include "graph/MoveCommands.h"
#include "graph/RotateCommands.h"
#include "graph/ScaleCommands.h"

using edittest::commands;
using edittest::cube;
using edittest::scene;
using graph::ModelPtrs;
using qvmesh::Vector3;

namespace {

void expectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// This is the axis-aligned box, so turning a model changes its size: a cube of 2 turned by 30
// degrees about z measures 2 * (0.8660 + 0.5) = 2.7321 in x and y.
Vector3 sizeOf(const graph::ModelPtr& m)
{
    return m->aabb().getSize();
}

using ModelCommandsTest = edittest::EditTest;

} // namespace

TEST_F(ModelCommandsTest, ScaleMaximize)
{
    struct Case {
        const char* what;
        bool uniform;
        float margin;
        Vector3 size;
    };
    // The margin comes off both sides in x and y but not in z, which leaves 90 by 50 by 120. For
    // the cube of 10 the factors are 9, 5 and 12, and uniform uses the smallest, 5, on all axes.
    // With a margin of 0.01 the width is 100 - 0.02 = 99.98.
    const Case cases[] = {
        {"uniform", true, 5, {50, 50, 50}},
        {"per axis", false, 5, {90, 50, 120}},
        {"negative margin acts as 0.01", false, -1, {99.98f, 59.98f, 120}},
    };
    for (const Case& c : cases) {
        auto m = cube(10, Vector3(3, 4, 2));
        const Vector3 anchorBefore(3, 4, 2);
        commands()->callCommand(
            new graph::ScaleMaximizeCommand({m}, Vector3(100, 60, 120), c.uniform, c.margin), true);
        expectNear(sizeOf(m), c.size, 1e-3f);
        // The footprint centre and the lowest point stay.
        const qvmesh::AABB box = m->aabb();
        expectNear(Vector3(box.getCenter().x, box.getCenter().y, box.min.z), anchorBefore, 1e-3f);
        commands()->undo();
        expectNear(sizeOf(m), Vector3(10, 10, 10));
    }
}

TEST_F(ModelCommandsTest, ScaleMaximizeOfAFlatModel)
{
    // A flat square: z keeps factor 1, uniform takes the smallest other factor.
    auto mesh = std::make_shared<qvmesh::Mesh>();
    mesh->vertices() = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    mesh->indices() = {0, 1, 2, 0, 2, 3};
    mesh->generateNormal();
    mesh->updateBoundingBox();
    auto flat = std::make_shared<graph::MeshModel>(mesh);
    // The candidates are 90 / 10 = 9 and 50 / 10 = 5, so 5 wins. Counting the 1 of z in the
    // minimum would leave the square unscaled.
    auto* uniform = new graph::ScaleMaximizeCommand({flat}, Vector3(100, 60, 120), true, 5);
    commands()->callCommand(uniform, true);
    expectNear(uniform->appliedFactors(), Vector3(5, 5, 5));
    // Nothing was undone, so this starts from a square of 50: x gets 90 / 50 = 1.8 and y gets 50 /
    // 50 = 1.
    auto* perAxis = new graph::ScaleMaximizeCommand({flat}, Vector3(100, 60, 120), false, 5);
    commands()->callCommand(perAxis, true);
    expectNear(perAxis->appliedFactors(), Vector3(1.8f, 1, 1));
    EXPECT_TRUE(std::isfinite(flat->transformMatrix()[2][2]));

    // A point-like model cannot be fitted: nothing changes.
    auto pmesh = std::make_shared<qvmesh::Mesh>();
    pmesh->vertices() = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    pmesh->indices() = {0, 1, 2};
    pmesh->updateBoundingBox();
    auto point = std::make_shared<graph::MeshModel>(pmesh);
    const qvmesh::Matrix4 before = point->transformMatrix();
    commands()->callCommand(new graph::ScaleMaximizeCommand({point}, Vector3(100, 60, 120), true, 5), true);
    EXPECT_EQ(point->transformMatrix(), before);
}

TEST_F(ModelCommandsTest, RotatingModes)
{
    struct Case {
        // Mode 0 turns both cubes about their common centre (0, 0, 5), which takes (-10, 0) to (0,
        // -10). Mode 1 turns each about its own centre, which therefore stays.
        graph::RotatingMode mode;
        Vector3 firstCentre; // where the first model's centre goes
    };
    // Two cubes at x = -10 and x = 10 turned by 90 degrees about z.
    for (const Case& c : {Case{0, Vector3(0, -10, 5)}, Case{1, Vector3(-10, 0, 5)}}) {
        auto a = cube(2, Vector3(-10, 0, 4));
        auto b = cube(2, Vector3(10, 0, 4));
        commands()->callCommand(new graph::RotateCommand({a, b}, Vector3::unitZ, 1.5707964f, c.mode),
                                true);
        expectNear(a->aabb().getCenter(), c.firstCentre);
        commands()->undo();
        expectNear(a->aabb().getCenter(), Vector3(-10, 0, 5));
    }
    // One model always turns about its own centre.
    auto single = cube(2, Vector3(7, 0, 0));
    commands()->callCommand(new graph::RotateCommand({single}, Vector3::unitZ, 1.0f, 0), true);
    expectNear(single->aabb().getCenter(), Vector3(7, 0, 1));
}

TEST_F(ModelCommandsTest, PlacementCommands)
{
    auto a = cube(2, Vector3(5, 0, 3));
    auto b = cube(2, Vector3(15, 0, 8));
    // The pair spans x from 4 to 16, so both shift by -10 and keep their distance; z is left
    // alone.
    commands()->callCommand(new graph::PositionCenterCommand({a, b}), true);
    expectNear(a->aabb().getCenter(), Vector3(-5, 0, 4));
    expectNear(b->aabb().getCenter(), Vector3(5, 0, 9));
    commands()->callCommand(new graph::PositionPlatformIndCommand({a, b}), true);
    EXPECT_NEAR(a->aabb().min.z, 0, 1e-5);
    EXPECT_NEAR(b->aabb().min.z, 0, 1e-5);
    commands()->undo();
    EXPECT_NEAR(a->aabb().min.z, 3, 1e-5);
    EXPECT_NEAR(b->aabb().min.z, 8, 1e-5);
    // Here the group drops as one, by the 3 of its lowest model, so b ends at 8 - 3 = 5. The undo
    // above is needed first, as both already stood at 0.
    commands()->callCommand(new graph::PositionPlatformCommand({a, b}), true);
    EXPECT_NEAR(a->aabb().min.z, 0, 1e-5);
    EXPECT_NEAR(b->aabb().min.z, 5, 1e-5);
    commands()->callCommand(new graph::PositionCenterAndPlatformCommand({b}), true);
    expectNear(b->aabb().getCenter(), Vector3(0, 0, 1));
    // Centring and the platform step have left a with the translation (-5, 0, 0), so that is what
    // undoing the reset must bring back.
    commands()->callCommand(new graph::PositionResetCommand({a}), true);
    EXPECT_EQ(a->translation(), Vector3(0, 0, 0));
    commands()->undo();
    expectNear(a->translation(), Vector3(-5, 0, 0));
}

TEST_F(ModelCommandsTest, ResetsMirrorScaleAndExtruders)
{
    auto m = cube(2);
    m->rotate(Vector3::unitZ, 0.5235988f, graph::ROTATE_ABOUT_MODEL_CENTRE, Vector3());
    const graph::ModelTransformState turned = m->transformState();
    commands()->callCommand(new graph::RotationResetCommand({m}), true);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(m->rotation()[i][j], qvmesh::Matrix3::identity[i][j], 1e-5f);
    commands()->undo();
    EXPECT_EQ(m->rotation(), turned.rotation);
    EXPECT_EQ(m->transformMatrix(), turned.transformMatrix);

    commands()->callCommand(new graph::ScaleCommand({m}, Vector3(2, 2, 2)), true);
    expectNear(sizeOf(m), Vector3(5.4641f, 5.4641f, 4), 1e-3f);
    commands()->callCommand(new graph::ScaleResetCommand({m}), true);
    expectNear(m->scaleFactor(), Vector3(1, 1, 1));
    commands()->undo();
    expectNear(m->scaleFactor(), Vector3(2, 2, 2));
    commands()->undo();
    EXPECT_EQ(m->transformMatrix(), turned.transformMatrix);

    // Started and cancelled by hand and never passed to callCommand, so it still belongs to the
    // test, which deletes it.
    auto* mirror = new graph::MirrorCommand({m}, graph::AXIS_X);
    mirror->start();
    mirror->cancel();
    EXPECT_EQ(m->transformMatrix(), turned.transformMatrix);
    delete mirror;

    // The different starting values, 0 and 2, show that undo restores each model's own extruder.
    auto a = cube(1), b = cube(1);
    b->setExtruder(2);
    commands()->callCommand(new graph::ExtruderCommand({a, b}, 1), true);
    EXPECT_EQ(a->extruder(), 1);
    EXPECT_EQ(b->extruder(), 1);
    commands()->undo();
    EXPECT_EQ(a->extruder(), 0);
    EXPECT_EQ(b->extruder(), 2);
    commands()->callCommand(new graph::ExtruderResetCommand({b}), true);
    EXPECT_EQ(b->extruder(), 0);
    commands()->callCommand(new graph::ModelExtruderResetCommand({a, b}, 1), true);
    EXPECT_EQ(a->extruder(), 1);
    commands()->undo();
    EXPECT_EQ(b->extruder(), 0);
}

TEST_F(ModelCommandsTest, AddDeleteAndDuplicate)
{
    auto a = cube(1), b = cube(1), c = cube(1);
    // The capture runs until after the MoveCommand, so the text compared there shows that exactly
    // one DeleteCommand was destroyed in that span and that the other steps printed nothing.
    testing::internal::CaptureStdout();
    commands()->callCommand(new graph::AddCommand({a, b, c}), true);
    EXPECT_EQ(scene()->getModel(true), (ModelPtrs{a, b, c}));
    commands()->undo();
    EXPECT_TRUE(scene()->getModel(true).empty());
    commands()->redo();
    // Listed against the scene order, so an undo that merely appended the models would give b, c,
    // a and fail.
    commands()->callCommand(new graph::DeleteCommand({c, a}), true);
    EXPECT_EQ(scene()->getModel(true), (ModelPtrs{b}));
    commands()->undo();
    // Each model is back at its former place.
    EXPECT_EQ(scene()->getModel(true), (ModelPtrs{a, b, c}));
    // A new recording drops the undone deletion; the models stay.
    commands()->callCommand(new graph::MoveCommand({a}, Vector3(1, 0, 0)), true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "~DeleteCommand\n");
    EXPECT_EQ(scene()->getModel(true).size(), 3u);

    const graph::ModelPtr copy = a->duplicate();
    commands()->callCommand(new graph::DuplicateCommand({copy}), true);
    EXPECT_EQ(scene()->getModel(true).back(), copy);
    EXPECT_EQ(copy->transformMatrix(), a->transformMatrix());
    commands()->undo();
    EXPECT_EQ(scene()->getModel(true).size(), 3u);

    testing::internal::CaptureStdout();
    delete new graph::AddCommand({});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Add Command\n");
}

TEST_F(ModelCommandsTest, DragProtocolAndNoDrift)
{
    auto m = cube(2, Vector3(1, 2, 0));
    const graph::ModelTransformState start = m->transformState();
    // The manipulator: neutral command, then cancel / new total / start per step.
    auto* move = new graph::MoveCommand({m}, Vector3());
    move->start();
    // Each offset is the total since the drag began, not an increment. The last one gives 1 + 1.9
    // = 2.9 and 2 - 1.9 = 0.1, where adding up all three would give 3.9 and -0.9.
    for (float step : {0.3f, 0.7f, 1.9f}) {
        move->cancel();
        move->setOffset(Vector3(step, -step, 0));
        move->start();
    }
    // callCommand applies the command once more, so the last step has to be taken back first, or
    // its offset would count twice.
    move->cancel();
    commands()->callCommand(move, true);
    expectNear(m->translation(), Vector3(2.9f, 0.1f, 0));
    commands()->undo();
    EXPECT_EQ(m->transformMatrix(), start.transformMatrix);

    auto* rotate = new graph::RotateCommand({m}, Vector3(1, 2, 3).normalised(), 0.7f, 1);
    commands()->callCommand(rotate, true);
    const qvmesh::Matrix4 turned = m->transformMatrix();
    // Comparing for equality in each cycle shows rounding that would build up if undo turned the
    // model back by calculation.
    for (int i = 0; i < 50; ++i) {
        commands()->undo();
        ASSERT_EQ(m->transformMatrix(), start.transformMatrix) << "cycle " << i;
        commands()->redo();
        ASSERT_EQ(m->transformMatrix(), turned) << "cycle " << i;
    }
    // The zero factor flattens x and has no inverse, so this undo cannot be done by scaling back.
    auto* scale = new graph::ScaleCommand({m}, Vector3(0, 1, 1));
    commands()->callCommand(scale, true); // a zero factor undoes exactly too
    commands()->undo();
    EXPECT_EQ(m->transformMatrix(), turned);
}
