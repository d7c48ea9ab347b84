#pragma once
// A stand-in web server on 127.0.0.1 (ephemeral port) for the online
// service tests. It runs in a thread of its own, answers GET requests from a
// table of paths the test fills, counts what it was asked, and injects the
// faults of real servers: silence after the request, a dropped connection,
// bytes that are not HTTP, a late answer, and any status or body the test
// wants (wrong answers).
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

namespace lumitest {

class StandInHttp {
public:
    enum class Fault { None, Silence, Drop, Garbage };

    struct Reply {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers; // extra header lines
        int delayMs = 0;                              // slow: answer this late
        Fault fault = Fault::None;
    };

    StandInHttp();
    ~StandInHttp();
    StandInHttp(const StandInHttp&) = delete;
    StandInHttp& operator=(const StandInHttp&) = delete;

    quint16 port() const;
    // "127.0.0.1:port", the form of a host entry of the installation file.
    QString hostPort() const;
    // "http://127.0.0.1:port" + path.
    QString url(const QString& path) const;

    // The answer for a path (as sent, query included); other paths get 404.
    void setReply(const QString& path, const Reply& reply);
    void setBody(const QString& path, const QByteArray& body, int delayMs = 0);
    // The answer for every path without one of its own (instead of 404).
    void setDefault(const Reply& reply);
    void clear();

    // Paths requested so far, in order.
    QStringList requests() const;
    int hits(const QString& path) const;
    // Late answers whose time has come: sent, or dropped with a connection
    // the client closed meanwhile.
    int lateAnswersDone() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// A small PNG of the given size, for picture downloads.
QByteArray makePng(int width, int height);

} // namespace lumitest
