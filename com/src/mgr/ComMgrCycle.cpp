// The printer thread: connection cycles, the connection check, the command
// loop with its failure counts and the status poll.
#include "com/ComMgr.h"

#include "base/TextMgr.h"

#include <QMutexLocker>

#include <exception>
#include <new>

namespace {

// Ends a cycle's transport: release the printer, delete the transport.
void closeTransport(com::Com*& transport)
{
    // Takes the pointer by reference and nulls it, because a null m_transport is what the other
    // threads read as not connected.
    if (!transport)
        return;
    try {
        transport->disconnect();
    } catch (...) {
        // A log write that fails while closing must not keep the transport.
    }
    delete transport;
    transport = nullptr;
}

} // namespace

// Serves one connection cycle per request until exit. An exception ends only its own cycle: it is
// reported through comErrored and the thread goes back to waiting.
void ComMgr::run()
{
    while (!m_exitRequested) {
        m_connectRequest.waitTrue(ULONG_MAX);
        // exit() raises the connect request merely to wake the thread, so the flag is checked
        // before a cycle starts.
        if (m_exitRequested)
            break;
        // Cleared before the cycle, not after it, so that a request arriving while the cycle winds
        // down is kept for the next round.
        m_connectRequest.set(false);
        try {
            // The bad_alloc handler must stand before the one for std::exception, its base class,
            // or it would never be reached.
            runCom();
        } catch (const std::bad_alloc&) {
            emit comErrored(TextMgr::text(TxtOutMemory));
        } catch (const std::exception& error) {
            emit comErrored(QString::fromUtf8(error.what()));
        } catch (...) {
            emit comErrored(TextMgr::text(TxtUnknownError));
        }
    }
}

// Signals come in a fixed order: connectDone, then for a good set-up connectChanged(true), later
// disconnectDone if the end was requested, and connectChanged(false) last.
void ComMgr::runCom()
{
    bool ok = false;
    try {
        ok = initCom();
    } catch (...) {
        // Whoever waits for connectDone gets an answer even if the set-up throws; run() then
        // reports the error text.
        emit connectDone(false);
        throw;
    }
    emit connectDone(ok);
    if (!ok)
        return;
    emit connectChanged(true);
    bool onRequest = false;
    try {
        onRequest = cmdLoop();
    } catch (...) {
        // Close and clear on this path too: no open transport may stay
        // behind with a queue nobody serves.
        {
            QMutexLocker lock(&m_mutex);
            closeTransport(m_transport);
        }
        m_queue.clear();
        emit connectChanged(false);
        throw;
    }
    // The transport goes before the queue is cleared. With it still open, putCmd would go on
    // accepting commands after the clear. It also means isConnect() is already false when the
    // closing signals arrive.
    uninitCom();
    if (onRequest)
        emit disconnectDone();
    m_queue.clear();
    emit connectChanged(false);
}

void ComMgr::uninitCom()
{
    QMutexLocker lock(&m_mutex);
    closeTransport(m_transport);
}

bool ComMgr::initCom()
{
    // Held for the whole set-up: a connect, disconnect or query from another
    // thread waits until it has finished.
    QMutexLocker lock(&m_mutex);
    // Stays in the local pointer until the connection is open. The catch block uses this to tell
    // the cases apart: a set m_transport must be disconnected and deleted, otherwise the local one
    // is just deleted, which does nothing if it is null.
    com::Com* transport = nullptr;
    try {
        transport = makeTransport();
        ComCmd::defTimeout = 3000;
        if (!transport)
            return false;
        if (transport->connect(5000, true) != com::COM_SUCCESS) {
            delete transport;
            return false;
        }
        // Set before the check, because connectInit runs its commands through m_transport.
        m_transport = transport;
        if (!connectInit()) {
            closeTransport(m_transport);
            return false;
        }
    } catch (...) {
        if (m_transport)
            closeTransport(m_transport);
        else
            delete transport;
        throw;
    }
    return true;
}

