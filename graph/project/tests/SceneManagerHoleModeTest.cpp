// Leaving hole editing for model editing: the period's holes and the laid
// out split parts become steps of the model-editing stack.
#include "SceneManagerTestSupport.h"

#include <cstring>

#include "graph/HoleCommands.h"
#include "graph/HoleStructure.h"
#include "graph/ReplaceModelCommand.h"

using edittest::cache;
using edittest::commands;
using edittest::scene;
using graph::ModelPtrs;
using graph::RenderMode;
using qvmesh::Vector3;

namespace {

class SceneManagerHoleModeTest : public edittest::SceneManagerFixture {};

// size and bottomSize take the same value; the other fields keep HoleParam's defaults.
graph::HoleParam param(float size, float depth)
{
    graph::HoleParam p;
    p.size = size;
    p.bottomSize = size;
    p.depth = depth;
    return p;
}

// Both holes go in under mode 3, and the switch back to mode 0 turns them into a single command on
// stack 0, which undo and redo then handle together.
TEST_F(SceneManagerHoleModeTest, HolesAddedWhileEditingAreOneStepOfModelEditing)
{
    const auto model = addPicked(20);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{3}, true));
    scene()->setView(1);
    ASSERT_EQ(m_edit->addHole(wx({0, 0, 20}), wy({0, 0, 20}), param(2, 4), false), 0);
    ASSERT_EQ(m_edit->addHole(wx({5, 5, 20}), wy({5, 5, 20}), param(2, 4), false), 0);
    // A copy, because undo empties the model's own list and redo must bring back these same holes
    // in this order.
    const graph::HolePtrs holes = model->holes();
    ASSERT_EQ(holes.size(), 2u);
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{0}, true));
    ASSERT_EQ(stack(0)->undoCount(), 1u);
    EXPECT_NE(topCommand<graph::HoleReplaceCommand>(), nullptr);
    EXPECT_EQ(model->holes(), holes); // recorded, not run again
    ASSERT_TRUE(commands()->undo());
    EXPECT_TRUE(model->holes().empty());
    ASSERT_TRUE(commands()->redo());
    EXPECT_EQ(model->holes(), holes);
    testing::internal::GetCapturedStdout();
}

// Splits a model at its hole, puts the two parts in its place and switches back to model editing.
// Undoing and redoing all recorded steps must return the plug to the place it had before the
// switch.
TEST_F(SceneManagerHoleModeTest, SplitPartsComeBackWhereTheyWereLaidOut)
{
    ASSERT_TRUE(m_edit->initialize(IVMODULE_PATH));
    const auto model = addPicked(20);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{3}, true));
    scene()->setView(1);
    ASSERT_EQ(m_edit->addHole(wx({-4, 0, 20}), wy({-4, 0, 20}), param(3, 8), false), 0);
    graph::ModelPtrsList split;
    ASSERT_EQ(m_edit->splitModelHoles({model}, split, true, nullptr, nullptr), 0);
    ASSERT_EQ(split[0].size(), 2u);
    m_edit->replaceSplitedHoleModels({model}, split);
    const graph::ModelPtr plug = split[0][1];
    const qvmesh::Matrix4 laidOut = plug->fullTransformedMatrix(true);
    // Without a real shift of the plug, the matrix comparison at the end would say little.
    ASSERT_GT(plug->translation().length(), 1.0f);

    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{0}, true));
    EXPECT_NE(topCommand<graph::ReplaceTranslationCommand>(), nullptr);
    EXPECT_EQ(scene()->getModel(true), (ModelPtrs{split[0][0], plug}));
    // The number of steps is read rather than fixed, so the loops undo and redo whatever the
    // switch recorded.
    const size_t steps = stack(0)->undoCount();
    for (size_t i = 0; i < steps; ++i)
        ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(scene()->getModel(true), ModelPtrs{model});
    for (size_t i = 0; i < steps; ++i)
        ASSERT_TRUE(commands()->redo());
    EXPECT_EQ(scene()->getModel(true), (ModelPtrs{split[0][0], plug}));
    const qvmesh::Matrix4 again = plug->fullTransformedMatrix(true);
    // Bit equality is asked for: redo has to restore the laid-out matrix itself, as a recomputed
    // one with a rounding difference would fail.
    EXPECT_EQ(std::memcmp(&again, &laidOut, sizeof again), 0);
    testing::internal::GetCapturedStdout();
    m_edit->uninitialize();
}

} // namespace
