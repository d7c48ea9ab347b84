// The drag manipulator driven as the edit manager drives it (beginDrag at
// the press point, drag per event, endDrag), on a selection of one 20 mm
// cube in the scene's home view; rings and facet checked in read-back pixels.
#include "EditTestSupport.h"

#include <cmath>
#include <memory>

#include "graph/ColorManager.h"
#include "graph/MaterialManagerImpl.h"
#include "graph/ModelManipulation.h"
#include "graph/MoveCommands.h"
#include "graph/PickContainer.h"
#include "graph/RotateCommands.h"
#include "graph/ScaleCommands.h"
#include "graph/SlcModel.h"
#include "graph/Support.h"

namespace {

using edittest::commands;
using edittest::scene;
using qvmesh::Vector2;
using qvmesh::Vector3;

// Puts one cube into both the scene and the pick container, links a drag manipulator to the scene,
// and drives scaling, moving and rotating through window points computed by projecting scene
// points. The tests read back the cube's transform, the label texts, the ring state and the undo
// stack. A kind is chosen first with setDraggingMode, then beginDrag, drag and endDrag follow, and
// the preview becomes a command when the drag ends or the kind changes. Ring tests also need a
// rendered frame before they measure angles, and the pixel tests compare counts against a frame
// drawn without the feature.
graph::PickContainer* picks() { return graph::Singleton<graph::PickContainer>::instance(); }

// The number in a label ("X = 10.00mm", "5.00°").
double labelValue(const graph::TextInfo& label)
{
    // Works on a copy, so the label itself keeps its prefix and unit.
    QString text = label.text;
    text.remove(QStringLiteral("X = ")).remove(QStringLiteral("Y = ")).remove(QStringLiteral("Z = "));
    text.remove(QStringLiteral("mm")).remove(QChar(0x00B0));
    bool ok = false;
    const double v = text.toDouble(&ok);
    // A text that does not parse, such as an empty label, gives 1e9, far from the values the
    // near-comparisons here expect.
    return ok ? v : 1e9;
}

class ModelManipulationTest : public edittest::EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        // Swallows what the scene setup prints, so that it does not mix with the test output.
        testing::internal::CaptureStdout();
        scene()->initialize(Vector3(120, 68, 150), {});
        scene()->setViewPort(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
        scene()->setView(0);
        testing::internal::GetCapturedStdout();
        m_cube = edittest::cube(20);
        scene()->addModel(m_cube);
        picks()->clearModel();
        // The scene draws the cube, while the pick container is the selection the manipulator
        // works on, so the cube has to be in both. Clearing first keeps the selection to this one
        // model.
        picks()->addModel(m_cube);
        scene()->setModelManipulation(&m_manip);
    }
    void TearDown() override
    {
        // The scene was given the plain address of a fixture member, which is destroyed after
        // TearDown, so the link has to be cut here.
        scene()->setModelManipulation(nullptr);
        scene()->enableFacetHighligh(false);
        scene()->showPickedFacet(false);
        picks()->clearModel();
        EditTest::TearDown();
    }

    // Projects a scene point into the viewport and drops the depth, which gives the position a
    // pointer would have over that point.
    Vector2 window(const Vector3& p) const
    {
        const Vector3 w = scene()->sceneToViewport(p);
        return Vector2(w.x, w.y);
    }
    // The window point of the Z ring's centre line at an angle (degrees).
    Vector2 onZRing(float degrees)
    {
        // Reads centre and radius at each call, so the point follows the rings if they were moved
        // or resized. Angle 0 lies towards +x and 90 towards +y: with a radius of 20, 90 degrees
        // is the centre plus (0, 20, 0).
        const graph::RotateCircle& rings = m_manip.rotateCircle();
        const double a = degrees * 3.14159265358979 / 180.0;
        return window(rings.position
                      + Vector3(float(rings.radius() * std::cos(a)), float(rings.radius() * std::sin(a)), 0));
    }
    graph::CommandStack* stack0() const { return commands()->stack(0); }
    template <typename C>
    C* topCommand() const
    {
        // Looks at the newest command by popping it and pushing it straight back, so the undo
        // count is unchanged and the stack still holds the returned pointer. The callers check the
        // count first, because there must be a command to pop. The result is null when the command
        // is of another kind than C.
        graph::Command* c = stack0()->popUndoCommand();
        stack0()->pushUndoCommand(c);
        return dynamic_cast<C*>(c);
    }
    // Rotate kind with the rings drawn once (angles are measured with the
    // matrices of the last draw) and only the Z ring shown.
    void prepareZRing()
    {
        // The kind comes first, because it is what brings up the rings that the following frame
        // draws.
        m_manip.setDraggingMode(2);
        scene()->render();
        m_manip.rotateCircle().show(graph::RotateCircle::AxisZ);
    }

