#include "back/online/AdMgr.h"
#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "back/online/UrlMgr.h"
#include "ui/mainwnd/AdDlg.h"

#include "AppTestEnv.h"
#include "OnlineTestServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using apptest::onlinePath;
using apptest::onlineServer;
using lumitest::StandInHttp;

namespace {

// Stands in for the desktop's browser. QDesktopServices calls a handler by its slot name through
// the meta-object, which is why this class needs Q_OBJECT and the file includes its own moc output
// at the end.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

// Negative seconds give a time in the past. The text is local time in whole seconds, so
// milliseconds are lost.
QString isoIn(qint64 seconds)
{
    return QDateTime::currentDateTime().addSecs(seconds).toString(Qt::ISODate);
}

// A description of version 1.0 valid from an hour ago for a day; items are
// the keys of item0.
QByteArray description(const QString& id, const QList<QPair<QString, QString>>& items,
                       const QString& version = "1.0")
{
    QString text = QString("version=%1\nid=%2\nbeginTime=%3\nendTime=%4\n[item0]\n")
                       .arg(version, id, isoIn(-3600), isoIn(86400));
    // The items are appended after arg has run, so an escape such as %2F in a picture address
    // cannot be taken for a place marker.
    for (const auto& item : items)
        text += item.first + "=" + item.second + "\n";
    return text.toUtf8();
}

QStringList filesUnder(const QString& dir)
{
    // Sorted, because the iterator promises no order and two of these lists are compared as a
    // whole. Hidden files count too, so a stray one shows up as a difference.
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

class AdTest : public ::testing::Test {
protected:
    // Runs once for this suite and again for AdDlgTest, which inherits it; the instance check
    // keeps the second run from creating another QApplication.
    static void SetUpTestSuite()
    {
        // The application first: the stand-in server's thread runs an event
        // loop, which must not start before there is one.
        if (!QApplication::instance()) {
            // QApplication keeps references to argc and argv for its whole life, so they are
            // static rather than locals of this function.
            static int argc = 1;
            static char name[] = "app_ad_tests";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
        onlineServer();
        QDesktopServices::setUrlHandler("http", &s_catcher, "open");
        // File links are caught as well: one that slipped through would be recorded and fail a
        // test instead of opening something on the desktop.
        QDesktopServices::setUrlHandler("file", &s_catcher, "open");
    }
    void SetUp() override
    {
        // The hello reply has to be set again after a clear. The server, the catcher and the
        // configuration outlive a single test, so they are reset here; m_shown and m_onShow start
        // empty because gtest builds a new fixture for each test.
        onlineServer().clear();
        onlineServer().setBody(onlinePath("hello"), "hello");
        s_catcher.opened.clear();
        ConfigMgr::inst()->language = "en_US";
        ConfigMgr::inst()->fontSize = 0;
        ConfigMgr::inst()->disabledAds.clear();
        // Every test starts as a fresh installation.
        QDir(adDir()).removeRecursively();
        QDir().mkpath(adDir());
        // Shown windows are recorded and closed (or first handled by m_onShow).
        QObject::connect(&m_closer, &QTimer::timeout, &m_closer, [this] {
            // Runs while the dialog's exec blocks the test, which is the one time the dialog can
            // be reached. The link is noted first, then m_onShow acts on the still open window,
            // then reject ends exec. Without a modal AdDlg the tick does nothing.
            auto* dlg = qobject_cast<AdDlg*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            m_shown << dlg->link();
            if (m_onShow)
                m_onShow(dlg);
            dlg->reject();
        });
        m_closer.start(10);
    }

    static QString adDir() { return PathMgr::inst()->adDir(); }
    void servePicture(const QString& path, int delayMs = 0)
    {
        onlineServer().setBody(path, lumitest::makePng(64, 48), delayMs);
    }
    void serveAd(const QByteArray& text, int delayMs = 0)
    {
        onlineServer().setBody(onlinePath("adInfo"), text, delayMs);
    }
    // One start of the program: doProcess, then the first cycle.
    bool start(AdMgr& mgr, AdDlg& dlg)
    {
        // The spy is attached before doProcess, so a cycle that ends early is not missed.
        QSignalSpy cycles(&mgr, &AdMgr::cycleEnded);
        mgr.doProcess(&dlg);
        EXPECT_TRUE(lumitest::waitFor([&] { return cycles.count() > 0; }));
        // The show, if any, was queued before the cycle's end.
        EXPECT_TRUE(lumitest::waitForPosted());
        // True when the cycle installed something new, false when it kept what was there or
        // refused the offer. After a timeout the list is empty and the result is false, but the
        // failed wait above has already marked the test.
        return !cycles.isEmpty() && cycles.first().first().toBool();
    }

    // Static because the URL handlers are registered once per suite and keep pointing at it from
    // test to test.
    static UrlCatcher s_catcher;
    QTimer m_closer;
    // The links of the dialogs, in the order they were shown.
    QStringList m_shown;
    // What a test does in the open dialog before it is closed; empty for nothing.
    std::function<void(AdDlg*)> m_onShow;
};

UrlCatcher AdTest::s_catcher;

// The http scheme matters here: it is one the catcher is registered for.
const QString kLink = "http://shop.example/resin";

TEST_F(AdTest, FreshInstallIsShownAtOnceWhenQuick)
{
    servePicture("/img/a.png");
    serveAd(description("ad1", {{"url_en_US", kLink}, {"img_en_US", onlineServer().url("/img/a.png")}}));
    // The server choice is made before, as at a real start-up; only the
    // downloads count against the second.
    std::unique_ptr<QThread> choice(QThread::create([] { UrlMgr::getAndWait(UrlBase); }));
    choice->start();
    choice->wait();
    AdMgr mgr;
    AdDlg dlg(nullptr);
    QSignalSpy cycles(&mgr, &AdMgr::cycleEnded);
    // Not done through start(), because the next line must look at m_shown before the event loop
    // has run.
    mgr.doProcess(&dlg);
    EXPECT_TRUE(m_shown.isEmpty()); // nothing installed yet
    ASSERT_TRUE(lumitest::waitFor([&] { return !m_shown.isEmpty(); }));
    EXPECT_EQ(m_shown, QStringList{kLink});
    EXPECT_TRUE(cycles.first().first().toBool());
    QSettings installed(QDir(adDir()).filePath("adInfo"), QSettings::IniFormat);
    // The installed description names the local file, not the address it came from: the served
    // /img/a.png is stored as a.png.
    EXPECT_EQ(installed.value("item0/img_en_US").toString(), "a.png");
    EXPECT_EQ(QFile(QDir(adDir()).filePath("a.png")).size(), lumitest::makePng(64, 48).size());
    EXPECT_EQ(mgr.current().id, "ad1");
}

TEST_F(AdTest, SlowDownloadIsShownAtTheNextStartAndNotFetchedAgain)
{
    // A delay of 1500 ms passes the one second within which a new ad is still shown in the same
    // start, so this cycle installs it without showing it.
    servePicture("/img/a.png", 1500);
    serveAd(description("ad1", {{"url_en_US", kLink}, {"img_en_US", onlineServer().url("/img/a.png")}}));
    {
        AdMgr mgr;
        AdDlg dlg(nullptr);
        EXPECT_TRUE(start(mgr, dlg));
        EXPECT_TRUE(m_shown.isEmpty());
    }
    AdMgr next;
    AdDlg dlg(nullptr);
    EXPECT_FALSE(start(next, dlg)); // same id: nothing new
    EXPECT_EQ(m_shown, QStringList{kLink});
    // The description is asked for at both starts, the picture just once: the second start finds
    // the same id and shows the installed files.
    EXPECT_EQ(onlineServer().hits("/img/a.png"), 1);
    EXPECT_EQ(onlineServer().hits(onlinePath("adInfo")), 2);
}

TEST_F(AdTest, NewDescriptionReplacesTheOldOneWhole)
{
    servePicture("/img/de.png");
    servePicture("/img/en.png");
    // Two languages at first, then one: any German key still present after the second start would
    // have been left over from ad1.
    serveAd(description("ad1", {{"url_en_US", kLink}, {"img_en_US", onlineServer().url("/img/en.png")},
                                {"url_de_DE", kLink + "/de"}, {"img_de_DE", onlineServer().url("/img/de.png")}}));
    {
        AdMgr mgr;
        AdDlg dlg(nullptr);
        EXPECT_TRUE(start(mgr, dlg));
    }
    serveAd(description("ad2", {{"url_en_US", kLink + "/2"}, {"img_en_US", onlineServer().url("/img/en.png")}}));
    AdMgr next;
    AdDlg dlg(nullptr);
    EXPECT_TRUE(start(next, dlg));
    const AdInfo info = next.current();
    EXPECT_EQ(info.id, "ad2");
    EXPECT_EQ(info.images.keys(), QStringList{"img_en_US"});
    EXPECT_EQ(info.urls.keys(), QStringList{"url_en_US"});
    ConfigMgr::inst()->language = "de_DE";
    // With the German link gone, the English one of ad2 is used in its place.
    EXPECT_EQ(info.link("de_DE"), kLink + "/2");
}

TEST_F(AdTest, DescriptionsOutsideTheirPeriodOrOfAnotherVersionAreIgnored)
{
    servePicture("/img/a.png");
    const QList<QPair<QString, QString>> items = {{"url_en_US", kLink},
                                                  {"img_en_US", onlineServer().url("/img/a.png")}};
    const QByteArray future = QString("version=1.0\nid=f\nbeginTime=%1\nendTime=%2\n[item0]\nurl_en_US=%3\n")
                                  .arg(isoIn(3600), isoIn(7200), kLink)
                                  .toUtf8();
    const QByteArray past = QString("version=1.0\nid=p\nbeginTime=%1\nendTime=%2\n[item0]\nurl_en_US=%3\n")
                                .arg(isoIn(-7200), isoIn(-1), kLink)
                                .toUtf8();
    // Nothing gets installed in a round, so the rounds do not affect each other and the folder can
    // be checked once after the loop.
    for (const QByteArray& text : {future, past, description("v", items, "1.1")}) {
        serveAd(text);
        AdMgr mgr;
        AdDlg dlg(nullptr);
        EXPECT_FALSE(start(mgr, dlg)) << text.constData();
    }
    EXPECT_FALSE(QFile::exists(QDir(adDir()).filePath("adInfo")));
    // Of the three, just the 1.1 description names a picture, so no hits means the version is
    // judged before anything is downloaded.
    EXPECT_EQ(onlineServer().hits("/img/a.png"), 0);

    // The period includes its start and excludes its end.
    AdInfo info;
    // Taken once, so that the bounds below equal the tested time to the millisecond.
    const QDateTime now = QDateTime::currentDateTime();
    info.beginTime = now;
    info.endTime = now.addSecs(60);
    EXPECT_TRUE(info.isCurrent(now));
    info.beginTime = now.addSecs(-60);
    info.endTime = now;
    EXPECT_FALSE(info.isCurrent(now));
}

TEST_F(AdTest, PictureNamesThatLeaveTheFolderInstallNothing)
{
    const QString home = PathMgr::inst()->homeDir();
    // Lists the whole home folder, not just the ad folder, so that a file written one level up
    // would be noticed too.
    const QStringList before = filesUnder(home);
    // Decoded, these end in ../x.png, the parent folder (twice), a name with a backslash, one with
    // a line break, an empty name, and adInfo, which would overwrite the installed description.
    const QString paths[] = {"/img/..%2Fx.png", "/img/..", "/img/a%5Cb.png", "/img/%2E%2E",
                             "/img/a%0Ab.png", "/img/", "/img/adInfo"};
    for (const QString& path : paths) {
        // The picture is really served, so a missing request comes from the refused name and not
        // from a failed download.
        servePicture(path);
        serveAd(description("bad", {{"url_en_US", kLink}, {"img_en_US", onlineServer().url(path)}}));
        AdMgr mgr;
        AdDlg dlg(nullptr);
        EXPECT_FALSE(start(mgr, dlg)) << qPrintable(path);
        EXPECT_EQ(onlineServer().hits(path), 0) << qPrintable(path);
    }
    // Another scheme is never requested.
    serveAd(description("bad", {{"url_en_US", kLink}, {"img_en_US", "file:///etc/hostname"}}));
    {
        AdMgr mgr;
        AdDlg dlg(nullptr);
        EXPECT_FALSE(start(mgr, dlg));
    }
    EXPECT_EQ(filesUnder(home), before);
    EXPECT_TRUE(m_shown.isEmpty());
}

TEST_F(AdTest, FaultsOfThePeerEndTheCycleQuietly)
{
    // Each case sets up just what it breaks and relies on a good picture being served; the end of
    // the loop restores that for the next one.
    servePicture("/img/a.png");
    const QByteArray good = description("ad1", {{"url_en_US", kLink}, {"img_en_US", onlineServer().url("/img/a.png")}});
    struct Case {
        const char* what;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"silent description", [&] {
             StandInHttp::Reply r;
             r.fault = StandInHttp::Fault::Silence;
             onlineServer().setReply(onlinePath("adInfo"), r);
         }},
        {"silent picture", [&] {
             serveAd(good);
             StandInHttp::Reply r;
             r.fault = StandInHttp::Fault::Silence;
             onlineServer().setReply("/img/a.png", r);
         }},
        {"picture over its bound", [&] {
             serveAd(good);
             // One byte over the bound, the smallest size that has to be refused.
             onlineServer().setBody("/img/a.png", QByteArray(AdMgr::kMaxImageBytes + 1, 'p'));
         }},
        {"description over its bound", [&] { serveAd(good + QByteArray(AdMgr::kMaxInfoBytes, '#')); }},
        {"empty picture", [&] { serveAd(good); onlineServer().setBody("/img/a.png", QByteArray()); }},
        {"dropped picture", [&] {
             serveAd(good);
             StandInHttp::Reply r;
             r.fault = StandInHttp::Fault::Drop;
             onlineServer().setReply("/img/a.png", r);
         }},
    };
    for (const Case& c : cases) {
        c.setUp();
        AdMgr mgr;
        AdDlg dlg(nullptr);
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(start(mgr, dlg)) << c.what;
        // A silent peer is given up after the online timeout; the ten seconds on top are room for
        // a slow machine.
        EXPECT_LT(clock.elapsed(), apptest::kOnlineTimeoutMs + 10000) << c.what;
        EXPECT_FALSE(QFile::exists(QDir(adDir()).filePath("adInfo"))) << c.what;
        // Removes the case's faulty replies, and with them the hello reply and the picture, which
        // are then set again.
        onlineServer().clear();
        onlineServer().setBody(onlinePath("hello"), "hello");
        servePicture("/img/a.png");
    }
}

// The window on its own: installed pictures, settings and the desktop.
class AdDlgTest : public AdTest {
protected:
    // Builds an ad in memory, valid now, and writes p.png into the ad folder, so the dialog is
    // tested without any download. Keys starting with url_ become links, all others pictures.
    AdInfo ad(const QString& id, const QList<QPair<QString, QString>>& items)
    {
        lumitest::makePng(160, 120);
        QFile picture(QDir(adDir()).filePath("p.png"));
        picture.open(QIODevice::WriteOnly);
        picture.write(lumitest::makePng(160, 120));
        picture.close();
        AdInfo info;
        info.id = id;
        info.beginTime = QDateTime::currentDateTime().addSecs(-10);
        info.endTime = QDateTime::currentDateTime().addSecs(600);
        for (const auto& item : items)
            (item.first.startsWith("url_") ? info.urls : info.images).insert(item.first, item.second);
        return info;
    }
};

TEST_F(AdDlgTest, LinkAndPictureFollowTheLanguage)
{
    struct Case {
        const char* language;
        QList<QPair<QString, QString>> items;
        QString shownLink; // empty: not shown
    };
    // In order: French falls back to English, German uses its own entry, and then come the ads
    // that must not appear: a link of NONE, no picture key, a picture file that does not exist, a
    // picture path leading out of the folder, and no link.
    const Case cases[] = {
        {"fr_FR", {{"url_en_US", kLink}, {"img_en_US", "p.png"}}, kLink},
        {"de_DE", {{"url_de_DE", kLink + "/de"}, {"img_de_DE", "p.png"}, {"url_en_US", kLink}}, kLink + "/de"},
        {"en_US", {{"url_en_US", "NONE"}, {"img_en_US", "p.png"}}, ""},
        {"en_US", {{"url_en_US", kLink}}, ""},
        {"en_US", {{"url_en_US", kLink}, {"img_en_US", "missing.png"}}, ""},
        {"en_US", {{"url_en_US", kLink}, {"img_en_US", "../p.png"}}, ""},
        {"en_US", {{"img_en_US", "p.png"}}, ""},
    };
    // One dialog serves all cases, so nothing of an earlier ad may carry over into the next.
    AdDlg dlg(nullptr);
    for (const Case& c : cases) {
        m_shown.clear();
        ConfigMgr::inst()->language = c.language;
        const bool shown = dlg.exec(ad("x", c.items));
        EXPECT_EQ(shown, !c.shownLink.isEmpty()) << c.language;
        EXPECT_EQ(m_shown, c.shownLink.isEmpty() ? QStringList() : QStringList{c.shownLink}) << c.language;
    }
    // The same items were shown in the French case, so the empty id alone decides here.
    AdInfo none = ad("", {{"url_en_US", kLink}, {"img_en_US", "p.png"}});
    EXPECT_FALSE(dlg.exec(none)); // no id
}

TEST_F(AdDlgTest, RefusedIdsKeepTheFiveNewest)
{
    m_onShow = [](AdDlg* dlg) { dlg->disableBox()->setChecked(true); };
    AdDlg dlg(nullptr);
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(dlg.exec(ad(QString("ad%1").arg(i), {{"url_en_US", kLink}, {"img_en_US", "p.png"}})));
    // Six refusals for five places: ad1, the oldest, drops out and the rest stay in the order they
    // were refused.
    EXPECT_EQ(ConfigMgr::inst()->disabledAds, QStringList({"ad2", "ad3", "ad4", "ad5", "ad6"}));
    // Without this the box would be ticked again when ad1 is shown below.
    m_onShow = nullptr;
    EXPECT_FALSE(dlg.exec(ad("ad6", {{"url_en_US", kLink}, {"img_en_US", "p.png"}})));
    // Its id has left the list, so the ad is shown again although it was once refused.
    EXPECT_TRUE(dlg.exec(ad("ad1", {{"url_en_US", kLink}, {"img_en_US", "p.png"}})));
    // Clearing the box takes the refusal back.
    m_onShow = [](AdDlg* dlg) {
        dlg->disableBox()->setChecked(true);
        dlg->disableBox()->setChecked(false);
    };
    EXPECT_TRUE(dlg.exec(ad("ad7", {{"url_en_US", kLink}, {"img_en_US", "p.png"}})));
    EXPECT_FALSE(ConfigMgr::inst()->disabledAds.contains("ad7"));
}

TEST_F(AdDlgTest, PressOpensOnlyWebLinks)
{
    // The click is sent to the dialog itself, not to one of its child widgets.
    m_onShow = [](AdDlg* dlg) { QTest::mouseClick(dlg, Qt::LeftButton, Qt::NoModifier, QPoint(5, 30)); };
    AdDlg dlg(nullptr);
    EXPECT_TRUE(dlg.exec(ad("a", {{"url_en_US", "file:///etc/passwd"}, {"img_en_US", "p.png"}})));
    EXPECT_TRUE(dlg.exec(ad("b", {{"url_en_US", "javascript:alert(1)"}, {"img_en_US", "p.png"}})));
    EXPECT_TRUE(s_catcher.opened.isEmpty());
    EXPECT_TRUE(dlg.exec(ad("c", {{"url_en_US", kLink}, {"img_en_US", "p.png"}})));
    // The catcher is not cleared between the three ads, so this single entry also shows that the
    // first two opened nothing.
    EXPECT_EQ(s_catcher.opened, QStringList{kLink});
}

TEST(AdDlgSize, FontSizeAndDesktopArea)
{
    struct Case {
        QSize picture;
        int fontSize;
        QSize available, expected;
    };
    // Font sizes 0, 1 and 2 scale by 1, 1.5 and 2, and 7 counts as 2. Halves round up: 401 * 1.5 =
    // 601.5 gives 602. A result too large for the area shrinks in proportion: 1600 x 1200 doubled
    // is 3200 x 2400, which fits 1920 x 1080 as 1440 x 1080. Without a picture size the result is
    // 400 x 300.
    const Case cases[] = {
        {{1600, 1200}, 2, {1920, 1080}, {1440, 1080}},
        {{400, 200}, 0, {1920, 1080}, {400, 200}},
        {{401, 201}, 1, {1920, 1080}, {602, 302}},
        {{400, 200}, 7, {1920, 1080}, {800, 400}},
        {{}, 0, {1920, 1080}, {400, 300}},
        {{3000, 500}, 0, {1500, 1080}, {1500, 250}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdDlg::fitSize(c.picture, c.fontSize, c.available), c.expected) << c.picture.width();
}

TEST(AdPictureName, LastSegmentDecodedOnce)
{
    // An empty result means the name is refused. Decoding %252E%252E once gives the
    // harmless-looking text %2E%2E, which is kept as a name; a second pass would turn it into the
    // parent folder. The query and the fragment are not part of the name.
    const QPair<QString, QString> cases[] = {
        {"http://a.example/img/ad.png", "ad.png"},
        {"http://a.example/img/ad%20one.png?x=1#f", "ad one.png"},
        {"http://a.example/img/%252E%252E", "%2E%2E"},
        {"http://a.example/img/..%2Fx.png", ""},
        {"http://a.example/img/..", ""},
        {"http://a.example/img/a%5Cb.png", ""},
        {"http://a.example/img/a%09b.png", ""},
        {"http://a.example/img/", ""},
        {"http://a.example/adInfo", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdInfo::pictureName(c.first), c.second) << qPrintable(c.first);
}

} // namespace

#include "AdTest.moc"
