/*
 * Sends one mail with attachments over SMTP, or tests that a server greets, as a state machine
 * driven by socket signals. connectSocket blocks until connected; from then on onReadyRead
 * collects bytes, takeReply cuts out whole replies and handleReply checks each against m_state and
 * sends the next command. After STARTTLS the dialogue resumes in onEncrypted, and the message
 * itself goes out block by block between sendNextBlock and onBytesWritten. m_state names the reply
 * being waited for, and Ended silences the late signals of a finished session. One timer,
 * restarted for each reply or block, bounds every wait.
 */
#include "back/online/SmtpClient.h"

#include "base/InstallConfig.h"

#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <cstdio>

namespace {

const QByteArray kBoundary = "#EA540C9998614F799F2D086C8B937BF9";
// A reply is a few lines; a server that sends more without a final line is
// broken or hostile.
constexpr int kMaxReplyBytes = 64 * 1024;
// 57 bytes make exactly 76 base64 characters, the MIME line limit, without padding.
constexpr int kGroupBytes = 57;
// One block holds at most 256 * 57 = 14,592 bytes of a file, so a large attachment is never held
// in memory whole and the time limit applies to each block.
constexpr int kGroupsPerChunk = 256;

// "Hi" becomes "=?utf-8?B?SGk=?=". Base64 output has no line breaks, so the text cannot add header
// lines.
QByteArray encodedWord(const QString& text) { return "=?utf-8?B?" + text.toUtf8().toBase64() + "?="; }

// DATA transparency: CR LF line ends only, and a line that starts with "."
// gets a second one, so the body can never end the message early.
QByteArray transparent(const QByteArray& utf8)
{
    QByteArray lf = utf8;
    // Folded to LF first, so that the loop does not turn an existing CR LF into CR CR LF. ".\r\na"
    // ends up as "..\r\na".
    lf.replace("\r\n", "\n");
    QByteArray out;
    out.reserve(lf.size() + lf.size() / 16 + 2);
    bool lineStart = true;
    for (char c : lf) {
        if (lineStart && c == '.')
            out += '.';
        if (c == '\n') {
            out += "\r\n";
            lineStart = true;
        } else {
            out += c;
            lineStart = false;
        }
    }
    return out;
}

} // namespace

SmtpClient::SmtpClient(const QString& user, const QString& password, const QString& host, int port, int timeoutMs)
    : m_user(user), m_password(password), m_host(host), m_port(port), m_timeoutMs(timeoutMs)
{
    qRegisterMetaType<SmtpClient::Errno>("SmtpClient::Errno");
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SmtpClient::onTimeout);
    connect(&m_socket, &QSslSocket::readyRead, this, &SmtpClient::onReadyRead);
    connect(&m_socket, &QAbstractSocket::errorOccurred, this, &SmtpClient::onSocketError);
    connect(&m_socket, &QSslSocket::encrypted, this, &SmtpClient::onEncrypted);
    // Under TLS, bytes leave the plain buffer before the encrypted one is sent, so both signals
    // lead to the slot, which checks both buffers.
    connect(&m_socket, &QSslSocket::bytesWritten, this, &SmtpClient::onBytesWritten);
    connect(&m_socket, &QSslSocket::encryptedBytesWritten, this, &SmtpClient::onBytesWritten);
    connect(&m_socket, &QSslSocket::disconnected, this, &SmtpClient::onDisconnected);
}

SmtpClient::~SmtpClient()
{
    // Set before the abort, whose disconnected signal would otherwise make onDisconnected emit
    // done from a destructor.
    m_state = Ended;
    m_socket.abort();
}

