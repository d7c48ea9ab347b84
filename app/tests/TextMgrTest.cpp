/*
 * Checks that the text table serves English by itself, takes its texts from a language's .qm
 * catalogue when one loads, and falls back to English when none does. Most tests go through
 * useLanguage, which hands TextMgr callbacks for the language and the data folder and then calls
 * retranslate to refill the table and notify windows. That state is shared by the whole process,
 * so the fixture's TearDown switches back to English with an empty folder. A test environment
 * creates the QApplication before the first test, since translators are installed on it.
 */
#include "base/ConfigMgr.h"
#include "base/TextList.h"
#include "base/TextMgr.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAtomicInt>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <QWidget>

namespace {

// Translators need the application object; the table lives for the whole run.
class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so these
        // must outlast SetUp; as plain locals they would dangle.
        static int argc = 1;
        static char name[] = "TextMgrTest";
        static char* argv[] = {name, nullptr};
        m_app = new QApplication(argc, argv);
    }
private:
    QApplication* m_app = nullptr;
};
// The initialiser registers the environment before main runs, and GoogleTest takes ownership of
// it. SetUp is called later, when the tests are started.
const ::testing::Environment* const s_env = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

// One line of the list. An entry that is not quoted describes its text in words; its text member
// stays empty and must not be compared with the table.
struct ListEntry {
    QString context;
    QString text;
    bool quoted = false;
};

// The copy of the text list in the test data: "- N (ctx): "text"" lines.
QMap<int, ListEntry> readList()
{
    QMap<int, ListEntry> list;
    QFile f(QStringLiteral(LUMI_TEXT_LIST));
    // An unreadable file gives an empty map, which the caller's size assertion reports.
    if (!f.open(QIODevice::ReadOnly))
        return list;
    // Captures the number, an optional lower-case context in brackets and the rest: - 7 (cut): "A"
    // gives 7, cut and "A" with its quotes. Lines of another form are skipped.
    const QRegularExpression line(QStringLiteral("^- (\\d+)(?: \\(([a-z]+)\\))?: (.*)$"));
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(raw);
        if (!m.hasMatch())
            continue;
        ListEntry e;
        e.context = m.captured(2).isEmpty() ? QStringLiteral("def") : m.captured(2);
        QString rest = m.captured(3);
        // The size test keeps a lone quote character from serving as both the opening and the
        // closing one.
        if (rest.size() >= 2 && rest.startsWith(QLatin1Char('"')) && rest.endsWith(QLatin1Char('"'))) {
            rest = rest.mid(1, rest.size() - 2);
            // The list writes a line break as backslash and n to keep each entry on one line; it
            // becomes a real break here, to compare equal with the table's text.
            rest.replace(QLatin1String("\\n"), QLatin1String("\n"));
            rest.replace(QLatin1String("\\\""), QLatin1String("\""));
            e.text = rest;
            e.quoted = true;
        }
        list.insert(m.captured(1).toInt(), e);
    }
    return list;
}

// Chooses a language and a data folder as the settings would, then switches.
void useLanguage(const QString& code, const QString& dataDir)
{
    TextMgrSources s;
    // The callbacks hold their own copies of the strings, as they can be called after this
    // function has returned.
    s.language = [code] { return code; };
    // A null string, unlike an empty one, leaves the callback unset, and TextMgr then uses the
    // program's own data folder. Pass m_empty.path() to get no catalogue.
    if (!dataDir.isNull())
        s.dataDir = [dataDir] { return dataDir; };
    TextMgr::setSources(s);
    TextMgr::retranslate();
}

const QString kFixtures = QStringLiteral(LUMI_TEXT_FIXTURE_DIR);

class TextMgrTest : public ::testing::Test {
protected:
    // The temporary folder still exists here, as members are destroyed after TearDown. Once it is
    // removed, its path still leads to no catalogue.
    void TearDown() override { useLanguage(QStringLiteral("en_US"), m_empty.path()); }
    QTemporaryDir m_empty;
};

