// A mesh model drawn through the scene's programs, read back from the
// shared virtual X server.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include <memory>

#include "graph/BaseFrame.h"
#include "graph/ColorManager.h"
#include "graph/MeshModel.h"
#include "graph/Scene.h"
#include "graph/ShaderManager.h"
#include "graph/Singleton.h"
#include "testsupport/QGLTestFixture.h"

using namespace lumitest;
using qvmesh::Vector3;

namespace {

// 256 x 256 pixels over [-32, 32] mm: 4 pixels per mm, origin at (128, 128).
void topView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-32, 32, -32, 32, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// A closed cube standing on z = 0 and centred in x and y, so size 10 spans -5 to 5 sideways and 0
// to 10 in height. It belongs to no scene until a test adds it.
std::shared_ptr<graph::MeshModel> cube(float size)
{
    auto mesh = std::make_shared<qvmesh::Mesh>();
    const float s = size / 2;
    mesh->vertices() = {{-s, -s, 0}, {s, -s, 0}, {s, s, 0}, {-s, s, 0},
                        {-s, -s, size}, {s, -s, size}, {s, s, size}, {-s, s, size}};
    // Two triangles per face, in the order bottom, top, -y, +x, +y, -x. They run counterclockwise
    // seen from outside, so by the right-hand rule their normals point outwards.
    mesh->indices() = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                       1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    mesh->name() = "cube";
    // Normals and bounds are derived from the mesh data, so both calls come after the vertices and
    // indices are filled in.
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return std::make_shared<graph::MeshModel>(mesh);
}

// Bounds of the pixels that are not the black background.
PixelBox drawnBox(const Pixels& pixels)
{
    PixelBox box;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const Rgba p = pixels.at(x, y);
            // A channel sum up to 24 counts as background: (8, 8, 8) is skipped and (9, 8, 8) is
            // not.
            if (p.r + p.g + p.b <= 24)
                continue;
            // The first lit pixel becomes the whole box, and later ones stretch it. The bounds are
            // inclusive, so a single pixel has x0 equal to x1.
            if (box.empty()) {
                box = PixelBox{x, y, x, y};
            } else {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x);
                box.y1 = std::max(box.y1, y);
            }
        }
    return box;
}

class MeshModelRenderTest : public GLTest {
protected:
    // Runs once, before the first SetUp, so it has to make the GL context current itself before
    // the shader manager uses it.
    static void SetUpTestSuite()
    {
        makeWidgetCurrent();
        testing::internal::CaptureStdout();
        graph::Singleton<graph::ShaderManager>::instance()->initialize();
        testing::internal::GetCapturedStdout();
    }

    void SetUp() override
    {
        GLTest::SetUp();
        testing::internal::CaptureStdout();
        scene = std::make_unique<graph::Scene>();
        scene->setViewPort(0, 0, kWindowWidth, kWindowHeight);
        testing::internal::GetCapturedStdout();
        // Must come before the light is placed: OpenGL passes a light position through the current
        // model-view matrix, which topView leaves at identity. The last component of 0 makes it a
        // direction, here shining straight down the view.
        topView();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        const GLfloat white[4] = {1, 1, 1, 1};
        const GLfloat fromAbove[4] = {0, 0, 1, 0};
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightfv(GL_LIGHT0, GL_POSITION, fromAbove);
        glEnable(GL_LIGHT0);
        // Pure red, so that the pixel checks can tell a lit model from the black background and
        // from white lines.
        graph::Singleton<graph::ColorManager>::instance()->setModelColor(0, graph::Color{1, 0, 0, 1});
    }

    void TearDown() override
    {
        // The scene is destroyed first, while the base fixture is still set up.
        scene.reset();
        GLTest::TearDown();
    }

    void draw(graph::MeshModel& model)
    {
        model.render(graph::MODEL_RENDER_NORMAL, qvmesh::AABB(), graph::FLOAT_MAX, graph::FLOAT_MIN);
    }

    std::unique_ptr<graph::Scene> scene;
};

} // namespace