bool SmtpClient::connectSocket()
{
    m_buffer.clear();
    m_sending = false;
    m_socket.abort();
    m_socket.connectToHost(m_host, static_cast<quint16>(m_port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    // Blocks the calling thread for up to m_timeoutMs. True means connected and no more: the rest
    // needs a running event loop, and the outcome comes through done.
    if (!m_socket.waitForConnected(m_timeoutMs)) {
        m_state = Ended;
        return false;
    }
    waitReply();
    return true;
}

bool SmtpClient::testHost()
{
    // This state ends at the server's 220 greeting; no command and no login is sent.
    m_state = Test;
    return connectSocket();
}

bool SmtpClient::sendMail(const QString& recipient, const QString& subject, const QString& body,
                          const QStringList& attachments)
{
    m_recipient = recipient;
    m_subject = subject;
    m_body = body;
    m_attachments = attachments;
    m_file.reset();
    m_state = Greeting;
    // Zero tells getNextData to begin with the mail headers, and handleReply that no part of the
    // message has gone out.
    m_sent = 0;
    m_lastPercent = 0;
    // An estimate used for the percentage; the end of the message does not depend on it. Lengths
    // count UTF-16 units, not the bytes sent.
    m_total = 571 + m_user.length() + recipient.length() + body.length() + subject.length();
    for (const QString& path : attachments) {
        const QFileInfo info(path);
        // Each 57 file bytes travel as 76 characters and two line ends, 80 bytes: a 5,700-byte
        // file counts as 8,000 plus its part header.
        m_total += info.size() * 80 / 57 + info.fileName().length() + 171;
    }
    return connectSocket();
}

void SmtpClient::stopSend()
{
    // Ended first, so closing the socket reports nothing: a stopped mail emits no done.
    m_state = Ended;
    m_timer.stop();
    m_file.reset();
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        m_socket.write("\r\n\r\nQUIT\r\n");
        m_socket.flush();
    }
    m_socket.close();
}

void SmtpClient::waitReply() { m_timer.start(m_timeoutMs); }

void SmtpClient::finish(Errno code, const QString& text)
{
    if (m_state == Ended)
        return;
    m_state = Ended;
    m_timer.stop();
    m_file.reset();
    emit done(code, text);
}

void SmtpClient::fail(const QString& text)
{
    if (m_state == Ended)
        return;
    // Ended first: aborting the socket reports its disconnection at once.
    m_state = Ended;
    m_timer.stop();
    m_file.reset();
    m_socket.abort();
    emit done(ConnectionError, text);
}

void SmtpClient::onTimeout()
{
    if (m_state == Ended)
        return;
    const bool sending = m_sending;
    std::printf(sending ? "SmtpClient: sendData timeout\n" : "SmtpClient: reply timeout\n");
    fail(sending ? QString("time-out sending the message") : QString("time-out waiting for the server"));
}

void SmtpClient::onSocketError(QAbstractSocket::SocketError)
{
    if (m_state == Ended)
        return;
    const QString text = m_socket.errorString();
    std::printf("SmtpClient:: %s\n", text.toUtf8().constData());
    fail(text);
}

void SmtpClient::onDisconnected()
{
    if (m_state != Ended)
        fail("the server closed the connection");
}

bool SmtpClient::takeReply(QByteArray& code, QList<QByteArray>& lines)
{
    lines.clear();
    int pos = 0;
    for (;;) {
        const int eol = m_buffer.indexOf('\n', pos);
        if (eol < 0) {
            // Bytes stay in the buffer until a final line arrives, and the next call scans them
            // again from the start; this bound stops that growth.
            if (m_buffer.size() > kMaxReplyBytes)
                fail("the server's reply is too long");
            return false;
        }
        QByteArray line = m_buffer.mid(pos, eol - pos);
        pos = eol + 1;
        const int nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        while (line.endsWith('\r'))
            line.chop(1);
        std::printf("%s\n", line.constData());
        lines.append(line);
        // A continuation line has a hyphen after its code; any other line ends the reply.
        if (line.size() > 3 && line[3] == '-')
            continue;
        // "250-a" and "250 b" together give the code "250" and two lines. A line without a space
        // after its code is taken whole, so a bare "250" still matches.
        code = line.size() > 3 && line[3] == ' ' ? line.left(3) : line;
        // Removes just this reply; a following one stays for the caller's loop.
        m_buffer.remove(0, pos);
        return true;
    }
}

void SmtpClient::onReadyRead()
{
    // During the handshake the incoming bytes belong to the TLS layer and must not be read as
    // replies.
    if (m_state == Ended || m_state == Handshake)
        return;
    m_buffer += m_socket.readAll();
    QByteArray code;
    QList<QByteArray> lines;
    while (m_state != Ended && m_state != Handshake && takeReply(code, lines))
        handleReply(code, lines);
}

void SmtpClient::sendCommand(const QByteArray& command, bool secret)
{
    // A secret command, the password, is kept out of the log.
    if (!secret)
        std::printf("SmtpClient: %s\n", command.constData());
    m_socket.write(command + "\r\n");
    m_socket.flush();
    waitReply();
}

void SmtpClient::handleReply(const QByteArray& code, const QList<QByteArray>& lines)
{
    m_timer.stop();
    // A reply while the message is still being written is out of turn.
    if (m_sending || (m_state == Data && m_sent > 0)) {
        fail(QString::fromUtf8(lines.isEmpty() ? code : lines.last()));
        return;
    }
    // Indexed by the number of m_state, so the order must follow the state enumeration and a new
    // state needs its entry at the same position. The empty entry is for Quit, where any reply is
    // accepted.
    static const QByteArray kExpected[] = {"220", "220", "250", "334", "334", "235", "250", "250", "354", "250", "", "220", "250"};
    if (m_state != Quit && code != kExpected[m_state]) {
        fail(QString::fromUtf8(lines.isEmpty() ? code : lines.last()));
        return;
    }
    switch (m_state) {
    case Test:
        // Ended before close, or the disconnection caused here would be reported as a failure.
        m_state = Ended;
        m_socket.close();
        emit done(Success, QString());
        break;
    case Greeting:
        m_state = Ehlo;
        sendCommand("EHLO localhost");
        break;
    case Ehlo: {
        bool startTls = false;
        for (const QByteArray& l : lines)
            startTls = startTls || l.mid(4).trimmed().toUpper() == "STARTTLS";
        if (!startTls) {
            // Never log in over a connection anybody on the way can read.
            fail("the mail server offers no STARTTLS; nothing was sent");
            return;
        }
        m_state = StartTls;
        sendCommand("STARTTLS");
        break;
    }
    case StartTls:
        startTls();
        break;
    case EhloTls:
        // The offered login methods are not examined: a server without AUTH LOGIN answers with
        // something other than 334 and the mail fails there.
        m_state = AuthUser;
        sendCommand("AUTH LOGIN");
        break;
    case AuthUser:
        m_state = AuthPassword;
        sendCommand(m_user.toUtf8().toBase64());
        break;
    case AuthPassword:
        m_state = Authenticated;
        sendCommand(m_password.toUtf8().toBase64(), true);
        break;
    case Authenticated:
        m_state = MailFrom;
        sendCommand(QString("MAIL FROM:<%1>").arg(m_user).toLatin1());
        break;
    case MailFrom:
        m_state = RcptTo;
        sendCommand(QString("RCPT TO:<%1>").arg(m_recipient).toLatin1());
        break;
    case RcptTo:
        m_state = Data;
        sendCommand("DATA");
        break;
    case Data:
        sendNextBlock();
        break;
    case Message:
        m_state = Quit;
        sendCommand("QUIT");
        break;
    case Quit:
        m_state = Ended;
        m_socket.close();
        emit done(Success, QString());
        break;
    default:
        break;
    }
}

void SmtpClient::startTls()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    const QString caFile = m_caFileSet ? m_caFile : InstallConfig::inst()->feedback().caFile;
    if (!caFile.isEmpty()) {
        // The configured certificates are added to the default ones, so publicly certified servers
        // keep working.
        QList<QSslCertificate> cas = config.caCertificates();
        cas += QSslCertificate::fromPath(caFile, QSsl::Pem);
        config.setCaCertificates(cas);
    }
    // A certificate that fails verification ends the handshake with a socket error, so
    // onSocketError stops the mail before the login.
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket.setSslConfiguration(config);
    m_socket.setPeerVerifyName(m_host);
    // Anything the server sent before the handshake is dropped: it could be
    // injected into the encrypted session otherwise.
    m_buffer.clear();
    m_state = Handshake;
    m_socket.startClientEncryption();
    waitReply();
}

