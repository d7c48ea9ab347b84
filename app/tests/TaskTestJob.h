// A job with scripted behaviour and a GUI-thread recorder of the task
// thread's signals, for the task framework tests.
#pragma once

#include "back/facade/TaskBase.h"
#include "back/facade/TaskMgr.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace tasktest {

// Starts the task thread once per test process: with the shared view
// context where the GL fixture has one, else without a context. True when
// the thread got a context.
bool initTaskThread();
// Ends the task thread when it still runs and lets the next initTaskThread()
// start a new one, as the next start of the program would: a case that ends
// the thread leaves the next case of the same process a working one.
void renewTaskThread();
bool threadedOpenGL();
// On the calling thread: the task thread's context is current / the current
// context shares objects with the view's.
bool taskContextIsCurrent();
bool currentSharesWithView();

class ScriptJob : public TaskBase {
public:
    std::function<void(ScriptJob&)> script;
    bool abortable = false;
    std::atomic<int> abortCalls{0};

    QString description() override { return "script"; }
    void run() override
    {
        if (script)
            script(*this);
    }
    bool canAbort() override { return abortable; }
    void abort() override { ++abortCalls; }

    void fail(int code, const char* text) { emit errored(TaskError{code, QString::fromUtf8(text)}); }
    void reportAbort() { emit aborted(); }
    void progress(int percent) { emit updated(TaskStatus{percent, "working"}); }
    void result(int rc, int code, const char* text) { reportResult(rc, code, QString::fromUtf8(text)); }
};

// Lives on the GUI thread: the task thread's signals reach it queued.
class Recorder : public QObject {
public:
    Recorder();
    bool stopped() const { return !events.empty() && events.back() == "stoped"; }

    std::vector<std::string> events;
    TaskBase* lastTask = nullptr;
};

// Lives on the GUI thread: notes the progress the task thread reports. A
// slice's engine is running once a report past the job's start came.
class ProgressWatch : public QObject {
public:
    ProgressWatch();
    bool pastStart() const { return m_highest > 0; }

private:
    int m_highest = 0;
};

} // namespace tasktest
