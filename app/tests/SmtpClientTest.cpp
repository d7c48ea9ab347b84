// The feedback mail client against the stand-in mail server: TLS before the
// login, the message layout byte for byte, and every failure ending with done.
#include "AppTestEnv.h"

#include "base/InstallConfig.h"
#include "back/online/SmtpClient.h"

#include "testsupport/StandInSmtp.h"
#include "testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>

#include <random>

#include <sys/stat.h>

using lumitest::StandInSmtp;

namespace {

// The certificate and key files lie in dir, so this object has to live as long as any server or
// client uses them. A failure is kept in error, which the tests assert to be empty before they
// start a server.
struct Certs {
    lumitest::TempDir dir{"smtptest"};
    QString cert, key, error;
    Certs()
    {
        apptest::ensureCoreApp();
        error = StandInSmtp::makeCertificate(QString::fromStdString(dir.path().string()), &cert, &key);
    }
};

const Certs& certs()
{
    // Made on the first call and then shared, so the certificate is generated once per process.
    static Certs s_certs;
    return s_certs;
}

// A code of -1 means that sendMail() returned false or that done never arrived, which keeps both
// apart from the codes the client reports.
struct Outcome {
    bool connected = false;
    int code = -1;
    QString text;
    qint64 ms = 0;
    QList<int> progress;
};

// Sends one mail and waits in the event loop for its end. With trust off, the CA file is set to an
// empty path, which the untrusted certificate case expects to end in a connection error.
Outcome send(StandInSmtp& server, const QStringList& attachments, int timeoutMs = 10000,
             const QString& subject = "Problème", const QString& body = "<p>Hello</p>", bool trust = true)
{
    apptest::ensureCoreApp();
    SmtpClient client("feedback@example.com", "s3cret,pass", "127.0.0.1", server.port(), timeoutMs);
    if (trust)
        client.setCaFile(certs().cert);
    else
        client.setCaFile(QString());
    // Both spies are connected before sendMail(), so signals emitted during that call are recorded
    // too.
    QSignalSpy done(&client, &SmtpClient::done);
    QSignalSpy progress(&client, &SmtpClient::progressUpdated);
    Outcome o;
    QElapsedTimer clock;
    clock.start();
    o.connected = client.sendMail("feedback@example.com", subject, body, attachments);
    // The count is checked first because wait() waits for a further signal and would miss a done
    // that has already come. The extra 5000 ms let the client's own time-out fire before this wait
    // gives up.
    if (o.connected && (done.count() > 0 || done.wait(timeoutMs + 5000))) {
        o.code = done.at(0).at(0).toInt();
        o.text = done.at(0).at(1).toString();
    }
    o.ms = clock.elapsed();
    for (const auto& p : progress)
        o.progress << p.at(0).toInt();
    return o;
}

// The Base64 lines of one attachment part, decoded.
QByteArray attachment(const QByteArray& data, const QString& name, bool* linesOk)
{
    // The file name is Base64 inside the header, so the part is found by the encoded name. The
    // marker runs through the blank line, which puts the content directly after it.
    const QByteArray marker = "filename==?utf-8?B?" + name.toUtf8().toBase64() + "?=;\r\n"
                              "Content-Transfer-Encoding: base64\r\n\r\n";
    const int start = data.indexOf(marker);
    // A text rather than an empty array, so a missing part can't pass for an empty attachment.
    // linesOk is left untouched on this path.
    if (start < 0)
        return "<missing>";
    const int from = start + marker.size();
    const int end = data.indexOf("--#EA540C9998614F799F2D086C8B937BF9", from);
    QByteArray decoded;
    *linesOk = true;
    // Splitting at "\n" leaves a "\r" on each line, which trimmed() removes. Each line is decoded
    // on its own, so it must hold whole groups of four Base64 characters.
    for (const QByteArray& line : data.mid(from, end - from).split('\n')) {
        const QByteArray l = line.trimmed();
        if (l.isEmpty())
            continue;
        *linesOk = *linesOk && l.size() <= 76;
        decoded += QByteArray::fromBase64(l);
    }
    return decoded;
}

} // namespace