void SmtpClient::onEncrypted()
{
    if (m_state != Handshake)
        return;
    m_timer.stop();
    m_state = EhloTls;
    // What the server announced before encryption no longer counts, so the client has to introduce
    // itself again.
    sendCommand("EHLO localhost");
}

void SmtpClient::sendNextBlock()
{
    const QByteArray block = getNextData();
    if (m_state == Ended)
        return;  // a file error ended the mail
    // The closing dot went out with the previous block; what remains is to wait for the server's
    // 250.
    if (block.isEmpty()) {
        m_state = Message;
        waitReply();
        return;
    }
    m_sending = true;
    m_socket.write(block);
    m_timer.start(m_timeoutMs);
}

void SmtpClient::onBytesWritten()
{
    // Commands raise these signals too, with m_sending false. A block counts as sent once both
    // buffers are empty, which keeps one block at a time in memory.
    if (!m_sending || m_socket.bytesToWrite() > 0 || m_socket.encryptedBytesToWrite() > 0)
        return;
    m_sending = false;
    m_timer.stop();
    if (m_state != Data)
        return;
    const int percent = m_total > 0 ? static_cast<int>(m_sent * 100 / m_total) : 100;
    if (percent != m_lastPercent) {
        m_lastPercent = percent;
        emit progressUpdated(percent);
    }
    sendNextBlock();
}

