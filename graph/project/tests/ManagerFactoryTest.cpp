// Scene managers from the factory: initialisation, the precondition, two
// sets on one scene.
#include "graph/GraphGL.h"

#include "testsupport/QGLTestFixture.h"

#include "graph/ColorManager.h"
#include "graph/GraphFactory.h"
#include "graph/MeshModel.h"
#include "graph/SceneManagerImpl.h"
#include "graph/Singleton.h"

#include "qvmesh/Simple3DObject.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace graph;
using namespace lumitest;

namespace {

const std::vector<PlatHole> kNoHoles;

// The read-back frame holds more than one colour, and the centre is not the
// clear colour (0.83, 0.88, 0.92).
void expectPlatformDrawn()
{
    // The centre test alone would pass a frame filled evenly with some other colour, and the
    // uniform test alone would pass a frame whose centre was never drawn on. Both are needed to
    // say that the platform was drawn.
    const Pixels pixels = readBackBuffer();
    // The clear colour in bytes: 0.83 * 255 = 211.65, 0.88 * 255 = 224.4 and 0.92 * 255 = 234.6,
    // rounded to 212, 224 and 235.
    const ColorClass clear{212, 224, 235, 2};
    EXPECT_FALSE(clear.matches(pixels.at(kWindowWidth / 2, kWindowHeight / 2)));
    const Rgba first = pixels.at(0, 0);
    // Both loop conditions test this flag too, so the scan ends at the first pixel that differs
    // from the corner. Alpha is not compared.
    bool uniform = true;
    for (int y = 0; y < pixels.height && uniform; ++y)
        for (int x = 0; x < pixels.width && uniform; ++x) {
            const Rgba p = pixels.at(x, y);
            uniform = p.r == first.r && p.g == first.g && p.b == first.b;
        }
    EXPECT_FALSE(uniform);
}

class SceneManagerTest : public GLTest {};

TEST_F(SceneManagerTest, InitializePrintsItsLinesLoadsGlewAndDraws)
{
    GraphFactory factory;
    SceneManager* manager = factory.createSceneManager();
    testing::internal::CaptureStdout();
    manager->initialize(120, 68, 150, kNoHoles);
    const std::string out = testing::internal::GetCapturedStdout();
    // rfind with position 0 can match only at the start, so this is a prefix check: nothing may be
    // printed before the line.
    EXPECT_EQ(out.rfind("Begin Initialize Scene!\n", 0), 0u) << out;
    EXPECT_NE(out.find("Success Initialize Scene!\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("glewInit error"), std::string::npos) << out;
    EXPECT_TRUE(vboSupported);

    manager->setViewport(0, 0, kWindowWidth, kWindowHeight);
    manager->render();
    expectPlatformDrawn();
    factory.deleteSceneManager(manager);
}

// A plain TEST without the GL fixture. EXPECT_EXIT matches its pattern against stderr only, so the
// child captures its own stdout and prints it there with the two flags behind it. The child has to
// leave through exit(0), because a statement that returns counts as a failure.
TEST(SceneManagerNoContext, FailingGlewIsReportedAndSetUpGoesOn)
{
    // The threadsafe style starts the test program anew for the child, so it does not inherit a GL
    // context that an earlier fixture made in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In a child of its own: no context is ever made current there.
    EXPECT_EXIT(
        {
            testing::internal::CaptureStdout();
            SceneManagerImpl manager;
            manager.initialize(120, 68, 150, kNoHoles);
            const std::string out = testing::internal::GetCapturedStdout();
            std::fprintf(stderr, "%s|vbo=%d|init=%d\n", out.c_str(), int(vboSupported),
                         int(manager.isInitialized()));
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        "Begin Initialize Scene!\nglewInit error\n.*Success Initialize Scene!\n.*\\|vbo=0\\|init=1");
}

// Each statement dies in a child process, so the one manager here stays usable for the next check.
// The backslashes keep the parentheses of the asserted condition literal in the pattern.
TEST(SceneManagerDeathTest, AssertingOperationsStopBeforeInitialize)
{
    SceneManagerImpl manager;
    EXPECT_DEATH(manager.render(), "\\(m_initialize\\), function render, file src/SceneManagerImpl");
    EXPECT_DEATH(manager.yaw(10), "\\(m_initialize\\), function yaw, file src/SceneManagerImpl");
    EXPECT_DEATH(manager.showOutline(true), "function showOutline");
}

// Reading the mode is allowed before initialize, where render and yaw stop on their assertion. The
// scene is looked up only after that read.
TEST_F(SceneManagerTest, RenderModeBeforeInitializeCreatesTheSceneInModeZero)
{
    SceneManagerImpl manager;
    EXPECT_EQ(manager.getRenderMode().type, 0);
    EXPECT_NE(Singleton<Scene>::existing(), nullptr);
}

// destroy takes the manager back to the state before initialize: the flag is off and the same
// assertion stops render.
TEST_F(SceneManagerTest, RenderAfterDestroyStopsAgain)
{
    SceneManagerImpl manager;
    manager.initialize(120, 68, 150, kNoHoles);
    manager.destroy();
    EXPECT_FALSE(manager.isInitialized());
    EXPECT_DEATH(manager.render(), "\\(m_initialize\\), function render");
}

TEST_F(SceneManagerTest, TwoSetsShareTheSceneAndDeletingOneLeavesTheOther)
{
    GraphFactory factory;
    SceneManager* first = factory.createSceneManager();
    MaterialManager* firstColours = factory.createMaterialManager();
    first->initialize(120, 68, 150, kNoHoles);
    first->setViewport(0, 0, kWindowWidth, kWindowHeight);

    SceneManager* second = factory.createSceneManager();
    ModelManager* models = factory.createModelManager();
    EditManager* edits = factory.createEditManager();
    MaterialManager* colours = factory.createMaterialManager();
    ProjectManager* projects = factory.createProjectManager();
    // The mode is set through one manager and read through the other, which works only if both
    // stand on the same scene. Mode 0 is then given back before the last render.
    EXPECT_TRUE(second->setRenderMode(RenderMode(2), false));
    EXPECT_EQ(first->getRenderMode().type, 2);
    EXPECT_TRUE(second->setRenderMode(RenderMode(0), false));

    factory.deleteProjectManager(projects);
    factory.deleteSceneManager(second);
    factory.deleteModelManager(models);
    factory.deleteEditManager(edits);
    factory.deleteMaterialManager(colours);
    // Each of the five delete functions has to accept null. The render that follows also shows
    // that neither these calls nor the real deletions harmed the first set.
    factory.deleteSceneManager(nullptr);
    factory.deleteMaterialManager(nullptr);
    factory.deleteModelManager(nullptr);
    factory.deleteEditManager(nullptr);
    factory.deleteProjectManager(nullptr);

    first->render();
    expectPlatformDrawn();
    // Zeroed first, so the 0.7 in green can only come from the store.
    float r = 0, g = 0, b = 0, a = 0;
    firstColours->getSupportColor(r, g, b, a);
    EXPECT_FLOAT_EQ(g, 0.7f) << "the colour store outlives the deleted set";
    factory.deleteMaterialManager(firstColours);
    factory.deleteSceneManager(first);
}

TEST_F(SceneManagerTest, ViewOperationsReachTheScene)
{
    SceneManagerImpl manager;
    manager.initialize(120, 68, 150, kNoHoles);
    manager.setViewport(0, 0, kWindowWidth, kWindowHeight);
    Scene* scene = Singleton<Scene>::instance();
    // View mode 3 gives the identity matrix, a known start for the turn below: yaw by 90 degrees
    // takes (1, 0, 0) to (0, 1, 0), so y is expected near 1.
    manager.setViewMode(ViewMode(3));
    EXPECT_TRUE(scene->getViewMatrix() == qvmesh::Matrix4::identity);
    manager.yaw(90); // about the origin with nothing selected
    const qvmesh::Vector3 x = scene->getViewMatrix() * qvmesh::Vector3(1, 0, 0);
    EXPECT_NEAR(x.y, 1.0f, 1e-5f);

    // The update type is reset before each show call, so the answer is about that call and not
    // about the view change or the added model before it.
    scene->resetUpdateType();
    EXPECT_FALSE(manager.showOutline(true)) << "nothing in the scene shows an outline";
    scene->addModel(std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(10.0f)));
    scene->resetUpdateType();
    EXPECT_TRUE(manager.showOverhang(true)) << "the model's overhang display changed";
    // The call passes a height and three colour parts but no alpha; the store is expected to give
    // back alpha 1.
    manager.setModelCurrentHeightColor(2.5f, 1, 0, 0);
    float height = 0;
    Color colour;
    Singleton<ColorManager>::instance()->modelCurrentHeightColor(height, colour);
    EXPECT_FLOAT_EQ(height, 2.5f);
    EXPECT_FLOAT_EQ(colour.a, 1.0f);
    manager.clearVisualSlice();
    Singleton<ColorManager>::instance()->modelCurrentHeightColor(height, colour);
    // FLOAT_MIN is the stored mark for no current height. It is a constant put there unchanged, so
    // the exact comparison holds.
    EXPECT_EQ(height, FLOAT_MIN);
    manager.setUpperClipPlane(12.0f);
    EXPECT_FLOAT_EQ(manager.getUpperClipPlane(), 12.0f);

    // The scene is the process's own and keeps these switches even when a
    // later case finds it without levels: give them back while it has some.
    manager.showOutline(false);
    manager.showOverhang(false);
    scene->clearModel();
}

} // namespace