    std::shared_ptr<graph::MeshModel> m_cube;
    graph::ModelManipulation m_manip;
};

TEST_F(ModelManipulationTest, ScaleDragRecordsOneUndoableCommand)
{
    struct Case {
        float dy;
        // The expected values fit 1 + dy/100 upwards and the reciprocal downwards: 50 gives 1.5
        // and -50 gives 1/1.5. For -100000 the same rule gives 1/1001, about 0.000999, which is
        // within the tolerance of 0.001.
        float factor;
    } cases[] = {{50, 1.5f}, {-50, 1 / 1.5f}, {-100000, 0.001f}};
    m_manip.setDraggingMode(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        // Drops the undone command that the previous case leaves for redo, so the count below
        // belongs to this case.
        commands()->clearAllCommand();
        const Vector2 press(128, 100);
        m_manip.beginDrag(press);
        EXPECT_TRUE(m_manip.scaleBox().visible);
        m_manip.drag(press + Vector2(0, c.dy / 2), false);
        // The second event carries the full distance from the press, not a step from the first
        // event. For dy = 50 the factor must be 1.5, not 1.25 times a further factor.
        m_manip.drag(press + Vector2(0, c.dy), false);
        EXPECT_NEAR(m_cube->scaleFactor().x, c.factor, 1e-5);
        EXPECT_EQ(m_manip.xText().text.left(4), QStringLiteral("X = "));
        m_manip.endDrag();
        EXPECT_FALSE(m_manip.scaleBox().visible);
        EXPECT_TRUE(m_manip.xText().text.isEmpty());
        // Two drag events still make one command, recorded by endDrag.
        ASSERT_EQ(stack0()->undoCount(), 1u);
        EXPECT_NE(topCommand<graph::ScaleCommand>(), nullptr);
        EXPECT_NEAR(m_cube->scaleFactor().z, c.factor, 1e-5);
        // Undoing also brings the cube back to 1, from which the next case counts its factor.
        ASSERT_TRUE(commands()->undo());
        EXPECT_NEAR(m_cube->scaleFactor().x, 1.0f, 1e-6);
        EXPECT_NEAR(m_cube->scaleFactor().z, 1.0f, 1e-6);
    }
}

TEST_F(ModelManipulationTest, MoveDragBackToItsStartRecordsANullMove)
{
    m_manip.setDraggingMode(1);
    // The press and the target are points at z = 0, so the distance between them in the scene is
    // the expected move: 15 - 5 = 10 mm along x.
    const Vector2 press = window(Vector3(5, 5, 0));
    m_manip.beginDrag(press);
    EXPECT_TRUE(m_manip.moveArrows().visible);
    m_manip.drag(window(Vector3(15, 5, 0)), false);
    EXPECT_NEAR(m_cube->translation().x, 10.0f, 0.05f);
    EXPECT_NEAR(labelValue(m_manip.xText()), 10.0, 0.05);
    const QString xLabel = m_manip.xText().text;
    m_manip.drag(press, false);
    EXPECT_NEAR(m_cube->translation().x, 0.0f, 0.001f);
    // A component back at zero keeps its last label until the drag ends.
    EXPECT_EQ(m_manip.xText().text, xLabel);
    m_manip.endDrag();
    EXPECT_TRUE(m_manip.xText().text.isEmpty());
    EXPECT_FALSE(m_manip.moveArrows().visible);
    // A drag that ends where it began is still recorded, with an offset of practically zero.
    ASSERT_EQ(stack0()->undoCount(), 1u);
    auto* move = topCommand<graph::MoveCommand>();
    ASSERT_NE(move, nullptr);
    EXPECT_LT(move->offset().length(), 0.001f);
}