// Returns the next block, or an empty one when all is sent. With one attachment of 20,000 bytes,
// the first call gives headers, body and 14,592 file bytes, the second the other 5,408 and the end
// marker, the third nothing.
QByteArray SmtpClient::getNextData()
{
    QByteArray block;
    if (m_sent == 0) {
        block += "To: " + m_recipient.toUtf8() + "\r\n";
        block += "From: " + m_user.toUtf8() + "\r\n";
        block += "Subject: " + encodedWord(m_subject) + "\r\n";
        block += "MIME-Version: 1.0\r\n";
        block += "Content-Type: multipart/mixed; boundary=" + kBoundary + "\r\n\r\n";
        block += "--" + kBoundary + "\r\n";
        block += "Content-Type: text/html; charset=\"utf-8\"\r\n\r\n";
        block += transparent(m_body.toUtf8()) + "\r\n\r\n";
    } else if (m_attachments.isEmpty() && !m_file) {
        return {};
    }
    // One file is open at a time; the next attachment starts in the block after the one that
    // finished the previous file.
    if (!m_attachments.isEmpty() && !m_file) {
        const QString path = m_attachments.first();
        m_file = std::make_unique<QFile>(path);
        if (!m_file->open(QIODevice::ReadOnly)) {
            onFileError();
            return {};
        }
        block += "--" + kBoundary + "\r\n";
        block += "Content-Type: application/octet-stream\r\n";
        block += "Content-Disposition: attachment; filename=" + encodedWord(QFileInfo(path).fileName()) + ";\r\n";
        block += "Content-Transfer-Encoding: base64\r\n\r\n";
        m_attachments.removeFirst();
    }
    // Empty here means a file error, not the end: onFileError has already set Ended, which
    // sendNextBlock tests before it looks at the block.
    if (m_file && !readFileBlock(block))
        return {};
    if (m_attachments.isEmpty() && !m_file) {
        block += "--" + kBoundary + "--\r\n";
        // The lone dot that ends the DATA phase, added after transparent so that it is not
        // doubled.
        block += "\r\n.\r\n";
    }
    m_sent += block.size();
    return block;
}

bool SmtpClient::readFileBlock(QByteArray& out)
{
    char group[kGroupBytes];
    for (int i = 0; i < kGroupsPerChunk; ++i) {
        const qint64 n = m_file->read(group, kGroupBytes);
        if (n < 0) {
            onFileError();
            return false;
        }
        // A 60-byte file gives groups of 57 and 3 bytes, lines of 76 and 4 characters. An empty
        // file reads 0 bytes, adds bare line ends and is finished.
        out += QByteArray(group, static_cast<int>(n)).toBase64() + "\r\n\r\n";
        if (m_file->atEnd()) {
            m_file.reset();
            break;
        }
    }
    return true;
}

void SmtpClient::onFileError()
{
    // Both texts are read before the reset destroys the file object.
    const QString text = m_file ? m_file->errorString() : QString();
    const QString path = m_file ? m_file->fileName() : QString();
    std::printf("SmtpClient:: %s\n", text.toUtf8().constData());
    m_file.reset();
    // An empty line and QUIT: the unfinished message is never delivered.
    m_socket.write("\r\n\r\nQUIT\r\n");
    m_socket.flush();
    // Read after the flush: if that write failed, onSocketError has already ended the mail and
    // emitted done, and a second one must not follow.
    const int state = m_state;
    m_state = Ended;
    m_timer.stop();
    m_socket.close();
    if (state != Ended)
        emit done(FileError, QString("%1: %2").arg(text, path));
}
