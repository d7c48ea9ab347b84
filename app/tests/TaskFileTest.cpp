// The load, save and repair jobs against the scene facade over scripted graph managers: choice of
// operation by suffix, codes and texts, the UI mode switched on the GUI
// thread ahead of the preview's installation.
#include "TaskTestJob.h"
#include "fake/GraphScript.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/TaskLoadFile.h"
#include "back/facade/TaskRepairModel.h"
#include "back/facade/TaskSaveFile.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using tasktest::Recorder;

namespace {

// Drives the file jobs through the real task manager while a fake graph manager logs each
// operation with its path and answers with scripted results. run() returns the job's events after
// "started", but only once posted work has run too, because previews are installed on the GUI
// thread after the load itself. The tests then compare events, call log and UI mode. Log and mode
// are shared by the process, so the fixture sets both back before each test, and a test that needs
// a second clean start resets them itself.
std::string text(TextId id) { return TextMgr::text(id).toStdString(); }

std::vector<std::string> run(TaskBase& job)
{
    tasktest::initTaskThread();
    // The facade is made on the GUI thread, where the jobs' results are
    // handed over to it.
    GraphMgr::inst();
    Recorder rec;
    EXPECT_TRUE(TaskMgr::inst()->doTask(&job));
    EXPECT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }));
    // Let the queued installations of the loads run.
    EXPECT_TRUE(lumitest::waitForPosted());
    return std::vector<std::string>(rec.events.begin() + 1, rec.events.end());
}

// What is left of a successful run once run() has dropped "started".
const std::vector<std::string> kFinished = {"finished", "stoped"};

class TaskFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The mode is a process-wide state that the preview test leaves changed. It is set before
        // the reset, so that any call the switch puts into the fake's log is gone when the test
        // begins.
        UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
        fakegraph::reset();
    }
};

} // namespace

TEST_F(TaskFileTest, LoadChoosesTheOperationBySuffix)
{
    TaskLoadFile job;
    EXPECT_EQ(job.description(), TextMgr::text(TxtLoadingFile));
    EXPECT_FALSE(job.canAbort());
    // Only the last suffix counts, in either case: "A.STL" is loaded as a model, while "a.stl.bak"
    // and "noext" are passed over. Nine names therefore give seven calls, in the order of the
    // list.
    const QStringList files = {"/m/A.STL", "/m/a.stl.bak", "/m/noext", "/m/b.obj", "/m/c.3mf", "/m/d.slc",
                               "/m/p.tvq", "/m/q.JXD", "/m/r.jxg"};
    job.setArgs(files, true);
    // Names that are passed over are no error; the run still ends as finished.
    EXPECT_EQ(run(job), kFinished);
    const std::vector<std::string> want = {"loadModel /m/A.STL", "loadModel /m/b.obj", "loadModel /m/c.3mf",
                                           "loadModel /m/d.slc", "loadProj /m/p.tvq", "loadProj /m/q.JXD",
                                           "loadJxg /m/r.jxg"};
    EXPECT_EQ(fakegraph::calls(), want);
    // A jxg alone leaves the mode; the list stays after the run.
    EXPECT_EQ(UiStateMgr::inst()->uiMode(), UiModeModel);
    EXPECT_EQ(job.fileList(), files);
    EXPECT_TRUE(job.isPreview());
}

TEST_F(TaskFileTest, PreviewLoadsSwitchTheModeBeforeTheirInstallation)
{
    TaskLoadFile job;
    // One file for each preview mode: the .jxs is installed under mode 2 and the .svgx under mode
    // 1, so the mode has to change between the two installations.
    job.setArgs({"/s/a.jxs", "/s/b.svgx"}, false);
    EXPECT_EQ(run(job), kFinished);
    // "stoped" does not promise that the installations have run, so both are awaited. It is an
    // ASSERT because the positions looked up below mean nothing without them.
    ASSERT_TRUE(lumitest::waitFor([] {
        // The log is taken once, so that both iterators belong to the same list. rfind with
        // position 0 matches only at the start, which makes it a prefix test.
        const auto c = fakegraph::calls();
        return std::count_if(c.begin(), c.end(), [](const std::string& s) { return s.rfind("install", 0) == 0; }) == 2;
    }));
    const auto calls = fakegraph::calls();
    // Gives the index of a call, or the size of the log if the call is absent.
    auto at = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
    // Each installation found its mode already switched, and the render-mode
    // switch of the second (which drops what render mode 1 shows) came first.
    EXPECT_LT(at("install /s/a.jxs ui 2"), long(calls.size()));
    // Presence has to be checked apart from order: an absent second call would get the size as its
    // index and still come after the first.
    EXPECT_LT(at("install /s/b.svgx ui 1"), long(calls.size()));
    EXPECT_LT(at("install /s/a.jxs ui 2"), at("install /s/b.svgx ui 1"));
    // base() of a reverse iterator points one past the element found, hence the -1. With the last
    // match at index 3, base() is at 4 and the result is 3.
    const long lastRender = std::find(calls.rbegin(), calls.rend(), "setRenderMode 1").base() - calls.begin() - 1;
    EXPECT_LT(lastRender, at("install /s/b.svgx ui 1"));
    // The mode of the last file in the list is the one that stays.
    EXPECT_EQ(UiStateMgr::inst()->uiMode(), UiModeSlicePreview);

    // A failed preview load switches nothing.
    UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
    fakegraph::reset();
    // The result is scripted for loadJxs although the file is a .kmt: both suffixes lead to the
    // same operation.
    fakegraph::setResult("loadJxs", 1);
    job.setArgs({"/s/k.kmt"}, false);
    EXPECT_EQ(run(job), (std::vector<std::string>{"errored 7 " + text(TxtLoadFileFailed) + " /s/k.kmt", "stoped"}));
    EXPECT_EQ(UiStateMgr::inst()->uiMode(), UiModeModel);
}

