#include "back/online/CheckUpdateThd.h"
#include "base/ConfigMgr.h"
#include "ui/mainwnd/CheckUpdateDlg.h"

#include "AppTestEnv.h"
#include "OnlineTestServer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>

#include <functional>

using apptest::onlinePath;
using apptest::onlineServer;
using lumitest::StandInHttp;

namespace {

// Records every URL the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    // QDesktopServices calls this by the name "open" given to setUrlHandler(), so it must stay a
    // slot with this name and a single QUrl parameter.
    void open(const QUrl& url) { opened << url.toString(); }
};

struct Outcome {
    bool isNew = false;
    bool failed = false;
    QString version;
    // Number of checkDone signals received. Zero means the wait ran out, which the default flags
    // alone would not reveal.
    int answers = 0;
};

QByteArray appInfo(const QString& version, const QString& page, const QStringList& notes)
{
    QStringList urls;
    for (const QString& n : notes)
        urls << onlineServer().url("/notes/" + n);
    return QString("linux64Ver=%1\nlinux64Url=%2\nintroUrl=%3\n").arg(version, page, urls.join(",")).toUtf8();
}

// Wraps text as a well-formed notes file: the three bytes of the UTF-8 byte-order mark, the marker
// with its colon, then the text. BadAnswersAreFailedChecks leaves out the mark or the colon in
// turn and expects a failed check.
QByteArray intro(const QByteArray& text)
{
    return QByteArray("\xEF\xBB\xBF") + "APP_INTRO:" + text;
}

class CheckUpdateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The application first: the stand-in server's thread runs an event
        // loop, which must not start before there is one.
        if (!QApplication::instance()) {
            // QApplication keeps a reference to argc and uses argv for its whole life, so these
            // must be static and not locals of this function.
            static int argc = 1;
            static char name[] = "app_update_tests";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
        onlineServer(); // before any manager reads the installation file
        // Opened links land in the catcher instead of starting a real browser. The file scheme is
        // caught too, so that a test can show that no local file was opened.
        QDesktopServices::setUrlHandler("http", &s_catcher, "open");
        QDesktopServices::setUrlHandler("https", &s_catcher, "open");
        QDesktopServices::setUrlHandler("file", &s_catcher, "open");
    }
    void SetUp() override
    {
        onlineServer().clear();
        onlineServer().setBody(onlinePath("hello"), "hello");
        s_catcher.opened.clear();
        // The skip button stores its version here. Without the reset, a skip made in one test
        // would silence automatic checks in the next. autoCheckUpdate is not reset, so each dialog
        // test sets it before building its dialog.
        ConfigMgr::inst()->imaginaryVer.clear();
        ConfigMgr::inst()->language = "en_US";
    }

    void serve(const QByteArray& info) { onlineServer().setBody(onlinePath("appInfo"), info); }
    // The /notes/ prefix must match the one in appInfo(), or the advertised URLs would not reach
    // these bodies.
    void note(const QString& name, const QByteArray& body) { onlineServer().setBody("/notes/" + name, body); }

    // Runs one check to its end and returns what it reported. The connection is direct, so the
    // lambda runs on the emitting thread and does not depend on this thread's event loop. If no
    // answer comes in time, the result keeps its defaults with answers at 0.
    Outcome check(const QString& language, bool automatic, const QString& skipVer = QString())
    {
        Outcome out;
        QObject::connect(&m_thd, &_CheckUpdateThd::checkDone, &m_thd,
                         [&](bool isNew, bool failed, QString version) {
                             out.isNew = isNew;
                             out.failed = failed;
                             out.version = version;
                             ++out.answers;
                         },
                         Qt::DirectConnection);
        m_thd.startCheck(language, automatic, skipVer);
        lumitest::waitFor([&] { return out.answers > 0; });
        // The lambda refers to the local out, so it must be disconnected before this function
        // returns; it also keeps a later check() on the same worker from counting twice.
        QObject::disconnect(&m_thd, &_CheckUpdateThd::checkDone, &m_thd, nullptr);
        return out;
    }

    static void TearDownTestSuite() {}
    void TearDown() override { m_thd.exit(5000); }

    // Static because the URL handlers are registered once per suite and keep its address, while
    // the fixture object is created anew for each test.
    static UrlCatcher s_catcher;
    // A fresh worker for each test. Within one test it is reused, so notes() and pageUrl() are
    // read after the check they belong to.
    _CheckUpdateThd m_thd;
};

