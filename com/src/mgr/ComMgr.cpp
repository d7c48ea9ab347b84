// The requests other threads make of the printer manager.
#include "com/ComMgr.h"

#include "base/PathMgr.h"

#include <QMutexLocker>

#include <cstring>

namespace {

// A function-local static is built on first use, so setFactory also works during the start-up of
// other static objects.
std::mutex& factoryMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

ComMgr::Factory& installedFactory()
{
    static ComMgr::Factory s_factory;
    return s_factory;
}

} // namespace

std::atomic<int> ComMgr::s_pauseStepMs{250};

// An empty factory brings back the transports made by ComFact.
void ComMgr::setFactory(Factory factory)
{
    std::lock_guard<std::mutex> lock(factoryMutex());
    installedFactory() = std::move(factory);
}

// The device record is zeroed so that isConnectUsb has defined contents to copy before any USB
// connection. The result types are registered because queued signals must copy them between
// threads. The thread starts last, when the members set here are ready for run().
ComMgr::ComMgr()
{
    std::memset(&m_usbDev, 0, sizeof m_usbDev);
    m_statusClock.start();
    qRegisterMetaType<ComExtruderDist>("ComExtruderDist");
    qRegisterMetaType<ComInfo>("ComInfo");
    qRegisterMetaType<ComPos>("ComPos");
    qRegisterMetaType<ComPrintInfo>("ComPrintInfo");
    qRegisterMetaType<ComStatus>("ComStatus");
    qRegisterMetaType<ComTemp>("ComTemp");
    moveToThread(this);
    start();
}

// Only records the target and wakes the printer thread: true means accepted, not connected, and
// connectDone brings the outcome. A transport that is already in place refuses the request.
bool ComMgr::connect(const com::usb_dev& device)
{
    QMutexLocker lock(&m_mutex);
    if (m_transport)
        return false;
    m_isUsb = true;
    m_usbDev = device;
    m_connectRequest.set(true);
    return true;
}

bool ComMgr::connect(const QString& address, quint16 port)
{
    QMutexLocker lock(&m_mutex);
    if (m_transport)
        return false;
    m_isUsb = false;
    m_address = address;
    m_port = port;
    m_connectRequest.set(true);
    return true;
}

// Posts a request that the command loop takes between two commands, so a running command finishes
// first.
bool ComMgr::disconnect()
{
    QMutexLocker lock(&m_mutex);
    if (!m_transport)
        return false;
    m_disconnectRequest.set(true);
    return true;
}

bool ComMgr::isConnect()
{
    QMutexLocker lock(&m_mutex);
    return m_transport != nullptr;
}

// The device is copied whatever the result, so the caller must check the return value before using
// it.
bool ComMgr::isConnectUsb(com::usb_dev& device)
{
    QMutexLocker lock(&m_mutex);
    device = m_usbDev;
    return m_transport != nullptr && m_isUsb;
}

int ComMgr::listDev(std::vector<com::usb_dev>& devices)
{
    return com::ComFact::list_dev(devices);
}

int ComMgr::listDev(std::vector<com::serial_dev>& devices)
{
    return com::ComFact::list_dev(devices);
}

// Takes ownership of any non-null command, also when it returns false. A refused print start
// therefore reports its error from its destructor before this returns. True is returned as well
// when the queue drops the command as a duplicate.
bool ComMgr::putCmd(ComCmd* cmd, int priority, bool unique)
{
    if (!cmd)
        return false;
    QSharedPointer<ComCmd> shared(cmd);
    bool connected;
    {
        QMutexLocker lock(&m_mutex);
        connected = m_transport != nullptr;
    }
    // The transport mutex is released before the queue's is taken.
    if (!connected)
        return false;  // the last reference goes here: the command is deleted
    m_queue.pushBack(std::move(shared), priority, unique);
    return true;
}

void ComMgr::abortStartPrint()
{
    // The command loop does not hold this mutex while a command runs, so the abort can reach a
    // transport in the middle of an upload. The mutex keeps the transport from being deleted
    // during the call.
    QMutexLocker lock(&m_mutex);
    if (m_transport)
        m_transport->abort_start_print();
}

void ComMgr::exit(int ms)
{
    // The flag is set before the two requests, so a thread woken by either one already sees it.
    // The disconnect request ends a command loop and the connect request ends the wait in run(). A
    // negative time waits without limit; otherwise the thread may still be running on return.
    m_exitRequested = true;
    m_disconnectRequest.set(true);
    m_connectRequest.set(true);
    wait(ms < 0 ? ULONG_MAX : static_cast<unsigned long>(ms));
}

// Called by initCom with m_mutex held, which keeps the target fields from changing while they are
// read.
com::Com* ComMgr::makeTransport()
{
    const std::string folder = PathMgr::inst()->tempDir().toUtf8().toStdString();
    // Copied under the lock and called outside it, so a slow factory does not block setFactory.
    Factory factory;
    {
        std::lock_guard<std::mutex> lock(factoryMutex());
        factory = installedFactory();
    }
    if (factory)
        return factory(m_isUsb, m_usbDev, m_address.toLocal8Bit().toStdString(), m_port, folder);
    if (m_isUsb)
        return com::ComFact::create_com(m_usbDev, folder, true);
    return com::ComFact::create_com(m_address.toLocal8Bit().toStdString(), m_port, folder, true);
}
