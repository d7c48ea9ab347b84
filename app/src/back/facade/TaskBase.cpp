/*
 * Puts job objects on the task thread and turns failed result codes into errored signals.
 */
#include "back/facade/TaskBase.h"

#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"

// No parent, since QObject cannot move an object that has one.
TaskBase::TaskBase() : QObject(nullptr) { moveToThread(TaskMgr::inst()); }

void TaskBase::reportResult(int result, int code, const QString& text)
{
    if (result == 0)
        return;
    TaskError error;
    error.code = code;
    error.text = text;
    if (result == 2)
        error.text += "\n" + TextMgr::text(TxtOutMemoryHaveTry);
    emit errored(error);
}