TEST_F(TaskFileTest, FailuresDoNotStopTheRunAndTheLastOneWins)
{
    TaskLoadFile job;
    fakegraph::setResult("loadProj", 1);
    job.setArgs({"/f/first.jxd", "/f/second.stl"}, false);
    // The later success does not clear the failure: the error is reported at the end of the run
    // and names first.jxd, although second.stl was loaded after it.
    EXPECT_EQ(run(job), (std::vector<std::string>{"errored 7 " + text(TxtLoadFileFailed) + " /f/first.jxd", "stoped"}));
    EXPECT_EQ(fakegraph::calls(), (std::vector<std::string>{"loadProj /f/first.jxd", "loadModel /f/second.stl"}));

    fakegraph::reset();
    fakegraph::setResult("loadModel", 2);
    job.setArgs({"/f/big.stl"}, false);
    // The path belongs to the message, so it stands before the newline and the memory line after
    // it.
    EXPECT_EQ(run(job), (std::vector<std::string>{"errored 7 " + text(TxtLoadFileFailed) + " /f/big.stl\n"
                                                      + text(TxtOutMemoryHaveTry),
                                                  "stoped"}));
}

TEST_F(TaskFileTest, SaveByTargetAndSuffix)
{
    QTemporaryDir dir;
    TaskSaveFile job;
    EXPECT_EQ(job.description(), TextMgr::text(TxtSavingFile));
    // The widths 4 and 8 tell the two pictures apart once they have been swapped.
    QImage first(4, 4, QImage::Format_RGB32);
    QImage second(8, 8, QImage::Format_RGB32);

    // setFileName swaps: the caller keeps the job's previous (null) picture.
    job.setFileName(first, dir.filePath("scene.jxd"), true, false);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(run(job), kFinished);
    EXPECT_EQ(fakegraph::calls(), std::vector<std::string>{"saveProj " + dir.filePath("scene.jxd").toStdString()});
    // Width 4 shows that the picture handed over in the swap is the one saved with the project.
    EXPECT_EQ(fakegraph::state().lastThumbnail.width(), 4);
    job.setFileName(second, dir.filePath("b.stl"), true, false);
    // The run did not use up the job's picture: the second swap hands the 4-pixel one back, and
    // the job now holds the 8-pixel one.
    EXPECT_EQ(second.width(), 4);

    // "m.3MF" is saved as a model despite its capitals. A .tvq can be loaded but is not written,
    // and a name without suffix is not written either; both end as finished without a call.
    const struct { QString name; bool picked; std::vector<std::string> calls; } table[] = {
        {dir.filePath("m.3MF"), true, {"saveModel " + dir.filePath("m.3MF").toStdString()}},
        {dir.filePath("old.tvq"), false, {}},
        {dir.filePath("noext"), false, {}},
    };
    for (const auto& row : table) {
        fakegraph::reset();
        // A fresh null picture in each round, because the swap fills it with whatever the job
        // held; in the first round that is the 8-pixel one.
        QImage none;
        job.setFileName(none, row.name, true, row.picked);
        EXPECT_EQ(run(job), kFinished) << row.name.toStdString();
        EXPECT_EQ(fakegraph::calls(), row.calls);
        // Without a call the fake's flag says nothing about this run.
        if (!row.calls.empty()) {
            EXPECT_EQ(fakegraph::state().lastFlag, row.picked);
        }
        EXPECT_EQ(job.outputFile(), row.name);
    }

    // A folder that does not exist.
    QImage none;
    // No failing result is scripted for this case; the error comes from the path alone.
    const QString missing = dir.filePath("nowhere/m.stl");
    job.setFileName(none, missing, true, false);
    EXPECT_EQ(run(job), (std::vector<std::string>{"errored 9 " + text(TxtSaveFileFailed) + " " + missing.toStdString(),
                                                  "stoped"}));

    // The project to its own file: the error names the project, not fileName.
    fakegraph::reset();
    fakegraph::setResult("saveProj", 1);
    fakegraph::state().projectName = "MyScene";
    // With the third argument false the name given here is ignored: the call is logged without a
    // path, and the message takes its name from the scene.
    job.setFileName(none, "something else", false, false);
    EXPECT_EQ(run(job), (std::vector<std::string>{"errored 9 " + text(TxtSaveFileFailed) + " MyScene", "stoped"}));
    EXPECT_EQ(fakegraph::calls(), std::vector<std::string>{"saveProj"});
}

TEST_F(TaskFileTest, RepairCodesAndListEmptied)
{
    TaskRepairModel job;
    EXPECT_EQ(job.description(), TextMgr::text(TxtRepairingModel));
    const std::string err = "errored 13 " + text(TxtSomethingWentWrongDuring375);
    const struct { int result; std::vector<std::string> want; } table[] = {
        {0, kFinished},
        {1, {err, "stoped"}},
        {2, {err + "\n" + text(TxtOutMemoryHaveTry), "stoped"}},
    };
    for (const auto& row : table) {
        fakegraph::reset();
        fakegraph::setResult("repairModel", row.result);
        // Set anew in each round, since a run empties the list; otherwise the count would be 3 in
        // the first round only.
        job.setModelList(graph::ModelPtrs(3));
        EXPECT_EQ(run(job), row.want);
        EXPECT_EQ(fakegraph::state().lastModelCount, 3u);
    }
    // The last row ended in failure, so a count of 0 here shows that a failed run empties the list
    // as well.
    run(job);
    EXPECT_EQ(fakegraph::state().lastModelCount, 0u);
}
