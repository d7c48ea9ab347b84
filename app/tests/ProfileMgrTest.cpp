/*
 * Checks that the two profile managers, one for slicing presets and one for support records, keep
 * their memory and their ini files in step. Both are singletons reached through static calls, so a
 * case destroys them to make the next call read the folders again; what is still there afterwards
 * was really on disk. A case typically writes files by hand or saves through a manager, restarts,
 * and compares what the new instance gives. Profiles are looked up by machine and name together,
 * and both also form the file name, which is where clashes come from.
 */
#include "base/CustomSlnMgrDLP.h"
#include "base/CustomSupSlnMgr.h"
#include "base/PathMgr.h"

#include "AppTestEnv.h"
#include "SingletonTestAccess.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Every case starts with empty profile folders; start() is one program start.
class ProfileMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        apptest::ensureCoreApp();
        // The managers go before the folders are emptied, so that no instance left by an earlier
        // test keeps profiles whose files are about to vanish.
        SingletonTestAccess<CustomSlnMgrDLP>::destroy();
        SingletonTestAccess<CustomSupSlnMgr>::destroy();
        m_slice = PathMgr::inst()->sliceProfileDir();
        m_support = PathMgr::inst()->supportProfileDir();
        for (const QString& dir : {m_slice, m_support}) {
            // The result is not tested, but mkdir() fails on a path that still exists, so
            // leftovers stop the case on the next line.
            QDir(dir).removeRecursively();
            ASSERT_TRUE(QDir().mkdir(dir));
        }
    }
    // Without this a later test in the same process would meet the profiles of this one.
    void TearDown() override
    {
        SingletonTestAccess<CustomSlnMgrDLP>::destroy();
        SingletonTestAccess<CustomSupSlnMgr>::destroy();
    }
    // Drops all unsaved changes along with the instances. References obtained from sln() or
    // slnMap() before the call must not be used after it.
    void restart()
    {
        SingletonTestAccess<CustomSlnMgrDLP>::destroy();
        SingletonTestAccess<CustomSupSlnMgr>::destroy();
    }
    // An ASSERT in here leaves only this helper; the calling case runs on with the failure
    // recorded.
    static void writeFile(const QString& path, const QByteArray& text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        // The settings library re-reads a file it has parsed before only when
        // its size or time changed.
        static int s_written = 0;
        // The time can be set only on an open file, and Append opens it without emptying it. The
        // growing counter gives two writes within the same second different times: one second
        // ahead for the first, two for the second.
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.setFileTime(QDateTime::currentDateTime().addSecs(++s_written), QFileDevice::FileModificationTime);
    }
    // Gives the message of a std::runtime_error as text to compare. Any other exception passes
    // through and fails the case, and "no error" shows up in the failure message when nothing was
    // thrown.
    static std::string errorOf(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no error";
    }

    QString m_slice, m_support;
};

// One preset for each height, all other fields at the record's defaults: {0.05f, 0.1f} gives two
// presets that differ only in layerHeight.
DatDLPSln presetsOf(std::initializer_list<float> heights)
{
    // Through a std::vector: QVector::append inlined here draws a false
    // GCC warning about the write.
    std::vector<SlicePrefDLP> presets;
    for (float h : heights) {
        presets.emplace_back();
        presets.back().layerHeight = h;
    }
    DatDLPSln record;
    record.material = -1;
    record.presets = QVector<SlicePrefDLP>(presets.begin(), presets.end());
    return record;
}

} // namespace

