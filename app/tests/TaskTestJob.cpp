/*
 * Starts the task thread once per process and lets tests watch it from the GUI thread. A flag
 * guards the start: initTaskThread() sets it, and renewTaskThread() clears it after destroying the
 * manager, so the next call sets up a new one. Recorder and ProgressWatch connect to the manager
 * that exists when they are built, so after a renewal they must be built anew.
 */
#include "TaskTestJob.h"

#include "support/SingletonTestAccess.h"
#include "testsupport/QGLTestFixture.h"

#include <QGLContext>
#include <QGLWidget>
#include <QOpenGLContext>

#include <algorithm>

namespace tasktest {

namespace {
bool s_done = false;
}

bool initTaskThread()
{
    if (!s_done) {
        s_done = true;
        QGLWidget* widget = lumitest::glWidget();
        TaskMgr::inst()->init(widget ? widget->context() : nullptr);
    }
    return TaskMgr::inst()->context() != nullptr;
}

void renewTaskThread()
{
    if (!TaskMgr::inst()->exit(10000))
        return; // a job that does not end: the thread cannot go
    // Reached only once the thread has ended, since a QThread must not be destroyed while it runs.
    SingletonTestAccess<TaskMgr>::destroy();
    s_done = false;
}

bool threadedOpenGL() { return QOpenGLContext::supportsThreadedOpenGL(); }

bool taskContextIsCurrent()
{
    QOpenGLContext* here = QOpenGLContext::currentContext();
    QGLContext* task = TaskMgr::inst()->context();
    return here && task && here == task->contextHandle();
}

bool currentSharesWithView()
{
    QOpenGLContext* here = QOpenGLContext::currentContext();
    QGLWidget* widget = lumitest::glWidget();
    return here && widget && QOpenGLContext::areSharing(here, widget->context()->contextHandle());
}

Recorder::Recorder()
{
    TaskMgr* mgr = TaskMgr::inst();
    // Passing this as the receiver runs the lambdas on the recorder's thread, so events needs no
    // lock.
    auto note = [this](const std::string& what, TaskBase* task) {
        events.push_back(what);
        lastTask = task;
    };
    connect(mgr, &TaskMgr::taskStarted, this, [note](TaskBase* t) { note("started", t); });
    connect(mgr, &TaskMgr::taskFinished, this, [note](TaskBase* t) { note("finished", t); });
    connect(mgr, &TaskMgr::taskAborted, this, [note](TaskBase* t) { note("aborted", t); });
    connect(mgr, &TaskMgr::taskErrored, this, [note](TaskBase* t, TaskError e) {
        note("errored " + std::to_string(e.code) + " " + e.text.toStdString(), t);
    });
    connect(mgr, &TaskMgr::taskStoped, this, [note](TaskBase* t) { note("stoped", t); });
}

ProgressWatch::ProgressWatch()
{
    // Keeps the maximum, so a later report of 0 can't undo pastStart().
    connect(TaskMgr::inst(), &TaskMgr::taskUpdated, this,
            [this](TaskBase*, TaskStatus status) { m_highest = std::max(m_highest, status.progress); });
}

} // namespace tasktest
