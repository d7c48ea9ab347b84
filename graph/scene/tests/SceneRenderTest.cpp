// Whole frames of the scene, checked in read-back pixels and GL state.
#include "SceneFixture.h"

using namespace graph;
using namespace graph::test;

namespace {

// The matrix mode is kept beside the three depths, so one comparison also notices a frame that
// balances its pushes but leaves another matrix selected.
struct StackDepths {
    GLint attrib = 0, modelview = 0, projection = 0, mode = 0;
    bool operator==(const StackDepths& o) const
    {
        return attrib == o.attrib && modelview == o.modelview && projection == o.projection
            && mode == o.mode;
    }
};

// Each depth has a query name of its own, so reading them needs no glMatrixMode call and does not
// disturb the mode being recorded.
StackDepths stackDepths()
{
    StackDepths d;
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &d.attrib);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &d.modelview);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &d.projection);
    glGetIntegerv(GL_MATRIX_MODE, &d.mode);
    return d;
}

TEST_F(SceneViewTest, RedCubeFromTopSitsWhereTheScenesProjectionPutsIt)
{
    addCube();
    m_scene->setView(1);
    m_scene->needRerender(UpdateType(1));
    m_scene->render();
    EXPECT_EQ(m_scene->updateType().type, 0);

    const Pixels pixels = readBackBuffer();
    const PixelBox expected = projectedCube();
    // The search reaches 12 pixels past the expected box while the checks allow 2, so a misplaced
    // cube is still found and fails with its measured edges.
    const PixelBox red = redBox(pixels, grown(expected, 12));
    ASSERT_FALSE(red.empty()) << "no red pixel";
    EXPECT_NEAR(red.x0, expected.x0, 2);
    EXPECT_NEAR(red.x1, expected.x1, 2);
    EXPECT_NEAR(red.y0, expected.y0, 2);
    EXPECT_NEAR(red.y1, expected.y1, 2);
    const qvmesh::Vector3 centre = m_scene->sceneToViewport({0, 0, 20});
    // The edges are inclusive pixel indices, hence the + 1: pixels 10 to 19 cover 10.0 to 20.0,
    // and their middle is 15.
    EXPECT_NEAR((red.x0 + red.x1 + 1) / 2.0, centre.x, 2);
    EXPECT_NEAR((red.y0 + red.y1 + 1) / 2.0, centre.y, 2);
    // The platform is wider than deep: above and below it no model colour.
    EXPECT_FALSE(isRed(pixels.at(kWindowWidth / 2, 1)));
    EXPECT_FALSE(isRed(pixels.at(kWindowWidth / 2, kWindowHeight - 2)));
}

TEST_F(SceneViewTest, FramesLeaveTheStacksAsFoundInEveryRenderMode)
{
    addCube();
    m_scene->setView(0);
    for (int mode : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(mode);
        m_scene->setRenderMode(RenderMode(mode), false);
        // Starting from both modes matters: a render that simply ended in GL_MODELVIEW would pass
        // the first round and fail the second.
        for (GLenum callerMode : {GLenum(GL_MODELVIEW), GLenum(GL_PROJECTION)}) {
            glMatrixMode(callerMode);
            const StackDepths before = stackDepths();
            m_scene->render();
            EXPECT_TRUE(stackDepths() == before);
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        }
        glMatrixMode(GL_MODELVIEW);
    }
    m_scene->setRenderMode(RenderMode(0), false);
}

TEST_F(SceneViewTest, SupportEditingDrawsOnlyTheTopLevelLifted)
{
    addCube(); // on the platform
    ScaffoldInfo raised;
    raised.height = 30.0f;
    m_scene->addScaffold(raised, 1);
    // The cube joins the level added last, so this call has to follow addScaffold.
    addCube(qvmesh::Vector3(40, 0, 0)); // on the raised level
    m_scene->setView(1);

    const PixelBox onPlatform = projectedCube(0, 0);
    const PixelBox lifted = projectedCube(40, 0, 30);

    m_scene->render();
    const PixelBox both = redBox(readBackBuffer(), grown(onPlatform, 3));
    ASSERT_FALSE(both.empty()) << "model editing shows the platform's cube";
    EXPECT_NEAR(both.x0, onPlatform.x0, 2);

    m_scene->setRenderMode(RenderMode(2), false);
    m_scene->render();
    const Pixels editing = readBackBuffer();
    // The pixels are already copied, so the mode goes back before the ASSERT below, which may
    // leave the test early.
    m_scene->setRenderMode(RenderMode(0), false);
    // The box is shrunk by 3 pixels, so colour touching its rim does not count as the platform's
    // cube.
    EXPECT_TRUE(redBox(editing, grown(onPlatform, -3)).empty()) << "lower levels are hidden";
    const PixelBox top = redBox(editing, grown(lifted, 12));
    ASSERT_FALSE(top.empty());
    EXPECT_NEAR(top.x0, lifted.x0, 2) << "only the raised cube, drawn at its level's height";
    EXPECT_NEAR(top.x1, lifted.x1, 2);
}

} // namespace
