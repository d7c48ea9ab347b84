// The feedback form: its limits, the log excerpt, the reply address, the
// progress dialog's question, and a whole mail through the stand-in server.
#include "base/InstallConfig.h"
#include "base/PathMgr.h"
#include "base/TextMgr.h"
#include "ui/widgets/EmailValidator.h"
#include "ui/mainwnd/FeedbackDlg.h"
#include "ui/mainwnd/FeedbackProgDlg.h"

#include "support/SingletonTestAccess.h"
#include "testsupport/StandInSmtp.h"
#include "testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cstdlib>
#include <string>

#include <sys/stat.h>

namespace {

// Records the message boxes instead of showing them.
class TestFeedbackDlg : public FeedbackDlg {
public:
    TestFeedbackDlg() : FeedbackDlg(nullptr) {}
    // Kept in the order raised, so last() is the outcome of the latest call.
    QStringList messages;
    QLineEdit* title() { return m_title; }
    QTextEdit* content() { return m_content; }
    QLineEdit* email() { return m_email; }
    QRadioButton* problem() { return m_problem; }
    QCheckBox* sendLogs() { return m_sendLogs; }

protected:
    // Returns at once, so a refusal leaves no modal box waiting for a click. The icon and the
    // parent are dropped because the cases compare the text alone.
    void message(QMessageBox::Icon, QWidget*, const QString&, const QString& text) override { messages << text; }
};

// Writes an installation configuration and points the program at it. The
// program reads it once: the configuration read for an earlier case goes.
void useInstallConfig(const lumitest::TempDir& dir, const std::string& feedback)
{
    // The section name is added here, so callers pass just the key=value lines of the feedback
    // group.
    const std::string path = dir.write("lumivexaline.conf", "[feedback]\n" + feedback);
    ::chmod(path.c_str(), 0600);
    ::setenv("LUMIVEXALINE_CONF", path.c_str(), 1);
    // By now the file and the variable are both in place, so the next use of InstallConfig reads
    // the new settings.
    SingletonTestAccess<InstallConfig>::destroy();
}

// Answers the next question box that opens.
void answerNextQuestion(QMessageBox::StandardButton answer)
{
    // Call this before the call that opens the box: that call blocks, and the timer fires inside
    // the box's own event loop. If no message box is the active modal widget after 50 ms, nothing
    // is clicked.
    QTimer::singleShot(50, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box)
            box->button(answer)->click();
    });
}

} // namespace