TEST_F(ProfileMgrTest, FileNamesReplaceTheTenCharacters)
{
    struct Case { QString got; QString want; };
    // The zero character is added separately because inside the literal it would end the string.
    const QString all = QString("x\\/:*?\"<>|") + QChar(0) + "y";
    // Each character becomes its decimal code: '/' is 47, ':' 58, '|' 124. The long case is 92 47
    // 58 42 63 34 60 62 124 0 run together. Dots stay, so "../up" turns into "..47up", a plain
    // name within the folder. The leading number is the machine's, 4 for DMachineTarsel.
    const Case cases[] = {
        {CustomSlnMgrDLP::getSlnFileName(DMachineTarsel, "a/b:c"), m_slice + "/4_a47b58c.profile_dlp"},
        {CustomSupSlnMgr::getSlnFileName(DMachineTarsel69, "Resin|A"), m_support + "/24_Resin124A.sprofile"},
        {CustomSlnMgrDLP::getSlnFileName(DMachineQuend89, all), m_slice + "/14_x92475842633460621240y.profile_dlp"},
        {CustomSupSlnMgr::getSlnFileName(DMachinePlax60, "../up"), m_support + "/16_..47up.sprofile"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST_F(ProfileMgrTest, SlicingFilesAreReadWithTheReadersFallBacks)
{
    // With neither machineId nor profileName the profile goes to DMachineTarsel under its file
    // name, less only the last suffix: "my.resin". Groups are read from profile0 upwards until one
    // is missing, here profile2.
    writeFile(m_slice + "/my.resin.profile_dlp",
              "[profile0]\nlayerHeight=0.1\ngradualTimeLayer=8\nhollowTouchPlat=1\n"
              "[profile1]\nbaseTime=4.5\n"
              "[profile3]\nbaseTime=9\n");
    // The names inside the file win over the file name: this one is found as "Named" under machine
    // 24, DMachineTarsel69.
    writeFile(m_slice + "/24_named.profile_dlp",
              "machineId=24\nprofileName=Named\n[profile0]\nraftMode=7\nraftName=true\n");
    writeFile(m_slice + "/junk.profile_dlp", QByteArray("\x01\x02[[[\xff\xfe\n=\n", 10));
    writeFile(m_slice + "/other.txt", "machineId=4\n");
    // The slicing manager lists a folder with the right suffix as a profile without presets; the
    // support manager skips such folders.
    ASSERT_TRUE(QDir().mkdir(m_slice + "/folder.profile_dlp"));

    const QMap<QString, CustomSlnMgrDLP::Presets>& mine = CustomSlnMgrDLP::slnMap(DMachineTarsel);
    EXPECT_EQ(mine.keys(), (QStringList{"folder", "junk", "my.resin"}));
    const CustomSlnMgrDLP::Presets& p = CustomSlnMgrDLP::sln(DMachineTarsel, "my.resin");
    ASSERT_EQ(p.size(), 2) << "profile3 after the gap is not read";
    EXPECT_EQ(p[0].layerHeight, 0.1f);
    // Keys absent from a group get the reader's own values, such as 3 for baseTime and 6 for
    // attachTime. Each group falls back by itself: profile1 does not inherit the 0.1 of profile0
    // but gets 0.05.
    EXPECT_EQ(p[0].baseTime, 3.0f);
    EXPECT_EQ(p[0].attachTime, 6.0f);
    EXPECT_EQ(p[0].raftMargin, 10.0f);
    EXPECT_FALSE(p[0].raftName);
    EXPECT_EQ(p[0].gradualTimeLayer, 8.0f);
    EXPECT_EQ(p[0].hollowTouchPlat, 1.0f);
    EXPECT_EQ(p[1].baseTime, 4.5f);
    EXPECT_EQ(p[1].layerHeight, 0.05f);
    // An unreadable profile is still a known name, so the lookup gives an empty list instead of
    // throwing.
    EXPECT_TRUE(CustomSlnMgrDLP::sln(DMachineTarsel, "junk").isEmpty());
    EXPECT_TRUE(CustomSlnMgrDLP::sln(DMachineTarsel, "folder").isEmpty());

    const CustomSlnMgrDLP::Presets& named = CustomSlnMgrDLP::sln(DMachineTarsel69, "Named");
    ASSERT_EQ(named.size(), 1);
    // Compared as a number because 7 is outside the modes 0 .. 2. SlicePrefDLP::fromString()
    // refuses such a value, this reader keeps it.
    EXPECT_EQ(static_cast<int>(named[0].raftMode), 7) << "the reader does not test the range";
    EXPECT_TRUE(named[0].raftName);
    // The name exists, but for another machine; a lookup never crosses machines. Saving under an
    // unknown name throws as well, rather than returning false.
    EXPECT_EQ(errorOf([] { CustomSlnMgrDLP::sln(DMachineTarsel, "Named"); }), "invalid DLP profile name");
    EXPECT_EQ(errorOf([] { CustomSlnMgrDLP::saveSlnPref(DMachineTarsel, "nope", 0); }), "invalid DLP profile name");
    EXPECT_TRUE(CustomSlnMgrDLP::slnMap(DMachinePlax89).isEmpty());
}

TEST_F(ProfileMgrTest, SlicingPresetSaveRewritesOnlyItsGroup)
{
    const QString path = m_slice + "/4_Mine.profile_dlp";
    writeFile(path, "machineId=4\nprofileName=Mine\nnote=keep\n"
                    "[profile0]\nbaseTime=5\n[profile1]\nbaseTime=6\n");
    // sln() hands out a reference into the manager's memory, so both edits take effect there at
    // once. Only the preset whose index is passed to saveSlnPref() reaches the file.
    CustomSlnMgrDLP::sln(DMachineTarsel, "Mine")[1].baseTime = 7.5f;
    CustomSlnMgrDLP::sln(DMachineTarsel, "Mine")[0].baseTime = 1.0f; // not saved
    EXPECT_TRUE(CustomSlnMgrDLP::saveSlnPref(DMachineTarsel, "Mine", 1));

    // Reads the file past the manager, to see what was really written.
    QSettings s(path, QSettings::IniFormat);
    EXPECT_EQ(s.value("note").toString(), "keep");
    EXPECT_EQ(s.value("profile0/baseTime").toString(), "5") << "profile0 untouched";
    EXPECT_EQ(s.value("profile1/baseTime").toFloat(), 7.5f);
    // The key was not in the file before: saving a preset also writes values that came from the
    // fall-backs.
    EXPECT_EQ(s.value("profile1/raftMargin").toFloat(), 10.0f);

    restart();
    const CustomSlnMgrDLP::Presets& back = CustomSlnMgrDLP::sln(DMachineTarsel, "Mine");
    ASSERT_EQ(back.size(), 2);
    // The unsaved 1.0 was lost with the old instance, and the file still says 5.
    EXPECT_EQ(back[0].baseTime, 5.0f);
    EXPECT_EQ(back[1].baseTime, 7.5f);
}

TEST_F(ProfileMgrTest, ReplacingAProfileLeavesNoStalePreset)
{
    DatDLPSln two = presetsOf({0.05f, 0.1f});
    // Values away from the defaults, so that a field lost on writing or reading shows up in the
    // comparison after the restart.
    two.presets[1].gradualTimeLayer = 12;
    two.presets[1].hollowTouchPlat = 1;
    two.presets[1].xyCompensation = -0.05f;
    EXPECT_TRUE(CustomSlnMgrDLP::saveNewSln(DMachinePlax60, "R", two));
    restart();
    EXPECT_EQ(CustomSlnMgrDLP::sln(DMachinePlax60, "R"), two.presets) << "every field reads back";

    // One preset over a file that holds two. If the old [profile1] stayed in the file, the reader
    // would find it right after profile0 and return two presets again.
    EXPECT_TRUE(CustomSlnMgrDLP::saveNewSln(DMachinePlax60, "R", presetsOf({0.025f})));
    restart();
    const CustomSlnMgrDLP::Presets& one = CustomSlnMgrDLP::sln(DMachinePlax60, "R");
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].layerHeight, 0.025f);
    // The same machine and name lead to the same file, so replacing adds no second one.
    EXPECT_EQ(QDir(m_slice).entryList(QDir::Files), QStringList{"16_R.profile_dlp"});
}

TEST_F(ProfileMgrTest, SlicingRemovalClashesAndFailedWrites)
{
    EXPECT_TRUE(CustomSlnMgrDLP::saveNewSln(DMachineTarsel, "a/b", presetsOf({0.05f})));
    testing::internal::CaptureStdout();
    // '/' is written as 47, so "a/b" and "a47b" both lead to 4_a47b.profile_dlp. The second save
    // is refused, since it would overwrite another profile's file, and the log names the profile
    // in the way.
    EXPECT_FALSE(CustomSlnMgrDLP::saveNewSln(DMachineTarsel, "a47b", presetsOf({0.1f, 0.2f})));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("a/b"), std::string::npos) << log;
    EXPECT_FALSE(CustomSlnMgrDLP::slnMap(DMachineTarsel).contains("a47b"));
    EXPECT_EQ(CustomSlnMgrDLP::sln(DMachineTarsel, "a/b").size(), 1) << "the first profile's file is intact";
    // Saving the same profile again is no clash.
    EXPECT_TRUE(CustomSlnMgrDLP::saveNewSln(DMachineTarsel, "a/b", presetsOf({0.1f})));

    // The path is taken before the removal, to look for the file afterwards.
    const QString file = CustomSlnMgrDLP::getSlnFileName(DMachineTarsel, "a/b");
    EXPECT_TRUE(CustomSlnMgrDLP::removeSln(DMachineTarsel, "a/b"));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(CustomSlnMgrDLP::slnMap(DMachineTarsel).contains("a/b"));
    EXPECT_TRUE(CustomSlnMgrDLP::removeSln(DMachineTarsel, "a/b")) << "a second removal changes nothing";
    EXPECT_EQ(errorOf([] { CustomSlnMgrDLP::sln(DMachineTarsel, "a/b"); }), "invalid DLP profile name");

    // A profile whose file cannot be deleted (here a folder) is kept.
    restart();
    // The inner folder keeps "stuck.profile_dlp" from being empty, so a plain delete of it fails.
    // It is made after the restart, so that the new instance finds it when it reads the folder.
    ASSERT_TRUE(QDir().mkpath(m_slice + "/stuck.profile_dlp/inner"));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(CustomSlnMgrDLP::removeSln(DMachineTarsel, "stuck"));
    testing::internal::GetCapturedStdout();
    // The entry stays in memory as long as its file stays on disk; otherwise the profile would
    // come back at the next start.
    EXPECT_TRUE(CustomSlnMgrDLP::slnMap(DMachineTarsel).contains("stuck"));

    // A folder that cannot hold files: the write is reported as failed.
    QDir(m_slice).removeRecursively();
    // A plain file now stands where the folder was, so no path below it can be created.
    writeFile(m_slice, "not a folder");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(CustomSlnMgrDLP::saveNewSln(DMachineTarsel, "lost", presetsOf({0.05f})));
    const std::string failed = testing::internal::GetCapturedStdout();
    EXPECT_NE(failed.find("4_lost.profile_dlp"), std::string::npos) << failed;
    // Removed by hand, because SetUp() clears folders only and its mkdir() would fail on this
    // file.
    QFile::remove(m_slice);
}