UrlCatcher CheckUpdateTest::s_catcher;

const QString kPage = "http://downloads.example/lumivexaline";

TEST_F(CheckUpdateTest, SameVersionIsTheLatest)
{
    // The tests rely on 2.3.0 not being newer than the running program and on 2.4.0 being newer,
    // so raising the program's version to 2.4.0 would break them.
    serve(appInfo("2.3.0", kPage, {"Lumivexaline_2.3.0_en_US.intro"}));
    const Outcome out = check("en_US", true);
    EXPECT_FALSE(out.isNew);
    EXPECT_FALSE(out.failed);
    EXPECT_EQ(out.version, "2.3.0");
    // The notes file is advertised but not requested, since there is no newer version to describe.
    EXPECT_EQ(onlineServer().hits("/notes/Lumivexaline_2.3.0_en_US.intro"), 0);
}

TEST_F(CheckUpdateTest, NewerVersionBringsItsNotesAndPage)
{
    serve(appInfo("2.4.0", kPage, {"Lumivexaline_2.4.0_de_DE.intro", "Lumivexaline_2.4.0_en_US.intro"}));
    // Only the en_US file is served although de_DE is listed first, so choosing by position would
    // fail the check. The text after the null byte must not show up in notes().
    note("Lumivexaline_2.4.0_en_US.intro", intro("Faster <b>slicing</b>\nFixes") + '\0' + "hidden");
    const Outcome out = check("en_US", false);
    EXPECT_TRUE(out.isNew);
    EXPECT_FALSE(out.failed);
    EXPECT_EQ(out.version, "2.4.0");
    EXPECT_EQ(m_thd.pageUrl(), kPage);
    EXPECT_EQ(m_thd.notes(), "Faster <b>slicing</b>\nFixes");
}

TEST_F(CheckUpdateTest, SkippedVersionCountsInAutomaticChecksOnly)
{
    note("Lumivexaline_2.4.0_en_US.intro", intro("a"));
    note("Lumivexaline_2.4.1_en_US.intro", intro("b"));
    serve(appInfo("2.4.0", kPage, {"Lumivexaline_2.4.0_en_US.intro"}));
    Outcome out = check("en_US", true, "2.4.0");
    EXPECT_FALSE(out.isNew);
    EXPECT_FALSE(out.failed);
    out = check("en_US", false, "2.4.0");
    EXPECT_TRUE(out.isNew);
    // Skipping 2.4.0 hides that version only: 2.4.1 is offered even by an automatic check. The
    // notes "b" show that they were fetched anew and not kept from the manual check before, which
    // had "a".
    serve(appInfo("2.4.1", kPage, {"Lumivexaline_2.4.1_en_US.intro"}));
    out = check("en_US", true, "2.4.0");
    EXPECT_TRUE(out.isNew);
    EXPECT_EQ(m_thd.notes(), "b");
}

