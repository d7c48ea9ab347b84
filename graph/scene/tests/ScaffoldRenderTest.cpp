// Plates and columns in the scene's frame: drawn with their level, the
// column in support colours when picked, the translucent preview plate only
// in raised-plate editing.
#include "SceneFixture.h"

#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"

using namespace graph;
using namespace graph::test;

namespace {

class ScaffoldRenderTest : public SceneViewTest {
protected:
    void TearDown() override
    {
        Singleton<ColorManager>::instance()->supportColor = m_savedSupport;
        SceneViewTest::TearDown();
    }
    Color m_savedSupport = Singleton<ColorManager>::instance()->supportColor;
};

Rgba centrePixel() { return readBackBuffer().at(kWindowWidth / 2, kWindowHeight / 2); }

TEST_F(ScaffoldRenderTest, APlateAndAPickedColumnAreDrawnWithTheirLevel)
{
    m_scene->setView(1);
    m_scene->render();
    const Rgba platform = centrePixel();

    ScaffoldInfo raised;
    raised.height = 10.0f;
    raised.plate = std::make_shared<ScaffoldPlane>(40.0f, 40.0f);
    ScaffoldPlaneParam p;
    raised.plate->setPlaneParam(p);
    m_scene->addScaffold(raised, -1);
    m_scene->render();
    const Rgba withPlate = centrePixel();
    EXPECT_NE(withPlate.r + withPlate.g + withPlate.b, platform.r + platform.g + platform.b);
    EXPECT_EQ(m_scene->getScaffoldModels().size(), 1u);

    // A picked column in the middle of the platform level, seen through no plate.
    m_scene->setScaffoldPlane(nullptr);
    m_scene->removeScaffold(-1);
    auto column = std::make_shared<ScaffoldSupport>();
    ScaffoldSupportParam cp;
    cp.postDiameter = 30.0f;
    cp.padDiameter = 30.0f;
    column->setSupportParam(cp);
    m_scene->addScaffoldSupport(column);
    column->setStatus(RENDER_STATUS_PICKED); // picked support colour: cyan
    m_scene->render();
    const Rgba cyan = centrePixel();
    EXPECT_GT(cyan.g, cyan.r + 60);
    EXPECT_GT(cyan.b, cyan.r + 60);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ScaffoldRenderTest, ThePreviewPlateIsATranslucentVeilOnlyInRaisedPlateEditing)
{
    Singleton<ColorManager>::instance()->supportColor = Color{0, 0, 1, 1};
    m_scene->setView(1);
    auto preview = std::make_shared<ScaffoldPlane>(120.0f, 68.0f);
    ScaffoldPlaneParam p;
    p.height = 20.0f;
    preview->setPlaneParam(p);
    m_scene->setPreviewScaffoldPlane(preview);
    m_scene->render();
    const Rgba model = centrePixel();
    m_scene->setRenderMode(RenderMode{4}, true);
    m_scene->render();
    const Rgba veiled = centrePixel();
    m_scene->setRenderMode(RenderMode{0}, true);
    // One tenth of blue over what lies below, for the top and the bottom face.
    EXPECT_NEAR(veiled.r, model.r * 0.81, 3.0);
    EXPECT_NEAR(veiled.b, model.b * 0.81 + 255 * 0.19, 3.0);
    m_scene->setPreviewScaffoldPlane(nullptr);
}

} // namespace
