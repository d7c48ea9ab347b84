// Sends one e-mail with attachments to one recipient, and tests whether a
// mail server greets. Everything runs on the calling (GUI) thread, driven by
// the socket's signals. The login happens only inside TLS: the server must
// offer STARTTLS and present a certificate valid for the host.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QSslSocket>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class SmtpClient : public QObject {
    Q_OBJECT
public:
    enum Errno { Success = 0, ConnectionError = 1, FileError = 2 };
    Q_ENUM(Errno)

    SmtpClient(const QString& user, const QString& password, const QString& host, int port, int timeoutMs);
    ~SmtpClient() override;

    // Connects and waits for the greeting; the result arrives as done. False
    // when the connection could not be made within the time-out.
    bool testHost();
    // Connects and sends the mail; the outcome arrives as done. False when
    // the connection could not be made within the time-out.
    bool sendMail(const QString& recipient, const QString& subject, const QString& body,
                  const QStringList& attachments);
    // Ends a running transfer without done.
    void stopSend();

    // Extra CA certificates (PEM) trusted besides the system's. When unset,
    // the installation configuration's caFile is used.
    void setCaFile(const QString& path) { m_caFile = path; m_caFileSet = true; }

    // The message size estimate and the bytes built so far (for tests).
    qint64 total() const { return m_total; }

signals:
    void done(SmtpClient::Errno code, QString text = QString());
    void progressUpdated(int percent);

private slots:
    void onReadyRead();
    void onSocketError(QAbstractSocket::SocketError error);
    void onEncrypted();
    void onBytesWritten();
    void onTimeout();
    void onDisconnected();

private:
    enum State {
        Test = 0,
        Greeting = 1,
        Ehlo = 2,
        AuthUser = 3,
        AuthPassword = 4,
        Authenticated = 5,
        MailFrom = 6,
        RcptTo = 7,
        Data = 8,
        Message = 9,
        Quit = 10,
        StartTls = 11,
        EhloTls = 12,
        Handshake = 13,
        Ended = 14,
    };

    bool connectSocket();
    // Takes one complete reply from the buffer: its code and its lines; false
    // while the final line has not arrived.
    bool takeReply(QByteArray& code, QList<QByteArray>& lines);
    void handleReply(const QByteArray& code, const QList<QByteArray>& lines);
    void sendCommand(const QByteArray& command, bool secret = false);
    void startTls();
    void sendNextBlock();
    QByteArray getNextData();
    bool readFileBlock(QByteArray& out);
    void onFileError();
    void finish(Errno code, const QString& text);
    void fail(const QString& text);
    void waitReply();

    QString m_user;
    QString m_password;
    QString m_host;
    int m_port;
    int m_timeoutMs;
    QString m_caFile;
    bool m_caFileSet = false;

    QString m_recipient;
    QString m_subject;
    QString m_body;
    QStringList m_attachments;
    int m_state = Greeting;
    qint64 m_total = 0;
    qint64 m_sent = 0;
    int m_lastPercent = 0;
    bool m_sending = false;  // a block is written and not yet flushed
    std::unique_ptr<QFile> m_file;
    QByteArray m_buffer;
    QSslSocket m_socket;
    QTimer m_timer;
};
