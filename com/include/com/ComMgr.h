#pragma once

#include "com/ComCmdQue.h"
#include "com/ComFact.h"
#include "com/ComRet.h"

#include "base/Singleton.h"
#include "base/WaitEvent.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

// The application's single gateway to a printer: a thread that opens and
// checks one connection at a time and serves the command queue on it, polling
// the printer's state about once a second. Other threads queue commands, ask
// for a connection or its end, and receive the signals (emitted on the
// printer thread, so queued to them).
class ComMgr : public QThread, public Singleton<ComMgr> {
    Q_OBJECT
    friend class singleton::Singleton<ComMgr>;

public:
    // True when the request was taken; connectDone reports the outcome.
    bool connect(const com::usb_dev& device);
    bool connect(const QString& address, quint16 port);
    bool disconnect();
    bool isConnect();
    bool isConnectUsb(com::usb_dev& device);
    int listDev(std::vector<com::usb_dev>& devices);
    int listDev(std::vector<com::serial_dev>& devices);
    // Takes ownership; a refused command is deleted at once in the caller's
    // thread.
    bool putCmd(ComCmd* cmd, int priority, bool unique);
    void abortStartPrint();
    // Ends the connection and the thread, waiting at most ms (negative: no
    // limit).
    void exit(int ms);
    // Sends a firmware file over a USB transport of its own; 1 while a
    // connection is open, for an unknown type, and for failures it finds.
    int updateFirmware(const QString& path, int type, com::UploadProgressFn progress, void* context);

    // How transports are made: the transport factory unless a test installs
    // its own (an empty function restores it).
    using Factory = std::function<com::Com*(bool isUsb, const com::usb_dev& device, const std::string& address,
                                            uint16_t port, const std::string& logFolder)>;
    static void setFactory(Factory factory);
    // One step of the pause after a reconnect is queued (12 steps); tests
    // shorten it.
    static std::atomic<int> s_pauseStepMs;

signals:
    void comErrored(QString text);
    void connectChanged(bool connected);
    void connectDone(bool ok);
    void connectErrored(QString text);
    void disconnectDone();
    void extruderDistUpdated(ComExtruderDist record);
    void infoUpdated(ComInfo record);
    void posUpdated(ComPos record);
    void printInfoUpdated(ComPrintInfo record);
    void statusUpdated(ComStatus record);
    void tempUpdated(ComTemp record);

protected:
    void run() override;

private:
    ComMgr();

    void runCom();
    bool initCom();
    bool connectInit();
    bool cmdLoop();
    bool disposeRet(ComRet* ret);
    void checkStatus();
    void uninitCom();
    com::Com* makeTransport();

    com::ComFact m_factory;
    com::Com* m_transport = nullptr;
    bool m_isUsb = false;
    com::usb_dev m_usbDev{};
    QString m_address;
    quint16 m_port = 0;
    WaitEvent m_connectRequest{false};
    WaitEvent m_disconnectRequest{false};
    QMutex m_mutex;
    ComCmdQue m_queue;
    QElapsedTimer m_statusClock;
    std::atomic<bool> m_exitRequested{false};
    // The last status this manager emitted, read only by the printer thread;
    // the busy record before an upload is built from it.
    ComStatus m_lastStatus;
};