TEST_F(TextMgrTest, EnglishTableMatchesTheListIdForId)
{
    useLanguage(QStringLiteral("en_US"), m_empty.path());
    // The list holds the numbered texts the table began with; texts added
    // since live in the table alone.
    constexpr int kListed = 430;
    const QMap<int, ListEntry> list = readList();
    // A map has distinct keys, so 430 of them with 0 as the first and 429 as the last means that
    // no number is missing.
    ASSERT_EQ(list.size(), kListed);
    ASSERT_EQ(list.firstKey(), 0);
    ASSERT_EQ(list.lastKey(), kListed - 1);
    ASSERT_LE(kListed, TextIdCount);
    const TextSource* sources = textSources();
    for (int id = 0; id < kListed; ++id) {
        SCOPED_TRACE(id);
        // On a const QMap operator[] returns a value; binding it to the reference keeps it alive
        // for the loop body.
        const ListEntry& e = list[id];
        // Code indexes the table by id, so an entry inserted in the middle would shift every later
        // text.
        EXPECT_EQ(sources[id].id, id);
        if (e.quoted) {
            EXPECT_EQ(TextMgr::text(TextId(id)), e.text);
        }
        // readList puts "def" where the list names no context, so it could not match an entry
        // whose context is null, as entry 0's is.
        if (id > 2) {
            EXPECT_EQ(QString::fromLatin1(sources[id].context), e.context);
        }
    }
    // Fixed symbols, never translated; the two described entries are ours.
    EXPECT_EQ(TextMgr::text(TxtDegreeCelsius), QString(QChar(0x2103)));
    EXPECT_EQ(TextMgr::text(TxtCopyrightSign), QString(QChar(0x00A9)));
    EXPECT_EQ(TextMgr::text(TxtDegreeSign), QString(QChar(0x00B0)));
    EXPECT_EQ(sources[0].context, nullptr);
    EXPECT_TRUE(TextMgr::text(TxtWebLink).startsWith(QLatin1String("<a href=")));
    EXPECT_FALSE(TextMgr::text(TxtRightsNotice).isEmpty());
    // The telling entries of the list, by number.
    EXPECT_EQ(TextMgr::text(TextId(186)), QLatin1String("Ethernet"));
    EXPECT_EQ(TextMgr::text(TextId(356)), QLatin1String("A material with this name already exists."));
    EXPECT_TRUE(TextMgr::text(TextId(348)).endsWith(QLatin1Char(' ')));
    EXPECT_EQ(TextMgr::get_append_colon(TextId(295)), QLatin1String("Language:"));
    // The fallback is passed over when the id has a text.
    EXPECT_EQ(tryTs(TextId(10), "fallback"), QLatin1String("Error"));
}

TEST_F(TextMgrTest, GermanCatalogueTranslatesByContext)
{
    useLanguage(QStringLiteral("de_DE"), kFixtures);
    EXPECT_EQ(TextMgr::text(TextId(10)), QString::fromUtf8("Fehler"));
    // Two ids may share one translation; both come out as "Fehler".
    EXPECT_EQ(TextMgr::text(TextId(159)), TextMgr::text(TextId(10)));
    EXPECT_EQ(TextMgr::text(TextId(30)), QLatin1String("&Datei"));
    EXPECT_EQ(TextMgr::text(TextId(25)), QLatin1String("Drucken"));
    EXPECT_EQ(TextMgr::text(TextId(103)), QLatin1String("Druck"));  // context "gcode"
    EXPECT_EQ(TextMgr::text(TextId(139)), QLatin1String("Richtung"));  // context "cut"
    EXPECT_EQ(TextMgr::text(TextId(404)), QString::fromUtf8("Nicht unterstützter Dateityp"));  // "tip"
    EXPECT_EQ(TextMgr::text(TextId(179)), QLatin1String("Gespeichert, "));
    // A text missing from a loaded catalogue falls back to English by itself, while its neighbours
    // stay German.
    EXPECT_EQ(TextMgr::text(TextId(186)), QLatin1String("Ethernet"));  // not in the catalogue
    EXPECT_EQ(TextMgr::text(TxtDegreeCelsius), QString(QChar(0x2103)));
    EXPECT_EQ(TextMgr::text(TxtCopyrightSign), QString(QChar(0x00A9)));
    EXPECT_EQ(TextMgr::text(TxtDegreeSign), QString(QChar(0x00B0)));
    EXPECT_EQ(TextMgr::get_append_colon(TextId(295)), QLatin1String("Sprache:"));
}