TEST_F(CheckUpdateTest, NotesFollowTheLanguage)
{
    struct Case {
        QString language;
        QStringList files;
        QString expected; // the notes text is the file's language
    };
    // Position in the list must not decide: zh_TW takes zh_CN although it comes second, and en_US
    // takes its exact file over en_GB before it. With neither its own language nor zh_CN on offer,
    // zh_TW falls back to en_US.
    const Case cases[] = {
        {"zh_TW", {"Lumivexaline_2.4.0_en_US.intro", "Lumivexaline_2.4.0_zh_CN.intro"}, "zh_CN"},
        {"zh_TW", {"Lumivexaline_2.4.0_en_US.intro"}, "en_US"},
        {"en_US", {"Lumivexaline_2.4.0_en_GB.intro", "Lumivexaline_2.4.0_en_US.intro"}, "en_US"},
        {"de_DE", {"Lumivexaline_2.4.0_de_DE.intro", "Lumivexaline_2.4.0_en_US.intro"}, "de_DE"},
    };
    // Every file holds its own language code as text, so notes() tells which file was fetched.
    for (const QString lang : {"en_US", "en_GB", "zh_CN", "de_DE"})
        note("Lumivexaline_2.4.0_" + lang + ".intro", intro(lang.toUtf8()));
    for (const Case& c : cases) {
        serve(appInfo("2.4.0", kPage, c.files));
        const Outcome out = check(c.language, false);
        EXPECT_TRUE(out.isNew) << qPrintable(c.language);
        EXPECT_EQ(m_thd.notes(), c.expected) << qPrintable(c.language);
    }
    // No file for the language and none for en_US: a failed check.
    serve(appInfo("2.4.0", kPage, {"Lumivexaline_2.4.0_de_DE.intro"}));
    EXPECT_TRUE(check("fr_FR", false).failed);
}

TEST_F(CheckUpdateTest, BadAnswersAreFailedChecks)
{
    const QString good = "Lumivexaline_2.4.0_en_US.intro";
    struct Case {
        const char* what;
        // Held as a function so that the replies are registered inside the loop, after the server
        // has been cleared for that case.
        std::function<void()> setUp;
    };
    // The malformed body passes its length of 8 explicitly because it begins with a null byte,
    // which would otherwise end the string at once. The last case is one byte over the limit, the
    // smallest size that must be refused.
    const Case cases[] = {
        {"notes without byte-order mark", [&] { serve(appInfo("2.4.0", kPage, {good})); note(good, "APP_INTRO:x"); }},
        {"notes without colon", [&] { serve(appInfo("2.4.0", kPage, {good})); note(good, QByteArray("\xEF\xBB\xBF") + "APP_INTRO x"); }},
        {"missing notes file", [&] { serve(appInfo("2.4.0", kPage, {good})); }},
        {"missing key", [&] { serve("linux64Ver=2.4.0\nintroUrl=x\n"); }},
        {"other platform's keys", [&] { serve("mac64Ver=2.4.0\nmac64Url=http://a.example/\nintroUrl=x\n"); }},
        {"malformed body", [&] { serve(QByteArray("\x00\x01[[[\xff=\n", 8)); }},
        {"garbage instead of HTTP", [&] {
             StandInHttp::Reply r;
             r.fault = StandInHttp::Fault::Garbage;
             onlineServer().setReply(onlinePath("appInfo"), r);
         }},
        {"dropped connection", [&] {
             StandInHttp::Reply r;
             r.fault = StandInHttp::Fault::Drop;
             onlineServer().setReply(onlinePath("appInfo"), r);
         }},
        {"server error", [&] {
             StandInHttp::Reply r;
             r.status = 500;
             r.body = appInfo("2.4.0", kPage, {good});
             onlineServer().setReply(onlinePath("appInfo"), r);
         }},
        {"redirect to a file", [&] {
             StandInHttp::Reply r;
             r.status = 302;
             r.headers << qMakePair(QByteArray("Location"), QByteArray("file:///etc/passwd"));
             onlineServer().setReply(onlinePath("appInfo"), r);
         }},
        {"download page is a file", [&] {
             // The notes are served in good form here, which leaves the page's file scheme as the
             // reason to fail.
             serve(appInfo("2.4.0", "file:///etc/passwd", {good}));
             note(good, intro("x"));
         }},
        {"notes URL is a file", [&] {
             serve(QString("linux64Ver=2.4.0\nlinux64Url=%1\nintroUrl=file:///tmp/%2\n").arg(kPage, good).toUtf8());
         }},
        {"answer over its bound", [&] { serve(QByteArray(_CheckUpdateThd::kMaxInfoBytes + 1, '#')); }},
    };
    for (const Case& c : cases) {
        // Drops the replies of the case before. "Missing notes file" depends on it, since the two
        // earlier cases register a body under the same name.
        onlineServer().clear();
        c.setUp();
        const Outcome out = check("en_US", false);
        EXPECT_EQ(out.answers, 1) << c.what;
        EXPECT_TRUE(out.failed) << c.what;
        EXPECT_FALSE(out.isNew) << c.what;
    }
    EXPECT_TRUE(s_catcher.opened.isEmpty());
}

