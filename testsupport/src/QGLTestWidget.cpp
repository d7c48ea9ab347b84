// The QGLWidget of the OpenGL tests and a second context shared with it.
// Qt's context header refuses to follow GLEW, so this file makes no GL call;
// GLEW is loaded through initGlew.
#include "testsupport/QGLTestFixture.h"
#include "testsupport/WaitFor.h"

#include <QGLWidget>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTest>
#include <QThread>

#include <condition_variable>
#include <mutex>

namespace lumitest {

namespace {

struct WidgetState {
    QGLWidget* widget = nullptr; // lives until the process ends
    std::string error;
};

// Shows the widget inside the screen (read-back of pixels outside it is
// undefined) and checks what the tests rely on: GLEW, a compatibility
// context of at least 2.1, contexts current on other threads.
WidgetState makeWidget()
{
    WidgetState state;
    QGLFormat format;
    format.setDoubleBuffer(true);
    format.setDepth(true);
    format.setStencil(true);
    auto* widget = new QGLWidget(format);
    widget->setGeometry(0, 0, kWindowWidth, kWindowHeight);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget, lumitest::kWaitMs)) {
        state.error = "the OpenGL test window was not shown";
        return state;
    }
    widget->makeCurrent();
    if (!widget->isValid() || !initGlew()) {
        state.error = "no OpenGL context with GLEW for the test window";
        return state;
    }
    const QSurfaceFormat actual = widget->context()->contextHandle()->format();
    if (actual.profile() == QSurfaceFormat::CoreProfile || actual.version() < qMakePair(2, 1)) {
        state.error = "need an OpenGL compatibility context of at least 2.1";
        return state;
    }
    if (!QOpenGLContext::supportsThreadedOpenGL()) {
        state.error = "the platform offers no threaded OpenGL";
        return state;
    }
    state.widget = widget;
    return state;
}

const WidgetState& widgetState()
{
    static const WidgetState s_state = makeWidget();
    return s_state;
}

} // namespace

QGLWidget* glWidget() { return widgetState().widget; }

const std::string& glWidgetError() { return widgetState().error; }

void makeWidgetCurrent()
{
    if (QGLWidget* widget = glWidget())
        widget->makeCurrent();
}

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
    if (!glWidget())
        return;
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
    return glWidget() && m_impl->started && m_impl->current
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

} // namespace lumitest
