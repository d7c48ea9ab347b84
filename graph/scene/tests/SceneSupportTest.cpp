// Supports in the frame: a cube raised 10 mm on one support, seen from the
// front in support editing, from vertex buffers and from display lists;
// the support picks over the top level.
#include "SceneFixture.h"

#include "graph/DataCache.h"
#include "graph/HoleStructure.h"
#include "graph/RenderMode.h"
#include "graph/ShaderManager.h"
#include "graph/Support.h"
#include "graph/VboSupport.h"

namespace {

using namespace graph;
using namespace graph::test;

class SceneSupportTest : public SceneViewTest {
protected:
    void SetUp() override
    {
        SceneViewTest::SetUp();
        // GLEW loads the GL entry points that shader creation calls, so it has to come before the
        // shader manager.
        ASSERT_TRUE(initGlew());
        Singleton<ShaderManager>::instance()->initialize();
        // vboSupported is a global that outlives the test. It is saved here because one test flips
        // it, and TearDown puts it back.
        m_savedVbo = vboSupported;
        cube = addCube(qvmesh::Vector3(0, 0, 10));
        support::SupportData data;
        data.hasTip = true;
        // The points run downwards: z 10 on the underside of the cube, z 8 at the lower end of the
        // tip, z 0 on the platform. The pixel helpers measure from z 8 to z 1, which leaves out
        // the tip and the foot.
        data.points = {{0, 0, 10}, {0, 0, 8}, {0, 0, 0}};
        pillar = std::make_shared<Support>();
        pillar->setData(data);
        pillar->setParentModel(cube);
        cube->addSupport(pillar);
        m_scene->setView(3);
    }
    void TearDown() override
    {
        // The scene is still needed for these two resets, so they come before the base TearDown.
        // They undo what a test may have left switched, even when an ASSERT ended it early.
        m_scene->setRenderMode(RenderMode(0), false);
        m_scene->setSupportSphere(false);
        vboSupported = m_savedVbo;
        cube.reset();
        pillar.reset();
        SceneViewTest::TearDown();
    }
    // Green of the support colour (0, 0.7, 0), lit or not.
    static bool isSupportGreen(const Rgba& p) { return p.g > p.r + 40 && p.g > p.b + 40; }
    // Pixels of the column below the cube that differ from the reference.
    int changedBelowCube(const Pixels& pixels, const Pixels& reference) const
    {
        // Window y grows upwards here, so the loop runs from the lower point to the upper one. The
        // strip is 7 pixels wide, 3 to either side of the post's axis.
        const qvmesh::Vector3 top = m_scene->sceneToViewport({0, 0, 8});
        const qvmesh::Vector3 bottom = m_scene->sceneToViewport({0, 0, 1});
        int count = 0;
        for (int y = int(bottom.y); y <= int(top.y); ++y)
            for (int x = int(top.x) - 3; x <= int(top.x) + 3; ++x) {
                const Rgba a = pixels.at(x, y), b = reference.at(x, y);
                // The three channel differences are summed: a change of 10 in each gives 30 and is
                // ignored, while 31 in total counts.
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30)
                    ++count;
            }
        return count;
    }
    // Walks the same strip as changedBelowCube but judges by colour alone, without a reference
    // frame. It therefore suits frames where the post is drawn in the support colour.
    int greenBelowCube(const Pixels& pixels) const
    {
        const qvmesh::Vector3 top = m_scene->sceneToViewport({0, 0, 8});
        const qvmesh::Vector3 bottom = m_scene->sceneToViewport({0, 0, 1});
        int count = 0;
        for (int y = int(bottom.y); y <= int(top.y); ++y)
            for (int x = int(top.x) - 3; x <= int(top.x) + 3; ++x)
                if (isSupportGreen(pixels.at(x, y)))
                    ++count;
        return count;
    }
    std::shared_ptr<MeshModel> cube;
    std::shared_ptr<Support> pillar;
    bool m_savedVbo = false;
};

