// The scene manager's view operations and queries: levels, counts, boxes,
// the in-frame tests, thumbnails, the facet highlight and the view chosen
// by a face of the build volume.
#include "SceneManagerTestSupport.h"

#include <cstring>

#include <QImage>

using edittest::cache;
using edittest::scene;
using graph::ScaffoldInfo;
using qvmesh::Vector3;

namespace {

class SceneManagerQueryTest : public edittest::SceneManagerFixture {
protected:
    // Draws one frame with its console output captured, for the tests that need a drawn scene
    // before they pick.
    void render()
    {
        testing::internal::CaptureStdout();
        scene()->render();
        testing::internal::GetCapturedStdout();
    }
};

} // namespace

TEST_F(SceneManagerQueryTest, LevelsAnswerTheirCountsAndChecks)
{
    scene()->clearScaffolds();
    // An empty list still counts as 1, the platform. Adding the platform level itself therefore
    // keeps the count at 1, and the raised level makes it 2.
    EXPECT_EQ(m_scenes->getScaffoldCount(), 1);
    EXPECT_TRUE(m_scenes->isCurrentScaffoldReady());
    EXPECT_TRUE(m_scenes->isScaffoldValid());

    // The platform level alone needs no post.
    scene()->addScaffold(ScaffoldInfo(), -1);
    EXPECT_EQ(m_scenes->getScaffoldCount(), 1);
    EXPECT_TRUE(m_scenes->isCurrentScaffoldReady());
    EXPECT_TRUE(m_scenes->isScaffoldValid());

    // A raised level above a platform level without columns.
    ScaffoldInfo raised;
    raised.height = 10;
    scene()->addScaffold(raised, -1);
    EXPECT_EQ(m_scenes->getScaffoldCount(), 2);
    EXPECT_FALSE(m_scenes->isCurrentScaffoldReady()) << "the raised level stands on no post";
    EXPECT_FALSE(m_scenes->isScaffoldValid());
    // A null entry is enough, because these checks ask whether a level has columns and not what
    // they are. An entry on level 0 makes the stack valid.
    scene()->scaffolds()[0].columns.push_back(nullptr);
    EXPECT_TRUE(m_scenes->isScaffoldValid());
    scene()->scaffolds()[1].columns.push_back(nullptr);
    EXPECT_TRUE(m_scenes->isCurrentScaffoldReady()) << "the raised level stands on a post";
    // The null entries are taken out again so that they do not stay in the scene's levels after
    // the test.
    scene()->scaffolds()[1].columns.clear();
    scene()->scaffolds()[0].columns.clear();
}

TEST_F(SceneManagerQueryTest, CountsAndBoxesOverTheLevels)
{
    const auto low = edittest::cube(10);
    scene()->addModel(low);
    // With no support in the scene both answers are zero rather than an error.
    EXPECT_EQ(m_scenes->getSupportMaxTipSize(), 0.0f);
    EXPECT_EQ(m_scenes->getSupportCount(true), 0);

    const auto support = edittest::pillar(low, Vector3(0, 0, 5));
    EXPECT_FLOAT_EQ(m_scenes->getSupportMaxTipSize(), support->getMaxTipSize());
    cache()->addUnattachedSupport(std::make_shared<graph::Support>(*support));
    // One support on the model plus the unattached copy in the cache make 2. The count for the
    // given model leaves out the unattached one and stays 1.
    EXPECT_EQ(m_scenes->getSupportCount(true), 2);
    EXPECT_EQ(m_scenes->getModelSupportCount({low}), 1);
    cache()->clearUnattachedSupport();

    ScaffoldInfo raised;
    raised.height = 10;
    scene()->addScaffold(raised, -1);
    const auto high = edittest::cube(4, Vector3(20, 0, 0));
    scene()->addModel(high);
    // True counts the current level, which holds the small cube alone; false counts both levels.
    EXPECT_EQ(m_scenes->getModelCount(true), 1);
    EXPECT_EQ(m_scenes->getModelCount(false), 2);
    EXPECT_EQ(m_scenes->getHoleCount(false), 0);
    EXPECT_FALSE(m_scenes->hasSlcModel());

    float b[6];
    // The six values are the minimum x, y, z and then the maximum x, y, z. The minimum x of -5
    // comes from the lower cube, the maximum x of 22 from the upper one (20 + 2).
    EXPECT_EQ(m_scenes->getAllModelAABB(b[0], b[1], b[2], b[3], b[4], b[5], false, false), 1);
    EXPECT_NEAR(b[0], -5, 1e-4);
    EXPECT_NEAR(b[3], 22, 1e-4);
    // The upper model lifted by its level: 10 + 4.
    EXPECT_NEAR(b[5], 14, 1e-4);
    m_scenes->getModelAABB({high}, b[0], b[1], b[2], b[3], b[4], b[5], false);
    EXPECT_NEAR(b[0], 18, 1e-4);
    // For a list of models with these flags the level's lift is not added: the top is 4 here,
    // against 14 above. The minimum x is 20 - 2 = 18.
    EXPECT_NEAR(b[5], 4, 1e-4);
}