TEST_F(ProfileMgrTest, SupportFilesAreReadWithTheRecordDefaults)
{
    // No machineId again means DMachineTarsel, and slnName gives the name "Mine" in place of the
    // file's "mine". The key overhangThresh is not the one the reader looks for, so the threshold
    // keeps its default 45 and not 10.
    writeFile(m_support + "/mine.sprofile", "slnName=Mine\nspace=3.5\noverhangThresh=10\n");
    writeFile(m_support + "/14_q.sprofile", "machineId=14\nslnName=Q\noverhagThresh=30\nbottomContectCount=4\ntipBall=true\n");
    ASSERT_TRUE(QDir().mkdir(m_support + "/x.sprofile"));

    EXPECT_EQ(CustomSupSlnMgr::slnMap(DMachineTarsel).keys(), QStringList{"Mine"}) << "folders are not read";
    const SupportPref& mine = CustomSupSlnMgr::sln(DMachineTarsel, "Mine");
    SupportPref want;
    want.space = 3.5;
    EXPECT_EQ(mine, want) << "only overhagThresh counts for the threshold";
    const SupportPref& q = CustomSupSlnMgr::sln(DMachineQuend89, "Q");
    EXPECT_EQ(q.overhagThresh, 30.0);
    EXPECT_EQ(q.bottomContectCount, 4);
    EXPECT_TRUE(q.tipBall);
    EXPECT_EQ(errorOf([] { CustomSupSlnMgr::sln(DMachineTarsel, "Q"); }), "invalid profile name");
    EXPECT_EQ(errorOf([] { CustomSupSlnMgr::saveSln(DMachineTarsel, "Q"); }), "invalid profile name");

    // Changed in place and saved into the file it was read from.
    CustomSupSlnMgr::sln(DMachineTarsel, "Mine").tipLen = 2.75;
    EXPECT_TRUE(CustomSupSlnMgr::saveSln(DMachineTarsel, "Mine"));
    // The references mine and q die with the manager here, so the lines below look the profile up
    // again.
    restart();
    EXPECT_EQ(CustomSupSlnMgr::sln(DMachineTarsel, "Mine").tipLen, 2.75);
    // A field read from the file and not changed is still there after the save.
    EXPECT_EQ(CustomSupSlnMgr::sln(DMachineTarsel, "Mine").space, 3.5);
}

