// The window of the drawing benchmarks: GLX on the virtual X server that
// ./dev bench starts for them.
#pragma once

#include <QGLFormat>
#include <QGLWidget>
#include <QTest>

#include <cstdio>
#include <cstdlib>

// Asks Qt for X11 with GLX; called before the application object is made.
inline void benchUseGlx()
{
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_XCB_GL_INTEGRATION", "xcb_glx", 1);
}

inline QGLFormat benchGLFormat(bool stencil)
{
    QGLFormat format;
    format.setDoubleBuffer(true);
    format.setDepth(true);
    if (stencil)
        format.setStencil(true);
    return format;
}

// Shows the widget at the given size and makes its context current; false,
// with a line on standard error, when no window comes up.
inline bool benchShowCurrent(QGLWidget& widget, int width, int height)
{
    widget.setGeometry(0, 0, width, height);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget)) {
        std::fprintf(stderr, "no window on the display\n");
        return false;
    }
    widget.makeCurrent();
    return true;
}
