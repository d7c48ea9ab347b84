// The program's process-wide start-up services: the message handler, the
// log redirection, the last-resort error box and the tool-tip filter.
#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "base/TextMgr.h"
#include "ui/start/ErrorBox.h"
#include "ui/start/MessageLog.h"
#include "ui/start/TooltipEventFilter.h"

#include "testsupport/StdoutCapture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString logPath()
{
    return QDir(PathMgr::inst()->tempDir()).filePath("ui.log");
}

// Runs the body with standard output redirected by it, then puts the
// original standard output back.
template <class Body>
void withStdoutRestored(Body body)
{
    // Text still in the buffer must go out before the body redirects the descriptor, or it would
    // end up in the log. The second flush sends the body's own text to the log before the original
    // output returns.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    body();
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
}

struct BoxSeen {
    QString title;
    QString text;
    int buttons = 0;
};

// Answers the next message box that opens with OK and records what it showed.
void answerNextBox(BoxSeen& seen)
{
    // The box blocks its caller in a modal event loop, so it has to be answered from a timer that
    // fires inside that loop. The caller's record is held by reference and must live until the box
    // is closed.
    auto* timer = new QTimer();
    QObject::connect(timer, &QTimer::timeout, [timer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box may not be open yet; the timer then tries again after 10 ms.
        if (!box)
            return;
        // Read before the click, which closes the box.
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
        timer->stop();
        // The timer is still running its own slot here, so it is deleted later, from the event
        // loop.
        timer->deleteLater();
    });
    timer->start(10);
}

// The log's place is the process's one temporary folder: every case of the
// log starts and ends with nothing there (one case puts a folder there).
void removeLog()
{
    // QFile::remove() can't delete a folder, so the folder made by the unwritable log case needs
    // its own way.
    if (QFileInfo(logPath()).isDir())
        QDir(logPath()).removeRecursively();
    else
        QFile::remove(logPath());
}

class MessageLog : public ::testing::Test {
protected:
    void SetUp() override { removeLog(); }
    void TearDown() override { removeLog(); }
};

// Its text differs from the out-of-memory text, which shows that a derived type is reported by its
// own what() and not as plain std::bad_alloc.
struct DerivedBadAlloc : std::bad_alloc {
    const char* what() const noexcept override { return "derived allocation failure"; }
};

} // namespace

// A message is dropped only if it begins with the exact prefix. The same text in lower case or
// after an "x" is written, and each written message gets one newline.
TEST_F(MessageLog, HandlerDropsOnlyTheLinkerPrefix)
{
    const QString prefix = QStringLiteral("QGLShader::link: \"No errors.");
    struct Case {
        QString message;
        std::string written;
    };
    const Case cases[] = {
        {prefix, ""},
        {prefix + " more text\"", ""},
        {prefix.toLower(), prefix.toLower().toStdString() + "\n"},
        {"x" + prefix, "x" + prefix.toStdString() + "\n"},
        {"abc", "abc\n"},
        {QString::fromUtf8("\xc3\xa4"), "\xc3\xa4\n"},
    };
    for (const Case& c : cases) {
        lumitest::StdoutCapture capture;
        onShowMsg(QtWarningMsg, QMessageLogContext("file.cpp", 12, "f", "cat"), c.message);
        EXPECT_EQ(capture.take(), c.written) << c.message.toStdString();
    }
}

// The second reopenPrintf() must empty the file and write the banner again, so "first run" is gone
// and the banner stands there once.
TEST_F(MessageLog, LogHoldsOnlyTheLastRunAfterTheBanner)
{
    withStdoutRestored([] {
        reopenPrintf();
        std::printf("first run\n");
        reopenPrintf();
        onShowMsg(QtDebugMsg, QMessageLogContext(), "second run");
    });
    // Read after the original output is restored, when the buffered text has been flushed to the
    // file.
    QFile log(logPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().toStdString(), "Lumivexaline version 2.3.0\nsecond run\n");
}

// freopen() closes the old stream even when the new file can't be opened, so a failed redirection
// could leave the process without standard output. Equal inode and device numbers show that the
// descriptor still refers to the same target.
TEST_F(MessageLog, UnwritableLogKeepsStandardOutput)
{
    // A folder where the log file should be: it cannot be opened as a file.
    ASSERT_TRUE(QDir().mkpath(logPath()));
    struct stat before {}, after {};
    ASSERT_EQ(::fstat(STDOUT_FILENO, &before), 0);
    withStdoutRestored([&] {
        reopenPrintf();
        ::fstat(STDOUT_FILENO, &after);
    });
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(before.st_dev, after.st_dev);
    EXPECT_NE(::fcntl(STDOUT_FILENO, F_GETFD), -1);
}

TEST(ErrorBox, ShowsTheTextOfEachKindOfException)
{
    const std::runtime_error runtime("the scene is broken");
    const std::bad_alloc badAlloc;
    const DerivedBadAlloc derived;
    struct Case {
        const std::exception* error;
        QString text;
    };
    const Case cases[] = {
        {&runtime, "the scene is broken"},
        {&badAlloc, TextMgr::text(TxtOutMemory)},
        {&derived, "derived allocation failure"},
        {nullptr, TextMgr::text(TxtUnknownError)},
    };
    // The cases take their expected texts from TextMgr, so the wording itself is pinned here once.
    EXPECT_EQ(TextMgr::text(TxtOutMemory), "Out of memory!");
    EXPECT_EQ(TextMgr::text(TxtUnknownError), "Unknown error!");
    for (const Case& c : cases) {
        BoxSeen seen;
        // Must come before onException(), which doesn't return until the box is answered.
        answerNextBox(seen);
        onException(c.error);
        EXPECT_EQ(seen.title, TextMgr::text(TxtError10));
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.buttons, 1);
    }
}

// setToolTip() sends a change event at once, and a filter on the application sees it for any
// widget. The wrapped text can therefore be read back without running the event loop.
TEST(TooltipEventFilter, WrapsPlainTipsOutsideEnglishAndChinese)
{
    TooltipEventFilter filter;
    qApp->installEventFilter(&filter);
    // Already rich text, so wrapping it again must not happen even in German.
    const QString rich = QStringLiteral("<b>bold</b>");
    struct Case {
        const char* language;
        QString tip;
        QString shown;
    };
    const Case cases[] = {
        {"de_DE", "Wort", "<FONT COLOR=black>Wort</FONT>"},
        {"en_US", "Wort", "Wort"},
        {"zh_CN", "Wort", "Wort"},
        {"de_DE", rich, rich},
        {"de_DE", "", ""},
    };
    // The configuration is shared by the whole process, so the language is kept here and put back
    // at the end for later tests.
    const QString language = ConfigMgr::inst()->language;
    for (const Case& c : cases) {
        ConfigMgr::inst()->language = c.language;
        QLabel widget;
        widget.setToolTip(c.tip);
        EXPECT_EQ(widget.toolTip(), c.shown) << c.language << " " << c.tip.toStdString();
    }
    ConfigMgr::inst()->language = language;
    qApp->removeEventFilter(&filter);
}
