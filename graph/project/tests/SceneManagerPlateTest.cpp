// Raised-plate editing through the scene manager: the phase folded into one
// levels command, the column picks of the mode and the preview plate.
#include "SceneManagerTestSupport.h"

#include "graph/ScaffoldCommands.h"
#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"

using edittest::commands;
using edittest::picks;
using edittest::scene;
using graph::RenderMode;
using graph::ScaffoldInfo;
using graph::UpdateType;
using qvmesh::Vector3;

namespace {

// The column is added straight to the scene and not through a command, so the undo counts in the
// tests come from the scene manager's calls alone.
class SceneManagerPlateTest : public edittest::SceneManagerFixture {
protected:
    void TearDown() override
    {
        // A test may leave a preview plate on the scene. It is dropped while the scene manager
        // still exists, since the base TearDown deletes that manager.
        scene()->setPreviewScaffoldPlane(nullptr);
        SceneManagerFixture::TearDown();
    }
    // Sets the two diameters but no height. The last test finds 10 on the column after an undo,
    // the height its level had when the column was added.
    std::shared_ptr<graph::ScaffoldSupport> column(float diameter)
    {
        auto c = std::make_shared<graph::ScaffoldSupport>();
        graph::ScaffoldSupportParam p;
        p.postDiameter = diameter;
        p.padDiameter = diameter;
        c->setSupportParam(p);
        scene()->addScaffoldSupport(c);
        return c;
    }
};

} // namespace

TEST_F(SceneManagerPlateTest, ChangedLevelsBecomeOneCommandPushedWithoutRunning)
{
    addPicked(10);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{4}, true));
    ScaffoldInfo raised;
    raised.height = 10;
    // The level is added on the scene itself, between entering mode 4 and returning to mode 0.
    // Leaving the mode must turn this difference into a command.
    scene()->addScaffold(raised, -1);
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{0}, true));
    ASSERT_EQ(stack(0)->undoCount(), 1u);
    EXPECT_NE(topCommand<graph::ScaffoldUpdateCommand>(), nullptr);
    // The edit is already done when the command is pushed, so the push must leave the platform
    // level and the raised one: 2. Undo then gives 1 and redo 2 again.
    EXPECT_EQ(scene()->scaffolds().size(), 2u);
    ASSERT_TRUE(commands()->undo());
    EXPECT_EQ(scene()->scaffolds().size(), 1u);
    ASSERT_TRUE(commands()->redo());
    EXPECT_EQ(scene()->scaffolds().size(), 2u);

    // A phase that changes nothing records nothing more.
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{4}, true));
    ASSERT_TRUE(m_scenes->setRenderMode(RenderMode{0}, true));
    // The count is still the 1 of the first phase.
    EXPECT_EQ(stack(0)->undoCount(), 1u);
    testing::internal::GetCapturedStdout();
}

TEST_F(SceneManagerPlateTest, ColumnsArePickedUnlessSomethingIsNearer)
{
    const auto post = column(6);
    scene()->setView(3);
    scene()->setRenderMode(RenderMode{4}, true);
    testing::internal::CaptureStdout();
    scene()->render();
    testing::internal::GetCapturedStdout();
    UpdateType update;
    // With a post diameter of 6 the near surface is at y = -3, as this view looks along +y.
    const Vector3 onPost(0, -3, 5);
    EXPECT_TRUE(m_scenes->pointPick(update, wx(onPost), wy(onPost), true));
    EXPECT_EQ(picks()->hoverObject(), post);
    // A click names no model: nothing is selected.
    EXPECT_TRUE(m_scenes->pointPick(update, wx(onPost), wy(onPost), false));
    EXPECT_TRUE(picks()->getModel().empty());

    // A model in front hides the column.
    scene()->addModel(edittest::cube(8, Vector3(0, -20, 0)));
    // The cube of 8 reaches from y = -24 to -16 and covers x = 0, z = 5, so the same window point
    // now meets it first. The call gives false and also clears the hover object set earlier.
    EXPECT_FALSE(m_scenes->pointPick(update, wx(onPost), wy(onPost), true));
    EXPECT_EQ(picks()->hoverObject(), nullptr);
}

TEST_F(SceneManagerPlateTest, ThePreviewPlateAndTheColumnHeightCommand)
{
    graph::ScaffoldPlaneParam param;
    // Without a preview plate the answer is -1; 0 means that the parameters were read.
    EXPECT_EQ(m_scenes->getPreviewScaffoldPlaneParam(param), -1);
    param.height = 10;
    param.thickness = 0.5f;
    EXPECT_EQ(m_scenes->updatePreviewScaffoldPlane(param), 0);
    ASSERT_NE(scene()->previewScaffoldPlane(), nullptr);
    // The plane holds height plus thickness, 10 + 0.5 = 10.5, while reading the parameters back
    // below gives the 10 that was passed in.
    EXPECT_FLOAT_EQ(scene()->previewScaffoldPlane()->planeParam().height, 10.5f);
    EXPECT_EQ(stack(0)->undoCount(), 0u);
    graph::ScaffoldPlaneParam read;
    EXPECT_EQ(m_scenes->getPreviewScaffoldPlaneParam(read), 0);
    EXPECT_FLOAT_EQ(read.height, 10.0f);

    // With a column on the top level a new height lifts it as one command.
    const auto post = column(4);
    // The thickness stays 0.5 from above, so the plane must end at 20 + 0.5 = 20.5 and the column
    // at 20.
    param.height = 20;
    EXPECT_EQ(m_scenes->updatePreviewScaffoldPlane(param), 0);
    ASSERT_EQ(stack(0)->undoCount(), 1u);
    EXPECT_NE(topCommand<graph::ScaffoldInfoUpdateCommand>(), nullptr);
    EXPECT_FLOAT_EQ(post->supportParam().height, 20.0f);
    EXPECT_FLOAT_EQ(scene()->previewScaffoldPlane()->planeParam().height, 20.5f);
    ASSERT_TRUE(commands()->undo());
    EXPECT_FLOAT_EQ(post->supportParam().height, 10.0f);
}
