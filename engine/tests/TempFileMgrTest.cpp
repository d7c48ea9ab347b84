#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/Singleton.h"
#include "engine/TempFileMgr.h"
#include "TestPaths.h"
#include "testsupport/ScopedEnv.h"

using enginetest::writeBytes;

namespace {
QString pid() { return QString::number(qint64(::getpid())); }
}

TEST(TempFileMgr, Names)
{
    QTemporaryDir dir;
    engine::TempFileMgr mgr;
    mgr.setPath(dir.path());
    EXPECT_EQ(mgr.getTempFile("QVTemp"), dir.path() + "/QVTemp_" + pid());
    EXPECT_EQ(mgr.getTempFile("QVTempConf") + ".cfg", dir.path() + "/QVTempConf_" + pid() + ".cfg");
    EXPECT_EQ(mgr.getTempFile("a.b.c"), dir.path() + "/a_" + pid() + ".c");
    EXPECT_EQ(mgr.getTempFile("x."), dir.path() + "/x_" + pid());
    EXPECT_FALSE(QFileInfo::exists(mgr.getTempFile("QVTemp")));
    engine::TempFileMgr unset;
    EXPECT_EQ(unset.path(), ".");
}

TEST(TempFileMgr, SetPathMakesPrivateFolders)
{
    QTemporaryDir dir;
    engine::TempFileMgr mgr;
    const QString deep = dir.path() + "/a/b/.Lumivexaline";
    mgr.setPath(deep);
    EXPECT_EQ(mgr.path(), deep);
    for (const QString& p : {dir.path() + "/a", dir.path() + "/a/b", deep}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0) << p.toStdString();
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p.toStdString();
    }
}

TEST(TempFileMgr, RemovesFilesOfEndedProcessesOnly)
{
    // The process's alive mark may be held already, by the one manager of
    // the program made in another case: this manager marks the process in a
    // temporary folder of its own.
    QTemporaryDir tmp;
    lumitest::ScopedEnv tmpdir("TMPDIR", tmp.path().toStdString());
    QTemporaryDir dir;
    engine::TempFileMgr mgr;
    ASSERT_TRUE(mgr.lock());
    mgr.setPath(dir.path());
    const QString mine = dir.filePath("QVTempConf_" + pid() + ".cfg");
    const QString dead = dir.filePath("QVTempConf_999999.cfg");
    const QString bare = dir.filePath("QVTempThumb.png");
    const QString tricky = dir.filePath("QVTemp_..%2F..%2Fx.svg");
    const QString other = dir.filePath("Other_999999.cfg");
    const QString foreign = dir.filePath("QVTempConf_999998.cfg");
    for (const QString& f : {mine, dead, bare, tricky, other, foreign})
        ASSERT_TRUE(writeBytes(f, "x"));
    // Another user's file in a shared folder (only root can make one here).
    const bool canChown = ::getuid() == 0 &&
                          ::chown(QFile::encodeName(foreign).constData(), 65534, 65534) == 0;
    EXPECT_TRUE(engine::TempFileMgr::isLock(pid()));
    EXPECT_FALSE(engine::TempFileMgr::isLock("999999"));
    EXPECT_FALSE(engine::TempFileMgr::isLock("../" + pid()));
    mgr.removeTempFiles("QVTemp");
    EXPECT_TRUE(QFileInfo::exists(mine));
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_FALSE(QFileInfo::exists(bare));
    EXPECT_FALSE(QFileInfo::exists(tricky));
    EXPECT_TRUE(QFileInfo::exists(other)) << "another stem is not touched";
    if (canChown) {
        EXPECT_TRUE(QFileInfo::exists(foreign)) << "another user's file stays";
    }
}

TEST(TempFileMgr, FilesOfAKilledProcessGoAtTheNextRun)
{
    QTemporaryDir dir;
    QProcess helper;
    helper.start(QStringLiteral(ENGINE_TEMPFILE_HELPER_PATH), {dir.path()});
    ASSERT_TRUE(helper.waitForStarted(10000));
    ASSERT_TRUE(helper.waitForReadyRead(10000));
    const QByteArray line = helper.readLine().trimmed();
    ASSERT_TRUE(line.startsWith("ready ")) << line.constData();
    const QString helperPid = QString::fromLatin1(line.mid(6));
    const QString file = dir.filePath("QVTempConf_" + helperPid + ".cfg");
    ASSERT_TRUE(QFileInfo::exists(file));

    engine::TempFileMgr mgr;
    mgr.setPath(dir.path());
    EXPECT_TRUE(engine::TempFileMgr::isLock(helperPid));
    mgr.removeTempFiles("QVTemp");
    EXPECT_TRUE(QFileInfo::exists(file)) << "a running process keeps its files";

    helper.kill(); // SIGKILL: no exit handler runs
    ASSERT_TRUE(helper.waitForFinished(10000));
    EXPECT_FALSE(engine::TempFileMgr::isLock(helperPid));
    mgr.removeTempFiles("QVTemp");
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(TempFileMgr, SingletonIsOneObject)
{
    auto* a = engine::Singleton<engine::TempFileMgr>::instance();
    auto* b = engine::Singleton<engine::TempFileMgr>::instance();
    EXPECT_EQ(a, b);
    EXPECT_TRUE(engine::TempFileMgr::isLock(pid()));
}