TEST_F(SceneSupportTest, SupportShowsBelowTheModelFromBuffersAndLists)
{
    m_scene->setRenderMode(RenderMode(2), false);
    std::vector<int> green, covered;
    // What the frames print is collected and attached to the failure messages, so the capture has
    // to end before the first check that uses log.
    testing::internal::CaptureStdout();
    // The reference frame has the same cube and view with the post hidden, so a later difference
    // in the strip comes from the post. needRepaintSupport follows the change of visibility so
    // that the next frame takes it up.
    pillar->hide();
    cube->needRepaintSupport();
    m_scene->render();
    const Pixels without = readBackBuffer();
    pillar->show();
    // Buffers come first, so index 0 of both vectors belongs to them and index 1 to the display
    // lists. The green count of the lists is gathered but not checked, because their colour
    // depends on the current material.
    for (const bool vbo : {true, false}) {
        vboSupported = vbo;
        cube->needRepaintSupport();
        m_scene->render();
        const Pixels with = readBackBuffer();
        green.push_back(greenBelowCube(with));
        covered.push_back(changedBelowCube(with, without));
    }
    const std::string log = testing::internal::GetCapturedStdout();
    // In the support colour from buffers; in the current material from
    // display lists, covering the same pixels.
    EXPECT_GT(green[0], 4) << log;
    EXPECT_GT(covered[0], 4) << log;
    EXPECT_NEAR(covered[1], covered[0], 4) << log;
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(SceneSupportTest, SphereSwitchDrawsPointsAndStopsSupportPicks)
{
    m_scene->setRenderMode(RenderMode(2), false);
    // z 4 is halfway up the post, well clear of the cube above it.
    const qvmesh::Vector3 middle = m_scene->sceneToViewport({0, 0, 4});
    PickInfo info;
    ASSERT_TRUE(m_scene->pointPickSupport(info, qvmesh::Vector2(middle.x, middle.y)));
    EXPECT_EQ(info.model, cube);
    EXPECT_EQ(info.support, pillar);
    // Left out when it is the one being dragged.
    EXPECT_FALSE(m_scene->pointPickSupport(info, qvmesh::Vector2(middle.x, middle.y), pillar));
    std::vector<PickInfo> inside;
    // The rectangle is 10 pixels on a side around the same point. One entry is expected for the
    // post, however much of it lies inside.
    EXPECT_TRUE(m_scene->rectanglePickSupport(inside, qvmesh::Vector2(middle.x - 5, middle.y - 5),
                                              qvmesh::Vector2(middle.x + 5, middle.y + 5)));
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].support, pillar);

    EXPECT_FALSE(m_scene->setSupportSphere(true));
    // This is the pixel that picked the post above, so the miss is due to the sphere switch and
    // not to the position.
    EXPECT_FALSE(m_scene->pointPickSupport(info, qvmesh::Vector2(middle.x, middle.y)));
    m_scene->render();
    // The post is no longer drawn; the point sphere at the tip is.
    EXPECT_EQ(greenBelowCube(readBackBuffer()), 0);
}

TEST_F(SceneSupportTest, ColoursFollowTheRenderModeAndRenderKeepsTheStacks)
{
    const ColorManager* colours = Singleton<ColorManager>::instance();
    Color body, highlight, selected;
    // The overload with three outputs gives body, highlight and selected colours at once; the one
    // returning a colour, used below, also takes the support's status into account.
    pillar->getSupportColor(0, body, highlight, selected);
    EXPECT_FLOAT_EQ(body.r, colours->getModelColor(0).r); // model editing: the model colour
    EXPECT_FLOAT_EQ(selected.r, colours->selectedSupportPartColor.r);

    m_scene->setRenderMode(RenderMode(2), false);
    pillar->getSupportColor(0, body, highlight, selected);
    EXPECT_FLOAT_EQ(highlight.g, colours->supportColor.g);
    pillar->setStatus(RENDER_STATUS_PICKED);
    EXPECT_FLOAT_EQ(pillar->getSupportColor(0).b, colours->pickedSupportColor.b);
    // The picked status is cleared before the error flag is set, so each colour is checked with
    // one condition active at a time.
    pillar->unsetStatus(RENDER_STATUS_PICKED);
    pillar->data().spareFlag = true; // the error flag
    EXPECT_FLOAT_EQ(pillar->getSupportColor(0).r, colours->supportPreviewErrorColor.r);
    pillar->data().spareFlag = false;
    // The translucent mode keeps the model colour.
    EXPECT_FLOAT_EQ(pillar->getSupportColor(2).r, colours->getModelColor(0).r);

    GLint attrib = 0, modelview = 0, after = 0, afterModelview = 0;
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &attrib);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelview);
    // Support::render is called directly, without a scene frame around it, so an unbalanced push
    // in either mode shows up as its own.
    for (int mode : {0, 2})
        pillar->render(mode, qvmesh::AABB::invalid, 0.0f);
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &after);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &afterModelview);
    EXPECT_EQ(after, attrib);
    EXPECT_EQ(afterModelview, modelview);
}

