/*
 * Serves canned HTTP replies on a loopback port from a thread of its own. Server and sockets live
 * in that thread's run(), which gathers a request, passes its first line to onRequest() and sends
 * the Reply that replyFor() picks. Tests set replies and read the request log from their own
 * thread, so the data both sides touch is guarded by lock. The constructor returns only after
 * run() has set the port.
 */
#include "testsupport/StandInHttp.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <memory>

namespace lumitest {

struct StandInHttp::Impl : QThread {
    mutable QMutex lock;
    QHash<QString, Reply> replies;
    bool hasDefault = false;
    Reply fallback;
    QStringList requests;
    int lateDone = 0;
    quint16 port = 0;
    QSemaphore ready;

    // Logs the path before the lookup, so unknown paths count as well. A reply set for the path
    // wins over the default, and without either the answer is 404. The result is a copy, so it is
    // sent without holding the lock.
    Reply replyFor(const QString& path)
    {
        QMutexLocker guard(&lock);
        requests << path;
        if (replies.contains(path))
            return replies.value(path);
        if (hasDefault)
            return fallback;
        Reply missing;
        missing.status = 404;
        missing.body = "not found";
        return missing;
    }

    static QByteArray reason(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
        }
    }

    static void answer(QTcpSocket* socket, const Reply& r)
    {
        if (r.fault == Fault::Drop) {
            // abort() closes at once, whereas disconnectFromHost() below first sends what is still
            // waiting to be written.
            socket->abort();
            socket->deleteLater();
            return;
        }
        if (r.fault == Fault::Garbage) {
            socket->write("\x01\x02 this is no HTTP \xff\xfe\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason(r.status) + "\r\n";
        head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n";
        // These come on top of the length and connection headers and do not replace them.
        for (const auto& h : r.headers)
            head += h.first + ": " + h.second + "\r\n";
        head += "\r\n";
        socket->write(head);
        socket->write(r.body);
        socket->disconnectFromHost();
    }

    void onRequest(QTcpSocket* socket, const QByteArray& requestLine)
    {
        const QList<QByteArray> parts = requestLine.split(' ');
        // For "GET /a?b=1 HTTP/1.1" the path is "/a?b=1": the query belongs to the key used by
        // setReply() and hits(). A line without a space gives an empty path.
        const QString path = parts.size() >= 2 ? QString::fromLatin1(parts[1]) : QString();
        const Reply r = replyFor(path);
        if (r.fault == Fault::Silence)
            return; // keeps the connection open and says nothing
        if (r.delayMs > 0) {
            // Becomes null when the socket is deleted, which happens if the client hangs up during
            // the delay.
            QPointer<QTcpSocket> alive(socket);
            // Timed by the server (the socket's parent), as the socket may be
            // gone by then.
            QObject* timer = socket->parent() ? socket->parent() : socket;
            QTimer::singleShot(r.delayMs, timer, [this, alive, r] {
                if (alive && alive->state() == QAbstractSocket::ConnectedState)
                    answer(alive, r);
                // Counted even if the client has gone and nothing was sent, so a test can wait
                // until a late answer is over.
                QMutexLocker guard(&lock);
                ++lateDone;
            });
            return;
        }
        answer(socket, r);
    }

    void run() override
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        // Written before ready is released and read after it is acquired, so port needs no lock.
        port = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            // One signal may stand for several waiting connections.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                struct Pending {
                    QByteArray bytes;
                    bool taken = false;
                };
                // Shared with the readyRead handler, so it lives as long as that connection.
                auto buffer = std::make_shared<Pending>();
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    if (buffer->taken) {
                        socket->readAll(); // one request per connection
                        return;
                    }
                    buffer->bytes += socket->readAll();
                    // Ends a connection that has sent more than this without a finished request.
                    if (buffer->bytes.size() > 65536) {
                        socket->abort();
                        return;
                    }
                    // The request may arrive in several parts; nothing is answered before the
                    // blank line that ends its headers.
                    if (buffer->bytes.indexOf("\r\n\r\n") < 0)
                        return;
                    const QByteArray line = buffer->bytes.left(buffer->bytes.indexOf("\r\n"));
                    // Set before answering, so that bytes arriving during a delay cannot start a
                    // second answer.
                    buffer->taken = true;
                    onRequest(socket, line);
                });
            }
        });
        ready.release();
        exec();
    }
};

StandInHttp::StandInHttp() : m_impl(new Impl)
{
    m_impl->start();
    // Waits for run() to listen, so port() and url() are usable as soon as the object exists.
    m_impl->ready.acquire();
}

StandInHttp::~StandInHttp()
{
    // Ends exec() and then waits until run() has destroyed the server and its sockets.
    m_impl->quit();
    m_impl->wait();
}

quint16 StandInHttp::port() const { return m_impl->port; }

QString StandInHttp::hostPort() const { return QString("127.0.0.1:%1").arg(port()); }

// The path is appended as it is and should start with a slash.
QString StandInHttp::url(const QString& path) const { return "http://" + hostPort() + path; }

void StandInHttp::setReply(const QString& path, const Reply& reply)
{
    QMutexLocker guard(&m_impl->lock);
    m_impl->replies.insert(path, reply);
}

void StandInHttp::setBody(const QString& path, const QByteArray& body, int delayMs)
{
    Reply r;
    r.body = body;
    r.delayMs = delayMs;
    setReply(path, r);
}

void StandInHttp::setDefault(const Reply& reply)
{
    QMutexLocker guard(&m_impl->lock);
    m_impl->fallback = reply;
    m_impl->hasDefault = true;
}

// Forgets replies, default and log, but leaves the count of late answers alone.
void StandInHttp::clear()
{
    QMutexLocker guard(&m_impl->lock);
    m_impl->replies.clear();
    m_impl->hasDefault = false;
    m_impl->requests.clear();
}

QStringList StandInHttp::requests() const
{
    QMutexLocker guard(&m_impl->lock);
    return m_impl->requests;
}

// Compares whole paths including the query, and counts requests that got a 404 or no answer too.
int StandInHttp::hits(const QString& path) const
{
    QMutexLocker guard(&m_impl->lock);
    return m_impl->requests.count(path);
}

int StandInHttp::lateAnswersDone() const
{
    QMutexLocker guard(&m_impl->lock);
    return m_impl->lateDone;
}

QByteArray makePng(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(15, 100, 180));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace lumitest