TEST_F(ModelManipulationTest, VerticalMoveKeepsTheHorizontalPart)
{
    m_manip.setDraggingMode(1);
    const Vector2 press = window(Vector3(5, 5, 0));
    const Vector2 across = window(Vector3(15, 5, 0));
    m_manip.beginDrag(press);
    // The second argument selects the vertical move; with false the cube slides in the horizontal
    // plane.
    m_manip.drag(across, false);
    const Vector3 horizontal = m_cube->translation();
    EXPECT_NEAR(horizontal.x, 10.0f, 0.05f);
    // The first vertical event only sets where the height is measured from.
    m_manip.drag(across + Vector2(0, 10), true);
    EXPECT_NEAR(m_cube->translation().x, horizontal.x, 1e-4);
    EXPECT_NEAR(m_cube->translation().z, 0.0f, 1e-4);
    // The height comes from the 30 pixels since the first vertical event, not from the 40 since
    // the horizontal part ended. Moving towards larger window y raises the cube.
    m_manip.drag(across + Vector2(0, 40), true);
    EXPECT_NEAR(m_cube->translation().x, horizontal.x, 1e-4);
    EXPECT_NEAR(m_cube->translation().y, horizontal.y, 1e-4);
    EXPECT_GT(m_cube->translation().z, 1.0f);
    EXPECT_GT(labelValue(m_manip.zText()), 1.0);
    m_manip.endDrag();
    // The horizontal and the vertical part belong to one drag, so a single undo takes both back.
    ASSERT_EQ(stack0()->undoCount(), 1u);
    ASSERT_TRUE(commands()->undo());
    EXPECT_LT(m_cube->translation().length(), 1e-4);
}

TEST_F(ModelManipulationTest, RotateDragUnwrapsTheRingAngle)
{
    prepareZRing();
    // Hovering picks the ring before the press, as a pointer would on its way there.
    ASSERT_EQ(m_manip.pickRotateAxis(onZRing(350)), graph::RotateCircle::AxisZ);
    m_manip.beginDrag(onZRing(350));
    EXPECT_NEAR(m_manip.rotateCircle().beginAngle(), 350.0f, 0.05f);
    EXPECT_TRUE(m_manip.rotateCircle().isAngleArcShown());
    m_manip.drag(onZRing(355), false);
    EXPECT_NEAR(labelValue(m_manip.zText()), 5.0, 0.05);
    // The step from 350 to 355 has set a rising sweep, so 10 is read as 370 and the label shows
    // 370 - 350 = 20.
    m_manip.drag(onZRing(10), false);
    EXPECT_NEAR(labelValue(m_manip.zText()), 20.0, 0.05);
    EXPECT_NEAR(m_manip.rotateCircle().currentAngle(), 370.0f, 0.05f);
    m_manip.endDrag();
    EXPECT_FALSE(m_manip.rotateCircle().isAngleArcShown());
    ASSERT_EQ(stack0()->undoCount(), 1u);
    auto* rotate = topCommand<graph::RotateCommand>();
    ASSERT_NE(rotate, nullptr);
    // The command stores radians while the label shows degrees: 20 degrees is about 0.349.
    EXPECT_NEAR(rotate->angle(), 20.0 * 3.14159265 / 180.0, 1e-3);

    // No sweep direction yet: a first event straight at 10 goes back 340.
    commands()->clearAllCommand();
    m_manip.beginDrag(onZRing(350));
    m_manip.drag(onZRing(10), false);
    EXPECT_NEAR(labelValue(m_manip.zText()), -340.0, 0.05);
    m_manip.endDrag();
    EXPECT_EQ(stack0()->undoCount(), 1u);
}

TEST_F(ModelManipulationTest, SweepUnwrapsAcrossTheSeam)
{
    prepareZRing();
    graph::RotateCircle& rings = m_manip.rotateCircle();
    // No hover pick happens in this test, so the axis that the arc methods measure on is set by
    // hand.
    rings.pickedAxis = graph::RotateCircle::AxisZ;
    struct Case {
        float begin, current, next, unwrapped, sweep;
    } cases[] = {{300, 350, 10, 370, 70}, {30, 0, 300, -60, -90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.begin);
        Vector3 point;
        rings.setBeginAngleArc(onZRing(c.begin), point);
        rings.setEndAngleArc(onZRing(c.current), point);
        // The return value is the unwrapped ring angle, while the arc keeps the signed difference
        // from the begin angle. Each call also rewrites the ring point.
        EXPECT_NEAR(rings.setEndAngleArc(onZRing(c.next), point), c.unwrapped, 0.05);
        EXPECT_NEAR(rings.angleArc().degree(), c.sweep, 0.05);
        // The ring point, relative to the centre, lies on the ring.
        EXPECT_NEAR(point.length(), rings.radius(), 1e-3);
    }
}

TEST_F(ModelManipulationTest, EqualRingHitsGoToTheEarlierRing)
{
    prepareZRing();
    graph::RotateCircle& rings = m_manip.rotateCircle();
    // The axis values are bits and can be combined; the ring tests below use 1, 2 and 4.
    rings.show(graph::RotateCircle::AxisX | graph::RotateCircle::AxisZ);
    // The X ring laid onto the Z ring: every hover ray meets both alike.
    graph::Circle& x = rings.ring(graph::RotateCircle::AxisX);
    // Without its own rotation the X ring lies in the same horizontal plane as the Z ring, so the
    // result depends on the tie rule alone.
    x.rotation[0] = x.rotation[1] = x.rotation[2] = 0;
    EXPECT_EQ(m_manip.pickRotateAxis(onZRing(300)), graph::RotateCircle::AxisX);
}

