// GL side of the QGLWidget test fixture.
#include <GL/glew.h>

#include "testsupport/QGLTestFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace lumitest {

// Four bytes per pixel, row by row: with width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 =
// 92. Row 0 is the bottom one, as glReadPixels delivers it. The caller keeps x and y inside the
// image.
Rgba Pixels::at(int x, int y) const
{
    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
    return Rgba{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Pixels readBackBuffer(int x, int y, int width, int height)
{
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.rgba.assign(size_t(width) * size_t(height) * 4, 0);
    glFinish();
    glReadBuffer(GL_BACK);
    // Rows must follow each other without padding, as at() assumes. With an alignment of 8, a row
    // of 5 pixels would take 24 bytes instead of 20.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    return pixels;
}

// The tolerance is inclusive and alpha is ignored: r = 200 with tolerance 10 accepts 190 to 210.
bool ColorClass::matches(const Rgba& p) const
{
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance
        && std::abs(p.b - b) <= tolerance;
}

PixelBox pixelBox(const Pixels& pixels, const ColorClass& cls)
{
    // Starts inside out so that the first match sets all four sides. Both corners are inclusive:
    // matches at (2, 5) and (7, 3) give x 2 to 7 and y 3 to 5. An x1 still at -1 means no match.
    PixelBox box{pixels.width, pixels.height, -1, -1};
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (!cls.matches(pixels.at(x, y)))
                continue;
            box.x0 = std::min(box.x0, x);
            box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x);
            box.y1 = std::max(box.y1, y);
        }
    }
    if (box.x1 < 0)
        return PixelBox{};
    return box;
}

int pixelCount(const Pixels& pixels, const ColorClass& cls)
{
    int count = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            count += cls.matches(pixels.at(x, y)) ? 1 : 0;
    return count;
}

// Needs a current context, for glewInit as well as for the strings printed below.
bool initGlew()
{
    const GLenum glew = glewInit();
    if (glew != GLEW_OK) {
        std::fprintf(stderr, "glewInit failed: %s\n",
                     reinterpret_cast<const char*>(glewGetErrorString(glew)));
        return false;
    }
    std::printf("OpenGL renderer: %s, version %s\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

void GLTest::SetUp()
{
    // A missing widget ends SetUp here, before anything is pushed; TearDown checks for the widget
    // too and then pops nothing.
    ASSERT_NE(glWidget(), nullptr) << glWidgetError();
    makeWidgetCurrent();
    while (glGetError() != GL_NO_ERROR) {
    }
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    // glPushAttrib saves the matrix mode but not the matrices, so each stack is pushed by itself.
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glViewport(0, 0, kWindowWidth, kWindowHeight);
}

void GLTest::TearDown()
{
    if (!glWidget())
        return;
    makeWidgetCurrent();
    // The current program is not part of the attribute stack and has to be reset by hand.
    glUseProgram(0);
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "the test left a GL error";
}

} // namespace lumitest
