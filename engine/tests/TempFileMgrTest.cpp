/*
 * Checks how temporary files are named after the process, how their folder is made, and which
 * leftovers are removed. Removal depends on whether the process named in a file is still marked
 * alive, so the tests plant files or have a helper process or the real engine leave them, call
 * removeTempFiles("QVTemp") and look at what is left. The alive mark belongs to the process and
 * not to one manager object, so tests running in the same program can see a mark set by another.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include "binio/FileCommit.h"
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
    // getTempFile() puts the process id between stem and suffix. With several dots only the text
    // before the first and after the last is kept, so "a.b.c" becomes "a_<pid>.c"; an empty suffix
    // loses its dot, as "x." shows.
    EXPECT_EQ(mgr.getTempFile("QVTemp"), dir.path() + "/QVTemp_" + pid());
    EXPECT_EQ(mgr.getTempFile("QVTempConf") + ".cfg", dir.path() + "/QVTempConf_" + pid() + ".cfg");
    EXPECT_EQ(mgr.getTempFile("a.b.c"), dir.path() + "/a_" + pid() + ".c");
    EXPECT_EQ(mgr.getTempFile("x."), dir.path() + "/x_" + pid());
    // Asking for a name does not create the file.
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
    // The missing parents are created along with the last folder, and each one must be open to its
    // owner only.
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
    // Locals are destroyed in reverse order, so the manager goes while this setting is still in
    // force, and the folder behind it is deleted last.
    lumitest::ScopedEnv tmpdir("TMPDIR", tmp.path().toStdString());
    QTemporaryDir dir;
    engine::TempFileMgr mgr;
    // The process's mark may already be held by the singleton another test made.
    ASSERT_TRUE(mgr.lock() || engine::TempFileMgr::isLock(pid()));
    mgr.setPath(dir.path());
    // The planted names cover the cases: a live process, an ended one, no process id at all, text
    // in place of an id, another stem, and a file that may be given to another user.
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
    // The argument has to be a plain process id; one with a path in front is refused although the
    // id itself is alive.
    EXPECT_FALSE(engine::TempFileMgr::isLock("../" + pid()));
    mgr.removeTempFiles("QVTemp");
    EXPECT_TRUE(QFileInfo::exists(mine));
    EXPECT_FALSE(QFileInfo::exists(dead));
    // A name with the right stem but no usable process id has no living owner and is removed like
    // that of an ended process.
    EXPECT_FALSE(QFileInfo::exists(bare));
    EXPECT_FALSE(QFileInfo::exists(tricky));
    EXPECT_TRUE(QFileInfo::exists(other)) << "another stem is not touched";
    // Without the rights to change the owner, the file still belongs to the test's user, so
    // nothing is expected of it.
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
    // The helper prints its line only after it has created its file, so once the line is here the
    // file can be checked without waiting.
    ASSERT_TRUE(helper.waitForReadyRead(10000));
    const QByteArray line = helper.readLine().trimmed();
    ASSERT_TRUE(line.startsWith("ready ")) << line.constData();
    // "ready " is 6 characters long, so "ready 4321" gives "4321".
    const QString helperPid = QString::fromLatin1(line.mid(6));
    const QString file = dir.filePath("QVTempConf_" + helperPid + ".cfg");
    ASSERT_TRUE(QFileInfo::exists(file));

    engine::TempFileMgr mgr;
    mgr.setPath(dir.path());
    EXPECT_TRUE(engine::TempFileMgr::isLock(helperPid));
    mgr.removeTempFiles("QVTemp");
    EXPECT_TRUE(QFileInfo::exists(file)) << "a running process keeps its files";

    helper.kill(); // SIGKILL: no exit handler runs
    // kill() only sends the signal. The mark can be expected to be gone only once the process has
    // really ended.
    ASSERT_TRUE(helper.waitForFinished(10000));
    EXPECT_FALSE(engine::TempFileMgr::isLock(helperPid));
    mgr.removeTempFiles("QVTemp");
    EXPECT_FALSE(QFileInfo::exists(file));
}

namespace {

// An ASCII STL box, tall enough at fine layers to catch the engine writing.
QByteArray boxStl(float sx, float sy, float sz)
{
    // Corners 0 to 3 go round the bottom and 4 to 7 lie above them in the same order.
    const float v[8][3] = {{0, 0, 0}, {sx, 0, 0}, {sx, sy, 0}, {0, sy, 0},
                           {0, 0, sz}, {sx, 0, sz}, {sx, sy, sz}, {0, sy, sz}};
    // Two triangles for each of the six sides, with corners counterclockwise seen from outside.
    // The normals are written as zero, so this order alone tells inside from outside.
    const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                          {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    QByteArray text = "solid box\n";
    for (const auto& t : f) {
        text += "facet normal 0 0 0\nouter loop\n";
        for (int i : t)
            text += "vertex " + QByteArray::number(v[i][0]) + " " + QByteArray::number(v[i][1]) + " " +
                    QByteArray::number(v[i][2]) + "\n";
        text += "endloop\nendfacet\n";
    }
    return text + "endsolid box\n";
}

QStringList hiddenFiles(const QString& folder)
{
    // Without QDir::Hidden, names that start with a dot are left out of the listing even though
    // the pattern asks for them.
    return QDir(folder).entryList({".*"}, QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(TempFileMgr, DebrisOfAKilledEngineGoesAndNothingElse)
{
    QTemporaryDir dir;
    // A run long enough to be caught writing (seconds): 100 mm of 10 µm layers.
    ASSERT_TRUE(writeBytes(dir.filePath("tall.stl"), boxStl(80, 60, 100)));
    ASSERT_TRUE(writeBytes(dir.filePath("fine.cfg"), "layerHeight = 0.01\n[raft]\nenable = false\n"));
    ASSERT_TRUE(writeBytes(dir.filePath("small.png"), "small"));
    ASSERT_TRUE(writeBytes(dir.filePath("normal.png"), "normal"));
    const QString output = dir.filePath("QVTemp_1.jxs");
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The output is discarded, so the engine cannot block on a full pipe that nobody reads during
    // the loop below.
    run.setStandardOutputFile(QProcess::nullDevice());
    run.start(enginetest::realEngine(),
              {"-C", dir.filePath("fine.cfg"), "--model", "file:" + dir.filePath("tall.stl"), "--small-thumb",
               dir.filePath("small.png"), "--normal-thumb", dir.filePath("normal.png"), "--jxs", output});
    ASSERT_TRUE(run.waitForStarted(10000));
    QDeadlineTimer until(60000);
    // True once a hidden file in the folder has bytes in it, which means the engine has begun its
    // output but not yet moved on to the final name.
    auto writing = [&] {
        const QStringList hidden = hiddenFiles(dir.path());
        return !hidden.isEmpty() && QFileInfo(dir.filePath(hidden.first())).size() > 0;
    };
    // The loop also stops when the engine ends by itself or the minute is over; the exit status
    // check below then tells a killed run from one that finished.
    while (!writing() && !until.hasExpired() && run.state() == QProcess::Running)
        QThread::msleep(1);
    run.kill(); // SIGKILL, as the desktop ends an aborted slice
    ASSERT_TRUE(run.waitForFinished(10000));
    ASSERT_EQ(run.exitStatus(), QProcess::CrashExit) << "the run ended before it was caught writing";
    const QStringList debris = hiddenFiles(dir.path());
    ASSERT_EQ(debris.size(), 1);

    // A user's hidden file alike, and a save of ours that is still writing.
    const QString user = dir.filePath(".QVTemp_1.jxs.backup.jxs");
    ASSERT_TRUE(writeBytes(user, "user's own"));
    // This object stays in scope to the end of the test, so its temporary file still has a live
    // writer when the clean-up runs.
    binio::FileCommit running(QFile::encodeName(dir.filePath("QVTemp_2.jxs")).toStdString());
    ASSERT_TRUE(running.open());

    engine::TempFileMgr mgr;
    mgr.setPath(dir.path());
    mgr.removeTempFiles("QVTemp");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(debris.first())));
    EXPECT_EQ(enginetest::readAll(user), "user's own");
    EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(running.tempPath().c_str()))) << "a running writer keeps its file";
    // The two left are the user's file and the one of the running save.
    EXPECT_EQ(hiddenFiles(dir.path()).size(), 2);
}

TEST(TempFileMgr, SingletonIsOneObject)
{
    auto* a = engine::Singleton<engine::TempFileMgr>::instance();
    auto* b = engine::Singleton<engine::TempFileMgr>::instance();
    EXPECT_EQ(a, b);
    // Creating the shared manager is enough to mark this process alive, which is why other tests
    // here accept a mark that is already held.
    EXPECT_TRUE(engine::TempFileMgr::isLock(pid()));
}