TEST_F(CheckUpdateTest, RedirectsAreFollowedOnlyAFewTimes)
{
    const QString good = "Lumivexaline_2.4.0_en_US.intro";
    note(good, intro("n"));
    onlineServer().setBody("/real", appInfo("2.4.0", kPage, {good}));
    auto hop = [](const QString& from, const QString& to) {
        StandInHttp::Reply r;
        r.status = 301;
        r.headers << qMakePair(QByteArray("Location"), onlineServer().url(to).toUtf8());
        onlineServer().setReply(from, r);
    };
    // Three redirects lead to /real here and the check succeeds. Pointing /r2 at /r3 below makes
    // it four, which must fail; /real then still has its single hit from the first check, so the
    // fourth redirect was not followed.
    hop(onlinePath("appInfo"), "/r1");
    hop("/r1", "/r2");
    hop("/r2", "/real");
    EXPECT_TRUE(check("en_US", false).isNew);
    hop("/r2", "/r3");
    hop("/r3", "/real");
    const Outcome out = check("en_US", false);
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(onlineServer().hits("/real"), 1);
}

TEST_F(CheckUpdateTest, SilentServerFailsWithinTheTimeLimit)
{
    StandInHttp::Reply silent;
    silent.fault = StandInHttp::Fault::Silence;
    onlineServer().setReply(onlinePath("appInfo"), silent);
    QElapsedTimer clock;
    clock.start();
    const Outcome out = check("en_US", false);
    EXPECT_TRUE(out.failed);
    // The lower bound shows that the check really waited instead of failing at once, and the upper
    // one leaves ten seconds of slack. For a limit of 1000 ms, the accepted time would run from
    // 900 to below 11000 ms.
    EXPECT_GE(clock.elapsed(), apptest::kOnlineTimeoutMs * 9 / 10);
    EXPECT_LT(clock.elapsed(), apptest::kOnlineTimeoutMs + 10000);
    // A silent notes server too.
    serve(appInfo("2.4.0", kPage, {"Lumivexaline_2.4.0_en_US.intro"}));
    onlineServer().setReply("/notes/Lumivexaline_2.4.0_en_US.intro", silent);
    EXPECT_TRUE(check("en_US", false).failed);
}

TEST_F(CheckUpdateTest, RequestsDuringACheckAreAnsweredByIt)
{
    onlineServer().setBody(onlinePath("appInfo"), appInfo("2.3.0", kPage, {}), 400);
    std::atomic<int> answers{0};  // counted on the checking thread
    QObject::connect(&m_thd, &_CheckUpdateThd::checkDone, &m_thd, [&] { ++answers; }, Qt::DirectConnection);
    m_thd.startCheck("en_US", true);
    // Once the server has seen the request, the check is under way, so the next startCheck() falls
    // inside it.
    EXPECT_TRUE(lumitest::waitFor([&] { return onlineServer().hits(onlinePath("appInfo")) == 1; }));
    m_thd.startCheck("en_US", false);
    // The check answers; a second check, started wrongly for the request
    // made during it, would ask the server at once after that answer.
    EXPECT_TRUE(lumitest::waitFor([&] { return answers.load() >= 1; }));
    // This wait is expected to run out: it would end early only on a second answer or a second
    // request.
    EXPECT_FALSE(lumitest::waitFor(
        [&] { return answers.load() > 1 || onlineServer().hits(onlinePath("appInfo")) > 1; }, 1200));
    EXPECT_EQ(answers.load(), 1);
    EXPECT_EQ(onlineServer().hits(onlinePath("appInfo")), 1);
}