TEST(SmtpClient, SendsTheMailInsideTlsWithItsAttachments)
{
    ASSERT_TRUE(certs().error.isEmpty()) << certs().error.toStdString();
    lumitest::TempDir dir("smtpfiles");
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(3);
    // 20000 bytes are 350 lines of 57 bytes and a rest of 50, so the last line is short and ends
    // in padding.
    QByteArray random(20000, '\0');
    for (char& c : random)
        c = static_cast<char>(rng());
    // 57 bytes encode to exactly 76 characters, the longest line allowed. This file fills 256 such
    // lines and leaves no rest, the edge case for the end of the encoding loop.
    const QByteArray exact(57 * 256, 'x');
    const QString a = QString::fromStdString(dir.write("random.bin", random.toStdString()));
    const QString b = QString::fromStdString(dir.write("empty.txt", ""));
    const QString c = QString::fromStdString(dir.write("exact.log", exact.toStdString()));

    StandInSmtp server(certs().cert, certs().key);
    // The body mixes a bare "\n" with "\r\n" and has lines that begin with dots. SMTP ends the
    // data at a line with a lone dot, so a leading dot must be doubled: ".hidden" is sent as
    // "..hidden" and "..two" as "...two".
    const Outcome o = send(server, {a, b, c}, 10000, "Problème", "<p>line</p>\n.hidden\r\n..two");
    ASSERT_TRUE(o.connected);
    EXPECT_EQ(o.code, SmtpClient::Success) << o.text.toStdString();
    const StandInSmtp::Record r = server.record();
    EXPECT_FALSE(r.authBeforeTls) << "no credentials before TLS";
    EXPECT_TRUE(r.authInTls);
    EXPECT_EQ(r.password, "s3cret,pass");
    EXPECT_TRUE(r.mailAccepted);
    EXPECT_TRUE(r.commands.contains("STARTTLS"));
    const QByteArray& d = r.data;
    EXPECT_TRUE(d.startsWith("To: feedback@example.com\r\nFrom: feedback@example.com\r\n"
                             "Subject: =?utf-8?B?" + QString("Problème").toUtf8().toBase64() + "?=\r\n"
                             "MIME-Version: 1.0\r\n"
                             "Content-Type: multipart/mixed; boundary=#EA540C9998614F799F2D086C8B937BF9\r\n\r\n"
                             "--#EA540C9998614F799F2D086C8B937BF9\r\n"
                             "Content-Type: text/html; charset=\"utf-8\"\r\n\r\n"
                             "<p>line</p>\r\n..hidden\r\n...two\r\n\r\n"))
        << d.left(600).toStdString();
    // The closing boundary; the server strips the final "\r\n.\r\n".
    EXPECT_TRUE(d.endsWith("\r\n\r\n--#EA540C9998614F799F2D086C8B937BF9--\r\n")) << d.right(120).toStdString();
    bool linesOk = false;
    EXPECT_EQ(attachment(d, "random.bin", &linesOk), random);
    EXPECT_TRUE(linesOk);
    EXPECT_EQ(attachment(d, "empty.txt", &linesOk), QByteArray());
    EXPECT_EQ(attachment(d, "exact.log", &linesOk), exact);
    EXPECT_FALSE(o.progress.isEmpty());
}

// Each case runs against its own server, so the port, the mode and the record belong to that case
// alone.
TEST(SmtpClient, EveryFailureEndsWithDone)
{
    ASSERT_TRUE(certs().error.isEmpty()) << certs().error.toStdString();
    struct Case {
        const char* what;
        StandInSmtp::Mode mode;
        bool trust;
        int code;
        // An empty text matches any message, since contains("") is true; those cases check only
        // the code.
        const char* textHas;
    };
    const Case cases[] = {
        {"split EHLO answer", StandInSmtp::Mode::SplitEhlo, true, SmtpClient::Success, ""},
        {"no STARTTLS", StandInSmtp::Mode::NoStartTls, true, SmtpClient::ConnectionError, "STARTTLS"},
        {"untrusted certificate", StandInSmtp::Mode::Normal, false, SmtpClient::ConnectionError, ""},
        {"refused password", StandInSmtp::Mode::RejectPassword, true, SmtpClient::ConnectionError, "535"},
        {"silent after DATA", StandInSmtp::Mode::SilentAfterData, true, SmtpClient::ConnectionError, "time-out"},
        {"closed in DATA", StandInSmtp::Mode::CloseMidData, true, SmtpClient::ConnectionError, ""},
    };
    lumitest::TempDir dir("smtpfiles");
    // About 267,000 characters once encoded, so the message is far larger than the commands around
    // it when the server falls silent or closes the connection.
    const QString big = QString::fromStdString(dir.write("big.bin", std::string(200000, 'b')));
    for (const Case& c : cases) {
        StandInSmtp server(certs().cert, certs().key, c.mode);
        const Outcome o = send(server, {big}, 1500, "s", "b", c.trust);
        ASSERT_TRUE(o.connected) << c.what;
        EXPECT_EQ(o.code, c.code) << c.what << ": " << o.text.toStdString();
        EXPECT_TRUE(o.text.contains(c.textHas)) << c.what << ": " << o.text.toStdString();
        // send() waits at most 1500 + 5000 ms for done, so this limit leaves room for the
        // connection as well. A done that never comes is caught by the code of -1 above.
        EXPECT_LT(o.ms, 8000) << c.what;
        // Only failures before the login can promise that no password was sent. The three modes
        // excluded here fail at the login or after it.
        if (c.code != SmtpClient::Success && c.mode != StandInSmtp::Mode::RejectPassword
            && c.mode != StandInSmtp::Mode::SilentAfterData && c.mode != StandInSmtp::Mode::CloseMidData) {
            EXPECT_TRUE(server.record().password.isEmpty()) << c.what << ": no credentials sent";
        }
    }
}

