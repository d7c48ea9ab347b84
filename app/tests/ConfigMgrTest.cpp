/*
 * Puts the settings object through program starts against a real INI file and compares its fields
 * in memory with the file as a second QSettings reads it and with the built-in tables of DataMgr.
 * A typical case prepares the file, calls start() to build the object from it, and checks the
 * result; some then change fields, write them with a sync call and start again. The cases share
 * one settings path and one singleton, so the fixture clears both before each case. The file has
 * to be in place before start(), because the checks look at what that start made of it.
 */
#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "base/PathMgr.h"

#include "AppTestEnv.h"
#include "SingletonTestAccess.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Every case starts without a settings file; start() is one program start.
class ConfigMgrTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!QCoreApplication::instance()) {
            // QGuiApplication takes argc by reference and needs argv for its whole life, so these
            // are static; locals would be gone once this function returns.
            static int argc = 1;
            static char name[] = "app_config_tests";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv); // offscreen: the screen numbers are known
        }
    }
    // The old instance goes first, so no settings object of an earlier case is left when its file
    // and the damaged copy are removed.
    void SetUp() override
    {
        SingletonTestAccess<ConfigMgr>::destroy();
        m_path = PathMgr::inst()->configDir() + "/config";
        QFile::remove(m_path);
        QFile::remove(m_path + ".damaged");
    }
    void TearDown() override { SingletonTestAccess<ConfigMgr>::destroy(); }

    // Replaces the singleton, so pointers and references taken before a call must not be used
    // after it; take the returned pointer anew, as the second-start case does with c.
    ConfigMgr* start()
    {
        SingletonTestAccess<ConfigMgr>::destroy();
        return ConfigMgr::inst();
    }
    // Replaces the whole file. An ASSERT in here leaves only this helper, not the case that called
    // it.
    void writeFile(const QByteArray& text)
    {
        QFile f(m_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        // setFileTime() needs an open file. Append mode keeps the text just written, and the
        // earlier close() has already flushed it, so no later write moves the time again.
        ASSERT_TRUE(f.open(QIODevice::Append));
        // A distinct time for every file written: the settings library keeps
        // parsed files of this process and re-reads one only when its size
        // or time changed.
        static int s_written = 0;
        // The counter runs on across all cases. Two texts of equal length, such as
        // overhangThresh=15 and overhangThresh=60, written within one second still get times a
        // second apart, so the second one is parsed.
        f.setFileTime(QDateTime::currentDateTime().addSecs(++s_written), QFileDevice::FileModificationTime);
    }
    // A file that can't be opened gives an empty array, which never equals the non-empty texts it
    // is compared with.
    QByteArray fileBytes() const
    {
        QFile f(m_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // What a fresh reader of the file finds.
    QVariant stored(const QString& key) const
    {
        // An absent key gives an invalid QVariant; the preset case uses that to tell whether a
        // rejected line is still stored.
        QSettings s(m_path, QSettings::IniFormat);
        return s.value(key);
    }

    QString m_path;
};

} // namespace

// With no file at all, every field comes from a default, and construction itself writes the file:
// no sync call is made here.
TEST_F(ConfigMgrTest, FirstStartWritesVersionGeneralAndHistoryOnly)
{
    ConfigMgr* c = start();
    EXPECT_TRUE(c->newFile);
    EXPECT_TRUE(c->versionChanged);
    EXPECT_EQ(c->version, "1.4.1");
    EXPECT_EQ(c->imaginaryVer, "2.3.0");
    EXPECT_EQ(c->language, ConfigMgr::defaultLanguage());
    EXPECT_TRUE(c->autoCheckUpdate);
    EXPECT_FALSE(c->autoLayout);
    EXPECT_TRUE(c->showOpenGLExcept);
    EXPECT_EQ(c->overhangThresh, 45.0f);
    EXPECT_EQ(c->fontSize, ConfigMgr::defaultFontSize());
    EXPECT_EQ(c->windowRect, ConfigMgr::defaultWindowRect());
    EXPECT_EQ(c->fileListDlgRect, QRect(0, 0, 0, 0));
    EXPECT_EQ(c->loadFileDir, PathMgr::inst()->documentsDir());
    EXPECT_EQ(c->connectUsb, "Solveyn 3D Printer");
    EXPECT_TRUE(c->connectIpPort.contains(':'));
    EXPECT_EQ(c->machineId, 4);
    EXPECT_TRUE(c->showSliceOutline);
    EXPECT_EQ(c->autoLayoutSpace, 2.0f);

    QSettings s(m_path, QSettings::IniFormat);
    EXPECT_EQ(s.value("version").toString(), "1.4.1");
    // childGroups() and childKeys() list one level only. The version key belongs to no group, so
    // it is the single key at the top.
    EXPECT_EQ(s.childGroups(), (QStringList{"general_", "history"}));
    EXPECT_EQ(s.childKeys(), QStringList{"version"});
    // Each group must be ended before the next one begins, otherwise the second lookup would go to
    // general_/history and find nothing.
    s.beginGroup("general_");
    EXPECT_EQ(s.childKeys().size(), 9);
    s.endGroup();
    s.beginGroup("history");
    EXPECT_EQ(s.childKeys().size(), 15);
    EXPECT_EQ(s.value("windowRect").toRect(), c->windowRect);
    s.endGroup();

    // The groups of the work on models start from their defaults.
    struct Row { int machine; int material; const char* name; int index; };
    // Columns are machine, expected material, expected name and preset index. A null name means
    // the name is looked up in DataMgr by material; machine 24 starts with the custom material -2,
    // whose name is given here.
    const Row rows[] = {
        {14, 2002, nullptr, 0}, {16, 2002, nullptr, 0}, {5, 2002, nullptr, 0},
        {4, 1001, nullptr, 1}, {24, -2, "[Custom Material]", 1},
    };
    for (const Row& r : rows) {
        const CfgSliceDLP& e = c->sliceDLP[r.machine];
        EXPECT_TRUE(e.previewAfterSlice);
        EXPECT_FALSE(e.printAfterSlice);
        EXPECT_EQ(e.material, r.material);
        EXPECT_EQ(e.materialName, r.name ? QString(r.name) : DataMgr::materialDLP(r.material).name);
        EXPECT_EQ(e.solution, r.index);
        // The default is a float widened to double, about 0.0500000007, so it equals the widened
        // 0.05f but not the literal 0.05. Changing the default to a plain double would break both
        // checks.
        EXPECT_EQ(e.customHeight, static_cast<double>(0.05f));
        EXPECT_NE(e.customHeight, 0.05);
    }
    EXPECT_EQ(c->sliceDLP.size(), 10);
    EXPECT_EQ(c->supportDLP.size(), 10);
    for (const CfgSupportDLP& e : c->supportDLP) {
        EXPECT_EQ(e.slnId, 0);
        EXPECT_EQ(e.slnName, "General");
    }
    EXPECT_EQ(c->holeBottomSize, 1.3);
    EXPECT_EQ(c->platformHeight, 48.0);
    EXPECT_EQ(c->extractShell.precision, static_cast<double>(0.2f));
    EXPECT_EQ(ConfigMgr::solutionDLP(4, 1001), DataMgr::solutionDLP(4, 1001));
    EXPECT_EQ(ConfigMgr::solutionSupport(4, 9), DataMgr::solutionSupport(4, 9));
    // Machine 24's default index lies beyond its one preset: the first one.
    EXPECT_EQ(&ConfigMgr::solutionDLP(24, -2, 1), &ConfigMgr::solutionDLP(24, -2, 0));
}

// Each group is changed in memory, written by its own sync call and then checked after a new
// start, so a value that comes back can only have come through the file.
TEST_F(ConfigMgrTest, SecondStartKeepsEverythingAndWritesGoGroupByGroup)
{
    ConfigMgr* c = start();
    c->recentFile = QStringList{"/a.stl", "/b.stl"};
    c->autoLayoutSpace = 7.5f;
    EXPECT_TRUE(ConfigMgr::syncHistory());
    c->sliceDLP[16].material = -1;
    c->sliceDLP[16].materialName = "Mine";
    c->sliceDLP[16].customHeight = 0.05;
    EXPECT_TRUE(ConfigMgr::syncSlice(16));
    c->keepHolePart = true;
    EXPECT_TRUE(ConfigMgr::syncMakeHole());
    // solutionDLP() with an index returns a reference into the working presets, so the assignment
    // changes them in place. The sync call must then name the same machine, material and index.
    ConfigMgr::solutionDLP(4, -2, 0).baseTime = 3.25f;
    EXPECT_TRUE(ConfigMgr::syncSolutionDLP(4, -2, 0));
    ConfigMgr::solutionSupport(14, 0).space = 6.5;
    EXPECT_TRUE(ConfigMgr::syncSolutionSupport(14, 0));
    EXPECT_TRUE(ConfigMgr::syncSupportDLP());

    // Assigned without a write: not in the file.
    c->autoLayoutSpace = 9.0f;
    EXPECT_EQ(stored("history/autoLayoutSpace").toFloat(), 7.5f);

    // The 9.0 that was never written is lost with the old object, and the 7.5 from the last
    // syncHistory() returns.
    c = start();
    EXPECT_FALSE(c->newFile);
    EXPECT_FALSE(c->versionChanged);
    EXPECT_EQ(c->recentFile, (QStringList{"/a.stl", "/b.stl"}));
    EXPECT_EQ(c->autoLayoutSpace, 7.5f);
    EXPECT_EQ(c->sliceDLP[16].material, -1);
    EXPECT_EQ(c->sliceDLP[16].materialName, "Mine");
    // Unlike the float default in the first-start case, a value assigned as a double keeps its
    // double value through the text of the file.
    EXPECT_EQ(c->sliceDLP[16].customHeight, 0.05) << "a stored 0.05 is the double 0.05";
    EXPECT_TRUE(c->keepHolePart);
    EXPECT_EQ(ConfigMgr::solutionDLP(4, -2, 0).baseTime, 3.25f);
    EXPECT_EQ(ConfigMgr::solutionSupport(14, 0).space, 6.5);
    // The working presets are separate from DataMgr's: 3.25 was written to one, and the built-in
    // entry still reads 2.0.
    EXPECT_EQ(DataMgr::solutionDLP(4, -2)[0].baseTime, 2.0f) << "the built-in table is untouched";

    QSettings s(m_path, QSettings::IniFormat);
    s.beginGroup("supportDLP");
    EXPECT_EQ(s.childKeys().size(), 20);
    s.endGroup();
    s.beginGroup("slice16");
    EXPECT_EQ(s.childKeys().size(), 6);
    s.endGroup();
    // The group was ended just above, so childGroups() lists the top level again. syncSlice(16)
    // must have written slice16 alone.
    EXPECT_FALSE(s.childGroups().contains("slice4")) << "other machines' groups are not written";
    // The key is built as DLP, machine, underscore, material, underscore, index; the value is the
    // preset's own toString() text, the same form the preset case feeds in by hand.
    EXPECT_EQ(s.value("solution/DLP4_-2_0").toString(), ConfigMgr::solutionDLP(4, -2, 0).toString());
}

TEST_F(ConfigMgrTest, OlderVersionKeepsGeneralAndHistoryOnly)
{
    // The version line stands before any section, where QSettings reads it as a key without a
    // group. Every other value differs from its default, so a check can tell a kept value from a
    // reset one.
    writeFile("version=1.4.0\n"
              "[general_]\nlanguage=de_DE\nfontSize=2\nshowOpenGLExcept=false\nimaginaryVer=2.4.0\n"
              "[history]\nrecentFile=/x.stl, /y.stl\nmachineId=14\nwindowRect=@Rect(1 2 300 400)\n"
              "fileListDlgRect=@Rect(5 6 70 80)\nconnectMode=1\n"
              "[slice4]\nmaterial=1005\n"
              "[makeHole]\nholeDepth=9\n"
              "[solution]\nDLP4_-2_0=0.1 3 11 8 1 0 1 0.2 5 100 100 0 1 2 1 0 1 0\n");
    ConfigMgr* c = start();
    EXPECT_FALSE(c->newFile);
    EXPECT_TRUE(c->versionChanged);
    EXPECT_EQ(c->language, "de_DE");
    EXPECT_EQ(c->fontSize, 2);
    EXPECT_EQ(c->imaginaryVer, "2.4.0");
    EXPECT_EQ(c->recentFile, (QStringList{"/x.stl", "/y.stl"}));
    EXPECT_EQ(c->machineId, 14);
    EXPECT_EQ(c->connectMode, 1);
    // Some values are reset even inside the two groups that are kept: this flag and both
    // rectangles return to their defaults, although the file held others.
    EXPECT_TRUE(c->showOpenGLExcept);
    EXPECT_EQ(c->windowRect, ConfigMgr::defaultWindowRect());
    EXPECT_EQ(c->fileListDlgRect, QRect(0, 0, 0, 0));
    // The stored 1005 is dropped for the default 1001, as are the hole depth 9 for 3 and the
    // custom preset line for the built-in one.
    EXPECT_EQ(c->sliceDLP[4].material, 1001);
    EXPECT_EQ(c->holeDepth, 3.0);
    EXPECT_EQ(ConfigMgr::solutionDLP(4, -2, 0), DataMgr::solutionDLP(4, -2)[0]);

    QSettings s(m_path, QSettings::IniFormat);
    EXPECT_EQ(s.value("version").toString(), "1.4.1");
    // The dropped groups are also gone from the file, so a later start at the same version can't
    // bring them back.
    EXPECT_EQ(s.childGroups(), (QStringList{"general_", "history"}));
    EXPECT_EQ(s.value("general_/language").toString(), "de_DE");
}

TEST_F(ConfigMgrTest, CheckValidRepairsItsFiveValuesAndWritesNothing)
{
    const int defFont = ConfigMgr::defaultFontSize();
    const QString defLang = ConfigMgr::defaultLanguage();
    struct Case { const char* line; std::function<void(const ConfigMgr&)> check; };
    // Limits are tested on both sides: 15 and 60 are kept, while 14.5 and 60.5 give 45. Text that
    // is no number ends at the same default as a number out of range.
    const Case cases[] = {
        {"[general_]\noverhangThresh=15", [](const ConfigMgr& c) { EXPECT_EQ(c.overhangThresh, 15.0f); }},
        {"[general_]\noverhangThresh=60", [](const ConfigMgr& c) { EXPECT_EQ(c.overhangThresh, 60.0f); }},
        {"[general_]\noverhangThresh=14.5", [](const ConfigMgr& c) { EXPECT_EQ(c.overhangThresh, 45.0f); }},
        {"[general_]\noverhangThresh=60.5", [](const ConfigMgr& c) { EXPECT_EQ(c.overhangThresh, 45.0f); }},
        {"[general_]\noverhangThresh=steep", [](const ConfigMgr& c) { EXPECT_EQ(c.overhangThresh, 45.0f); }},
        {"[general_]\nfontSize=3", [&](const ConfigMgr& c) { EXPECT_EQ(c.fontSize, defFont); }},
        {"[general_]\nfontSize=-1", [&](const ConfigMgr& c) { EXPECT_EQ(c.fontSize, defFont); }},
        {"[general_]\nfontSize=2", [](const ConfigMgr& c) { EXPECT_EQ(c.fontSize, 2); }},
        {"[general_]\nlanguage=xx_XX", [&](const ConfigMgr& c) { EXPECT_EQ(c.language, defLang); }},
        {"[general_]\nlanguage=ja_JP", [](const ConfigMgr& c) { EXPECT_EQ(c.language, "ja_JP"); }},
        {"[history]\nconnectMode=2", [](const ConfigMgr& c) { EXPECT_EQ(c.connectMode, 0); }},
        {"[history]\nconnectMode=-1", [](const ConfigMgr& c) { EXPECT_EQ(c.connectMode, 0); }},
        {"[history]\nconnectMode=1", [](const ConfigMgr& c) { EXPECT_EQ(c.connectMode, 1); }},
        {"[history]\nmachineId=7", [](const ConfigMgr& c) { EXPECT_EQ(c.machineId, 4); }},
        {"[history]\nmachineId=abc", [](const ConfigMgr& c) { EXPECT_EQ(c.machineId, 4); }},
        {"[history]\nmachineId=22", [](const ConfigMgr& c) { EXPECT_EQ(c.machineId, 22); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        // The version must be the current one. Any other would take the version-change path, which
        // rewrites the file and would hide what validation does.
        const QByteArray text = QByteArray("version=1.4.1\n") + k.line + "\n";
        writeFile(text);
        const ConfigMgr* c = start();
        EXPECT_FALSE(c->versionChanged);
        k.check(*c);
        // Comparing raw bytes also catches a rewrite that keeps the values but changes order or
        // layout. The repaired value therefore lives in memory only.
        EXPECT_EQ(fileBytes(), text) << "validation writes nothing";
    }
}

TEST_F(ConfigMgrTest, ScreenNumbersGiveFontSizeAndWindowRectangle)
{
    struct Dpi { double dpi; int size; };
    // The steps lie just above 96 and 144: 96 gives size 0, 97 and 144 give 1, and 145 gives 2.
    for (const Dpi& d : {Dpi{96, 0}, Dpi{97, 1}, Dpi{144, 1}, Dpi{145, 2}, Dpi{72, 0}})
        EXPECT_EQ(ConfigMgr::fontSizeForDpi(d.dpi), d.size) << d.dpi;
    struct Rect { QSize area; int title; int font; QRect want; };
    // The wanted size is 960x720, 1440x1080 or 1920x1440 for font sizes 0, 1 and 2, centred in the
    // area. The height is limited to the area less two title bars: for 1920x1080 with a title of
    // 22 it is 1080 - 44 = 1036, at x = (1920 - 1440) / 2 = 240 and y = 22.
    const Rect rects[] = {
        {{1280, 800}, 22, 0, {160, 40, 960, 720}},
        {{1024, 600}, 22, 0, {32, 22, 960, 556}},
        {{1920, 1080}, 22, 1, {240, 22, 1440, 1036}},
        {{3840, 2160}, 30, 2, {960, 360, 1920, 1440}},
    };
    for (const Rect& r : rects)
        EXPECT_EQ(ConfigMgr::windowRectFor(r.area, r.title, r.font), r.want);
    // The default rectangle is the screen's with a typical title bar.
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_EQ(ConfigMgr::defaultWindowRect(), ConfigMgr::windowRectFor(area, 22, ConfigMgr::defaultFontSize()));
}

TEST_F(ConfigMgrTest, StoredPresetLinesReplaceBuiltInsOnlyWhenTheyRead)
{
    // The first preset line has the full eighteen numbers and is taken. The others each break one
    // rule: too few values, a value that is no number, an index past the presets, and a comma, at
    // which QSettings splits an unquoted value into a list. Support lines need twenty numbers and
    // a known machine.
    writeFile("version=1.4.1\n[solution]\n"
              "DLP4_-2_0=0.1 3 11 8 1 2 0 0.2 5 100 100 0 1 2 1 1 1 0\n"
              "DLP4_1001_0=0.1 3 11 8 1 0 1 0.2 5 100 100 0 1 2 1 0\n"
              "DLP4_1002_1=0.1 3 11 8 1 0 1 0.2 5 100 100 0 1 2 1 0 1 x\n"
              "DLP4_1001_5=0.1 3 11 8 1 0 1 0.2 5 100 100 0 1 2 1 0 1 0\n"
              "DLP16_2003_0=0,05 3 11 8 1 0 1 0.2 5 100 100 0 1 2 1 0 1 0\n"
              "[solutionSupport]\n"
              "4_3=30 6 1 0 1 1 0.7 1.5 2 1 2.5 3.5 2.5 1 0.8 1 2 3 4 0.3\n"
              "99_0=30 6 1 0 1 1 0.7 1.5 2 1 2.5 3.5 2.5 1 0.8 1 2 3 4 0.3\n"
              "4_1=30 6 1 0 1 1 0.7 1.5 2 1 2.5 3.5 2.5 1 0.8 1 2 3 4\n");
    start();
    const SlicePrefDLP& custom = ConfigMgr::solutionDLP(4, -2, 0);
    EXPECT_EQ(custom.layerHeight, 0.1f);
    EXPECT_EQ(custom.raftMode, SvgRaftMode::Disabled);
    EXPECT_FALSE(custom.raftSquared);
    EXPECT_EQ(custom.hollowTouchPlat, 1.0f);
    EXPECT_EQ(ConfigMgr::solutionDLP(4, 1001, 0), DataMgr::solutionDLP(4, 1001)[0]) << "17 values";
    EXPECT_EQ(ConfigMgr::solutionDLP(4, 1002, 1), DataMgr::solutionDLP(4, 1002)[1]) << "non-numeric";
    EXPECT_EQ(ConfigMgr::solutionDLP(4, 1001).size(), 2) << "DLP4_1001_5 is never read";
    EXPECT_EQ(ConfigMgr::solutionDLP(16, 2003, 0), DataMgr::solutionDLP(16, 2003)[0]) << "decimal comma";
    EXPECT_EQ(ConfigMgr::solutionSupport(4, 3).overhagThresh, 30.0);
    EXPECT_EQ(ConfigMgr::solutionSupport(4, 3).bottomContectCount, 4);
    EXPECT_EQ(ConfigMgr::solutionSupport(4, 1), DataMgr::solutionSupport(4, 1));
    EXPECT_FALSE(ConfigMgr::inst()->solutionSupportMap.contains(99));
    // The rejected lines stay in the file until overwritten.
    EXPECT_TRUE(stored("solution/DLP4_1002_1").isValid());
}

TEST_F(ConfigMgrTest, UnreadableFileIsKeptBesideAndReset)
{
    QByteArray garbage;
    // 73 is odd, so the 512 bytes run through all 256 values twice, starting 19, 92, 165. Zero
    // bytes and line ends are among them.
    for (int i = 0; i < 512; ++i)
        garbage.append(static_cast<char>((i * 73 + 19) % 256));
    writeFile(garbage);
    // Only start() runs while output is captured, so the log holds just what loading the file
    // printed.
    testing::internal::CaptureStdout();
    ConfigMgr* c = start();
    const std::string log = testing::internal::GetCapturedStdout();
    // The file existed, so this is no first start, but it held no matching version, so it counts
    // as a version change.
    EXPECT_FALSE(c->newFile);
    EXPECT_TRUE(c->versionChanged);
    EXPECT_EQ(c->machineId, 4);
    EXPECT_EQ(c->overhangThresh, 45.0f);
    EXPECT_NE(log.find("config.damaged"), std::string::npos) << log;
    // One line end means one message, however many values could not be read.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    QFile kept(m_path + ".damaged");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
    EXPECT_EQ(stored("version").toString(), "1.4.1");
    EXPECT_TRUE(ConfigMgr::syncBracket());

    // A plain version change keeps no copy.
    QFile::remove(m_path + ".damaged");
    // This file is readable and merely old, so it takes the version path without a damaged copy.
    writeFile("version=1.0\n");
    start();
    EXPECT_FALSE(QFile::exists(m_path + ".damaged"));
}

TEST_F(ConfigMgrTest, FailedWriteIsReportedNotHidden)
{
    start();
    const QString dir = PathMgr::inst()->configDir();
    const QString aside = dir + ".aside";
    // Renaming the folder keeps its content for the way back, and the assertion stops the case
    // before anything else is touched if that fails.
    ASSERT_TRUE(QDir().rename(dir, aside));
    {
        QFile blocker(dir); // a file where the folder was: nothing can be written
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    testing::internal::CaptureStdout();
    const bool ok = ConfigMgr::syncGeneral();
    const std::string log = testing::internal::GetCapturedStdout();
    // The blocking file has to go before the rename, which fails when its target exists. Both come
    // before the checks, so the folder is back whatever they find.
    QFile::remove(dir);
    ASSERT_TRUE(QDir().rename(aside, dir));
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find(m_path.toStdString()), std::string::npos) << log;
    EXPECT_TRUE(ConfigMgr::syncGeneral()) << "the next write reports its own result";
}

TEST_F(ConfigMgrTest, ConversionHelpers)
{
    // The first id fills the upper 16 bits and the second the lower: 1 * 65536 + 2 = 65538.
    EXPECT_EQ(ConfigMgr::mixedMaterialId(1, 2), 65538);
    // Numbers are written with six significant digits, so 1234567 loses its last digit, and a
    // whole number has no decimal point. Reading goes through float, hence the widened 0.05f, and
    // text that is no number becomes 0.
    EXPECT_EQ(ConfigMgr::fromDoubleVec({0.05, 1234567.0, 2}), (QStringList{"0.05", "1.23457e+06", "2"}));
    EXPECT_EQ(ConfigMgr::toDoubleVec({"0.05", "x"}), (QVector<double>{static_cast<double>(0.05f), 0.0}));
}