TEST_F(ModelManipulationTest, RotateDragWithoutARingRecordsNothing)
{
    prepareZRing();
    // A point near the window corner meets no ring, which the pick reports as 0. The press, drag
    // and release that follow must then leave neither a label nor a command.
    EXPECT_EQ(m_manip.pickRotateAxis(Vector2(2, 2)), 0);
    m_manip.beginDrag(Vector2(2, 2));
    m_manip.drag(Vector2(30, 30), false);
    m_manip.endDrag();
    EXPECT_EQ(stack0()->undoCount(), 0u);
    EXPECT_TRUE(m_manip.zText().text.isEmpty());
}

TEST_F(ModelManipulationTest, RingPlacement)
{
    m_manip.setDraggingMode(2);
    const graph::RotateCircle& rings = m_manip.rotateCircle();
    EXPECT_TRUE(rings.ring(1).visible && rings.ring(2).visible && rings.ring(4).visible);
    // The rings are centred on the selection: half of the 20 mm cube's height.
    EXPECT_NEAR(rings.position.z, 10.0f, 1e-4);
    // A sixth of the larger platform side beats half the cube's diagonal.
    EXPECT_NEAR(rings.radius(), 20.0f, 1e-4);
    // At 60 mm the half diagonal is about 52, so the model now decides the radius, with the ball
    // radius added. The model is scaled directly, not through the manipulator, hence the explicit
    // update.
    m_cube->scale(Vector3(3, 3, 3), graph::ScalePolicy(0), Vector3());
    m_manip.update();
    EXPECT_NEAR(rings.radius(),
                picks()->getModelAABB().getSize().length() * 0.5f
                    + graph::Singleton<graph::ColorManager>::instance()->rotationBallRadius,
                1e-3);
    m_manip.setDraggingMode(1);
    EXPECT_FALSE(m_manip.isRotateCircleShown());

    // A model on supports only turns about the vertical.
    auto support = std::make_shared<graph::Support>();
    support->setParentModel(m_cube);
    m_cube->addSupport(support);
    m_manip.setDraggingMode(2);
    EXPECT_FALSE(rings.ring(1).visible || rings.ring(2).visible);
    EXPECT_TRUE(rings.ring(4).visible);
    // Takes the supports away again, so that the restriction checked next can come only from the
    // contour model.
    m_cube->clearSupport();

    // So does a selection holding a contour model, wherever it stands in it.
    auto data = std::make_shared<qvmesh::slc_data_t>();
    data->layerThickness = 1.0f;
    // The first point is repeated at the end to close the contour.
    const qvmesh::SlcContour square{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}};
    data->layers = {qvmesh::SlcLayer{square}, qvmesh::SlcLayer{square}};
    auto contours = std::make_shared<graph::SlcModel>();
    contours->setData(std::make_shared<graph::RenderSlcData>(data));
    scene()->addModel(contours);
    picks()->addModel(contours);
    // Leaving the rotate kind and entering it again makes the ring choice anew for the enlarged
    // selection.
    m_manip.setDraggingMode(1);
    m_manip.setDraggingMode(2);
    EXPECT_FALSE(rings.ring(1).visible || rings.ring(2).visible);
    EXPECT_TRUE(rings.ring(4).visible);
}

