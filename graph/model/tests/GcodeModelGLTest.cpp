// The G-code preview drawn on the shared virtual X server.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include "graph/GcodeModel.h"
#include "testsupport/QGLTestFixture.h"

namespace {

using GcodeModelGL = lumitest::GLTest;

// The state asked for must be a single integer, because glGetIntegerv writes straight into the one
// int d.
GLint depth(GLenum which)
{
    GLint d = 0;
    glGetIntegerv(which, &d);
    return d;
}

// The e value is a running filament position, so what a segment extrudes is the difference between
// the e values of its two commands.
graph::G1Command at(float x, float y, float z, double e, uint8_t extruder, uint8_t model)
{
    graph::G1Command c;
    c.x = x;
    c.y = y;
    c.z = z;
    c.feed = 1200;
    c.e = e;
    c.extruder = extruder;
    c.model = model;
    return c;
}

} // namespace

TEST_F(GcodeModelGL, RendersEveryPassAndRestoresTheState)
{
    std::vector<graph::LayerCommand> layers;
    for (int i = 0; i < 4; ++i) {
        const float z = 0.2f * float(i + 1);
        const uint8_t extruder = i % 2 ? 1 : 2;
        // 3 mm wide tubes: 10 mm of filament over 40 mm at 0.2 mm.
        const double e = 100.0 * i;
        layers.push_back({{0.2f, {at(-20, 0, z, e, extruder, 1), at(20, 0, z, e + 10, extruder, 1),
                                  at(20, 5, z, e + 10.5, extruder, 0), at(-20, 5, z, e + 20, extruder, 0)}}});
    }
    graph::GcodeModel model("m.gcode");
    ASSERT_EQ(model.setCommands(layers, true, 0, 0, 0), 0);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The view spans 60 by 60 mm around the origin, so the window's middle row lies on y = 0,
    // where the first tube of each layer runs from x -20 to 20. Moving the tubes or this box
    // breaks the pixel check below.
    glOrtho(-30, 30, -30, 30, -50, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_LIGHT0);
    glClearColor(0, 0, 0, 1);
    const GLint modelview = depth(GL_MODELVIEW_STACK_DEPTH);
    const GLint attrib = depth(GL_ATTRIB_STACK_DEPTH);
    const GLboolean lighting = glIsEnabled(GL_LIGHTING);
    for (int shown : {1, 4}) {
        // Without this clear, pixels left by the round for layer 1 would satisfy the check for
        // layer 4.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        model.setCurrentLayer(shown);
        model.render();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << shown;
        EXPECT_EQ(depth(GL_MODELVIEW_STACK_DEPTH), modelview) << shown;
        EXPECT_EQ(depth(GL_ATTRIB_STACK_DEPTH), attrib) << shown;
        EXPECT_EQ(glIsEnabled(GL_LIGHTING), lighting) << shown;
        // Something of the tubes is drawn in the middle of the view.
        const lumitest::Pixels pixels = lumitest::readBackBuffer();
        // The clear colour is black, so a non-black pixel on this row was drawn by render().
        int lit = 0;
        for (int x = 0; x < lumitest::kWindowWidth; ++x) {
            const lumitest::Rgba p = pixels.at(x, lumitest::kWindowHeight / 2);
            lit += (p.r + p.g + p.b) > 0 ? 1 : 0;
        }
        EXPECT_GT(lit, 0) << shown;
    }
    // beginRender() leaves one attribute level pushed and endRender() pops it, so the two must be
    // called as a pair.
    model.beginRender();
    EXPECT_EQ(depth(GL_ATTRIB_STACK_DEPTH), attrib + 1);
    model.endRender();
    EXPECT_EQ(depth(GL_ATTRIB_STACK_DEPTH), attrib);
}
