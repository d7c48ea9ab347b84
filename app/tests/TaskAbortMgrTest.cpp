// The abort guard against the real task thread: a slice on the fake engine
// that hangs until stopped, a save that cannot be aborted, and a job that is
// not guarded; the question box is scripted.
#include "support/CubeEngineSource.h"
#include "TaskTestJob.h"
#include "fake/GraphScript.h"

#include "base/DataMgr.h"
#include "base/PathMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/TaskMgr.h"
#include "back/facade/TaskSaveFile.h"
#include "back/printing/TaskSlice.h"
#include "base/TextMgr.h"
#include "ui/status/TaskAbortMgr.h"

#include "engine/ModelSource.h"
#include "qvmesh/QVMParser.h"
#include "qvmesh/Simple3DObject.h"
#include "qvslicer/ConfigParser.h"
#include "qvslicer/DiskFile.h"
#include "testsupport/QGLTestFixture.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <vector>

using tasktest::Recorder;
using tasktest::ScriptJob;

using enginetest::CubeSource;
using enginetest::baseProfile;
using enginetest::makeModel;

namespace {

engine::SliceProfile hangingEngineProfile()
{
    const DatMachine& machine = DataMgr::machine(DMachineTarsel);
    PathMgr* paths = PathMgr::inst();
    engine::SliceProfile p;
    p.exePath = LUMI_FAKE_ENGINE;
    p.appDir = paths->appDir();
    p.configPath = QDir(paths->engineDir()).filePath("default-dlp.cfg");
    p.tempPath = paths->tempDir();
    p.buildSizeX = machine.sizeX;
    p.buildSizeY = machine.sizeY;
    p.buildSizeZ = machine.sizeZ;
    p.screenWidth = machine.pixelX;
    p.screenHeight = machine.pixelY;
    p.supportExtruder = 1;
    qvslicer::ConfigParser parser;
    parser.load(std::make_shared<qvslicer::DiskFile>(QFile::encodeName(p.configPath).toStdString()), p.config);
    return p;
}

// A job of no guarded class (a load, a support run): ends when released.
class HeldJob : public ScriptJob {
public:
    HeldJob()
    {
        script = [this](ScriptJob&) {
            while (!release.load())
                QThread::msleep(1);
            done = true;
        };
    }
    std::atomic<bool> release{false};
    std::atomic<bool> done{false};
};

class TaskAbortMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tasktest::initTaskThread();
        lumitest::makeWidgetCurrent();
        GraphMgr::inst();
        guard = TaskAbortMgr::inst();
        guard->setAsk([this](const QString& title, const QString& text) {
            asked.push_back(text);
            EXPECT_EQ(title, TextMgr::text(TxtInformation));
            if (whileAsked)
                whileAsked();
            return answer;
        });
        engine::setModelSource(&source);
        qputenv("FAKE_ENGINE_MODE", "hang");
    }
    void TearDown() override
    {
        TaskMgr::inst()->waitTask(static_cast<unsigned long>(-1));
        EXPECT_TRUE(lumitest::waitFor([&] { return guard->runningTask() == nullptr; }));
        engine::setModelSource(nullptr);
        qunsetenv("FAKE_ENGINE_MODE");
        guard->setAsk({});
        fakegraph::state().whileRunning = nullptr;
    }
    // A project save on the scripted scene that runs until released.
    void holdSaves()
    {
        fakegraph::state().whileRunning = [this](const std::string& op) {
            if (op != "saveProj")
                return;
            while (!releaseSave.load())
                QThread::msleep(1);
            saveDone = true;
        };
    }
    std::atomic<bool> releaseSave{false};
    std::atomic<bool> saveDone{false};
    // Hands the job over and waits until the guard has seen it start.
    void start(TaskBase& job)
    {
        ASSERT_TRUE(TaskMgr::inst()->doTask(&job));
        ASSERT_TRUE(lumitest::waitFor([&] { return guard->runningTask() == &job; }));
    }

    // A slice on the fake engine that runs until stopped, its process up.
    void startHangingSlice(TaskSlice& job, const QTemporaryDir& dir)
    {
        QImage small, normal;
        job.setArgs({makeModel()}, hangingEngineProfile(), dir.filePath("cube.svgx"), false, small, normal);
        tasktest::ProgressWatch progress;
        start(job);
        // The engine runs: it reported its first progress.
        ASSERT_TRUE(lumitest::waitFor([&] { return progress.pastStart(); }));
    }

    TaskAbortMgr* guard = nullptr;
    CubeSource source;
    Recorder rec;
    std::vector<QString> asked;
    bool answer = false;
    std::function<void()> whileAsked;
};

} // namespace

