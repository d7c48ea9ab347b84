// The manipulator shapes: ring angles, arrow choice, ring visibility and
// change rules, and draws that leave the GL stacks as they found them.
#include "graph/GraphGL.h"

#include "testsupport/QGLTestFixture.h"

#include "graph/AngleArc.h"
#include "graph/AxisArrow.h"
#include "graph/RotateCircle.h"
#include "graph/ScaleBox.h"
#include "graph/VisualTriangle.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using graph::Circle;
using graph::RotateCircle;
using qvmesh::Vector3;

// Angles run counterclockwise from +x towards 360, so (-1, -1) gives 225 and not -135. Straight
// down is a case of its own: it gives -90, while (0.002, -5), a hair to its right, gives about
// 270.02.
TEST(ManipulatorRingAngle, DegreeValueConvention)
{
    struct Case {
        Vector3 p;
        float degrees;
        // Zero asks for an exact match, as the straight-down case must be -90 itself.
        float tolerance;
    } cases[] = {
        {{5, 0, 0}, 0, 1e-4f},          {{0, 5, 0}, 90, 1e-4f},
        {{-1, 0, 0}, 180, 1e-4f},       {{0, -5, 0}, -90, 0},
        {{0.002f, -5, 0}, 270.02f, 0.01f}, {{-1, -1, 0}, 225, 1e-3f},
        {{1, -0.0005f, 0}, 359.97f, 0.01f},
        // Not wrapped: a hair below +x stays just below 0.
        {{1, -0.00001f, 0}, -0.0006f, 0.0002f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
        if (c.tolerance == 0)
            EXPECT_EQ(Circle::getDegreeValue(c.p), c.degrees);
        else
            EXPECT_NEAR(Circle::getDegreeValue(c.p), c.degrees, c.tolerance);
    }
}

TEST(ManipulatorArrows, OneArrowPerComponentBeyondTheTolerance)
{
    graph::AxisArrow arrows(Vector3(0.0005f, -3, 12), Vector3());
    arrows.updateArrows();
    // At 0.0005 the x component is within the tolerance, so neither x arrow shows. y = -3 shows
    // its negative arrow with length 3, and z = 12 its positive one with length 12.
    const bool shown[] = {false, false, false, true, true, false};
    for (int i = 0; i < graph::AxisArrow::ArrowCount; ++i)
        EXPECT_EQ(arrows.arrow(i).visible, shown[i]) << i;
    EXPECT_FLOAT_EQ(arrows.arrow(graph::AxisArrow::NegY).length, 3);
    EXPECT_FLOAT_EQ(arrows.arrow(graph::AxisArrow::PosZ).length, 12);
    EXPECT_FLOAT_EQ(arrows.arrow(graph::AxisArrow::NegY).color[1], 1);
    // A turn of 90 degrees about x carries +z onto -y.
    EXPECT_FLOAT_EQ(arrows.arrow(graph::AxisArrow::NegY).rotation[0], 90);
}

TEST(ManipulatorRings, ShowBitsAndChangeRule)
{
    RotateCircle rings(20);
    EXPECT_FALSE(rings.isShown());
    // The rings are addressed by the bits 1, 2 and 4. Zero shows all three rather than none, and 4
    // shows that ring and hides the other two.
    rings.show(0);
    EXPECT_TRUE(rings.ring(1).visible && rings.ring(2).visible && rings.ring(4).visible);
    rings.show(4);
    EXPECT_FALSE(rings.ring(1).visible || rings.ring(2).visible);
    EXPECT_TRUE(rings.ring(4).visible);

    rings.needRedraw = false;
    // A change this small is dropped altogether: the radius still reads 20 and no redraw is asked
    // for. The change to 25 does count and is handed on to the rings and the angle arc.
    rings.setRadius(20.0009f);
    rings.setSize(0.5005f);
    EXPECT_FALSE(rings.needRedraw);
    EXPECT_FLOAT_EQ(rings.radius(), 20);
    rings.setRadius(25);
    EXPECT_TRUE(rings.needRedraw);
    EXPECT_FLOAT_EQ(rings.ring(2).radius(), 25);
    EXPECT_FLOAT_EQ(rings.angleArc().radius(), 25);

    // Sweeps by angle fold once past a full turn.
    rings.setBeginAngleArc(350);
    rings.setEndAngleArc(20);
    EXPECT_NEAR(rings.angleArc().degree(), -330, 1e-4);
    // 710 - 350 is 360, a full turn, and folds to 0. The sweep before it, 20 - 350 = -330, is
    // short of a turn and keeps its sign.
    rings.setEndAngleArc(710);
    EXPECT_NEAR(rings.angleArc().degree(), 0, 1e-4);
    // No axis is picked yet, so the colour is white, and its four components of 1 add up to 4.
    const graph::Color white = rings.getRotateAxisColor();
    EXPECT_EQ(white.r + white.g + white.b + white.a, 4);
    rings.hide();
    EXPECT_FALSE(rings.isShown());
}

// Gives the draws a GL context; the tests above need none, as they only read values from the
// shapes.
class ManipulatorShapeDrawTest : public lumitest::GLTest {};

TEST_F(ManipulatorShapeDrawTest, DrawsLeaveTheStacksAsFound)
{
    // The shapes include less usual states: a negative sweep, a turned ring, an arrow shorter than
    // its cone and a picked axis.
    graph::AngleShape fan(10, -30);
    graph::Circle ring(10, 0.5f);
    ring.rotation[1] = -90;
    graph::Arrow arrow(1.5); // shorter than its cone
    graph::AxisArrow arrows(Vector3(3, -4, 5), Vector3(1, 1, 1));
    arrows.visible = true;
    RotateCircle rings(15);
    rings.show(0);
    rings.pickedAxis = RotateCircle::AxisY;
    graph::ScaleBox box(Vector3(-1, -1, 0), Vector3(1, 1, 2));
    graph::VisualTriangle facet(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
    const std::vector<std::pair<std::string, std::function<void()>>> draws = {
        {"fan", [&] { fan.render(); }},       {"ring", [&] { ring.render(); }},
        {"arrow", [&] { arrow.render(); }},   {"arrows", [&] { arrows.render(); }},
        {"rings", [&] { rings.render(); }},   {"box", [&] { box.render(); }},
        {"facet", [&] { facet.render(); }},
    };
    glMatrixMode(GL_MODELVIEW);
    // Over an identity matrix, a draw that reset the matrix instead of restoring it would go
    // unnoticed. The ring's stored matrix is also checked against this shift below.
    glTranslatef(1, 2, 3);
    for (const auto& draw : draws) {
        SCOPED_TRACE(draw.first);
        GLint matrixDepth = 0, attribDepth = 0;
        GLdouble before[16], after[16];
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &matrixDepth);
        glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &attribDepth);
        // Equal stack depths are not enough, since a draw could change the top matrix in place, so
        // its contents are compared too.
        glGetDoublev(GL_MODELVIEW_MATRIX, before);
        const GLboolean lighting = glIsEnabled(GL_LIGHTING);
        draw.second();
        GLint matrixAfter = 0, attribAfter = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &matrixAfter);
        glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &attribAfter);
        glGetDoublev(GL_MODELVIEW_MATRIX, after);
        EXPECT_EQ(matrixAfter, matrixDepth);
        EXPECT_EQ(attribAfter, attribDepth);
        // The match can be exact because popping brings back the stored matrix; undoing a move
        // with its opposite could leave rounding errors.
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(after[i], before[i]) << i;
        EXPECT_EQ(glIsEnabled(GL_LIGHTING), lighting);
        // Read after every draw, so an error is reported under the name of the shape that raised
        // it.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    // The draw built the rings' meshes and cleared the redraw flag; the
    // ring remembers the matrices it was drawn with.
    EXPECT_FALSE(rings.needRedraw);
    // Two triangles for each cell of a 16 by 48 grid, 1536 in all.
    EXPECT_EQ(ring.circleMesh().mesh()->triangleCount(), 2u * 16u * 48u);
    // Element 12 of a column-major matrix is the x shift, the 1 given to glTranslatef.
    EXPECT_EQ(ring.modelViewMatrix()[12], 1.0);
    // updateArrows() was not called on this object; rendering chose the arrows, so y = -4 now
    // shows its negative one.
    EXPECT_FALSE(arrows.arrowsDirty);
    EXPECT_TRUE(arrows.arrow(graph::AxisArrow::NegY).visible);
    // With an axis picked the colour is no longer white, whose green would be 1.
    const graph::Color picked = rings.getRotateAxisColor();
    EXPECT_FLOAT_EQ(picked.g, 0.953f);
}

} // namespace
