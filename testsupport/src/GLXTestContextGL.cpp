/*
 * Opens an X window with a current OpenGL context for tests and takes both down again. open()
 * reports a failure as text and success as an empty string. It may stop at any step, since close()
 * releases just what State holds by then, and it starts with close() so that it can be called
 * again.
 */
#include "testsupport/GLXTestContext.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace lumitest {

struct GLXTestContext::State {
    Display* display = nullptr;
    Window window = 0;
    GLXContext context = nullptr;
};

GLXTestContext::~GLXTestContext() { close(); }

std::string GLXTestContext::open(int width, int height)
{
    close();
    m_state = new State;
    m_state->display = XOpenDisplay(nullptr);
    if (!m_state->display)
        return "no X display";
    Display* d = m_state->display;
    int attribs[] = {GLX_RGBA, GLX_DEPTH_SIZE, 16, None};
    XVisualInfo* vi = glXChooseVisual(d, DefaultScreen(d), attribs);
    if (!vi)
        return "no RGBA visual with a depth buffer";
    XSetWindowAttributes swa{};
    // The window needs a colormap made for its own visual; X rejects the window if that visual
    // differs from the root's and no matching map is given.
    swa.colormap = XCreateColormap(d, RootWindow(d, vi->screen), vi->visual, AllocNone);
    m_state->window = XCreateWindow(d, RootWindow(d, vi->screen), 0, 0, static_cast<unsigned>(width),
                                    static_cast<unsigned>(height), 0, vi->depth, InputOutput, vi->visual,
                                    CWColormap, &swa);
    m_state->context = glXCreateContext(d, vi, nullptr, True);
    XFree(vi);
    if (!m_state->context)
        return "glXCreateContext failed";
    if (!glXMakeCurrent(d, m_state->window, m_state->context))
        return "glXMakeCurrent failed";
    glViewport(0, 0, width, height);
    // Starts the test with no GL error pending.
    while (glGetError() != GL_NO_ERROR) {
    }
    return {};
}

void GLXTestContext::close()
{
    if (!m_state)
        return;
    if (Display* d = m_state->display) {
        // The context is released from this thread before it and its window are destroyed.
        glXMakeCurrent(d, None, nullptr);
        if (m_state->context)
            glXDestroyContext(d, m_state->context);
        if (m_state->window)
            XDestroyWindow(d, m_state->window);
        XCloseDisplay(d);
    }
    delete m_state;
    m_state = nullptr;
}

} // namespace lumitest
