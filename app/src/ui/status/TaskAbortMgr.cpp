#include "ui/status/TaskAbortMgr.h"

#include "back/facade/TaskMgr.h"
#include "back/facade/TaskSaveFile.h"
#include "back/printing/TaskSlice.h"
#include "back/printing/TaskStartPrint.h"
#include "base/TextMgr.h"

#include <QApplication>
#include <QMessageBox>

#include <typeinfo>

namespace {

// The exact class, not a cast: a job derived from a guarded one is not
// guarded by that rule.
bool isA(const TaskBase* task, const std::type_info& type)
{
    return task && typeid(*task) == type;
}

} // namespace

TaskAbortMgr::TaskAbortMgr()
    : m_ask([this](const QString& title, const QString& text) { return askBox(title, text); })
{
    // TaskMgr emits on the task thread: both arrive queued, in order.
    TaskMgr* mgr = TaskMgr::inst();
    connect(mgr, &TaskMgr::taskStarted, this, &TaskAbortMgr::onTaskStarted);
    connect(mgr, &TaskMgr::taskStoped, this, &TaskAbortMgr::onTaskStoped);
}

void TaskAbortMgr::onTaskStarted(TaskBase* task)
{
    m_running = task;
}

void TaskAbortMgr::onTaskStoped()
{
    m_running = nullptr;
    // The job ended under its question: nothing is left to abort, so the
    // question answers itself and the caller goes on (a close then asks
    // about unsaved changes as usual).
    if (m_box)
        m_box->done(QMessageBox::Yes);
}

void TaskAbortMgr::setAsk(AskFn ask)
{
    if (ask)
        m_ask = std::move(ask);
    else
        m_ask = [this](const QString& title, const QString& text) { return askBox(title, text); };
}

bool TaskAbortMgr::askBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    m_box = &box;
    const int answer = box.exec();
    m_box = nullptr;
    return answer == QMessageBox::Yes;
}

bool TaskAbortMgr::abortAll()
{
    if (!m_running)
        return true;
    if (isA(m_running, typeid(TaskSaveFile)))
        return questionAbort(TextMgr::text(TxtSavingFileTaskProgress));
    if (isA(m_running, typeid(TaskSlice)))
        return questionAbort(TextMgr::text(TxtSliceTaskProgressDo));
    return abortCom();
}

bool TaskAbortMgr::abortCom()
{
    if (!m_running)
        return true;
    if (isA(m_running, typeid(TaskStartPrint)))
        return questionAbort(TextMgr::text(TxtPrintTaskProgressDo));
    return true;
}

bool TaskAbortMgr::questionAbort(const QString& text)
{
    TaskBase* const asked = m_running;
    // The box runs its own event loop: the job may end or change meanwhile.
    if (!m_ask || !m_ask(TextMgr::text(TxtInformation), text))
        return false;
    if (asked && m_running == asked) {
        TaskMgr* mgr = TaskMgr::inst();
        if (asked->canAbort())
            mgr->abortTask();
        // A save cannot be aborted: it is waited for, so nobody goes on
        // (closes the program, say) while a file is half written. The guarded
        // jobs never wait for the GUI thread, so this wait ends.
        mgr->waitTask(static_cast<unsigned long>(-1));
    }
    return true;
}