TEST_F(TaskAbortMgrTest, NoJobAndUnguardedJobsAskNothing)
{
    EXPECT_TRUE(guard->abortAll());
    EXPECT_TRUE(guard->abortCom());

    HeldJob load;  // any job of another class, a load or a support run
    load.abortable = true;
    start(load);
    EXPECT_TRUE(guard->abortAll());
    EXPECT_TRUE(guard->abortCom());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(load.abortCalls.load(), 0);
    EXPECT_TRUE(TaskMgr::inst()->isBusy()) << "left running";
    load.release = true;
    TaskMgr::inst()->waitTask(static_cast<unsigned long>(-1));
}

TEST_F(TaskAbortMgrTest, SliceIsKeptOnNoAndAbortedOnYes)
{
    QTemporaryDir dir;
    TaskSlice job;
    startHangingSlice(job, dir);

    // The printer disconnect asks nothing about a slice.
    EXPECT_TRUE(guard->abortCom());
    EXPECT_TRUE(asked.empty());

    answer = false;
    EXPECT_FALSE(guard->abortAll());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], TextMgr::text(TxtSliceTaskProgressDo));
    EXPECT_TRUE(TaskMgr::inst()->isBusy());

    answer = true;
    EXPECT_TRUE(guard->abortAll());
    EXPECT_FALSE(TaskMgr::inst()->isBusy()) << "returns only once the thread is idle";
    ASSERT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }));
    EXPECT_NE(std::find(rec.events.begin(), rec.events.end(), "aborted"), rec.events.end());
}

// The slice ends while its question is up: the box goes away by itself and
// the caller goes on.
TEST_F(TaskAbortMgrTest, AQuestionWhoseSliceEndsAnswersItself)
{
    QTemporaryDir dir;
    TaskSlice job;
    startHangingSlice(job, dir);
    guard->setAsk({}); // the program's own box
    bool boxSeen = false;
    // Once the question is up, the run ends on its own, as a finishing slice
    // does.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (boxSeen || !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            return;
        boxSeen = true;
        TaskMgr::inst()->abortTask();
    });
    watch.start(10);
    QTimer stuck; // a box that stayed up would hang the test
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->done(QMessageBox::No);
    });
    stuck.start(lumitest::kWaitMs);
    EXPECT_TRUE(guard->abortAll());
    watch.stop();
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(guard->runningTask(), nullptr);
    ASSERT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }));
}

TEST_F(TaskAbortMgrTest, SaveIsWaitedForOnYesAndLeftOnNo)
{
    holdSaves();
    TaskSaveFile save;
    QImage thumb;
    save.setFileName(thumb, "proj", false, false);
    EXPECT_FALSE(save.canAbort());
    start(save);

    answer = false;
    EXPECT_FALSE(guard->abortAll());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], TextMgr::text(TxtSavingFileTaskProgress));
    EXPECT_FALSE(saveDone.load());
    // A printer disconnect does not ask about a save.
    EXPECT_TRUE(guard->abortCom());
    EXPECT_EQ(asked.size(), 1u);

    // Yes cannot abort a save: the guard waits until it has finished.
    answer = true;
    whileAsked = [&] { releaseSave = true; };
    EXPECT_TRUE(guard->abortAll());
    EXPECT_TRUE(saveDone.load());
    EXPECT_FALSE(TaskMgr::inst()->isBusy());
}

TEST_F(TaskAbortMgrTest, JobThatEndedDuringTheQuestionIsNotWaitedFor)
{
    holdSaves();
    TaskSaveFile save;
    QImage thumb;
    save.setFileName(thumb, "proj", false, false);
    start(save);
    answer = true;
    // The box's own event loop delivers the job's end before the answer.
    whileAsked = [&] {
        releaseSave = true;
        EXPECT_TRUE(lumitest::waitFor([&] { return guard->runningTask() == nullptr; }));
    };
    EXPECT_TRUE(guard->abortAll());
    EXPECT_EQ(guard->runningTask(), nullptr);
}