TEST_F(ModelManipulationTest, RingsAndHoverInPixels)
{
    // Counts are compared as differences from the frame without rings, so colours already in the
    // scene cancel out.
    auto count = [](const lumitest::Pixels& px, auto&& test) {
        int n = 0;
        for (int y = 0; y < px.height; ++y)
            for (int x = 0; x < px.width; ++x)
                n += test(px.at(x, y)) ? 1 : 0;
        return n;
    };
    // A channel must lead by more than 80, which leaves out greys and faint blends. A full yellow,
    // with red equal to green, passes the yellow test but not the red or green one.
    auto red = [](const lumitest::Rgba& p) { return p.r > p.g + 80 && p.r > p.b + 80; };
    auto green = [](const lumitest::Rgba& p) { return p.g > p.r + 80 && p.g > p.b + 80; };
    auto blue = [](const lumitest::Rgba& p) { return p.b > p.r + 80 && p.b > p.g + 80; };
    auto yellow = [](const lumitest::Rgba& p) { return p.r > p.b + 80 && p.g > p.b + 80; };

    scene()->render();
    const lumitest::Pixels without = lumitest::readBackBuffer();
    m_manip.setDraggingMode(2);
    // Changing the kind asks for a redraw, and the rendered frame clears the request.
    EXPECT_TRUE(m_manip.needRereaderRotateCircle());
    scene()->render();
    EXPECT_FALSE(m_manip.needRereaderRotateCircle());
    const lumitest::Pixels with = lumitest::readBackBuffer();
    EXPECT_GT(count(with, red) - count(without, red), 40);
    EXPECT_GT(count(with, green) - count(without, green), 40);
    EXPECT_GT(count(with, blue) - count(without, blue), 40);
    EXPECT_LT(count(with, yellow) - count(without, yellow), 20);

    ASSERT_EQ(m_manip.pickRotateAxis(onZRing(300)), graph::RotateCircle::AxisZ);
    EXPECT_TRUE(m_manip.needRereaderRotateCircle());
    scene()->render();
    const lumitest::Pixels hovered = lumitest::readBackBuffer();
    EXPECT_GT(count(hovered, yellow) - count(without, yellow), 40);
    // The hovered ring changes from blue to yellow, so the blue gained by showing the rings has to
    // be nearly gone.
    EXPECT_LT(count(hovered, blue) - count(without, blue), 20);
    // The same ring again changes nothing to redraw.
    m_manip.pickRotateAxis(onZRing(300));
    EXPECT_FALSE(m_manip.needRereaderRotateCircle());
}

TEST_F(ModelManipulationTest, PickedFacetOutlineIsRed)
{
    auto redCount = [](const lumitest::Pixels& px) {
        int n = 0;
        for (int y = 0; y < px.height; ++y)
            for (int x = 0; x < px.width; ++x) {
                const lumitest::Rgba p = px.at(x, y);
                n += (p.r > p.g + 80 && p.r > p.b + 80) ? 1 : 0;
            }
        return n;
    };
    scene()->render();
    const int before = redCount(lumitest::readBackBuffer());
    // The facet lies 0.01 mm above the cube's top face at z = 20, so the two do not compete at the
    // same depth.
    scene()->setPickedFacet(qvmesh::Triangle(Vector3(-10, -10, 20.01f), Vector3(10, -10, 20.01f),
                                             Vector3(10, 10, 20.01f)),
                            m_cube);
    // The outline needs both switches, this one and the highlight one; with just one the red count
    // must stay exactly as before.
    scene()->showPickedFacet(true);
    scene()->render();
    EXPECT_EQ(redCount(lumitest::readBackBuffer()), before); // highlight not enabled
    scene()->enableFacetHighligh(true);
    scene()->render();
    EXPECT_GT(redCount(lumitest::readBackBuffer()) - before, 30);
}

TEST_F(ModelManipulationTest, ChangingTheKindMidDragRecordsThePreview)
{
    m_manip.setDraggingMode(3);
    m_manip.beginDrag(Vector2(128, 100));
    m_manip.drag(Vector2(128, 150), false);
    // Switching the kind finishes the open drag as a scale command instead of dropping it: 50
    // pixels up gave 1.5, and the cube keeps that size.
    m_manip.setDraggingMode(1);
    EXPECT_FALSE(m_manip.hasPendingCommand());
    EXPECT_NEAR(m_cube->scaleFactor().x, 1.5f, 1e-5);
    ASSERT_EQ(stack0()->undoCount(), 1u);
    EXPECT_NE(topCommand<graph::ScaleCommand>(), nullptr);
    m_manip.endDrag(); // the release under the new kind records nothing more
    EXPECT_EQ(stack0()->undoCount(), 1u);
    ASSERT_TRUE(commands()->undo());
    EXPECT_NEAR(m_cube->scaleFactor().x, 1.0f, 1e-6);
}

TEST_F(ModelManipulationTest, SceneLinkAndRotationBallRedraw)
{
    EXPECT_EQ(m_manip.scene(), scene());
    graph::MaterialManagerImpl materials;
    m_manip.setDraggingMode(1);
    // The result tells whether a redraw is needed, which here depends on a linked manipulator in
    // the rotate kind. Passing the same 0.5 each time shows that it does not depend on the value
    // having changed.
    EXPECT_FALSE(materials.setRotationBallRadius(0.5f));
    m_manip.setDraggingMode(2);
    EXPECT_TRUE(materials.setRotationBallRadius(0.5f));
    scene()->setModelManipulation(nullptr);
    EXPECT_EQ(m_manip.scene(), nullptr);
    EXPECT_FALSE(materials.setRotationBallRadius(0.5f));
}

} // namespace