// A request made as soon as the answer is out (here by the receiver itself,
// before the checking thread goes on) starts the next check: it is never
// cleared by the end of the one that answered.
TEST_F(CheckUpdateTest, ARequestRightAfterTheAnswerStartsTheNextCheck)
{
    serve(appInfo("2.3.0", kPage, {}));
    std::atomic<int> answers{0};
    QObject::connect(&m_thd, &_CheckUpdateThd::checkDone, &m_thd,
                     [&] {
                         // Only the first answer asks for another check. Without the comparison
                         // each answer would start the next one without end.
                         if (++answers == 1)
                             m_thd.startCheck("en_US", false);
                     },
                     Qt::DirectConnection);
    m_thd.startCheck("en_US", false);
    EXPECT_TRUE(lumitest::waitFor([&] { return answers.load() == 2; }));
    EXPECT_EQ(onlineServer().hits(onlinePath("appInfo")), 2);
}

TEST(CheckUpdateVersion, DottedIntegers)
{
    struct Case {
        const char* first;
        const char* second;
        bool newer;
    };
    const Case cases[] = {
        {"2.10.0", "2.9.9", true}, {"2.9.9", "2.10.0", false}, {"2.3.0", "2.3.0", false},
        {"2.3.0.0", "2.3.0", true}, {"2.3.0.1", "2.3.0", true}, {"2.3", "2.3.0", false},
        {"2.x.0", "2.0.0", false}, {"2.x.1", "2.0.0", true}, {"", "2.3.0", false},
        {"2.4.0", "", true}, {"3", "2.99.99", true}, {"2.3.-1", "2.3.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(_CheckUpdateThd::isNewVersion(c.first, c.second), c.newer) << c.first << " vs " << c.second;
}

// The dialogs: message boxes and notices are answered by a timer that looks
// at the active modal window.
class CheckUpdateDlgTest : public CheckUpdateTest {
protected:
    struct Seen {
        QStringList windows; // class name: text
    };
    // Presses the named button (object name or text) of every modal window
    // except the checking dialog.
    void answerWith(const QString& button)
    {
        // Drops the earlier connection, so a second call replaces the answer, as when a test goes
        // from "skip" to "no".
        m_timer.disconnect();
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, button] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || qobject_cast<CheckUpdateDlg*>(w))
                return;
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                m_seen << QString("box:") + box->text();
                // Message boxes get OK whatever button was asked for; the name matters only for
                // notices.
                box->button(QMessageBox::Ok)->click();
                return;
            }
            if (auto* notice = qobject_cast<UpdateInfoDlg*>(w)) {
                const bool hasSkip = notice->findChild<QPushButton*>("skip") != nullptr;
                m_seen << QString("notice:") + (hasSkip ? "skip" : "noskip") + ":" +
                              notice->findChild<QLabel*>("notes")->text();
                // A notice without the named button is not clicked. It stays open and is recorded
                // again at the next tick, which shows as too many entries in m_seen.
                if (auto* b = notice->findChild<QPushButton*>(button))
                    b->click();
            }
        });
        // Modal dialogs run their own event loop, in which this timer still fires; that is how a
        // blocking exec() in a test gets its answer.
        m_timer.start(20);
    }
    QTimer m_timer;
    // Entries read "box:text", "notice:skip:notes" or "notice:noskip:notes". The list keeps
    // growing across answerWith() calls within a test, so later entries have higher indexes.
    QStringList m_seen;
};