// Runs each query once and stops at the first failure. A printer of unknown type fails at info, so
// only the extruder distance has been signalled by then. The emitted values also give the user
// interface its first readings.
bool ComMgr::connectInit()
{
    ComGetExtruderDist extruderDist;
    ComGetInfo info;
    ComGetPos pos;
    ComGetPrintInfo printInfo;
    ComGetStatus status;
    ComGetTemp temp;
    ComCmd* const checks[] = {&extruderDist, &info, &pos, &printInfo, &status, &temp};
    for (ComCmd* check : checks)
        if (!disposeRet(check->exec(m_transport)))
            return false;
    return true;
}

// Tells the caller whether the command counts as good, and emits the signal that fits the dynamic
// type of the result. A cancelled command emits nothing but counts as good, so it also resets the
// failure counts in cmdLoop. A result of another type is good without a signal.
bool ComMgr::disposeRet(ComRet* ret)
{
    if (ret->err == com::COM_CANCELED)
        return true;
    if (ret->err != 0)
        return false;
    if (auto* r = dynamic_cast<ComExtruderDist*>(ret))
        emit extruderDistUpdated(*r);
    else if (auto* r = dynamic_cast<ComInfo*>(ret))
        emit infoUpdated(*r);
    else if (auto* r = dynamic_cast<ComPos*>(ret))
        emit posUpdated(*r);
    else if (auto* r = dynamic_cast<ComPrintInfo*>(ret))
        emit printInfoUpdated(*r);
    else if (auto* r = dynamic_cast<ComStatus*>(ret)) {
        m_lastStatus = *r;
        emit statusUpdated(*r);
    } else if (auto* r = dynamic_cast<ComTemp*>(ret))
        emit tempUpdated(*r);
    return true;
}

// Returns true if a disconnect was requested and false if the connection was given up. The first
// three failures in a row are only counted. From the fourth on, USB gives up at once, while a
// network connection gets up to five reconnects, each after a pause.
bool ComMgr::cmdLoop()
{
    int failures = 0;
    int reconnects = 0;
    int pause = 0;
    for (;;) {
        if (m_disconnectRequest.get()) {
            // Taken back here, or the next connection would end in its first pass.
            m_disconnectRequest.set(false);
            return true;
        }
        // The pause is slept in steps with the disconnect check between them: 12 steps of 250 ms
        // make 3 s, but a request is seen after one step. No command is taken and no poll is
        // queued meanwhile.
        if (pause > 0) {
            QThread::msleep(static_cast<unsigned long>(s_pauseStepMs.load()));
            --pause;
            continue;
        }
        QSharedPointer<ComCmd> cmd = m_queue.popFront(250);
        if (cmd) {
            if (dynamic_cast<ComStartPrint*>(cmd.data())) {
                // The upload blocks the loop: show the printer busy meanwhile.
                ComStatus busy = m_lastStatus;
                busy.state = 1;
                emit statusUpdated(busy);
            }
            // m_transport is read without the mutex, since only this thread ever changes it.
            if (disposeRet(cmd->exec(m_transport))) {
                failures = 0;
                reconnects = 0;
            } else if (failures < 3) {
                ++failures;
            } else {
                ++failures;
                if (!m_isUsb && reconnects < 5) {
                    ++reconnects;
                    // Priority 0 puts the reconnect ahead of the polls. Failures keeps its count,
                    // so a reconnect that fails leads straight to the next one; only a good result
                    // sets both counts back to zero.
                    m_queue.pushBack(QSharedPointer<ComCmd>(new ComReconnect(5000)), 0, false);
                    pause = 12;
                } else {
                    emit connectErrored(TextMgr::text(TxtNetworkError));
                    return false;
                }
            }
        }
        checkStatus();
    }
}

// Queues the three polls at most once a second. They are unique, so a slow printer does not pile
// them up, and priority 5 lets commands with lower numbers go first.
void ComMgr::checkStatus()
{
    if (m_statusClock.elapsed() < 1000)
        return;
    m_queue.pushBack(QSharedPointer<ComCmd>(new ComGetStatus), 5, true);
    m_queue.pushBack(QSharedPointer<ComCmd>(new ComGetTemp), 5, true);
    m_queue.pushBack(QSharedPointer<ComCmd>(new ComGetPrintInfo), 5, true);
    m_statusClock.restart();
}
