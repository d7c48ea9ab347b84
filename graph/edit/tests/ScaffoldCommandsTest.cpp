// Raised-plate commands: levels in and out at their places, plates and
// columns on the top level, column heights with the preview plate, and the
// level list replaced as a whole.
#include "EditTestSupport.h"

#include "graph/ScaffoldCommands.h"
#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"

using edittest::commands;
using edittest::cube;
using edittest::scene;
using namespace graph;

namespace {

using ScaffoldCommandsTest = edittest::EditTest;

// Builds small columns, plates and levels and runs the scaffold commands on them through the
// shared undo stack. Most tests take a snapshot of the scene's level list, call a command, then
// undo and redo it and compare with the snapshots. The snapshots hold the objects themselves, so
// undo has to bring back the same plates, columns and models in the same order. Column heights lie
// outside the snapshots and are checked on the columns directly.
std::shared_ptr<ScaffoldSupport> column(float height, const qvmesh::Vector3& at = {})
{
    auto c = std::make_shared<ScaffoldSupport>();
    ScaffoldSupportParam p;
    p.height = height;
    c->setSupportParam(p);
    c->setPosition(at);
    return c;
}

// The height parameter is the plate's upper face, so a plate resting on columns is given column
// height plus thickness: 10 + 2 = 12.
std::shared_ptr<ScaffoldPlane> plate(float top, float thickness)
{
    auto p = std::make_shared<ScaffoldPlane>(120.0f, 68.0f);
    ScaffoldPlaneParam param;
    param.height = top;
    param.thickness = thickness;
    p->setPlaneParam(param);
    return p;
}

// Plate, column and model are described relative to the level; the level's height reaches them as
// their base height once the level is in the scene.
ScaffoldInfo level(float height)
{
    ScaffoldInfo l;
    l.height = height;
    l.plate = plate(0.0f, 0.5f);
    l.columns = {column(5.0f)};
    l.models = {cube(10.0f)};
    return l;
}

// The levels as their objects: heights, plates, columns and models.
struct Shape {
    std::vector<float> heights;
    std::vector<std::shared_ptr<ScaffoldPlane>> plates;
    std::vector<std::vector<std::shared_ptr<ScaffoldSupport>>> columns;
    std::vector<ModelPtrs> models;
    // Shared pointers compare by address, so two shapes are equal when the same objects stand in
    // the same order. An equal copy of a column would not pass.
    bool operator==(const Shape& o) const
    {
        return heights == o.heights && plates == o.plates && columns == o.columns && models == o.models;
    }
};

// The copied pointers keep removed objects alive, so a new object cannot take an old address and
// pass for it. Values inside the objects are not recorded.
Shape shape()
{
    Shape s;
    for (const ScaffoldInfo& l : scene()->scaffolds()) {
        s.heights.push_back(l.height);
        s.plates.push_back(l.plate);
        s.columns.push_back(l.columns);
        s.models.push_back(l.models);
    }
    return s;
}

} // namespace

TEST_F(ScaffoldCommandsTest, LevelsAreAppendedAndRemovedAtTheirPlaces)
{
    const Shape platform = shape();
    commands()->callCommand(new ScaffoldAddCommand(level(10.5f)), true);
    const Shape two = shape();
    // The scene starts with a level of its own at height 0, so the added one has index 1.
    ASSERT_EQ(two.heights.size(), 2u);
    EXPECT_EQ(two.plates[1]->scene(), scene());
    EXPECT_EQ(two.columns[1][0]->baseHeight(), 10.5f);
    EXPECT_EQ(two.models[1][0]->baseHeight(), 10.5f);
    ASSERT_TRUE(commands()->undo());
    EXPECT_TRUE(shape() == platform);
    ASSERT_TRUE(commands()->redo());
    EXPECT_TRUE(shape() == two);

    commands()->callCommand(new ScaffoldAddCommand(level(21.0f)), true);
    const Shape three = shape();
    // Removes the middle of three levels. The one above keeps its height of 21 and is not lowered
    // into the gap.
    commands()->callCommand(new ScaffoldRemoveCommand(1), true);
    EXPECT_EQ(shape().heights, (std::vector<float>{0.0f, 21.0f}));
    ASSERT_TRUE(commands()->undo());
    EXPECT_TRUE(shape() == three); // back between levels 0 and 2
    ASSERT_TRUE(commands()->redo());
    // A second undo after the redo shows that the command can restore the level more than once.
    ASSERT_TRUE(commands()->undo());
    EXPECT_TRUE(shape() == three);
}

TEST_F(ScaffoldCommandsTest, RemovingTheOnlyLevelIsUndoneWithoutAnExtraLevel)
{
    auto model = cube(10.0f);
    scene()->addModel(model);
    const Shape before = shape();
    commands()->callCommand(new ScaffoldRemoveCommand(-1), true);
    // Removing the only level leaves an empty one in its place, so the list still has one entry.
    // Undo has to replace that entry, as adding the old level beside it would give two.
    ASSERT_EQ(scene()->scaffolds().size(), 1u);
    EXPECT_TRUE(scene()->getModel(true).empty());
    ASSERT_TRUE(commands()->undo());
    EXPECT_TRUE(shape() == before);
}

