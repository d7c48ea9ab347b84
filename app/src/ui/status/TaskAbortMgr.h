// Before an action that must not run beside the task thread's job (closing
// the program, disconnecting the printer, the status bar's Abort), asks the
// user whether to stop it. Only saving, slicing and sending a print are
// guarded; every other job is left running without a question.
#pragma once

#include "base/Singleton.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class TaskBase;

class TaskAbortMgr : public QObject, public Singleton<TaskAbortMgr> {
    Q_OBJECT
public:
    // The question box (title, text); true when the answer is Yes. Tests
    // script it; by default (and after an empty function) a modal Yes/No
    // box over the active window, which answers Yes by itself when the job
    // ends while it is up.
    using AskFn = std::function<bool(const QString& title, const QString& text)>;
    void setAsk(AskFn ask);

    TaskBase* runningTask() const { return m_running; }

public slots:
    // True when the caller may go on; false when the user kept the job.
    bool abortAll();
    bool abortCom();
    void onTaskStarted(TaskBase* task);
    void onTaskStoped();  // name kept as the interface gives it

public:
    // Asks with the given text; on Yes aborts the job if it can be aborted
    // and waits until the task thread is idle, then returns true.
    bool questionAbort(const QString& text);

private:
    friend class singleton::Singleton<TaskAbortMgr>;
    TaskAbortMgr();
    ~TaskAbortMgr() override = default;  // never called: lives until the process ends

    bool askBox(const QString& title, const QString& text);

    TaskBase* m_running = nullptr;  // not owned
    AskFn m_ask;
    QPointer<QMessageBox> m_box;  // the default question while it is up
};
