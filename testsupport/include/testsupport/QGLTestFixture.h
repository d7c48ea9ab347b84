#pragma once
// OpenGL tests of Qt code, on the display test main of the virtual X server:
// one shown QGLWidget (double buffer, depth, stencil) whose compatibility
// context of at least 2.1 is current with GLEW loaded. Tests draw into its
// back buffer and read the pixels back before any swap.
// No GL header here: test files include GLEW (or their module's GL header)
// first, since GLEW must precede every other GL header.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QGLWidget;

namespace lumitest {

constexpr int kWindowWidth = 256;
constexpr int kWindowHeight = 256;

// The widget of the test run, made, shown and checked on first use; null
// when that failed (glWidgetError says why).
QGLWidget* glWidget();
const std::string& glWidgetError();
void makeWidgetCurrent();

// Loads GLEW in the current context and prints the renderer; false when
// GLEW fails.
bool initGlew();

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// A read-back rectangle of the back buffer, rows from the bottom (OpenGL
// window coordinates: x to the right, y up).
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    Rgba at(int x, int y) const;
};

// Reads the back buffer of the current context (whole window by default).
Pixels readBackBuffer(int x = 0, int y = 0, int width = kWindowWidth, int height = kWindowHeight);

// Pixels whose channels each lie within tolerance of r, g, b (alpha ignored).
struct ColorClass {
    int r = 0, g = 0, b = 0;
    int tolerance = 8;
    bool matches(const Rgba& p) const;
};

// Inclusive bounds of the matching pixels; empty when none matches.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0; }
    int width() const { return empty() ? 0 : x1 - x0 + 1; }
    int height() const { return empty() ? 0 : y1 - y0 + 1; }
};
PixelBox pixelBox(const Pixels& pixels, const ColorClass& cls);
int pixelCount(const Pixels& pixels, const ColorClass& cls);

// A second context shared with the widget's, current on a worker thread of
// its own, as the program's task thread keeps one.
class SharedContextWorker {
public:
    SharedContextWorker();
    ~SharedContextWorker();
    SharedContextWorker(const SharedContextWorker&) = delete;
    SharedContextWorker& operator=(const SharedContextWorker&) = delete;
    // False when the context could not be made or made current.
    bool isValid() const;
    // Runs job on the worker with the shared context current; waits for it.
    void run(const std::function<void()>& job);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Base of the GL tests: the widget's context current, viewport set, errors
// cleared, and every GL state the test changes restored afterwards (the
// attribute and matrix stacks are pushed around each test).
class GLTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace lumitest