TEST_F(SceneManagerQueryTest, InFrameWithTheCentreTestAndThumbnails)
{
    QImage image;
    // With no model there is nothing to draw, and the call gives false.
    EXPECT_FALSE(m_scenes->getModelImage(image, 64, 48, true, 0.1f, true, false));

    const auto centred = edittest::cube(10);
    scene()->addModel(centred);
    bool atCentre = false;
    EXPECT_TRUE(m_scenes->isModelInFrame(atCentre));
    EXPECT_TRUE(atCentre);
    EXPECT_TRUE(m_scenes->isModelOnPlatform());

    // This cube is passed in and never added to the scene. It is off centre at x = 20 and floats 3
    // above the plate, so it is in the frame but neither centred nor on the platform.
    const auto beside = edittest::cube(10, Vector3(20, 0, 3));
    EXPECT_TRUE(m_scenes->isModelInFrame(atCentre, {beside}));
    EXPECT_FALSE(atCentre);
    EXPECT_FALSE(m_scenes->isModelOnPlatform({beside}));
    // It spans x from 95 to 105, beyond the half width of 60 that follows from the 120 given to
    // initialize.
    const auto outside = edittest::cube(10, Vector3(100, 0, 0));
    EXPECT_FALSE(m_scenes->isModelInFrame(atCentre, {outside}));

    testing::internal::CaptureStdout();
    EXPECT_TRUE(m_scenes->getModelImage(image, 64, 48, true, 0.1f, true, false));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(image.width(), 64);
    EXPECT_EQ(image.height(), 48);
}

TEST_F(SceneManagerQueryTest, FacetHighlightAndTheViewOfAFace)
{
    const auto model = edittest::cube(10);
    scene()->addModel(model);
    scene()->setView(0);
    render();
    const Vector3 top(1, 1, 10);
    EXPECT_TRUE(m_scenes->highlightPickedFacet(window(top).x, window(top).y));
    EXPECT_TRUE(scene()->isPickedFacetShown());
    EXPECT_EQ(scene()->pickedFacet().model, model);
    // A miss near the window's corner gives false and also hides the facet highlighted before.
    EXPECT_FALSE(m_scenes->highlightPickedFacet(2, 2));
    EXPECT_FALSE(scene()->isPickedFacetShown());
    scene()->setRenderMode(graph::RenderMode{2}, true);
    EXPECT_FALSE(m_scenes->highlightPickedFacet(window(top).x, window(top).y));
    // Back to mode 0, since the view checks below share this scene.
    scene()->setRenderMode(graph::RenderMode{0}, true);

    // Over the model the volume's back face behind it does not turn the view.
    const qvmesh::Matrix4 before = scene()->getViewMatrix();
    EXPECT_FALSE(m_scenes->setViewMode(wx(Vector3(0, 0, 5)), wy(Vector3(0, 0, 5))));
    // A comparison by bytes shows that the matrix was not touched at all, not merely that it is
    // close.
    EXPECT_EQ(std::memcmp(&before, &scene()->getViewMatrix(), sizeof before), 0);
    // On the floor of the volume away from the model: the bottom face's view.
    const Vector3 floor(-40, -20, 0);
    EXPECT_TRUE(m_scenes->setViewMode(wx(floor), wy(floor)));
    EXPECT_NE(std::memcmp(&before, &scene()->getViewMatrix(), sizeof before), 0);
}

TEST_F(SceneManagerQueryTest, TranslatePansFromTheSecondPairToTheFirst)
{
    scene()->setView(3);
    const qvmesh::Vector2 before = window(Vector3());
    // The first pair is (10, 20) and the second (0, 0), so the scene must move by their
    // difference, +10 and +20 pixels. Swapped pairs would give -10 and -20.
    m_scenes->translate(10, 20, 0, 0);
    const qvmesh::Vector2 after = window(Vector3());
    // Half a pixel of tolerance allows for rounding in the projection.
    EXPECT_NEAR(after.x - before.x, 10, 0.5);
    EXPECT_NEAR(after.y - before.y, 20, 0.5);
}