TEST(SmtpClient, ConnectionTestAndAMissingAttachment)
{
    ASSERT_TRUE(certs().error.isEmpty());
    apptest::ensureCoreApp();
    {
        // The server is declared before the client, so the client is destroyed first and never
        // outlives its server.
        StandInSmtp server(certs().cert, certs().key);
        SmtpClient client("u@example.com", "p", "127.0.0.1", server.port(), 3000);
        QSignalSpy done(&client, &SmtpClient::done);
        ASSERT_TRUE(client.testHost());
        ASSERT_TRUE(done.wait(5000));
        EXPECT_EQ(done.at(0).at(0).toInt(), SmtpClient::Success);
    }
    {
        StandInSmtp server(certs().cert, certs().key, StandInSmtp::Mode::NoGreeting);
        // The client's limit of 800 ms is well below the 5000 ms wait, so it is the client's own
        // time-out that must end the test.
        SmtpClient client("u@example.com", "p", "127.0.0.1", server.port(), 800);
        QSignalSpy done(&client, &SmtpClient::done);
        ASSERT_TRUE(client.testHost());
        ASSERT_TRUE(done.wait(5000)) << "a silent server still ends the test";
        EXPECT_EQ(done.at(0).at(0).toInt(), SmtpClient::ConnectionError);
    }
    {
        StandInSmtp server(certs().cert, certs().key);
        const Outcome o = send(server, {"/nonexistent/file.log"});
        // send() fills in the code only after sendMail() returned true and done arrived, so a
        // missing file is reported through the signal, not by the return value.
        EXPECT_EQ(o.code, SmtpClient::FileError);
        EXPECT_TRUE(o.text.endsWith(": /nonexistent/file.log")) << o.text.toStdString();
        EXPECT_FALSE(server.record().mailAccepted);
    }
}

// The same file is read with two permission modes: 0600 gives the feedback account, while 0644,
// readable by others, withholds it but keeps the [online] group.
TEST(InstallConfig, FeedbackAccountOnlyFromAPrivateFile)
{
    lumitest::TempDir dir("installconf");
    // The comma in the password must come back as part of one value, and the port in host2 must
    // stay in the host's text.
    const std::string text = "[online]\nhost1=a.example\nhost2=b.example:8080\ntimeoutMs=1234\n"
                             "[feedback]\nhost=mail.example\nport=587\nuser=fb@example.com\n"
                             "password=p,w\ncaFile=/x/ca.pem\n";
    const std::string file = dir.write("lumivexaline.conf", text);
    ::chmod(file.c_str(), 0600);
    const InstallConfig priv(QString::fromStdString(file));
    EXPECT_TRUE(priv.feedback().configured);
    EXPECT_EQ(priv.feedback().password, "p,w");
    EXPECT_EQ(priv.feedback().port, 587);
    EXPECT_EQ(priv.online().host2, "b.example:8080");
    EXPECT_EQ(priv.online().timeoutMs, 1234);

    ::chmod(file.c_str(), 0644);
    const InstallConfig shared(QString::fromStdString(file));
    EXPECT_FALSE(shared.feedback().configured);
    EXPECT_TRUE(shared.feedback().password.isEmpty());
    EXPECT_EQ(shared.feedback().why, "feedback account not configured");
    EXPECT_EQ(shared.online().host1, "a.example") << "the [online] group is still used";

    // A missing file is no error: the account is not configured and the time-out falls back to
    // 30000.
    const InstallConfig none(QString::fromStdString(dir.file("missing.conf")));
    EXPECT_FALSE(none.feedback().configured);
    EXPECT_EQ(none.online().timeoutMs, 30000);
}
