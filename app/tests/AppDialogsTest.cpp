// The about box and the preferences on Qt's offscreen platform: the texts
// shown, the change log opened through the desktop, the values shown at each
// opening and what OK and Cancel write.
#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "base/TextMgr.h"
#include "ui/mainwnd/AboutDlg.h"
#include "ui/mainwnd/PrefDlg.h"

#include "testsupport/TempDir.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// Records the opened URL and the warnings instead of reaching the desktop.
class TestAboutDlg : public AboutDlg {
public:
    TestAboutDlg() : AboutDlg(nullptr) {}
    // Starts at the program's own document folder. A test points it elsewhere to choose which
    // change log the dialog finds.
    QString dir = PathMgr::inst()->docDir();
    // What openUrl() reports back. False plays a desktop that refuses the file, while the URL is
    // still recorded.
    bool opens = true;
    QList<QUrl> opened;
    QStringList warnings;
    QLabel* version() { return m_version; }
    QLabel* name() { return m_name; }
    QWidget* logo() { return m_logo; }

protected:
    QString docDir() const override { return dir; }
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return opens;
    }
    // Title and text are joined with "|", so one string comparison covers both.
    void warning(const QString& title, const QString& text) override { warnings << title + "|" + text; }
};

// Puts a recorder in place of the font size setter, so OK can be tested without resizing the
// application's fonts, and hands out the dialog's own controls so the tests can drive them.
class TestPrefDlg : public PrefDlg {
public:
    TestPrefDlg() : PrefDlg(nullptr)
    {
        // Each call must name this dialog as its origin; the size is kept in call order for the
        // tests to compare.
        setFontSizeSetter([this](int size, QObject* origin) {
            fontCalls << size;
            EXPECT_EQ(origin, this);
        });
    }
    QList<int> fontCalls;
    QComboBox* language() { return m_language; }
    QComboBox* fontSize() { return m_fontSize; }
    QComboBox* checkUpdate() { return m_checkUpdate; }
    QComboBox* autoLayout() { return m_autoLayout; }
    QComboBox* mergeProject() { return m_mergeProject; }
    QPushButton* ok() { return m_okBtn; }
    QPushButton* cancel() { return m_cancelBtn; }
};

// Counts the language-change events a window receives.
class LanguageProbe : public QWidget {
public:
    int changes = 0;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

// Runs the dialog's exec() and lets check() act on it once it is open.
template <typename Dlg, typename Check>
int execWith(Dlg& dlg, Check check)
{
    // A zero timer fires only once an event loop runs, here the one exec() starts, so check()
    // finds the dialog open. With dlg as context, the timer is dropped if the dialog dies first.
    QTimer::singleShot(0, &dlg, [&dlg, check] {
        check();
        // Without this, a check() that leaves the dialog open would keep exec() from returning and
        // hang the test. After a click on OK or Cancel the dialog is already hidden, so its result
        // stands.
        if (dlg.isVisible())
            dlg.reject();
    });
    return dlg.exec();
}

// Opens the ini file in the configuration folder by itself, so a test sees what was stored and not
// just the fields in ConfigMgr. QSettings cannot be copied; the returned temporary is built
// directly in the caller.
QSettings storedSettings()
{
    return QSettings(QDir(PathMgr::inst()->configDir()).filePath("config"), QSettings::IniFormat);
}

} // namespace

TEST(AboutDlg, NameVersionAndLogoSize)
{
    TestAboutDlg dlg;
    EXPECT_EQ(dlg.version()->text(), "2.3.0, 64 Bits");
    EXPECT_EQ(dlg.name()->text(), "<font size=6><b>Lumivexaline</b></font>");
    EXPECT_EQ(dlg.windowTitle(), TextMgr::text(TxtAboutLumivexaline));
    // Levels 0, 1 and 2 give logos of 64, 96 and 128 pixels; 7 lies beyond them and must stay at
    // 128.
    for (const auto& [level, size] : {std::pair{0, 64}, {1, 96}, {2, 128}, {7, 128}}) {
        dlg.onFontSizeChanged(level);
        EXPECT_EQ(dlg.logo()->size(), QSize(size, size)) << level;
    }
    // The box fits its contents the next time it opens.
    dlg.show();
    EXPECT_GE(dlg.width(), dlg.sizeHint().width());
    dlg.hide();
}

TEST(AboutDlg, ChangeLogInstalledBesideTheProgramOpensAsLocalFile)
{
    TestAboutDlg dlg;
    dlg.onShowChangeLogs();
    ASSERT_EQ(dlg.opened.size(), 1);
    EXPECT_TRUE(dlg.opened[0].isLocalFile());
    EXPECT_EQ(dlg.opened[0].toLocalFile(),
              QDir(PathMgr::inst()->docDir()).absoluteFilePath("Lumivexaline-ChangeLogs-en_US.txt"));
    EXPECT_TRUE(dlg.warnings.isEmpty());
}

