/*
 * Runs a small SMTP server on the loopback address in its own thread, so that a test can send mail
 * to it and then check what arrived. The constructor returns once the port is known, and the
 * destructor stops the thread. Each connection gets its own session, which cuts the incoming bytes
 * into commands or message text and answers as the chosen mode says. Sessions write what they see
 * into one record, shared with the test's thread under a mutex.
 */
#include "testsupport/StandInSmtp.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace lumitest {

namespace {

// One client session, living on the server's thread.
class Session : public QObject {
public:
    Session(qintptr fd, const QSslCertificate& cert, const QSslKey& key, StandInSmtp::Mode mode,
            StandInSmtp::Record* record, QMutex* lock)
        : m_mode(mode), m_record(record), m_lock(lock)
    {
        m_socket.setSocketDescriptor(fd);
        // The certificate and key must be in place before STARTTLS switches this socket to
        // encryption.
        m_socket.setLocalCertificate(cert);
        m_socket.setPrivateKey(key);
        m_socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        connect(&m_socket, &QSslSocket::readyRead, this, [this] { onRead(); });
        // Deletion is deferred because the signal comes from m_socket, a member that would
        // otherwise be destroyed while still emitting.
        connect(&m_socket, &QSslSocket::disconnected, this, [this] { deleteLater(); });
        if (m_mode != StandInSmtp::Mode::NoGreeting)
            send("220 stand-in ESMTP ready\r\n");
    }

private:
    void send(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }
    // Takes the lock itself, and the mutex is not recursive, so callers must not hold it.
    void note(const QString& line)
    {
        QMutexLocker guard(m_lock);
        m_record->commands << line;
    }
    // TCP keeps no line boundaries: one read may hold half a command or several. After "MAIL
    // x\r\nRC" the MAIL line runs and "RC" waits in m_buffer for the rest. DATA ends the loop, so
    // message text is not taken for commands.
    void onRead()
    {
        m_buffer += m_socket.readAll();
        if (m_inData) {
            readData();
            return;
        }
        int eol;
        while (!m_inData && (eol = m_buffer.indexOf("\r\n")) >= 0) {
            const QByteArray line = m_buffer.left(eol);
            m_buffer.remove(0, eol + 2);
            command(line);
        }
        // Message text may have come in the same read as DATA, and no further readyRead is certain
        // to follow for it.
        if (m_inData)
            readData();
    }
    void readData()
    {
        // A buffer of exactly 100 bytes does not trigger the cut.
        if (m_mode == StandInSmtp::Mode::CloseMidData && m_buffer.size() > 100) {
            m_socket.abort();
            return;
        }
        // The end mark may be split over two reads, so the whole buffer is searched each time. For
        // "Hi\r\n.\r\n" end is 2: "Hi" is recorded and all 7 bytes are removed.
        const int end = m_buffer.indexOf("\r\n.\r\n");
        if (end < 0)
            return;
        {
            QMutexLocker guard(m_lock);
            m_record->data = m_buffer.left(end);
        }
        m_buffer.remove(0, end + 5);
        m_inData = false;
        // The text is recorded but mailAccepted is left unset, and the client gets no reply.
        if (m_mode == StandInSmtp::Mode::SilentAfterData)
            return;
        {
            // Set before the reply, so a client that has read the 250 finds it in the record.
            QMutexLocker guard(m_lock);
            m_record->mailAccepted = true;
        }
        send("250 queued\r\n");
    }
    void command(const QByteArray& line)
    {
        // During a login the line is base64 and not a command, so this comes before the verb is
        // looked at.
        if (m_auth == 1) {
            const QString user = QString::fromUtf8(QByteArray::fromBase64(line));
            note("user " + user);
            // Locked only after note(), which takes the same mutex, and released before the reply
            // is written.
            QMutexLocker guard(m_lock);
            m_record->user = user;
            (m_socket.isEncrypted() ? m_record->authInTls : m_record->authBeforeTls) = true;
            m_auth = 2;
            guard.unlock();
            send("334 UGFzc3dvcmQ6\r\n");
            return;
        }
        if (m_auth == 2) {
            const QString password = QString::fromUtf8(QByteArray::fromBase64(line));
            // The command list gets only this word; the decoded value goes into its own field.
            note("password");
            {
                QMutexLocker guard(m_lock);
                m_record->password = password;
            }
            m_auth = 0;
            send(m_mode == StandInSmtp::Mode::RejectPassword ? "535 5.7.8 authentication failed\r\n"
                                                            : "235 2.7.0 accepted\r\n");
            return;
        }
        const QString text = QString::fromUtf8(line);
        note(text);
        const QString verb = text.section(' ', 0, 0).toUpper();
        if (verb == "EHLO") {
            if (m_socket.isEncrypted() || m_mode == StandInSmtp::Mode::NoStartTls) {
                send("250-stand-in\r\n250 AUTH LOGIN\r\n");
            } else if (m_mode == StandInSmtp::Mode::SplitEhlo) {
                // Lines starting "250-" promise more, so the client has to keep reading until "250
                // STARTTLS" arrives 150 ms later. The timer is bound to this session and does not
                // fire once it is gone.
                send("250-stand-in\r\n250-8BITMIME\r\n");
                QTimer::singleShot(150, this, [this] { send("250-SIZE 10485760\r\n250 STARTTLS\r\n"); });
            } else {
                send("250-stand-in\r\n250-8BITMIME\r\n250 STARTTLS\r\n");
            }
        } else if (verb == "STARTTLS") {
            // This reply must leave unencrypted, before the handshake. Clearing the buffer keeps
            // plain text sent behind STARTTLS from running as commands inside TLS.
            send("220 2.0.0 ready to start TLS\r\n");
            m_buffer.clear();
            m_socket.startServerEncryption();
        } else if (verb == "AUTH") {
            {
                // Noted at AUTH already, so a client that stops before sending a user name still
                // shows up.
                QMutexLocker guard(m_lock);
                (m_socket.isEncrypted() ? m_record->authInTls : m_record->authBeforeTls) = true;
            }
            m_auth = 1;
            send("334 VXNlcm5hbWU6\r\n");
        } else if (verb == "MAIL" || verb == "RCPT") {
            send("250 2.1.0 ok\r\n");
        } else if (verb == "DATA") {
            m_inData = true;
            send("354 end with <CRLF>.<CRLF>\r\n");
        } else if (verb == "QUIT") {
            send("221 bye\r\n");
            m_socket.disconnectFromHost();
        } else {
            send("502 5.5.2 unknown command\r\n");
        }
    }

