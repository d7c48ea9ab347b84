#pragma once
// A stand-in mail server on 127.0.0.1 (ephemeral port) with STARTTLS and
// AUTH LOGIN, for the feedback mail tests. It runs in a thread of its own,
// records what a client sent, and injects the faults of real servers:
// no greeting, a greeting split over packets, no STARTTLS offer, a refused
// password, silence after DATA, a connection closed in the middle of DATA.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace lumitest {

class StandInSmtp {
public:
    enum class Mode { Normal, SplitEhlo, NoStartTls, RejectPassword, SilentAfterData, CloseMidData, NoGreeting };

    // What the server saw of the last session.
    struct Record {
        QStringList commands;     // command lines, AUTH payloads decoded
        bool authBeforeTls = false;
        bool authInTls = false;
        QString user, password;
        QByteArray data;          // the DATA part as received, terminator excluded
        bool mailAccepted = false;
    };

    // certFile and keyFile: PEM files of the server's certificate and key.
    StandInSmtp(const QString& certFile, const QString& keyFile, Mode mode = Mode::Normal);
    ~StandInSmtp();
    StandInSmtp(const StandInSmtp&) = delete;
    StandInSmtp& operator=(const StandInSmtp&) = delete;

    quint16 port() const;
    Record record() const;

    // Makes a self-signed certificate for 127.0.0.1 with openssl in dir;
    // answers an empty string or what failed.
    static QString makeCertificate(const QString& dir, QString* certFile, QString* keyFile);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace lumitest
