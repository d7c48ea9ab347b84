// The task thread: runs one job at a time, turns what the job reports and any
// exception that leaves it into its own signals, and keeps an OpenGL context
// that shares its objects with the 3D view's and is current on the thread.
#pragma once

#include "base/Singleton.h"
#include "back/facade/TaskBase.h"
#include "base/WaitEvent.h"

#include <QString>
#include <QThread>

class QGLContext;

class TaskMgr : public QThread, public Singleton<TaskMgr> {
    Q_OBJECT
public:
    // Makes the thread's context sharing with the given one (the 3D view's),
    // starts the thread and waits until the context is current there. Without
    // a context (null, or one that cannot be made) the thread runs jobs
    // without OpenGL. Called once, on the GUI thread.
    void init(QGLContext* share);
    // Hands the job to the thread; false (and nothing changes) while a job runs.
    bool doTask(TaskBase* task);
    bool isBusy() const;
    // Waits until no job runs or the time is up (-1: no limit).
    void waitTask(unsigned long ms);
    bool canAbortTask();
    void abortTask();
    // Asks the thread to end after the running job and waits up to ms for it;
    // true when it ended in time. The name hides QThread::exit on purpose:
    // the argument is a time, not an exit code.
    bool exit(int ms);

    // The thread's context, null until init made one.
    QGLContext* context() const { return m_glContext; }

signals:
    void taskAborted(TaskBase* task);
    void taskErrored(TaskBase* task, TaskError error);
    void taskFinished(TaskBase* task);
    void taskStarted(TaskBase* task);
    void taskStoped(TaskBase* task);  // name kept as the interface gives it
    void taskUpdated(TaskBase* task, TaskStatus status);

protected:
    void run() override;

private:
    friend class singleton::Singleton<TaskMgr>;
    template <class U>
    friend struct SingletonTestAccess;
    TaskMgr();
    ~TaskMgr() override = default;  // never called

    // Creates the shared context; false when that fails (TaskMgrGL.cpp).
    bool createContext(QGLContext* share);
    // Makes the context current on the calling thread; false when it cannot.
    bool makeContextCurrent();
    void runOne(TaskBase* task);

    void onTaskAborted();
    void onTaskErrored(TaskError error);
    void onTaskUpdated(TaskStatus status);

    QGLContext* m_glContext = nullptr;  // owned, never freed
    WaitEvent m_readyEvent{false};
    DblEvent m_busyEvent{false};
    TaskBase* m_task = nullptr;
    TaskBase* m_running = nullptr;  // the job of the current pass (task thread only)
    bool m_aborted = false;
    int m_errorCode = 0;
    QString m_errorText;
    bool m_exiting = false;
};