TEST_F(ScaffoldCommandsTest, PlatesAndColumnsComeAndGoOnTheTopLevel)
{
    commands()->callCommand(new ScaffoldAddCommand(level(10.5f)), true);
    // This is the column that level() brought along; the two added below come after it.
    const auto first = scene()->scaffordSupports()[0];
    auto a = column(5.0f, {10, 0, 0});
    auto b = column(5.0f, {20, 0, 0});
    commands()->callCommand(new ScaffoldInfoAddCommand(a), true);
    commands()->callCommand(new ScaffoldInfoAddCommand(b), true);
    // A copy of the list, which stays as it is while the commands change the scene's own.
    const auto all = scene()->scaffordSupports();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(a->scene(), scene());

    // The middle column out and back in at its place, its parameters kept.
    commands()->callCommand(new ScaffoldInfoRemoveCommand(a), true);
    EXPECT_EQ(scene()->scaffordSupports(), (std::vector<std::shared_ptr<ScaffoldSupport>>{first, b}));
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(scene()->scaffordSupports(), all);
    EXPECT_EQ(a->supportParam().height, 5.0f);

    // Clearing the columns keeps the plate; undo puts every column back in order.
    const auto top = scene()->scaffoldPlane();
    // The first argument is the plate to remove and the second the columns; a null plate leaves
    // the plate alone.
    commands()->callCommand(new ScaffoldInfoRemoveCommand(nullptr, all), true);
    EXPECT_TRUE(scene()->scaffordSupports().empty());
    EXPECT_EQ(scene()->scaffoldPlane(), top);
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(scene()->scaffordSupports(), all);

    // A new plate, and back to the former one.
    auto other = plate(0.0f, 1.0f);
    commands()->callCommand(new ScaffoldInfoAddCommand(other), true);
    EXPECT_EQ(scene()->scaffoldPlane(), other);
    // A plate added on its own takes the base height of the top level, as the level's own parts
    // did.
    EXPECT_EQ(other->baseHeight(), 10.5f);
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(scene()->scaffoldPlane(), top);
    commands()->callCommand(new ScaffoldInfoRemoveCommand(top), true);
    EXPECT_EQ(scene()->scaffoldPlane(), nullptr);
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(scene()->scaffoldPlane(), top);
}

TEST_F(ScaffoldCommandsTest, ColumnHeightsAndThePreviewPlateAreUndoneToTheirOwnValues)
{
    auto preview = plate(12.0f, 2.0f); // on columns of 10
    scene()->setPreviewScaffoldPlane(preview);
    auto a = column(10.0f);
    auto b = column(10.0f, {10, 0, 0});
    scene()->addScaffoldSupport(a);
    scene()->addScaffoldSupport(b);
    // Changes both columns with one command and lifts the preview plate so that it still rests on
    // them: 15 + 2 = 17.
    commands()->callCommand(new ScaffoldInfoUpdateCommand({a, b}, 15.0f), true);
    EXPECT_EQ(a->supportParam().height, 15.0f);
    EXPECT_EQ(b->supportParam().height, 15.0f);
    EXPECT_EQ(preview->planeParam().height, 17.0f);
    // The column's box must follow its new height, not just the stored parameter.
    EXPECT_NEAR(a->aabb().max.z, 15.0f, 1e-5f);
    // The second round shows that a redo does not overwrite the old heights the command remembers.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(commands()->undo());
        EXPECT_EQ(a->supportParam().height, 10.0f);
        EXPECT_EQ(preview->planeParam().height, 12.0f);
        ASSERT_TRUE(commands()->redo());
        EXPECT_EQ(b->supportParam().height, 15.0f);
        EXPECT_EQ(preview->planeParam().height, 17.0f);
    }

    // Columns of different heights each get their own back.
    ScaffoldSupportParam p = b->supportParam();
    p.height = 8.0f;
    // Set past the undo stack, so the columns now stand at 15 and 8. One shared old height could
    // not restore both.
    b->setSupportParam(p);
    commands()->callCommand(new ScaffoldInfoUpdateCommand({a, b}, 20.0f), true);
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(a->supportParam().height, 15.0f);
    EXPECT_EQ(b->supportParam().height, 8.0f);
    scene()->setPreviewScaffoldPlane(nullptr);
}

TEST_F(ScaffoldCommandsTest, TheWholeListRecordedWithoutRunningStartsWithItsUndo)
{
    const std::vector<ScaffoldInfo> before = scene()->scaffolds();
    commands()->callCommand(new ScaffoldAddCommand(level(10.5f)), true);
    // Leaves the new level in the scene but forgets the command that added it, so the update below
    // is the one step to undo.
    commands()->clearAllCommand();
    const Shape after = shape();
    auto* update = new ScaffoldUpdateCommand;
    update->setPreScaffoldInfo(before);
    update->setScaffoldInfo(scene()->scaffolds());
    // With false the command is recorded without being run, because the scene already shows the
    // new list. Its undo therefore runs first, and has to work from the two lists it was given.
    commands()->callCommand(update, false);
    EXPECT_TRUE(shape() == after);
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(scene()->scaffolds().size(), 1u);
    ASSERT_TRUE(commands()->redo());
    EXPECT_TRUE(shape() == after);
}
