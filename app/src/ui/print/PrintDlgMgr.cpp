#include "ui/print/PrintDlgMgr.h"

#include "back/printerstate/ComDatMgr.h"
#include "back/facade/TaskMgr.h"
#include "back/printing/TaskStartPrint.h"
#include "base/TextMgr.h"
#include "ui/print/ConnectMgr.h"
#include "ui/widgets/MainWndPtr.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {

// The name goes into the printer's command line: a control character (a CR
// or LF above all) would end that line early.
bool hasControlCharacter(const QString& name)
{
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

} // namespace

TaskStartPrint* PrintDlgMgr::taskPrint()
{
    // Made on first use, after the application object exists, and kept to
    // the end of the process like the task thread it runs on.
    static TaskStartPrint* task = new TaskStartPrint;
    return task;
}

bool PrintDlgMgr::startPrint(const QString& path)
{
    QWidget* parent = MainWndPtr::s_ptr;
    if (TaskMgr::inst()->isBusy()) {
        QMessageBox::information(parent, TextMgr::text(TxtInformation),
                                 TextMgr::text(TxtLastTaskProgressPending), QMessageBox::Ok);
        return false;
    }
    if (!ConnectMgr::inst()->doConnect())
        return false;
    const QString name = QFileInfo(path).fileName();
    if (name.toUtf8().size() > kNameLimit || hasControlCharacter(name)) {
        QMessageBox::warning(parent, TextMgr::text(TxtWarning),
                             TextMgr::text(TxtNameLength1Reaches).arg(name), QMessageBox::Ok);
        return false;
    }
    if (ComDatMgr::inst()->status.state != 0) {
        QMessageBox::warning(parent, TextMgr::text(TxtWarning),
                             TextMgr::text(TxtMachineBusyPending), QMessageBox::Ok);
        return false;
    }
    TaskStartPrint* task = taskPrint();
    task->setFile(path);
    return TaskMgr::inst()->doTask(task);
}
