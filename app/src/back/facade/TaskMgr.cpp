#include "back/facade/TaskMgr.h"

#include "base/TextMgr.h"

#include <climits>
#include <exception>
#include <new>

TaskMgr::TaskMgr() : QThread(nullptr) {}

void TaskMgr::init(QGLContext* share)
{
    // A thread that ended may be started again: the wake-up of its end and
    // the job it last ran are not a job for the new run.
    if (isFinished()) {
        m_busyEvent.set(false);
        m_task = nullptr;
    }
    m_exiting = false;
    qRegisterMetaType<TaskError>("TaskError");
    qRegisterMetaType<TaskStatus>("TaskStatus");
    // From now on the handlers and the jobs' direct connections run on the
    // task thread.
    moveToThread(this);
    if (createContext(share)) {
        start(QThread::InheritPriority);
        // The thread sets the event whether or not the context could be made
        // current there, so this never waits for ever.
        m_readyEvent.waitTrue(static_cast<unsigned long>(-1));
    } else {
        start(QThread::InheritPriority);
    }
}

bool TaskMgr::doTask(TaskBase* task)
{
    // A thread that was asked to end runs no further jobs.
    if (!task || m_exiting || m_busyEvent.get())
        return false;
    m_task = task;
    m_busyEvent.set(true);
    return true;
}

bool TaskMgr::isBusy() const { return m_busyEvent.get(); }

void TaskMgr::waitTask(unsigned long ms) { m_busyEvent.waitFlse(ms); }

bool TaskMgr::canAbortTask()
{
    if (!m_busyEvent.get() || !m_task)
        return false;
    return m_task->canAbort();
}

void TaskMgr::abortTask()
{
    if (m_busyEvent.get() && m_task && m_task->canAbort())
        m_task->abort();
}

bool TaskMgr::exit(int ms)
{
    m_exiting = true;
    // Wakes an idle thread; a running job is not interrupted.
    m_busyEvent.set(true);
    return wait(ms < 0 ? ULONG_MAX : static_cast<unsigned long>(ms));
}

void TaskMgr::run()
{
    makeContextCurrent();
    m_readyEvent.set(true);
    if (m_exiting)
        return;
    for (;;) {
        m_busyEvent.waitTrue(static_cast<unsigned long>(-1));
        if (!m_busyEvent.get())
            continue;
        if (m_exiting)
            break;
        runOne(m_task);
        if (m_exiting)
            break;
    }
}

void TaskMgr::runOne(TaskBase* task)
{
    m_running = task;
    emit taskStarted(task);
    m_aborted = false;
    m_errorCode = 0;
    m_errorText = QString("");
    connect(task, &TaskBase::aborted, this, &TaskMgr::onTaskAborted, Qt::AutoConnection);
    connect(task, &TaskBase::errored, this, &TaskMgr::onTaskErrored, Qt::AutoConnection);
    connect(task, &TaskBase::updated, this, &TaskMgr::onTaskUpdated, Qt::AutoConnection);
    // An exception overrides any error the job reported before it.
    try {
        task->run();
    } catch (const std::bad_alloc&) {
        m_errorCode = TaskErrOutOfMemory;
        m_errorText = TextMgr::text(TxtOutMemoryHaveTry);
    } catch (const std::exception& e) {
        m_errorCode = TaskErrException;
        m_errorText = QString::fromUtf8(e.what());
    } catch (...) {
        m_errorCode = TaskErrUnknown;
        m_errorText = TextMgr::text(TxtUnknownError);
    }
    disconnect(task, nullptr, this, nullptr);
    // From here doTask takes the next job, also from a receiver of the
    // signals below.
    m_busyEvent.set(false);
    if (m_aborted) {
        emit taskAborted(task);
    } else if (m_errorCode != 0) {
        TaskError error;
        error.code = m_errorCode;
        error.text = m_errorText;
        emit taskErrored(task, error);
    } else {
        emit taskFinished(task);
    }
    emit taskStoped(task);
    m_running = nullptr;
}

void TaskMgr::onTaskAborted() { m_aborted = true; }

void TaskMgr::onTaskErrored(TaskError error)
{
    // The last error of a run wins.
    m_errorCode = error.code;
    m_errorText = error.text;
}

void TaskMgr::onTaskUpdated(TaskStatus status) { emit taskUpdated(m_running, status); }
