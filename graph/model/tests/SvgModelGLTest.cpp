// The svg slice preview drawn on the shared virtual X server.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include "graph/SvgModel.h"
#include "testsupport/QGLTestFixture.h"

namespace {

using SvgModelGL = lumitest::GLTest;

// Reads the depth of one of GL's matrix or attribute stacks. Equal values before and after a frame
// show that each push was matched by a pop.
GLint stackDepth(GLenum which)
{
    GLint depth = 0;
    glGetIntegerv(which, &depth);
    return depth;
}

} // namespace

TEST_F(SvgModelGL, RendersListsAndDetailedLayers)
{
    graph::svg_file_t file;
    file.layerHeight = 0.05f;
    file.layers.resize(33);
    for (auto& layer : file.layers) {
        graph::svg_part_t part;
        // The outer square has side 1 and the inner one side 0.4, wound the other way, so the area
        // is 1 - 0.16 = 0.84. The contour ends are the indexes just past each outline.
        part.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f},
                       {-0.2f, -0.2f}, {-0.2f, 0.2f}, {0.2f, 0.2f}, {0.2f, -0.2f}};
        part.contourEnds = {4, 8};
        layer.area = 0.84f;
        layer.parts = {part};
    }
    graph::SvgModel model;
    model.initialize("m.svgx", file, nullptr, nullptr);
    model.setVagueLayer(4);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glColor3f(1, 1, 1);

    const GLint modelview = stackDepth(GL_MODELVIEW_STACK_DEPTH);
    const GLint attrib = stackDepth(GL_ATTRIB_STACK_DEPTH);
    const GLint client = stackDepth(GL_CLIENT_ATTRIB_STACK_DEPTH);
    for (int frame = 0; frame < 2; ++frame) {  // building the lists, then calling them
        model.render();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        EXPECT_EQ(stackDepth(GL_MODELVIEW_STACK_DEPTH), modelview);
        EXPECT_EQ(stackDepth(GL_ATTRIB_STACK_DEPTH), attrib);
        EXPECT_EQ(stackDepth(GL_CLIENT_ATTRIB_STACK_DEPTH), client);
    }
    EXPECT_NE(model.displayListBase(), 0u);
    // Eight full chunks hold 32 layers and a ninth list takes the one left over.
    EXPECT_EQ(model.displayListCount(), 9u);  // 33 layers in chunks of 4

    // The ring is drawn: lit at the frame's edge, dark in the hole.
    const lumitest::Pixels pixels = lumitest::readBackBuffer();
    const lumitest::ColorClass white{255, 255, 255, 8};
    // The window spans two units, so 45 pixels fall between the hole's edge at 0.2 and the outer
    // edge at 0.5 for widths between 180 and 450.
    EXPECT_TRUE(white.matches(pixels.at(lumitest::kWindowWidth / 2 + 45, lumitest::kWindowHeight / 2)));
    EXPECT_FALSE(white.matches(pixels.at(lumitest::kWindowWidth / 2, lumitest::kWindowHeight / 2)));

    model.setVagueLayer(4);
    EXPECT_NE(model.displayListBase(), 0u) << "the same value keeps the lists";
    // A new value changes the chunks, so the lists are dropped at once and the base reads 0.
    model.setVagueLayer(2);
    EXPECT_EQ(model.displayListBase(), 0u);
}