TEST_F(MeshModelRenderTest, CubeFillsItsSilhouetteOnlyInAScene)
{
    auto model = cube(10);
    draw(*model);
    EXPECT_TRUE(drawnBox(readBackBuffer()).empty()) << "a model outside the scene draws nothing";

    // The buffer is not cleared between the two draws; the check above has just shown that it is
    // still empty.
    scene->addModel(model);
    model->translate(Vector3(4, 0, 0), false);
    draw(*model);
    const Pixels pixels = readBackBuffer();
    const PixelBox box = drawnBox(pixels);
    // x from -1 to 9 mm, y from -5 to 5 mm.
    EXPECT_NEAR(box.x0, 124, 1);
    // At 4 pixels per mm from 128, x = -1 gives 124 and x = 9 gives 164, so the last covered pixel
    // is 163. In the same way y runs from 108 to 147.
    EXPECT_NEAR(box.x1, 163, 1);
    EXPECT_NEAR(box.y0, 108, 1);
    EXPECT_NEAR(box.y1, 147, 1);
    // This pixel is (4, 0) mm, the middle of the moved cube's top face.
    const Rgba inside = pixels.at(144, 128);
    EXPECT_GT(inside.r, 100);
    EXPECT_LT(inside.g, 30);
    EXPECT_LT(inside.b, 30);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(MeshModelRenderTest, DisplayModeOneDrawsOnlyTheOutline)
{
    // An edge of 20 mm reaches from -10 to 10, so the outline's left side falls on pixel column
    // 88.
    auto model = cube(20);
    scene->addModel(model);
    model->setDisplayMode(1);
    glColor3f(1, 1, 1);
    draw(*model);
    const Pixels pixels = readBackBuffer();
    // An edge of the square is drawn, a point inside away from the
    // diagonals stays background.
    const Rgba edge = pixels.at(88, 128);
    EXPECT_GT(edge.r + edge.g + edge.b, 200);
    // This pixel is (-5, 5) mm. The triangle diagonals of the top and bottom faces both run along
    // y = x, so a mesh drawn as lines leaves this point dark, while a filled face would cover it.
    const Rgba inner = pixels.at(108, 148);
    EXPECT_LE(inner.r + inner.g + inner.b, 24);
}

TEST_F(MeshModelRenderTest, OutlineAndGradientModesDraw)
{
    struct Case {
        const char* what;
        graph::ModelRenderMode mode;
        int displayMode;
    };
    for (const Case& c : {Case{"outlined", graph::MODEL_RENDER_NORMAL, 2},
                          Case{"gradient", graph::MODEL_RENDER_HEIGHT_GRADIENT, 0},
                          Case{"see-through", graph::MODEL_RENDER_SEE_THROUGH, 0}}) {
        // The three cases share one buffer, and without this an earlier cube would pass the check
        // for a mode that draws nothing.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        auto model = cube(10);
        scene->addModel(model);
        model->setDisplayMode(c.displayMode);
        model->render(c.mode, qvmesh::AABB(Vector3(-5, -5, 0), Vector3(5, 5, 10)), graph::FLOAT_MAX,
                      graph::FLOAT_MIN);
        const PixelBox box = drawnBox(readBackBuffer());
        EXPECT_FALSE(box.empty()) << c.what;
        // The left side at x = -5 is pixel 108. Three pixels of slack leave room for lines that
        // reach past the silhouette.
        EXPECT_NEAR(box.x0, 108, 3) << c.what;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.what;
        // Leaves the scene without this cube before the next case adds its own.
        scene->removeModel(model);
    }
}

TEST_F(MeshModelRenderTest, FrameDrawsFloorAndRaisedFence)
{
    scene->initialize(Vector3(40, 40, 30), {{0, 0, 3}});
    // The volume is 40 wide, so its left side is x = -20. The cube, once moved there, spans -22 to
    // -18 and crosses that side alone.
    auto model = cube(4);
    scene->addModel(model);
    model->translate(Vector3(-20, 0, 0), false); // sticks out on the left
    // Only the frame is drawn here, not the model, so the lit pixels come from the frame. The test
    // makes no update() call of its own, so the fence flags show that the moved cube's box reached
    // the frame without one.
    scene->baseFrame()->render();
    EXPECT_TRUE(scene->baseFrame()->isLeftFence());
    EXPECT_FALSE(scene->baseFrame()->isRightFence());
    EXPECT_FALSE(drawnBox(readBackBuffer()).empty());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
