// The shader programs on quads at known heights, checked in read-back pixels.
#include "GLTestDraw.h"

#include "graph/GradualTexture.h"
#include "graph/ShaderManager.h"

#include <cmath>
#include <string>

using namespace graph;
using namespace graph::test;
using namespace lumitest;

namespace {

// Used as both x and y of the sampled pixel, so it marks the middle of the window only while width
// and height are equal.
constexpr int kCentre = kWindowWidth / 2;

// What the scene would report; each test sets the fields it needs.
ShaderSceneState s_state;
// Returns a copy of s_state as it stands at the call, so fields a test sets after registration
// still reach later calls.
ShaderSceneState testState() { return s_state; }

// The manager is the process-wide singleton, so programs built once in SetUpTestSuite serve the
// tests that follow. Each access registers the state source again, which keeps testState in place.
ShaderManager& shaders()
{
    ShaderManager* manager = Singleton<ShaderManager>::instance();
    manager->setSceneStateSource(&testState);
    return *manager;
}

// Light 0 from +z, white diffuse; no ambient anywhere unless a test adds it.
void setLighting(const Color& diffuse, const Color& lightAmbient = {0, 0, 0, 1})
{
    // The last component 0 makes the light directional. GL transforms the position by the
    // modelview matrix current at this call, so the view has to be set first.
    const GLfloat position[] = {0, 0, 1, 0};
    const GLfloat white[] = {1, 1, 1, 1};
    const GLfloat black[] = {0, 0, 0, 1};
    const GLfloat ambient[] = {lightAmbient.r, lightAmbient.g, lightAmbient.b, lightAmbient.a};
    const GLfloat material[] = {diffuse.r, diffuse.g, diffuse.b, diffuse.a};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_SPECULAR, black);
    // GL starts with a global ambient of 0.2 grey; zeroing it leaves light 0 as the one ambient
    // source.
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
}

// A horizontal 20 x 20 mm quad at height z with the given normal.
void horizontalQuad(float z, qvmesh::Vector3 normal = {0, 0, 1})
{
    glBegin(GL_QUADS);
    glNormal3f(normal.x, normal.y, normal.z);
    glVertex3f(-10, -10, z);
    glVertex3f(10, -10, z);
    glVertex3f(10, 10, z);
    glVertex3f(-10, 10, z);
    glEnd();
}

// A vertical quad in the x-z plane from z0 to z1, facing -y (the side view).
void verticalQuad(float z0, float z1)
{
    glBegin(GL_QUADS);
    glNormal3f(0, -1, 0);
    glVertex3f(-10, 0, z0);
    glVertex3f(10, 0, z0);
    glVertex3f(10, 0, z1);
    glVertex3f(-10, 0, z1);
    glEnd();
}

ModelShaderParam modelParam()
{
    ModelShaderParam p;
    // The two ends of the float range leave the clip band open, so a test that sets no band loses
    // no quad to clipping.
    p.clipLowerValue = -3.4028235e38f;
    p.clipUpperValue = 3.4028235e38f;
    // sin 45 degrees is about 0.707. The magenta and blue below differ from the green material of
    // SetUp, so a pixel tells which rule coloured it.
    p.overhangSin = std::sin(45.0f * 3.14159265f / 180.0f);
    p.overhangColor = {1, 0, 1, 1};
    p.colorOnFloor = {0, 0, 1, 1};
    return p;
}

class ShaderManagerTest : public GLTest {
protected:
    // GradualShaderTest inherits this, so when both suites run in one process initialize() is
    // called twice on the same singleton and has to print the same two lines each time.
    static void SetUpTestSuite()
    {
        // Runs before the first SetUp of the suite, so the context needed to build the programs
        // must be made current here.
        makeWidgetCurrent();
        testing::internal::CaptureStdout();
        const bool ok = shaders().initialize();
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(ok) << out;
        EXPECT_EQ(out, "Begin Initialize Shader!\nSuccess Initialize Shader!\n");
    }

    void SetUp() override
    {
        GLTest::SetUp();
        // s_state is global; without the reset, heights and layer counts of an earlier test would
        // carry over.
        s_state = ShaderSceneState{};
        topView();
        // With the depth test off the latest quad wins, even where a loop draws a lower one over a
        // higher one without clearing.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        clearTo(0, 0, 0);
        setLighting({0, 1, 0, 1});
    }

    Rgba centre() { return readBackBuffer().at(kCentre, kCentre); }
};