TEST_F(CheckUpdateDlgTest, AutomaticCheckOffersTheNewVersionAndYesOpensThePage)
{
    serve(appInfo("2.4.0", kPage, {"Lumivexaline_2.4.0_en_US.intro"}));
    note("Lumivexaline_2.4.0_en_US.intro", intro("one\ntwo"));
    // Must be set before the dialog is built, because the constructor is what asks for the
    // automatic check; this test never calls exec().
    ConfigMgr::inst()->autoCheckUpdate = true;
    answerWith("yes");
    CheckUpdateDlg dlg(nullptr);
    ASSERT_TRUE(lumitest::waitFor([&] { return !s_catcher.opened.isEmpty(); }));
    EXPECT_EQ(s_catcher.opened, QStringList{kPage});
    ASSERT_EQ(m_seen.size(), 1);
    EXPECT_TRUE(m_seen[0].startsWith("notice:skip:")) << qPrintable(m_seen[0]);
    EXPECT_TRUE(m_seen[0].contains("one<br/>two"));
    dlg.exitThread(100);
}

TEST_F(CheckUpdateDlgTest, SkipStoresTheVersionAndOpensNothing)
{
    serve(appInfo("2.4.0", kPage, {"Lumivexaline_2.4.0_en_US.intro"}));
    note("Lumivexaline_2.4.0_en_US.intro", intro("n"));
    ConfigMgr::inst()->autoCheckUpdate = true;
    answerWith("skip");
    CheckUpdateDlg dlg(nullptr);
    ASSERT_TRUE(lumitest::waitFor([&] { return ConfigMgr::inst()->imaginaryVer == "2.4.0"; }));
    EXPECT_TRUE(s_catcher.opened.isEmpty());
    // Automatic checks are silent from now on; a manual one still offers it
    // without the skip button, and No opens nothing.
    answerWith("no");
    // Blocks until the timer has answered the notice. The server still offers 2.4.0, the version
    // just skipped, so the second entry shows that a manual check disregards the skip.
    dlg.exec();
    ASSERT_EQ(m_seen.size(), 2);
    EXPECT_TRUE(m_seen[1].startsWith("notice:noskip:"));
    EXPECT_TRUE(s_catcher.opened.isEmpty());
    dlg.exitThread(100);
}

TEST_F(CheckUpdateDlgTest, ManualCheckReportsEveryOutcome)
{
    // Keeps the constructor from starting a check of its own, so that each recorded box comes from
    // one of the exec() calls.
    ConfigMgr::inst()->autoCheckUpdate = false;
    CheckUpdateDlg dlg(nullptr);
    answerWith("no");
    serve(appInfo("2.3.0", kPage, {}));
    dlg.exec();
    serve("not an answer");
    dlg.exec();
    EXPECT_EQ(m_seen, QStringList({"box:You are running the latest version of Lumivexaline.",
                                   "box:An error occurred while accessing the server."}));
    // A silent server: the check fails within the time limit, and closing
    // gives up after 100 ms while the worker is still waiting.
    StandInHttp::Reply silent;
    silent.fault = StandInHttp::Fault::Silence;
    onlineServer().setReply(onlinePath("appInfo"), silent);
    // Fires inside the event loop of the exec() below, while the server is holding back its
    // answer.
    QTimer::singleShot(200, [&] {
        QElapsedTimer clock;
        clock.start();
        dlg.exitThread(100);
        EXPECT_LT(clock.elapsed(), 1000);
    });
    dlg.exec();
    // Giving up on the worker must not swallow the result: exec() still ends with a third box that
    // reports the error.
    EXPECT_EQ(m_seen.size(), 3);
    EXPECT_EQ(m_seen.back(), "box:An error occurred while accessing the server.");
}

} // namespace

#include "CheckUpdateTest.moc"
