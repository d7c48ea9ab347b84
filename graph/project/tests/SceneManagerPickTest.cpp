// Picking and selection through a scene manager from the factory, at window
// points of the scene's own projection in the front and home views.
#include "SceneManagerTestSupport.h"

#include <cmath>

#include "graph/ModelManipulation.h"

using edittest::picks;
using edittest::scene;
using graph::RenderMode;
using graph::UpdateType;
using qvmesh::Vector3;

namespace {

class SceneManagerPickTest : public edittest::SceneManagerFixture {
protected:
    void SetUp() override
    {
        SceneManagerFixture::SetUp();
        // The front view looks along +y: smaller y is nearer.
        scene()->setView(3);
        m_cube = edittest::cube(10);
        scene()->addModel(m_cube);
        m_other = edittest::cube(6, Vector3(35, 0, 0));
        scene()->addModel(m_other);
        testing::internal::CaptureStdout();
        scene()->render();
        testing::internal::GetCapturedStdout();
    }
    bool click(const Vector3& at, UpdateType& update, bool hover = false)
    {
        return m_scenes->pointPick(update, wx(at), wy(at), hover);
    }

    std::shared_ptr<graph::MeshModel> m_cube;
    std::shared_ptr<graph::MeshModel> m_other;
};

} // namespace

TEST_F(SceneManagerPickTest, ClicksAndHoversInModelEditing)
{
    UpdateType update(9);
    ASSERT_TRUE(click(Vector3(0, -5, 5), update));
    EXPECT_EQ(picks()->getModel(), (graph::ModelPtrs{m_cube}));
    EXPECT_EQ(update, 1);

    // Empty floor: the selection stays, a hover clears the hover object.
    picks()->setHoverObject(m_cube);
    EXPECT_FALSE(click(Vector3(-40, 0, 20), update));
    EXPECT_EQ(picks()->getModel(), (graph::ModelPtrs{m_cube}));
    EXPECT_EQ(picks()->hoverObject(), m_cube);
    EXPECT_FALSE(click(Vector3(-40, 0, 20), update, true));
    EXPECT_EQ(picks()->hoverObject(), nullptr);

    // Hover over the other model: hover only.
    EXPECT_TRUE(click(Vector3(35, -3, 3), update, true));
    EXPECT_EQ(picks()->hoverObject(), m_other);
    EXPECT_EQ(picks()->getModel(), (graph::ModelPtrs{m_cube}));

    // Slice preview: true, nothing to redraw, nothing changed.
    scene()->setRenderMode(RenderMode{1}, true);
    update = UpdateType(9);
    EXPECT_TRUE(click(Vector3(35, -3, 3), update));
    EXPECT_EQ(update, 0);
    EXPECT_EQ(picks()->getModel(), (graph::ModelPtrs{m_cube}));
    // The model pick works in any mode.
    EXPECT_TRUE(m_scenes->pointPickModel(update, wx(Vector3(35, -3, 3)), wy(Vector3(35, -3, 3)), false));
    EXPECT_EQ(picks()->getModel(), (graph::ModelPtrs{m_other}));
}

TEST_F(SceneManagerPickTest, TheNearestOfModelsAndSupportsWins)
{
    // The other model's support stands in front of the cube.
    const auto front = edittest::pillar(m_other, Vector3(0, -9, 9));
    // The cube's own support stands behind it, off the first one's line.
    const auto behind = edittest::pillar(m_cube, Vector3(3, 9, 9));
    testing::internal::CaptureStdout();
    m_cube->needRepaintSupport();
    m_other->needRepaintSupport();
    scene()->render();
    testing::internal::GetCapturedStdout();

    UpdateType update;
    ASSERT_TRUE(click(Vector3(0, -9, 4), update));
    EXPECT_EQ(picks()->getModel(), (graph::ModelPtrs{m_other}));

    scene()->setRenderMode(RenderMode{2}, true);
    // The support in front is picked; the one behind the cube is hidden.
    EXPECT_TRUE(click(Vector3(0, -9, 4), update));
    EXPECT_EQ(update, 3);
    EXPECT_EQ(picks()->getSupport(), (graph::SupportPtrs{front}));
    EXPECT_FALSE(click(Vector3(3, 9, 4), update));
    EXPECT_EQ(update, 3);
    EXPECT_EQ(picks()->getSupport(), (graph::SupportPtrs{front}));

    // Select-all and the suspending supports (none stands over a hole).
    EXPECT_TRUE(m_scenes->pickAll(update));
    EXPECT_EQ(picks()->getSupport().size(), 2u);
    EXPECT_FALSE(m_scenes->pickSuspendingSupports(update));
    EXPECT_TRUE(picks()->getSupport().empty());
    scene()->setRenderMode(RenderMode{0}, true);
    EXPECT_FALSE(m_scenes->pickSuspendingSupports(update));
    EXPECT_EQ(update, 0);
}

