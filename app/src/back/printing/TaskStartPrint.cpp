#include "back/printing/TaskStartPrint.h"

#include "base/TextMgr.h"

#include "com/ComCmd.h"
#include "com/ComMgr.h"

#include <QEventLoop>

void TaskStartPrint::setFile(const QString& file_) { file = file_; }

void TaskStartPrint::abort() { ComMgr::inst()->abortStartPrint(); }

QString TaskStartPrint::description() { return progressText(-1.0f); }

QString TaskStartPrint::progressText(float speed)
{
    QString text = TextMgr::text(TxtStreamingPrintingFile) + " ";
    if (speed > 0.0f)
        text += QString("(%1KB/S)").arg(static_cast<double>(speed), 0, 'f', 1);
    return text;
}

void TaskStartPrint::updateCall(int percent, float speed, void* context)
{
    auto* job = static_cast<TaskStartPrint*>(context);
    if (job)
        emit job->updated(TaskStatus{percent, progressText(speed)});
}

void TaskStartPrint::onAborted() { emit aborted(); }

void TaskStartPrint::onErrored(QString description)
{
    emit errored(TaskError{TaskErrPrepareSlicePrint, description});
}

void TaskStartPrint::run()
{
    updateCall(0, -1.0f, this);
    QEventLoop loop;
    auto* cmd = new ComStartPrint(file, &TaskStartPrint::updateCall, this);
    // The command lives on this thread but emits on the printer thread, so
    // these reach the job queued, through the loop below, in the order sent.
    connect(cmd, &ComStartPrint::execAborted, this, &TaskStartPrint::onAborted);
    connect(cmd, &ComStartPrint::execErrored, this, &TaskStartPrint::onErrored);
    connect(cmd, &ComStartPrint::execStoped, &loop, &QEventLoop::quit);
    // A command dropped from the queue unexecuted (the connection ended)
    // reports only its error, from its destructor, and never execStoped:
    // an error and the command's destruction end the wait too. Connected
    // after onErrored and queued, so that the error is handled first.
    connect(cmd, &ComStartPrint::execErrored, &loop, &QEventLoop::quit);
    connect(cmd, &QObject::destroyed, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // From here the printer thread owns the command; a refused one is
    // deleted inside putCmd and has reported its error directly.
    if (!ComMgr::inst()->putCmd(cmd, 3, false))
        return;
    loop.exec();
}
