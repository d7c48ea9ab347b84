/*
 * Blocks its caller while the printer connection is made or ended, running the ConnectDlg handed
 * in earlier for the first and waiting on ComMgr's queued signals for the second.
 */
#include "ui/print/ConnectMgr.h"

#include "base/TextMgr.h"
#include "com/ComMgr.h"
#include "ui/print/ConnectDlg.h"
#include "ui/widgets/MainWndPtr.h"
#include "ui/status/TaskAbortMgr.h"

#include <QMessageBox>

ConnectMgr::ConnectMgr()
{
    ComMgr* com = ComMgr::inst();
    connect(com, &ComMgr::comErrored, this, &ConnectMgr::onErrored, Qt::QueuedConnection);
    connect(com, &ComMgr::connectErrored, this, &ConnectMgr::onErrored, Qt::QueuedConnection);
    connect(com, &ComMgr::disconnectDone, &m_waitLoop, &QEventLoop::quit, Qt::QueuedConnection);
    // A connection lost while its end was requested reports the loss, not
    // disconnectDone: the wait ends on either.
    connect(com, &ComMgr::connectChanged, this, [this](bool connected) {
        if (!connected)
            m_waitLoop.quit();
    }, Qt::QueuedConnection);
}

bool ConnectMgr::doConnect()
{
    ComMgr* com = ComMgr::inst();
    if (com->isConnect())
        return true;
    if (m_dlg)
        m_dlg->exec();
    return com->isConnect();
}

bool ConnectMgr::doDisconnect()
{
    if (!TaskAbortMgr::inst()->abortCom())
        return false;
    // The wait starts only if ComMgr took the request. The queued connections matter here: a
    // quit() that ran before exec() would be lost, and the loop would then have nothing to end it.
    if (ComMgr::inst()->disconnect())
        m_waitLoop.exec(QEventLoop::ExcludeUserInputEvents);
    return true;
}

void ConnectMgr::onErrored(const QString& text)
{
    QMessageBox::critical(MainWndPtr::s_ptr, TextMgr::text(TxtError10), text);
}