TEST(AboutDlg, MissingOrUnopenableChangeLogWarnsWithTxt)
{
    // arg() binds tighter than +, so "TXT" fills the placeholder of the message only, not of the
    // title.
    const QString expected = TextMgr::text(TxtWarning) + "|" + TextMgr::text(TxtFileMissingTFind).arg("TXT");
    lumitest::TempDir dir("about");
    TestAboutDlg dlg;
    dlg.dir = QString::fromStdString(dir.path().string());
    // The folder is still empty, so the warning must come without any URL being tried.
    dlg.onShowChangeLogs();
    EXPECT_TRUE(dlg.opened.isEmpty());
    ASSERT_EQ(dlg.warnings.size(), 1);
    EXPECT_EQ(dlg.warnings[0], expected);
    // Had the message no placeholder, the comparison above would still pass; this proves the file
    // type is really named.
    EXPECT_TRUE(dlg.warnings[0].contains("TXT"));

    // A path with a blank and a '#' is escaped by the URL, not pasted.
    const std::string file = dir.write("Lumivexaline-ChangeLogs-en_US.txt", "log\n");
    QDir(dlg.dir).mkdir("a #b");
    QFile::copy(QString::fromStdString(file), dlg.dir + "/a #b/Lumivexaline-ChangeLogs-en_US.txt");
    dlg.dir += "/a #b";
    // The file now exists, so the warning has to come from the failed opening.
    dlg.opens = false;
    dlg.onShowChangeLogs();
    ASSERT_EQ(dlg.opened.size(), 1);
    EXPECT_EQ(dlg.opened[0].toLocalFile(), QDir(dlg.dir).absoluteFilePath("Lumivexaline-ChangeLogs-en_US.txt"));
    // The list still holds the first warning: one for the missing file, one for the refused
    // opening.
    EXPECT_EQ(dlg.warnings.size(), 2);
}

TEST(PrefDlg, OpeningShowsStoredValuesAndCancelChangesNothing)
{
    ConfigMgr* config = ConfigMgr::inst();
    config->language = "de_DE";
    config->fontSize = 1;
    config->autoCheckUpdate = false;
    config->autoLayout = true;
    config->mergeProject = false;
    TestPrefDlg dlg;
    execWith(dlg, [&] {
        EXPECT_EQ(dlg.language()->currentData().toString(), "de_DE");
        EXPECT_EQ(dlg.fontSize()->currentData().toInt(), 1);
        EXPECT_FALSE(dlg.checkUpdate()->currentData().toBool());
        EXPECT_TRUE(dlg.autoLayout()->currentData().toBool());
        EXPECT_FALSE(dlg.mergeProject()->currentData().toBool());
        dlg.language()->setCurrentIndex(dlg.language()->findData("en_US"));
        dlg.fontSize()->setCurrentIndex(2);
        dlg.mergeProject()->setCurrentIndex(0);
        dlg.cancel()->click();
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(config->language, "de_DE");
    EXPECT_EQ(config->fontSize, 1);
    EXPECT_FALSE(config->mergeProject);
    EXPECT_TRUE(dlg.fontCalls.isEmpty());

    // The next opening shows the stored values again, not the cancelled ones.
    execWith(dlg, [&] {
        EXPECT_EQ(dlg.language()->currentData().toString(), "de_DE");
        EXPECT_EQ(dlg.fontSize()->currentData().toInt(), 1);
        EXPECT_FALSE(dlg.mergeProject()->currentData().toBool());
    });
    // ConfigMgr is one shared object, so the values are put back for the tests that follow.
    config->language = "en_US";
    config->fontSize = 0;
}

TEST(PrefDlg, OnlyMergeChangedWritesGeneralAndLeavesLanguageAndFont)
{
    ConfigMgr* config = ConfigMgr::inst();
    config->language = "en_US";
    config->fontSize = 0;
    config->mergeProject = false;
    config->autoCheckUpdate = true;
    config->autoLayout = false;
    TestPrefDlg dlg;
    // QApplication passes a language change on to top-level windows, so a probe without a parent
    // gets it without being shown.
    LanguageProbe probe;
    const int result = execWith(dlg, [&] {
        // Looked up by its stored value, so the order of the entries does not matter.
        dlg.mergeProject()->setCurrentIndex(dlg.mergeProject()->findData(true));
        dlg.ok()->click();
    });
    // A language reload would have been queued by the OK.
    ASSERT_TRUE(lumitest::waitForPosted());
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(config->mergeProject);
    EXPECT_EQ(config->language, "en_US");
    EXPECT_EQ(config->fontSize, 0);
    EXPECT_TRUE(dlg.fontCalls.isEmpty());
    EXPECT_EQ(probe.changes, 0);  // the current language is not reloaded
    QSettings stored = storedSettings();
    EXPECT_TRUE(stored.value("general_/mergeProject").toBool());
    EXPECT_EQ(stored.value("general_/language").toString(), "en_US");
    EXPECT_EQ(stored.value("general_/fontSize").toInt(), 0);
    config->mergeProject = false;
}

TEST(PrefDlg, NewLanguageAndFontSizeTakeEffect)
{
    ConfigMgr* config = ConfigMgr::inst();
    config->language = "en_US";
    config->fontSize = 0;
    TestPrefDlg dlg;
    LanguageProbe probe;
    execWith(dlg, [&] {
        dlg.language()->setCurrentIndex(dlg.language()->findData("de_DE"));
        dlg.fontSize()->setCurrentIndex(dlg.fontSize()->findData(2));
        dlg.ok()->click();
    });
    // The new language reaches the windows queued.
    EXPECT_TRUE(lumitest::waitFor([&] { return probe.changes >= 1 && dlg.windowTitle() == TextMgr::text(TxtPreferences); }));
    EXPECT_EQ(config->language, "de_DE");
    EXPECT_EQ(config->fontSize, 2);
    // Exactly one call, with the size chosen.
    EXPECT_EQ(dlg.fontCalls, QList<int>{2});
    EXPECT_GE(probe.changes, 1);
    // The dialog itself follows the new language.
    EXPECT_EQ(dlg.windowTitle(), TextMgr::text(TxtPreferences));
    EXPECT_EQ(storedSettings().value("general_/language").toString(), "de_DE");

    config->language = "en_US";
    config->fontSize = 0;
    // Setting the field alone does not reload the texts; later tests compare against English ones.
    TextMgr::retranslate();
    // The queued language events are handled while the dialog and the probe still exist.
    EXPECT_TRUE(lumitest::waitForPosted());
}
