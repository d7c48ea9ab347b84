/*
 * Makes a blocking call of the signalled disconnection by running a local event loop until
 * disconnectDone arrives.
 */
#include "ui/ConnectMgr.h"

#include "com/ComMgr.h"

#include <QEventLoop>

ConnectMgr::ConnectMgr() : QObject(nullptr) {}

bool ConnectMgr::doDisconnect()
{
    ComMgr* com = ComMgr::inst();
    QEventLoop loop;
    connect(com, &ComMgr::disconnectDone, &loop, &QEventLoop::quit);
    if (!com->disconnect())
        return false;
    // User input stays queued meanwhile, so no click or key starts another action during the wait.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return true;
}