TEST_F(ProfileMgrTest, SupportSavesRemovalAndClashes)
{
    SupportPref first;
    first.space = 2;
    SupportPref later;
    later.space = 7;
    later.yConnection = true;
    later.bottomContectCount = -3;
    later.tipBallSize = 0.125;
    EXPECT_TRUE(CustomSupSlnMgr::saveNewSln(DMachineTarsel69, "Resin|A", first));
    EXPECT_TRUE(CustomSupSlnMgr::saveNewSln(DMachineTarsel69, "Resin|A", later));
    // Two saves under one name leave one file, and after the restart it holds the later record.
    EXPECT_EQ(QDir(m_support).entryList(QDir::Files), QStringList{"24_Resin124A.sprofile"});
    restart();
    EXPECT_EQ(CustomSupSlnMgr::sln(DMachineTarsel69, "Resin|A"), later);

    testing::internal::CaptureStdout();
    // '|' is written as 124, so this name leads to the file of "Resin|A". The refusal must leave
    // the record in memory alone too.
    EXPECT_FALSE(CustomSupSlnMgr::saveNewSln(DMachineTarsel69, "Resin124A", first));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Resin|A"), std::string::npos);
    EXPECT_EQ(CustomSupSlnMgr::sln(DMachineTarsel69, "Resin|A"), later);

    EXPECT_TRUE(CustomSupSlnMgr::removeSln(DMachineTarsel69, "Resin|A"));
    EXPECT_TRUE(QDir(m_support).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(errorOf([] { CustomSupSlnMgr::sln(DMachineTarsel69, "Resin|A"); }), "invalid profile name");
    // Removing a profile that is already gone counts as success, as with the slicing manager.
    EXPECT_TRUE(CustomSupSlnMgr::removeSln(DMachineTarsel69, "Resin|A"));
}

TEST_F(ProfileMgrTest, UnparsableFilesAreStillReadAndRewritten)
{
    const QByteArray garbage("\x01[[zz\n\xff\xfe no equals here\n", 26);
    writeFile(m_support + "/4_Broken.sprofile", garbage);
    writeFile(m_slice + "/4_Broken.profile_dlp", garbage);
    // Nothing usable is in the file, so the whole base name, with its "4_", becomes the profile's
    // name. The support manager gives a default record where the slicing manager gives an empty
    // list.
    EXPECT_EQ(CustomSupSlnMgr::sln(DMachineTarsel, "4_Broken"), SupportPref()) << "a default record";
    EXPECT_TRUE(CustomSlnMgrDLP::sln(DMachineTarsel, "4_Broken").isEmpty());

    // Rewritten in place of the damaged file, and reported as written.
    SupportPref pref;
    pref.space = 4.25;
    // Replaces the whole record in the manager's memory; saveSln() then writes what it finds
    // there.
    CustomSupSlnMgr::sln(DMachineTarsel, "4_Broken") = pref;
    EXPECT_TRUE(CustomSupSlnMgr::saveSln(DMachineTarsel, "4_Broken"));
    EXPECT_TRUE(CustomSlnMgrDLP::saveNewSln(DMachineTarsel, "4_Broken", presetsOf({0.1f})));
    restart();
    // After the restart the values must come from disk, which shows that the damaged content no
    // longer hides them.
    EXPECT_EQ(CustomSupSlnMgr::sln(DMachineTarsel, "4_Broken").space, 4.25);
    ASSERT_EQ(CustomSlnMgrDLP::sln(DMachineTarsel, "4_Broken").size(), 1);
    EXPECT_EQ(CustomSlnMgrDLP::sln(DMachineTarsel, "4_Broken")[0].layerHeight, 0.1f);
}
