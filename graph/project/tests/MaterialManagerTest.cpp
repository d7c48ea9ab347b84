// The material manager's redraw answers and the colours it stores.
#include "graph/GraphGL.h"

#include "testsupport/QGLTestFixture.h"

#include "graph/ColorManager.h"
#include "graph/MaterialManagerImpl.h"
#include "graph/MeshModel.h"
#include "graph/PickContainer.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"

#include <functional>

#include "qvmesh/Simple3DObject.h"

using namespace graph;
using namespace lumitest;

namespace {

class MaterialManagerTest : public GLTest {
protected:
    // The scene and the colour store are the process's own, and other cases
    // of the program use them too: each case starts from an empty scene
    // showing no outline and no steep faces, and gives back the colours it
    // set as a new store has them.
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the shared scene and colour
        // store are touched only while it is up.
        GLTest::SetUp();
        // The picks go before the scene's models, so the pick container is not left holding models
        // that the scene has dropped.
        Singleton<PickContainer>::instance()->clearModel();
        scene()->clearModel();
        scene()->showOutline(false);
        scene()->showSteep(false);
        restoreColours();
    }
    void TearDown() override
    {
        restoreColours();
        GLTest::TearDown();
    }
    static void restoreColours()
    {
        // A newly built store supplies the defaults, so no default value is repeated here and a
        // changed one needs no change in the tests.
        const ColorManager fresh;
        ColorManager* c = Singleton<ColorManager>::instance();
        // Colours per extruder are kept for 0 and 1. Extruder 2 reads the first set, as a case
        // below checks, so it needs no round of its own.
        for (ExtruderType extruder : {0, 1}) {
            c->setModelColor(extruder, fresh.getModelColor(extruder));
            c->setPickedModelColor(extruder, fresh.getPickedModelColor(extruder));
            c->setModelHoverColor(extruder, fresh.getModelHoverColor(extruder));
        }
        c->setTouchFloorSurfaceColor(fresh.getTouchFloorSurfaceColor());
        c->setModelErrorColor(fresh.getModelErrorColor());
        c->setModelOutlineColor(fresh.getModelOutlineColor());
        c->setSteepSurfaceColor(fresh.getSteepSurfaceColor());
        c->setModelCurrentColorForSupport(fresh.modelCurrentColorForSupport());
        c->supportColor = fresh.supportColor;
        c->supportBackAlpha = fresh.supportBackAlpha;
        c->cutPlaneColor = fresh.cutPlaneColor;
        c->rotationBallRadius = fresh.rotationBallRadius;
    }
    Scene* scene() { return Singleton<Scene>::instance(); }
    MaterialManagerImpl materials;
};

// Each setter runs three times with the same arguments, in an empty scene, with a model and with
// that model picked. The answer therefore depends on what the scene shows and not on whether the
// value changed: the support colour answers true all three times, though the second and third
// calls set what is already there.
TEST_F(MaterialManagerTest, RedrawAnswersFollowTheScene)
{
    scene()->clearModel();
    // The three flags are the answers expected in the three scene states. The picked colour, for
    // example, is false, false, true: a model in the scene is not enough, it must be picked.
    struct Case {
        const char* name;
        std::function<bool()> set;
        bool emptyScene;
        bool withModel;
        bool withPick;
    };
    const Case cases[] = {
        {"model", [&] { return materials.setModelColor(0, 1, 0, 0, 1); }, false, true, true},
        {"picked model", [&] { return materials.setPickedModelColor(0, 1, 0, 0, 1); }, false, false, true},
        {"touch floor", [&] { return materials.setTouchFloorSurfaceColor(0, 0, 1, 1); }, false, true, true},
        {"error", [&] { return materials.setModelErrorColor(1, 0, 0, 1); }, false, true, true},
        {"outline (hidden)", [&] { return materials.setModelOutlineColor(1, 1, 1, 1); }, false, false, false},
        {"support", [&] { return materials.setSupportColor(0, 1, 0, 1); }, true, true, true},
        {"back alpha", [&] { return materials.setSupportBackAlpha(0.3f); }, true, true, true},
        {"cut plane", [&] { return materials.setCutPlaneColor(1, 0, 0, 1); }, false, false, false},
        {"hover", [&] { return materials.setModelHoverColor(0, 1, 0, 0, 1); }, false, false, false},
    };
    // Column 0 takes the empty-scene flag, 1 the flag with a model, and any other value the flag
    // with a pick. The trace names the row, since the checks share one line.
    auto answers = [&](int column) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const bool expected = column == 0 ? c.emptyScene : column == 1 ? c.withModel : c.withPick;
            EXPECT_EQ(c.set(), expected);
        }
    };
    answers(0);
    auto cube = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(10.0f));
    scene()->addModel(cube);
    answers(1);
    // The states build on each other: the cube is still in the scene when it is picked, so the
    // third round has both a model and a pick.
    Singleton<PickContainer>::instance()->addModel(cube);
    answers(2);
    Singleton<PickContainer>::instance()->clearModel();
    scene()->clearModel();
}

// The same colours are set twice. The first calls have already stored them, so the change from
// false to true comes only from the outline and steep faces being shown.
TEST_F(MaterialManagerTest, OutlineAndSteepColoursAskForARedrawOnlyWhenShown)
{
    auto cube = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(10.0f));
    scene()->addModel(cube);
    scene()->showOutline(false);
    scene()->showSteep(false);
    EXPECT_FALSE(materials.setModelOutlineColor(1, 1, 1, 1));
    EXPECT_FALSE(materials.setSteepSurfaceColor(1, 0, 0, 1));
    scene()->showOutline(true);
    scene()->showSteep(true);
    EXPECT_TRUE(materials.setModelOutlineColor(1, 1, 1, 1));
    EXPECT_TRUE(materials.setSteepSurfaceColor(1, 0, 0, 1));
    scene()->showOutline(false);
    scene()->showSteep(false);
    scene()->clearModel();
}

TEST_F(MaterialManagerTest, ColoursGoToTheExtrudersSet)
{
    materials.setModelColor(1, 0.1f, 0.2f, 0.3f, 1.0f);
    float r = 0, g = 0, b = 0, a = 0;
    materials.getModelColor(1, r, g, b, a);
    EXPECT_FLOAT_EQ(b, 0.3f);
    // The variables still hold extruder 1's colour, with 0.1 in red. Reading 0.5, the default that
    // SetUp gave back to the first set, shows that the call filled them and did not take extruder
    // 1's set.
    materials.getModelColor(2, r, g, b, a);
    EXPECT_FLOAT_EQ(r, 0.5f) << "extruder 2 reads the first set";
    materials.setRotationBallRadius(0.8f);
    EXPECT_FLOAT_EQ(Singleton<ColorManager>::instance()->rotationBallRadius, 0.8f);
    materials.setModelCurrentColor(0.2f, 0.4f, 0.6f, 1.0f);
    materials.getModelCurrentColor(r, g, b, a);
    EXPECT_FLOAT_EQ(g, 0.4f);
    materials.setModelGraudalLayerColors({{0.5f, 0.0f}, {0.5f, 1.0f}});
    // glIsTexture needs a current context, which the fixture gives, and is true only once the name
    // has been bound as a texture. A name that was merely generated would fail.
    EXPECT_TRUE(glIsTexture(Singleton<ColorManager>::instance()->gradualTexture()));
}

} // namespace