// Each limit is tried on both sides of its edge. The same dialog is used throughout, so every step
// has to leave the other fields valid, or a later refusal would have the wrong cause.
TEST(FeedbackDlg, TitleContentAndAttachmentLimits)
{
    lumitest::TempDir dir("feedback");
    useInstallConfig(dir, "");
    TestFeedbackDlg dlg;
    QString subject, body;
    dlg.content()->setPlainText("text");
    // The character takes three bytes, so the limit of 80 falls between 26 and 27 of them. A limit
    // counted in characters would accept both titles.
    dlg.title()->setText(QString(27, QChar(0x4E2D)));  // 81 bytes of UTF-8
    EXPECT_FALSE(dlg.getMailText(subject, body));
    EXPECT_EQ(dlg.messages.last(), TextMgr::text(TxtFeedbackTitleTooLong).arg(80));
    dlg.title()->setText(QString(26, QChar(0x4E2D)));  // 78 bytes
    EXPECT_TRUE(dlg.getMailText(subject, body));
    // No kind has been chosen yet, so this is the prefix the form starts with.
    EXPECT_TRUE(subject.startsWith("Suggestion: "));

    // The limit includes its end: 3000 letters pass and 3001 are refused.
    dlg.content()->setPlainText(QString(3000, 'c'));
    EXPECT_TRUE(dlg.getMailText(subject, body));
    dlg.content()->setPlainText(QString(3001, 'c'));
    EXPECT_FALSE(dlg.getMailText(subject, body));
    EXPECT_EQ(dlg.messages.last(), TextMgr::text(TxtFeedbackContentTooLong).arg(3000));

    QFile big(QString::fromStdString(dir.file("big.bin")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // resize() sets the length without writing the data, and the length is what counts here: one
    // byte over 10 MiB, 10485761 bytes.
    ASSERT_TRUE(big.resize(FeedbackDlg::kMaxAttachmentBytes + 1));
    big.close();
    EXPECT_FALSE(dlg.addAttachment(big.fileName()));
    EXPECT_EQ(dlg.messages.last(), TextMgr::text(TxtSizeAttachedFileNot).arg(10));
    ASSERT_TRUE(big.resize(FeedbackDlg::kMaxAttachmentBytes));
    // The same path is added three times and each one counts, so duplicates are not merged.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(dlg.addAttachment(big.fileName())) << "exactly 10 MiB is accepted";
    // The size is within its limit, so this refusal comes from the number of attachments.
    EXPECT_FALSE(dlg.addAttachment(big.fileName()));
    EXPECT_EQ(dlg.messages.last(), TextMgr::text(TxtNotAttachMoreThan).arg(3));
    EXPECT_EQ(dlg.attachments().size(), 3);

    // The reply address: capitals become small letters, blanks go; it is
    // escaped into the body.
    QTest::keyClicks(dlg.email(), "Ann <B>@X.COM");
    EXPECT_EQ(dlg.email()->text(), "annb@x.com") << "'<' and '>' are refused keystrokes";
    dlg.content()->setPlainText("text");
    ASSERT_TRUE(dlg.getMailText(subject, body));
    EXPECT_TRUE(body.contains("<br/><br/>Email: annb@x.com<br/>"));
    // Typing cannot produce this text, but setText() is not refused as a keystroke is. The body
    // therefore has to carry the angle brackets escaped.
    dlg.email()->setText("<b>x</b>");  // set by the program, not typed
    ASSERT_TRUE(dlg.getMailText(subject, body));
    EXPECT_TRUE(body.contains("Email: &lt;b&gt;x&lt;/b&gt;<br/>"));
    EXPECT_TRUE(body.endsWith("<br/>Lumivexaline 2.3.0<br/>"));

    // Choosing Problem ticks "Send log files".
    dlg.problem()->setChecked(true);
    // Nothing in this case ticked the box directly, so the tick comes from the radio button.
    EXPECT_TRUE(dlg.sendLogs()->isChecked());
}

TEST(FeedbackDlg, LogsAttachAnExcerptOfALargePrinterLog)
{
    lumitest::TempDir dir("feedback");
    useInstallConfig(dir, "");
    TestFeedbackDlg dlg;
    const QDir tmp(PathMgr::inst()->tempDir());
    QFile ui(tmp.filePath("ui.log"));
    ASSERT_TRUE(ui.open(QIODevice::WriteOnly));
    ui.write("log\n");
    ui.close();
    // Filler with a marker in its last three bytes: an excerpt cut from the front of the log would
    // lack the marker.
    QByteArray big(5 * 1024 * 1024, 'a');
    big.replace(big.size() - 3, 3, "END");
    QFile old(tmp.filePath("libcom-2026-12-30.log"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    // An earlier modification time than the log written next (set once its
    // bytes are written, so that the close writes nothing after it).
    ASSERT_TRUE(old.flush());
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    old.close();
    QFile log(tmp.filePath("libcom-2026-12-31.log"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write(big);
    log.close();
    QStringList paths;
    // Has to outlive the reading below, since QTemporaryFile deletes its file when destroyed.
    QTemporaryFile temp(tmp.filePath("excerpt-XXXXXX"));
    dlg.getLogFiles(paths, temp);
    // Two paths and not three: the ui log and one printer log. The marker checked below shows that
    // the later printer log was chosen, not the one dated 60 seconds back.
    ASSERT_EQ(paths.size(), 2);
    EXPECT_EQ(paths[0], ui.fileName());
    QFile excerpt(paths[1]);
    ASSERT_TRUE(excerpt.open(QIODevice::ReadOnly));
    const QByteArray tail = excerpt.readAll();
    EXPECT_EQ(tail.size(), FeedbackDlg::kMaxLogBytes);
    EXPECT_TRUE(tail.endsWith("END"));
}

TEST(FeedbackProgDlg, EscapeAsksAndNoKeepsSending)
{
    lumitest::TempDir dir("feedback");
    useInstallConfig(dir, "");
    FeedbackProgDlg prog(nullptr);
    QSignalSpy rejected(&prog, &QDialog::rejected);
    prog.show();
    // Queued first, because reject() does not return while its question is open.
    answerNextQuestion(QMessageBox::No);
    prog.reject();
    EXPECT_TRUE(prog.isVisible());
    // The signal is counted besides the visibility, since whoever listens to it would take the
    // sending as cancelled.
    EXPECT_EQ(rejected.count(), 0);
    answerNextQuestion(QMessageBox::Yes);
    prog.reject();
    EXPECT_FALSE(prog.isVisible());
    EXPECT_EQ(rejected.count(), 1);
}

TEST(FeedbackDlg, NoAccountNoForm)
{
    lumitest::TempDir dir("feedback");
    useInstallConfig(dir, "host=mail.example\n");  // no user, no password
    TestFeedbackDlg dlg;
    // No timer is set to end a modal loop, so exec() has to return by itself; a form that opened
    // here would wait for input.
    EXPECT_EQ(dlg.exec(), 0);
    ASSERT_EQ(dlg.messages.size(), 1);
    EXPECT_EQ(dlg.messages[0], TextMgr::text(TxtNoFeedbackAccountConfigured));
}

TEST(FeedbackDlg, AWholeMailThroughTheStandInServer)
{
    lumitest::TempDir dir("feedback");
    QString cert, key;
    // Returns an error text, empty on success, and fills in the certificate and key that the
    // server needs.
    ASSERT_EQ(lumitest::StandInSmtp::makeCertificate(QString::fromStdString(dir.path().string()), &cert, &key), "");
    lumitest::StandInSmtp server(cert, key);
    // Written after the server is made, because its port is known only then. The certificate made
    // above is named as the CA file, so that the client can check the server against it.
    useInstallConfig(dir, "host=127.0.0.1\nport=" + std::to_string(server.port())
                              + "\nuser=feedback@example.com\npassword=secret\ncaFile=" + cert.toStdString() + "\n");
    TestFeedbackDlg dlg;
    ASSERT_TRUE(dlg.checkConnection()) << dlg.messages.join("|").toStdString();
    dlg.title()->setText("Crash");
    dlg.content()->setPlainText("It broke.");
    QTest::keyClicks(dlg.email(), "me@example.org");
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    // The accepted signal is counted right after this call, so the whole sending has to be
    // finished when onSubmit() returns.
    dlg.onSubmit();
    EXPECT_EQ(accepted.count(), 1) << dlg.messages.join("|").toStdString();
    ASSERT_FALSE(dlg.messages.isEmpty());
    EXPECT_EQ(dlg.messages.last(), TextMgr::text(TxtThankYourValuableSuggestion));
    // What the server received, so the mail is checked apart from the dialog's own thanks.
    const lumitest::StandInSmtp::Record r = server.record();
    EXPECT_TRUE(r.authInTls);
    // The header is one encoded word: the kind and the title together, in UTF-8 and then Base64.
    EXPECT_TRUE(r.data.contains(("Subject: =?utf-8?B?" + QString("Suggestion: Crash").toUtf8().toBase64() + "?=")));
    EXPECT_TRUE(r.data.contains("Email: me@example.org"));
}

TEST(EmailValidator, StatesAndFixup)
{
    // typed goes in, after is the text as validate() leaves it, and state is the verdict.
    struct Case {
        const char* typed;
        const char* after;
        QValidator::State state;
    };
    // Capitals and outer blanks are corrected in place. An unfinished address is Intermediate, so
    // typing can go on, while a blank inside it or a '!' in the domain is Invalid.
    const Case cases[] = {
        {"Ann@Example.COM", "ann@example.com", QValidator::Acceptable},
        {"  a@b.cd ", "a@b.cd", QValidator::Acceptable},
        {"", "", QValidator::Intermediate},
        {"ann@example", "ann@example", QValidator::Intermediate},
        {"ann@", "ann@", QValidator::Intermediate},
        {"a b@c.de", "a b@c.de", QValidator::Invalid},
        {"ann@ex!ample.com", "ann@ex!ample.com", QValidator::Invalid},
    };
    EmailValidator v;
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.typed);
        // The cursor stands at the end, as after typing. validate() takes both arguments by
        // reference and may change them, hence the copies.
        int pos = text.size();
        EXPECT_EQ(v.validate(text, pos), c.state) << c.typed;
        EXPECT_EQ(text, QString::fromUtf8(c.after)) << c.typed;
    }
}