// Shown numbers follow the chosen language, catalogue or not; the process's
// default locale (files, settings, fields) is left as it is.
TEST_F(TextMgrTest, TheLocaleIsTheChosenLanguages)
{
    // A default-constructed QLocale is a copy of the process default, compared again after each
    // switch.
    const QLocale before;
    const struct {
        const char* code;
        const char* dataDir; // nullptr: no catalogue
        const char* grouped;
    } cases[] = {
        {"de_DE", LUMI_TEXT_FIXTURE_DIR, "100.009"},
        {"de_DE", nullptr, "100.009"},
        {"en_US", nullptr, "100,009"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A case without a folder gets the empty one, not a null string, which would bring in the
        // program's real German catalogue.
        useLanguage(QString::fromLatin1(c.code), c.dataDir ? QString::fromUtf8(c.dataDir) : m_empty.path());
        EXPECT_EQ(TextMgr::locale().name(), QString::fromLatin1(c.code));
        // Six digits force a group separator, the mark that tells the two languages apart: 100.009
        // against 100,009.
        EXPECT_EQ(TextMgr::locale().toString(qulonglong(100009)), QString::fromUtf8(c.grouped));
        EXPECT_EQ(QLocale(), before);
    }
}

TEST_F(TextMgrTest, ColonRuleFollowsTheLoadedLanguage)
{
    useLanguage(QStringLiteral("ar_AE"), kFixtures);
    EXPECT_EQ(TextMgr::get_append_colon(TextId(295)), QString::fromUtf8("اللغة"));
    // This text comes out in English, yet gets no colon: the rule goes by the loaded language, not
    // by whether the single text was translated.
    EXPECT_EQ(TextMgr::get_append_colon(TextId(10)), QLatin1String("Error"));

    // Arabic chosen but no file: English, and the colon comes back.
    useLanguage(QStringLiteral("ar_AE"), m_empty.path());
    EXPECT_EQ(TextMgr::get_append_colon(TextId(295)), QLatin1String("Language:"));
}

TEST_F(TextMgrTest, MissingOrBrokenFileGivesEnglish)
{
    useLanguage(QStringLiteral("en_US"), m_empty.path());
    QStringList english;
    for (int id = 0; id < TextIdCount; ++id)
        english << TextMgr::text(TextId(id));

    QTemporaryDir broken;
    QFile bad(broken.filePath(QStringLiteral("language_de_DE.qm")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A .qm file begins with a fixed header, which 64 equal bytes cannot form, so loading fails on
    // the content and not on a missing file.
    bad.write(QByteArray(64, '\x3c'));
    bad.close();
    QFile empty(broken.filePath(QStringLiteral("language_fr_FR.qm")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    const struct {
        const char* code;
        QString dir;
    } cases[] = {
        {"de_DE", m_empty.path()},  // no file
        {"de_DE", broken.path()},   // garbage
        {"fr_FR", broken.path()},   // empty file
        {"xx_XX", kFixtures},       // a code outside the language table
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " in " + c.dir.toStdString());
        useLanguage(QLatin1String(c.code), c.dir);
        // ASSERT stops at the first wrong text; a catalogue taken by mistake would otherwise
        // report hundreds.
        for (int id = 0; id < TextIdCount; ++id)
            ASSERT_EQ(TextMgr::text(TextId(id)), english[id]) << id;
        EXPECT_EQ(TextMgr::get_append_colon(TextId(295)), QLatin1String("Language:"));
    }
}

// A window that re-reads its text when the language changes.
class TitleWidget : public QWidget {
public:
    // Read once at construction, so the widget shows whichever language is in force at that moment
    // and later depends on changeEvent.
    QString title = TextMgr::text(TextId(30));
    int changes = 0;
protected:
    // The table is already refilled when the event arrives, so reading the text again here gives
    // the new language.
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::LanguageChange) {
            ++changes;
            title = TextMgr::text(TextId(30));
        }
        QWidget::changeEvent(e);
    }
};

TEST_F(TextMgrTest, RetranslateRefillsTheTableAndWindowsFollow)
{
    useLanguage(QStringLiteral("en_US"), m_empty.path());
    // The change events of that switch are handled before the window is made.
    ASSERT_TRUE(lumitest::waitForPosted());
    TitleWidget w;
    EXPECT_EQ(w.title, QLatin1String("&File"));

    useLanguage(QStringLiteral("de_DE"), kFixtures);
    EXPECT_EQ(TextMgr::text(TextId(30)), QLatin1String("&Datei"));  // table refilled at once
    // Qt passes the language change on to windows through posted events, so it needs the event
    // loop to run. One switch may bring more than one event, hence at least 1.
    EXPECT_TRUE(lumitest::waitFor([&] { return w.changes >= 1; }));
    EXPECT_EQ(w.title, QLatin1String("&Datei"));

    // Back to a language without a file: the removal alone sends the event.
    const int before = w.changes;
    useLanguage(QStringLiteral("de_DE"), m_empty.path());
    EXPECT_TRUE(lumitest::waitFor([&] { return w.changes > before; }));
    EXPECT_EQ(w.title, QLatin1String("&File"));
}

// Switches languages while a second thread reads, and requires each single value to be wholly
// English or wholly German.
TEST_F(TextMgrTest, ReadersOnOtherThreadsSeeWholeTexts)
{
    useLanguage(QStringLiteral("en_US"), m_empty.path());
    QAtomicInt stop(0);
    QAtomicInt bad(0);
    QAtomicInt reads(0);
    QThread* reader = QThread::create([&] {
        while (!stop.loadAcquire()) {
            const QString s = TextMgr::text(TextId(30));
            const QString c = TextMgr::get_append_colon(TextId(295));
            // Each value is checked on its own, since a switch may fall between two reads and
            // leave s English and c German.
            if (s != QLatin1String("&File") && s != QLatin1String("&Datei"))
                bad.fetchAndAddRelaxed(1);
            if (c != QLatin1String("Language:") && c != QLatin1String("Sprache:"))
                bad.fetchAndAddRelaxed(1);
            const QString n = TextMgr::locale().toString(100009);
            if (n != QLatin1String("100,009") && n != QLatin1String("100.009"))
                bad.fetchAndAddRelaxed(1);
            reads.fetchAndAddRelaxed(1);
        }
    });
    reader->start();
    // Even rounds load German from the fixtures and odd ones go back to English, so the last
    // round, 39, ends in English.
    for (int i = 0; i < 40; ++i)
        useLanguage(i % 2 ? QStringLiteral("en_US") : QStringLiteral("de_DE"),
                    i % 2 ? m_empty.path() : kFixtures);
    // Waits for a minimum of reads; if the reader had not yet been scheduled, the test would pass
    // without having compared anything.
    while (reads.loadAcquire() < 100)
        QThread::yieldCurrentThread();
    stop.storeRelease(1);
    // The thread uses this function's locals by reference and must not be deleted while it runs,
    // so it is joined first.
    reader->wait();
    delete reader;
    EXPECT_EQ(bad.loadAcquire(), 0);
}

TEST_F(TextMgrTest, BuiltCataloguesSitInTheDataFolder)
{
    const QString dataDir = QStringLiteral(LUMI_DATA_DIR);
    const char* codes[] = {"ar_AE", "cs_CZ", "de_DE", "es_ES", "fr_FR", "it_IT",
                           "ja_JP", "pl_PL", "pt_BR", "tr_TR", "zh_CN", "zh_TW"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        QTranslator t;
        // Loading, rather than testing for existence, shows that the built file is a valid
        // catalogue.
        EXPECT_TRUE(t.load(dataDir + QStringLiteral("/language_%1.qm").arg(QLatin1String(code))));
    }
    EXPECT_FALSE(QFile::exists(dataDir + QStringLiteral("/language_en_US.qm")));

    // The program's own folder is the default: the real German and Arabic catalogues.
    useLanguage(QStringLiteral("de_DE"), QString());
    // canonicalPath resolves links, so the two paths may differ in spelling but must lead to the
    // same folder.
    EXPECT_EQ(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/data")).canonicalPath(),
              QDir(dataDir).canonicalPath());
    EXPECT_EQ(TextMgr::text(TextId(30)), QLatin1String("&Datei"));
    EXPECT_EQ(TextMgr::text(TextId(45)), QLatin1String("Beenden"));
    EXPECT_EQ(TextMgr::text(TextId(376)), QLatin1String("Speichern der Datei fehlgeschlagen"));
    EXPECT_EQ(TextMgr::text(TextId(10)), TextMgr::text(TextId(159)));
    // Goes past TextMgr to Qt's own lookup, which shows that the catalogue is installed on the
    // application and also serves Qt's dialogs.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String("Abbrechen"));
    EXPECT_EQ(TextMgr::get_append_colon(TextId(295)), QLatin1String("Sprache:"));

    useLanguage(QStringLiteral("ar_AE"), QString());
    EXPECT_EQ(TextMgr::text(TextId(10)), QString::fromUtf8("خطأ"));
    EXPECT_EQ(TextMgr::get_append_colon(TextId(295)), QString::fromUtf8("اللغة"));
}

TEST_F(TextMgrTest, ProgramSourcesAreTheSettingsLanguageAndTheLanguageTable)
{
    // No sources handed in: the settings' language, the program's data
    // folder and the built-in language table's colon flag.
    TextMgr::setSources(TextMgrSources());
    ConfigMgr& config = *ConfigMgr::inst();
    const QString before = config.language;
    config.language = QStringLiteral("de_DE");
    // A changed setting takes effect at the next retranslate, so each assignment is followed by
    // one.
    TextMgr::retranslate();
    EXPECT_EQ(TextMgr::text(TextId(30)), QLatin1String("&Datei"));
    EXPECT_EQ(TextMgr::get_append_colon(TextId(295)), QLatin1String("Sprache:"));
    config.language = QStringLiteral("ar_AE");
    TextMgr::retranslate();
    EXPECT_EQ(TextMgr::get_append_colon(TextId(295)), QString::fromUtf8("اللغة"));
    config.language = QStringLiteral("en_US");
    TextMgr::retranslate();
    EXPECT_EQ(TextMgr::get_append_colon(TextId(295)), QLatin1String("Language:"));
    // Restores the setting only; TearDown then hands in its own sources and refills the table.
    config.language = before;
}

} // namespace
