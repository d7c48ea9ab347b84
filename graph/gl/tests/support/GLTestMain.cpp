// Test main of the OpenGL tests: Qt on the X server of the test fixture with
// Mesa's software renderer, one shown QGLWidget whose context stays current.
// Qt's context header refuses to follow GLEW, so this file makes no GL call.
#include "GLTestSupport.h"

#include <QApplication>
#include <QGLWidget>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTest>
#include <QThread>

#include <condition_variable>
#include <mutex>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace graph::test {

namespace {
QGLWidget* s_widget = nullptr;

// The display written by the fixture that started the server; DISPLAY when
// there is no such file, so the binary also runs under xvfb-run -a.
void chooseDisplay()
{
    if (const char* file = std::getenv("LUMI_XVFB_DISPLAY_FILE")) {
        std::ifstream in(file);
        std::string name;
        if (in >> name)
            setenv("DISPLAY", name.c_str(), 1);
    }
}

// Settings Qt reads when the application starts: the GLX integration of xcb
// (GLEW of Debian is a GLX build), software rendering, and folders of our own
// instead of the user's.
void prepareEnvironment()
{
    chooseDisplay();
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_XCB_GL_INTEGRATION", "xcb_glx", 1);
    std::string base = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp")
        + "/lumi-gltest-XXXXXX";
    if (char* dir = mkdtemp(base.data())) {
        const std::string root(dir);
        const std::string runtime = root + "/run";
        mkdir(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("HOME", root.c_str(), 1);
    }
}

// Fails unless a compatibility context of at least 2.1 is current.
bool checkContext()
{
    if (!initGlew())
        return false;
    const QSurfaceFormat format = s_widget->context()->contextHandle()->format();
    if (format.profile() == QSurfaceFormat::CoreProfile
        || format.version() < qMakePair(2, 1)) {
        std::fprintf(stderr, "need an OpenGL compatibility context of at least 2.1\n");
        return false;
    }
    if (!QOpenGLContext::supportsThreadedOpenGL()) {
        std::fprintf(stderr, "the platform offers no threaded OpenGL\n");
        return false;
    }
    return true;
}

} // namespace

QGLWidget* glWidget() { return s_widget; }

void makeWidgetCurrent() { s_widget->makeCurrent(); }

// The worker keeps its context current for its whole life and runs one job
// at a time handed over through the mutex.
struct SharedContextWorker::Impl : public QThread {
    QOpenGLContext context;
    QOffscreenSurface surface;
    std::mutex mutex;
    std::condition_variable cv;
    std::function<void()> job;
    bool stop = false;
    bool current = false;
    bool started = false;
    QThread* home = nullptr;

    void run() override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            current = context.makeCurrent(&surface);
            started = true;
        }
        cv.notify_all();
        for (;;) {
            std::unique_lock<std::mutex> lock(mutex);
            cv.wait(lock, [this] { return stop || job; });
            if (job) {
                job();
                job = nullptr;
                cv.notify_all();
                continue;
            }
            break;
        }
        context.doneCurrent();
        context.moveToThread(home);
    }
};

SharedContextWorker::SharedContextWorker() : m_impl(std::make_unique<Impl>())
{
    QOpenGLContext* share = glWidget()->context()->contextHandle();
    m_impl->home = QThread::currentThread();
    m_impl->context.setFormat(share->format());
    m_impl->context.setShareContext(share);
    m_impl->surface.setFormat(share->format());
    m_impl->surface.create();
    if (!m_impl->context.create() || !m_impl->surface.isValid())
        return;
    m_impl->context.moveToThread(m_impl.get());
    m_impl->start();
    std::unique_lock<std::mutex> lock(m_impl->mutex);
    m_impl->cv.wait(lock, [this] { return m_impl->started; });
}

SharedContextWorker::~SharedContextWorker()
{
    if (m_impl->isRunning()) {
        {
            std::lock_guard<std::mutex> lock(m_impl->mutex);
            m_impl->stop = true;
        }
        m_impl->cv.notify_all();
        m_impl->wait();
    }
    // The widget's context goes back to being the current one.
    makeWidgetCurrent();
}

bool SharedContextWorker::isValid() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->started && m_impl->current
        && m_impl->context.shareGroup() == glWidget()->context()->contextHandle()->shareGroup();
}

void SharedContextWorker::run(const std::function<void()>& job)
{
    std::unique_lock<std::mutex> lock(m_impl->mutex);
    if (!m_impl->started)
        return;
    m_impl->job = job;
    m_impl->cv.notify_all();
    m_impl->cv.wait(lock, [this] { return !m_impl->job; });
}


} // namespace graph::test

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS(); // test discovery needs no display
    graph::test::prepareEnvironment();
    QApplication app(argc, argv);
    QGLFormat format;
    format.setDoubleBuffer(true);
    format.setDepth(true);
    format.setStencil(true);
    QGLWidget widget(format);
    widget.setGeometry(0, 0, graph::test::kWindowWidth, graph::test::kWindowHeight);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget)) {
        std::fprintf(stderr, "the test window was not shown\n");
        return 1;
    }
    graph::test::s_widget = &widget;
    widget.makeCurrent();
    if (!graph::test::checkContext())
        return 1;
    const int result = RUN_ALL_TESTS();
    graph::test::s_widget = nullptr;
    return result;
}