TEST_F(ShaderManagerTest, ModelProgramClipsOutsideTheBandWithItsMargin)
{
    struct Case {
        float z;
        bool drawn;
    };
    // The cases enclose the margin at each end of the band 0 .. 10: 0.004 outside is still drawn,
    // 0.006 is not. Quads near z = 0 may take the floor colour, so the check asks for any light,
    // not a certain colour.
    const Case cases[] = {{-0.006f, false}, {-0.004f, true}, {5.0f, true},
                          {10.004f, true},  {10.006f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        clearTo(0, 0, 0);
        ModelShaderParam p = modelParam();
        p.clipLowerValue = 0.0f;
        p.clipUpperValue = 10.0f;
        ASSERT_TRUE(shaders().useModelShader(p));
        horizontalQuad(c.z);
        shaders().unuseModelShader();
        const Rgba px = centre();
        EXPECT_EQ(px.r + px.g + px.b > 0, c.drawn);
    }
}

TEST_F(ShaderManagerTest, FacesOnTheFloorTakeTheFloorColour)
{
    struct Case {
        float z;
        ColorClass expected;
    };
    // The floor zone ends between 0.004 and 0.006. The open clip band of modelParam() lets the
    // quad below zero through.
    const Case cases[] = {{0.004f, {0, 0, 255}}, {-0.004f, {0, 0, 255}}, {0.006f, {0, 255, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        ASSERT_TRUE(shaders().useModelShader(modelParam()));
        horizontalQuad(c.z);
        shaders().unuseModelShader();
        EXPECT_TRUE(c.expected.matches(centre()));
    }
}

TEST_F(ShaderManagerTest, ModelTransformPlacesTheClipBandInSceneCoordinates)
{
    // The quad lies at z = 0.006 in its own coordinates; lifted by 5 mm it
    // is above the clip band of 0 .. 5.
    ModelShaderParam p = modelParam();
    p.clipLowerValue = 0.0f;
    p.clipUpperValue = 5.0f;
    // The twelfth value is the z translation: 0.006 + 5 = 5.006, which is past the upper limit by
    // more than the margin. Clipped by its own z of 0.006, the quad would lie inside the band and
    // be drawn.
    p.modelTransform = qvmesh::Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 5, 0, 0, 0, 1);
    ASSERT_TRUE(shaders().useModelShader(p));
    horizontalQuad(0.006f);
    shaders().unuseModelShader();
    const Rgba px = centre();
    EXPECT_EQ(px.r + px.g + px.b, 0);
}

TEST_F(ShaderManagerTest, DownwardFacesTakeTheOverhangColour)
{
    // Only the light's ambient term lights a face turned away from it, so the
    // overhang colour shows as it is and an unmarked face stays black.
    setLighting({0, 1, 0, 1}, {1, 1, 1, 1});
    const float a50 = 50.0f * 3.14159265f / 180.0f;
    struct Case {
        qvmesh::Vector3 normal;
        bool show;
        ColorClass expected;
    };
    // Straight down gives a downward component of 1; at 50 degrees it is cos 50 = 0.643, under the
    // 0.707 of overhangSin.
    const Case cases[] = {
        {{0, 0, -1}, true, {255, 0, 255}},
        {{0, 0, -1}, false, {0, 0, 0}},
        {{std::sin(a50), 0, -std::cos(a50)}, true, {0, 0, 0}}, // 50 degrees off: not marked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normal.x);
        // Grey background, because black is an expected result here and must come from a drawn
        // quad, not from an empty buffer.
        clearTo(0.5f, 0.5f, 0.5f);
        ModelShaderParam p = modelParam();
        p.showOverhang = c.show;
        ASSERT_TRUE(shaders().useModelShader(p));
        horizontalQuad(5.0f, c.normal);
        shaders().unuseModelShader();
        EXPECT_TRUE(c.expected.matches(centre()));
    }
}

TEST_F(ShaderManagerTest, CurrentHeightLineOnlyWithTheFlagSet)
{
    sideView();
    // Height and colour of the line come from the scene state and stay the same in both passes, so
    // showCurrHeight alone decides whether it appears.
    s_state.currentHeight = 5.0f;
    s_state.currentColor = {1, 1, 0, 1};
    const ColorClass yellow{255, 255, 0, 40};
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        clearTo(0, 0, 0);
        ModelShaderParam p = modelParam();
        p.showCurrHeight = flag;
        ASSERT_TRUE(shaders().useModelShader(p));
        verticalQuad(1.0f, 9.0f);
        shaders().unuseModelShader();
        const Pixels pixels = readBackBuffer();
        const PixelBox line = pixelBox(pixels, yellow);
        if (flag) {
            ASSERT_FALSE(line.empty());
            // The + 1 counts y1 as a covered row: rows 59 and 60 have their middle at 60.
            EXPECT_NEAR((line.y0 + line.y1 + 1) / 2.0, toPixel(5.0f), 1.5);
            EXPECT_LE(line.height(), 5);
            // The quad is 20 mm wide, so 80 pixels mean 4 pixels per mm, and the line spans the
            // whole quad.
            EXPECT_NEAR(line.width(), 80, 1);
        } else {
            EXPECT_TRUE(line.empty());
        }
    }
}

TEST_F(ShaderManagerTest, LineWidthFollowsProjectionAndScaleAndNeverDropsBelowTheFloor)
{
    EXPECT_FLOAT_EQ(ShaderManager::lineWidth(false, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(ShaderManager::lineWidth(true, 1.0f), 0.2f);
    EXPECT_FLOAT_EQ(ShaderManager::lineWidth(false, 2.0f), 0.25f);
    // 0.2 / 1000 would be 0.0002, so the lower limit of 0.01 takes over.
    EXPECT_FLOAT_EQ(ShaderManager::lineWidth(true, 1000.0f), 0.01f);
    // Comparisons with NaN are false, so the order of operands in the clamp matters:
    // std::max(0.01f, x) yields 0.01 for a NaN x, std::max(x, 0.01f) yields NaN.
    EXPECT_FLOAT_EQ(ShaderManager::lineWidth(false, std::nanf("")), 0.01f);
}

class GradualShaderTest : public ShaderManagerTest {
protected:
    // Draws a horizontal quad at z through the gradual program.
    Rgba gradualAt(float z, float maxHeight, const GradualLayers& layers)
    {
        m_texture.upload(layers);
        // The band count reaches the program through the scene state, apart from the texture, so
        // both must be set from the same layers.
        s_state.gradualLayerCount = int(layers.size());
        clearTo(0, 0, 0);
        setLighting({0, 0, 0, 1});
        GradualShaderParam p;
        p.maxHeight = maxHeight;
        // ASSERT_TRUE returns without a value and does not compile in a function returning Rgba,
        // hence EXPECT_TRUE.
        EXPECT_TRUE(shaders().useGradualShader(p));
        horizontalQuad(z);
        shaders().unuseGradualShader();
        return centre();
    }

    void TearDown() override
    {
        m_texture.remove();
        GLTest::TearDown();
    }

    GradualTexture m_texture;
};

constexpr ColorClass kPalette9{14, 117, 254, 3};

TEST_F(GradualShaderTest, InterpolatedRatioPicksItsPlaceBetweenPaletteColours)
{
    // Both bands carry the ratio 0.45: L = 4.5, halfway between colours 3 and 4.
    const GradualLayers layers{{0.45f, 0.0f}, {0.45f, 1.0f}};
    // L = 1 stands for colour 0, so 4.5 is palette position 3.5. Equal ratios in both bands make
    // the result independent of where z falls between them.
    EXPECT_TRUE((ColorClass{233, 177, 31, 3}).matches(gradualAt(5.0f, 10.0f, layers)));
    // Ratio 0.1 gives L = 1: colour 0 exactly.
    EXPECT_TRUE((ColorClass{140, 20, 0, 3}).matches(gradualAt(5.0f, 10.0f, {{0.1f, 0}, {0.1f, 1}})));
}

TEST_F(GradualShaderTest, OutsideTheBandsAndFlatModelsTakeTheLastPaletteColour)
{
    const GradualLayers layers{{0.45f, 0.0f}, {0.45f, 1.0f}};
    EXPECT_TRUE(kPalette9.matches(gradualAt(-0.002f, 10.0f, layers))) << "below the model";
    // Band heights are relative to maxHeight: 12 / 10 = 1.2 lies past the last band at 1.0.
    EXPECT_TRUE(kPalette9.matches(gradualAt(12.0f, 10.0f, layers))) << "above the last band";
    // Here z / maxHeight would be 0 / 0, so the flat model needs a result of its own.
    EXPECT_TRUE(kPalette9.matches(gradualAt(0.0f, 0.0f, layers))) << "a flat model";
    EXPECT_TRUE(kPalette9.matches(gradualAt(5.0f, 10.0f, {}))) << "no bands";
}

TEST(ShaderManagerUninitialised, EveryUseAndUnuseRefuses)
{
    makeWidgetCurrent();
    // A separate object, since the singleton may already have been initialised by the other
    // suites.
    ShaderManager fresh;
    EXPECT_FALSE(fresh.isInitialized());
    struct Call {
        const char* name;
        std::function<bool()> use;
        std::function<void()> unuse;
    };
    const Call calls[] = {
        {"grid", [&] { return fresh.useGridFloorShader({10.0f}); }, [&] { fresh.unuseGridFloorShader(); }},
        {"model", [&] { return fresh.useModelShader({}); }, [&] { fresh.unuseModelShader(); }},
        {"clip", [&] { return fresh.useFloorClipShader({}); }, [&] { fresh.unuseFloorClipShader(); }},
        {"gradual", [&] { return fresh.useGradualShader({}); }, [&] { fresh.unuseGradualShader(); }},
        {"batch", [&] { return fresh.useBatchShader({}); }, [&] { fresh.unuseBatchShader(); }},
        {"hole", [&] { return fresh.useFrameHoleShader(1, 1); }, [&] { fresh.unuseFrameHoleShader(); }},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.name);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(call.use());
        call.unuse();
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "shader not initialize success\nshader not initialize success\n");
    }
    // Starts at -1 so that a query which writes nothing cannot pass for 0, the value GL reports
    // when no program is in use.
    GLint program = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(program, 0);
}

} // namespace