TEST_F(SceneSupportTest, PreviewSupportHasABatchOfItsOwn)
{
    // The preview is a copy, so the pillar stays attached to the cube and is not itself handed to
    // the scene as a preview.
    auto preview = std::make_shared<Support>(*pillar);
    m_scene->setPreviewSupport(preview);
    EXPECT_EQ(m_scene->getPreviewSupport(), preview);
    EXPECT_NE(preview->supportBatch(), nullptr);
    m_scene->setPreviewSupport(nullptr);
    EXPECT_EQ(m_scene->getPreviewSupport(), nullptr);
    // The test's own pointer keeps the preview alive after the scene lets go of it, which is what
    // allows this check that its batch is gone.
    EXPECT_EQ(preview->supportBatch(), nullptr);
}

TEST_F(SceneViewTest, HoleEditingShowsAndPicksAHoleOnTheTopFace)
{
    // This test builds on SceneViewTest, whose SetUp is not the one above that prepares GLEW and
    // the shaders, so it does both itself, in the same order.
    ASSERT_TRUE(initGlew());
    Singleton<ShaderManager>::instance()->initialize();
    auto red = addCube();
    auto hole = std::make_shared<HoleStructure>(qvmesh::Vector3(0, 0, 20), qvmesh::Vector3(0, 0, 1),
                                                HoleParam{0, 6, 6, 3, 0});
    hole->setParentModel(red);
    red->addHole(hole);
    m_scene->setView(1);
    m_scene->setRenderMode(RenderMode(3), false);
    m_scene->render();
    const Pixels pixels = readBackBuffer();
    // The sample point lies 2 above the top face, on the hole's axis. The same pixel serves the
    // colour check here and the pick below.
    const qvmesh::Vector3 centre = m_scene->sceneToViewport({0, 0, 22});
    const Rgba atHole = pixels.at(int(centre.x), int(centre.y));
    EXPECT_TRUE(atHole.g > atHole.r + 40 && atHole.g > atHole.b + 40)
        << atHole.r << " " << atHole.g << " " << atHole.b;
    // (7, 7) is still on the top face but away from the hole, so red here shows that the hole's
    // colour does not spread over the cube.
    const qvmesh::Vector3 side = m_scene->sceneToViewport({7, 7, 20});
    EXPECT_TRUE(isRed(pixels.at(int(side.x), int(side.y)))) << "the cube around the hole";

    PickInfo info;
    ASSERT_TRUE(m_scene->pointPickHole(info, qvmesh::Vector2(centre.x, centre.y)));
    EXPECT_EQ(info.hole, hole);
    EXPECT_EQ(info.model, red);
    std::vector<PickInfo> inside;
    EXPECT_TRUE(m_scene->rectanglePickHole(inside, qvmesh::Vector2(centre.x - 3, centre.y - 3),
                                           qvmesh::Vector2(centre.x + 3, centre.y + 3)));
    m_scene->setRenderMode(RenderMode(0), false);
}

TEST_F(SceneSupportTest, FreeSupportsAreDrawnUnliftedAndPicked)
{
    // The pillar leaves the cube before it enters the cache, so it is drawn and picked as a free
    // support and not also as one of the cube's.
    cube->removeSupport(pillar);
    Singleton<DataCache>::instance()->addUnattachedSupport(pillar);
    ScaffoldInfo raised;
    // The raised level tells the two placements apart: a post lifted by 30 would fill z 31 to 38
    // and miss the strip from z 1 to 8 that is compared below.
    raised.height = 30.0f;
    m_scene->addScaffold(raised, 1);
    m_scene->setRenderMode(RenderMode(2), false);
    const qvmesh::AABB box = m_scene->getBoundingBox(true, false, false);
    EXPECT_LE(box.min.z, 0.5f); // the free support reaches the platform
    const qvmesh::Vector3 middle = m_scene->sceneToViewport({0, 0, 4});
    PickInfo info;
    // The result is checked with EXPECT rather than ASSERT, so the test goes on to clear the
    // cache, a singleton whose content would otherwise reach later tests.
    const bool picked = m_scene->pointPickSupport(info, qvmesh::Vector2(middle.x, middle.y));
    EXPECT_TRUE(picked);
    EXPECT_EQ(info.support, pillar);
    testing::internal::CaptureStdout();
    m_scene->render();
    const Pixels with = readBackBuffer();
    Singleton<DataCache>::instance()->clearUnattachedSupport();
    // The second frame differs from the first in the free support alone, so changedBelowCube
    // counts its pixels whatever colour it has.
    m_scene->render();
    const Pixels without = readBackBuffer();
    testing::internal::GetCapturedStdout();
    // Below the raised level, at the platform: drawn at its own place.
    EXPECT_GT(changedBelowCube(with, without), 4);
}

} // namespace