    StandInSmtp::Mode m_mode;
    StandInSmtp::Record* m_record;
    QMutex* m_lock;
    QSslSocket m_socket;
    QByteArray m_buffer;
    bool m_inData = false;
    int m_auth = 0;  // 1: the user is expected, 2: the password
};

class Server : public QTcpServer {
public:
    Server(const QSslCertificate& cert, const QSslKey& key, StandInSmtp::Mode mode, StandInSmtp::Record* record,
           QMutex* lock)
        : m_cert(cert), m_key(key), m_mode(mode), m_record(record), m_lock(lock)
    {
    }

protected:
    void incomingConnection(qintptr fd) override
    {
        {
            // The record describes the latest connection only.
            QMutexLocker guard(m_lock);
            *m_record = StandInSmtp::Record();
        }
        new Session(fd, m_cert, m_key, m_mode, m_record, m_lock);
    }

private:
    QSslCertificate m_cert;
    QSslKey m_key;
    StandInSmtp::Mode m_mode;
    StandInSmtp::Record* m_record;
    QMutex* m_lock;
};

} // namespace

struct StandInSmtp::Impl {
    QThread thread;
    Server* server = nullptr;
    // Zero until the server listens; atomic because the server's thread writes it while the
    // constructor polls.
    std::atomic<quint16> port{0};
    Record record;
    mutable QMutex lock;
};

StandInSmtp::StandInSmtp(const QString& certFile, const QString& keyFile, Mode mode) : m_impl(std::make_unique<Impl>())
{
    QFile cf(certFile), kf(keyFile);
    cf.open(QIODevice::ReadOnly);
    kf.open(QIODevice::ReadOnly);
    const QSslCertificate cert(cf.readAll(), QSsl::Pem);
    const QSslKey key(kf.readAll(), QSsl::Rsa, QSsl::Pem);
    m_impl->server = new Server(cert, key, mode, &m_impl->record, &m_impl->lock);
    m_impl->server->moveToThread(&m_impl->thread);
    Impl* impl = m_impl.get();
    // With the server as context object the lambda runs in the server's thread, where its socket
    // has to be opened.
    QObject::connect(&impl->thread, &QThread::started, impl->server, [impl] {
        // Port 0 lets the system pick a free port, which is read back on the next step.
        impl->server->listen(QHostAddress::LocalHost, 0);
        impl->port = impl->server->serverPort();
    });
    QObject::connect(&impl->thread, &QThread::finished, impl->server, &QObject::deleteLater);
    impl->thread.start();
    while (impl->port == 0 && impl->thread.isRunning())
        QThread::msleep(1);
}

StandInSmtp::~StandInSmtp()
{
    // The thread must have ended before Impl goes, since the server uses the record and lock in
    // it.
    m_impl->thread.quit();
    m_impl->thread.wait();
}

quint16 StandInSmtp::port() const { return m_impl->port; }

StandInSmtp::Record StandInSmtp::record() const
{
    // The caller gets a copy, which later commands do not change.
    QMutexLocker guard(&m_impl->lock);
    return m_impl->record;
}

// Returns an empty string on success, else the error text; both paths are set either way. The key
// is written without a passphrase because the constructor reads it without one.
QString StandInSmtp::makeCertificate(const QString& dir, QString* certFile, QString* keyFile)
{
    *certFile = dir + "/smtp-cert.pem";
    *keyFile = dir + "/smtp-key.pem";
    QProcess p;
    p.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", *keyFile, "-out", *certFile,
                        "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return "openssl req failed: " + QString::fromLocal8Bit(p.readAllStandardError());
    return {};
}

} // namespace lumitest