TEST_F(SceneManagerPickTest, RectanglesAddEachModelOnceAndKeepThePickMode)
{
    // Two supports of the cube, beside it and clear of both models.
    edittest::pillar(m_cube, Vector3(-20, 0, 9));
    edittest::pillar(m_cube, Vector3(-24, 0, 9));
    testing::internal::CaptureStdout();
    m_cube->needRepaintSupport();
    scene()->render();
    testing::internal::GetCapturedStdout();

    picks()->setPickMode(graph::PICK_TOGGLE);
    UpdateType update;
    const Vector3 a(-27, 0, 2);
    const Vector3 b(-17, 0, 8);
    ASSERT_TRUE(m_scenes->rectanglePick(update, wx(a), wy(a), wx(b), wy(b)));
    EXPECT_EQ(update, 1);
    EXPECT_EQ(picks()->getModel(), (graph::ModelPtrs{m_cube}));
    EXPECT_EQ(picks()->getPickMode(), graph::PICK_TOGGLE);

    // Over both models; nothing under the rectangle gives false.
    picks()->clearModel();
    const Vector3 c(-8, 0, 1);
    const Vector3 d(40, 0, 4);
    ASSERT_TRUE(m_scenes->rectanglePick(update, wx(c), wy(c), wx(d), wy(d)));
    EXPECT_EQ(picks()->getModel().size(), 2u);
    const Vector3 e(-55, 0, 60);
    const Vector3 f(-50, 0, 65);
    EXPECT_FALSE(m_scenes->rectanglePick(update, wx(e), wy(e), wx(f), wy(f)));
    EXPECT_EQ(picks()->getPickMode(), graph::PICK_TOGGLE);

    // Select all, toggling and clearing.
    picks()->clearModel();
    EXPECT_TRUE(m_scenes->pickAll(update));
    EXPECT_EQ(picks()->getModel().size(), 2u);
    m_scenes->toggleModel(m_cube);
    EXPECT_EQ(picks()->getModel(), (graph::ModelPtrs{m_other}));
    EXPECT_EQ(picks()->getPickMode(), graph::PICK_TOGGLE);
    picks()->setHoverObject(m_cube);
    EXPECT_TRUE(m_scenes->clearHighlightStatus());
    EXPECT_FALSE(m_scenes->clearHighlightStatus());
    EXPECT_TRUE(m_scenes->clearPickedModels());
    EXPECT_TRUE(picks()->getModel().empty());
    EXPECT_FALSE(m_scenes->clearPickedModels());
}

TEST_F(SceneManagerPickTest, AClickOnARotationRingLeavesTheSelection)
{
    picks()->addModel(m_cube);
    m_edit->setDraggingMode(2);
    scene()->setView(0);
    testing::internal::CaptureStdout();
    scene()->render();
    testing::internal::GetCapturedStdout();
    auto* manipulation = dynamic_cast<graph::ModelManipulation*>(scene()->modelManipulation());
    ASSERT_NE(manipulation, nullptr);
    const graph::RotateCircle& rings = manipulation->rotateCircle();
    // On the Z ring, clear of the cube.
    const Vector3 onRing = rings.position + Vector3(rings.radius(), 0, 0);
    UpdateType update;
    picks()->setPickMode(graph::PICK_SINGLE);
    ASSERT_TRUE(click(onRing, update));
    EXPECT_EQ(picks()->getModel(), (graph::ModelPtrs{m_cube}));
    // Without the manipulator the same point is empty floor.
    m_edit->setDraggingMode(0);
    EXPECT_FALSE(click(onRing, update));
    EXPECT_EQ(picks()->getModel(), (graph::ModelPtrs{m_cube}));
}
