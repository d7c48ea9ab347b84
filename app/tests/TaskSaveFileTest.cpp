// The save job over the real scene facade and graph managers: a failed save
// says which file and the system's reason, and a file-size limit is a failed
// write (in a child process, the signal ignored as the program's main does)
// that leaves the old file whole.
#include "GraphSignalLog.h"
#include "TaskTestJob.h"

#include "back/facade/TaskSaveFile.h"
#include "base/TextMgr.h"
#include "base/WriteCause.h"
#include "binio/WriteError.h"
#include "qvmesh/MeshLoader.h"
#include "testsupport/QGLTestFixture.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class TaskSaveFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(lumitest::glWidget(), nullptr) << lumitest::glWidgetError();
        ASSERT_TRUE(dir.isValid());
        g = graphtest::graphMgr();
        clearScene();
        graphtest::writeCube(file("cube.stl"), 10.0f);
        int code = -1;
        graphtest::onTaskThread([&] { code = g->loadModel(file("cube.stl"), nullptr, nullptr); });
        ASSERT_EQ(code, 0);
    }
    void TearDown() override { clearScene(); }
    void clearScene() { graphtest::clearScene(g); }
    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // What the save job reports for a save of the scene to path.
    std::vector<std::string> save(const QString& path)
    {
        tasktest::initTaskThread();
        TaskSaveFile job;
        QImage none;
        job.setFileName(none, path, true, false);
        tasktest::Recorder rec;
        EXPECT_TRUE(TaskMgr::inst()->doTask(&job));
        EXPECT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }));
        EXPECT_TRUE(lumitest::waitForPosted());
        return std::vector<std::string>(rec.events.begin() + 1, rec.events.end());
    }
    static std::string failed(const QString& path, const char* cause)
    {
        return "errored 9 " + TextMgr::text(TxtSaveFileFailed).toStdString() + " " + path.toStdString() + ": "
               + cause;
    }

    // Saves of the project and of the model over old files under a 64-byte
    // file-size limit, the signal ignored as the program's main sets it; the
    // report (the job's events, the old files' state, the folder's file
    // count) is made once the limit is lifted, as the limit holds for
    // standard error too.
    std::string savesUnderALimit()
    {
        std::string report;
        const QString paths[] = {file("old.jxd"), file("old.stl")};
        for (const QString& path : paths) {
            QFile old(path);
            if (!old.open(QIODevice::WriteOnly) || old.write(kOld) != qint64(sizeof kOld - 1))
                report += "no old file\n";
        }
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit unlimited {};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        struct rlimit limit = unlimited;
        limit.rlim_cur = 64; // below either file's size
        setrlimit(RLIMIT_FSIZE, &limit);
        std::vector<std::string> events;
        for (const QString& path : paths)
            for (const std::string& event : save(path))
                events.push_back(event);
        setrlimit(RLIMIT_FSIZE, &unlimited);
        for (const std::string& event : events)
            report += event + "\n";
        for (const QString& path : paths) {
            QFile old(path);
            const bool whole = old.open(QIODevice::ReadOnly) && old.readAll() == kOld;
            report += whole ? "old file whole\n" : "old file changed\n";
        }
        return report + "files " + std::to_string(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size());
    }
    static constexpr char kOld[] = "the user's previous file";

    QTemporaryDir dir;
    GraphMgr* g = nullptr;
};

TEST_F(TaskSaveFileTest, AFailedSaveNamesTheFileAndTheSystemsReason)
{
    // Causes that stop root as well as any user.
    const QString tooLong(300, 'x');
    const struct { QString path; const char* cause; } rows[] = {
        {file("nowhere/m.stl"), "No such file or directory"},
        {file("nowhere/p.jxd"), "No such file or directory"},
        {file(tooLong + ".3mf"), "File name too long"},
        {file(tooLong + ".jxd"), "File name too long"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.right(12).toStdString());
        EXPECT_EQ(save(row.path), (std::vector<std::string>{failed(row.path, row.cause), "stoped"}));
    }
    // A later save that works reports no stale reason; a name of only the
    // extension is a model of that format.
    EXPECT_EQ(save(file("ok.stl")), (std::vector<std::string>{"finished", "stoped"}));
    EXPECT_EQ(save(file(".stl")), (std::vector<std::string>{"finished", "stoped"}));
    EXPECT_EQ(save(file(".obj")), (std::vector<std::string>{"finished", "stoped"}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".obj", ".stl", "cube.stl", "ok.stl"}));
    for (const QString name : {".stl", ".obj"}) {
        const auto mesh = qvmesh::MeshLoader::loadMesh(QFile::encodeName(file(name)).toStdString(), nullptr, nullptr);
        ASSERT_TRUE(mesh) << name.toStdString();
        EXPECT_EQ(mesh->triangleCount(), 12u) << name.toStdString();
    }
}

// Every failed save reads "Save file failed <name>: <reason>", the reason
// being the one its writer noted; without one the name ends the message, and
// a reason serves one message only.
TEST(SaveFailedMessage, TheTextTheNameAndTheNotedReason)
{
    ASSERT_EQ(TextMgr::text(TxtSaveFileFailed), "Save file failed");
    clearWriteCause();
    binio::noteWriteErrno(EFBIG);
    EXPECT_EQ(saveFailedMessage("/a/b.jxd"), "Save file failed /a/b.jxd: File too large");
    EXPECT_EQ(saveFailedMessage("MyScene"), "Save file failed MyScene");

    binio::noteWriteErrno(ENOSPC);
    clearWriteCause();
    EXPECT_EQ(saveFailedMessage("/a/b c.stl"), "Save file failed /a/b c.stl");
    binio::noteWriteErrno(0); // nothing known notes nothing
    EXPECT_EQ(saveFailedMessage("/a/.stl"), "Save file failed /a/.stl");
}

TEST_F(TaskSaveFileTest, AFileSizeLimitIsAFailedWriteThatKeepsTheOldFile)
{
    // The limit lives in a child process (the whole case run again in a new
    // process), so the parent's files are not limited.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            std::fprintf(stderr, "%s\n", savesUnderALimit().c_str());
            std::fflush(stderr);
            std::_Exit(0); // the task thread still runs: no static destructors
        },
        testing::ExitedWithCode(0),
        "^errored 9 [^\n]*/old\\.jxd: File too large\nstoped\n"
        "errored 9 [^\n]*/old\\.stl: File too large\nstoped\n"
        "old file whole\nold file whole\nfiles 3\n$");
}

} // namespace
