// The five editing jobs against the scene facade over scripted graph managers: codes, texts, the
// out-of-memory line, parameters as sent, and the model lists emptied.
#include "TaskTestJob.h"
#include "fake/GraphScript.h"

#include "base/ConfigMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/TaskCut.h"
#include "back/facade/TaskExtractShell.h"
#include "back/facade/TaskGenSupport.h"
#include "back/facade/TaskPrepareSupport.h"
#include "back/facade/TaskSplitHole.h"
#include "base/TextMgr.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cstring>
#include <string>

using tasktest::Recorder;

namespace {

// Runs each editing job on the real task thread and compares the two things it leaves behind: the
// events the GUI thread recorded and the arguments the fake graph manager kept. run() makes one
// pass, and checkResults() repeats it for the graph results 0, 1 and 2. The fake's record and
// ConfigMgr are shared by the whole process, so tests reset or restore them. A run empties a job's
// model list, so the place of setArgs relative to run and checkResults decides which pass sees
// models.
std::string text(TextId id) { return TextMgr::text(id).toStdString(); }

// Runs the job and answers the GUI thread's events after "started".
std::vector<std::string> run(TaskBase& job)
{
    tasktest::initTaskThread();
    // The facade is made on the GUI thread, where the jobs' results are
    // handed over to it.
    GraphMgr::inst();
    // The recorder must exist before the job is handed over, or "started" could be missed and the
    // return below would drop a different event.
    Recorder rec;
    EXPECT_TRUE(TaskMgr::inst()->doTask(&job));
    EXPECT_TRUE(lumitest::waitFor([&] { return rec.stopped(); }));
    return std::vector<std::string>(rec.events.begin() + 1, rec.events.end());
}

// The newline belongs to the expected text: message and memory line arrive as one event, not as
// two.
const std::string kOom = "\n" + TextMgr::text(TxtOutMemoryHaveTry).toStdString();

// Result 0 finishes quietly; 1 gives the message; 2 adds the out-of-memory line.
void checkResults(TaskBase& job, const std::string& op, int code, TextId message)
{
    const std::string err = "errored " + std::to_string(code) + " " + text(message);
    const struct { int result; std::vector<std::string> want; } table[] = {
        {0, {"finished", "stoped"}},
        {1, {err, "stoped"}},
        {2, {err + kOom, "stoped"}},
    };
    // Arguments set before the call are spent by the first row. The rows for results 1 and 2
    // therefore run with an empty model list, and the operation must still be called.
    for (const auto& row : table) {
        // The reset also empties the call log, without which the comparison with a single call
        // would fail from the second row on.
        fakegraph::reset();
        fakegraph::setResult(op, row.result);
        EXPECT_EQ(run(job), row.want) << op << " " << row.result;
        // One entry per run: a failed operation is not tried a second time.
        EXPECT_EQ(fakegraph::calls(), std::vector<std::string>{op});
    }
}

// Default entries are enough, because the tests look only at how many models reached the graph
// manager.
graph::ModelPtrs twoModels() { return graph::ModelPtrs(2); }

} // namespace

TEST(TaskCutTest, CodesTextsAndListEmptied)
{
    TaskCut job;
    EXPECT_EQ(job.description(), TextMgr::text(TxtCuttingModel));
    EXPECT_FALSE(job.canAbort());
    job.setArgs(twoModels(), true);
    checkResults(job, "cutModel", 5, TxtSomethingWentWrongDuring345);

    // The list has to be given again, as the first row of checkResults already used it up.
    job.setArgs(twoModels(), true);
    fakegraph::reset();
    run(job);
    EXPECT_EQ(fakegraph::state().lastModelCount, 2u);
    EXPECT_TRUE(fakegraph::state().lastFlag);
    // A second run without setArgs works on no models; the flag stays.
    run(job);
    EXPECT_EQ(fakegraph::state().lastModelCount, 0u);
    EXPECT_TRUE(fakegraph::state().lastFlag);
}

TEST(TaskExtractShellTest, PrecisionFirstThenThickness)
{
    TaskExtractShell job;
    EXPECT_EQ(job.description(), TextMgr::text(TxtExtractingShellsSelectedModels));
    CfgExtractShell shell;
    shell.shellThickness = 2.0;
    shell.precision = 0.5;
    job.setArgs(twoModels(), shell);
    fakegraph::reset();
    run(job);
    const support::SimpleHollowParam& p = fakegraph::state().lastHollowParam;
    // The parameters are read as raw floats so that the check is on their order in memory, which
    // the field names could not show: word 0 must hold the precision 0.5 and word 1 the thickness
    // 2.0. Both numbers are exact in binary, so plain equality is enough.
    const float* words = reinterpret_cast<const float*>(&p);
    EXPECT_EQ(words[0], 0.5f);
    EXPECT_EQ(words[1], 2.0f);
    EXPECT_EQ(fakegraph::state().lastModelCount, 2u);
    // The run above emptied the list, so all three rows work on no models, which the count of 0
    // afterwards confirms.
    checkResults(job, "extractShellModel", 6, TxtErrorOccursWhenExtracting);
    EXPECT_EQ(fakegraph::state().lastModelCount, 0u);
}

TEST(TaskSplitHoleTest, KeepHolePartsReadAtEachRun)
{
    TaskSplitHole job;
    EXPECT_EQ(job.description(), TextMgr::text(TxtSplitingHoles));
    // The setting lives in a singleton, not in the job: setArgs takes the models alone.
    ConfigMgr* cfg = ConfigMgr::inst();
    cfg->keepHolePart = false;
    job.setArgs(twoModels());
    fakegraph::reset();
    run(job);
    EXPECT_FALSE(fakegraph::state().lastFlag);
    // Changed after setArgs and between two runs, with no new setArgs, so the true seen below can
    // only come from a read made during the second run.
    cfg->keepHolePart = true;
    run(job);
    EXPECT_TRUE(fakegraph::state().lastFlag);
    EXPECT_EQ(fakegraph::state().lastModelCount, 0u);
    // Put back to false because the singleton outlives this test.
    cfg->keepHolePart = false;
    checkResults(job, "splitModelHole", 12, TxtSomthingWentWrongDuring);
}

TEST(TaskPrepareSupportTest, ParametersFieldByField)
{
    TaskPrepareSupport job;
    EXPECT_EQ(job.description(), TextMgr::text(TxtPreprocessingAddingSupports));
    EXPECT_FALSE(job.canAbort());
    SupportPref pref;
    pref.overhagThresh = 50;
    pref.space = 4;
    pref.exteriorSupport = true;
    pref.linkPosts = false;
    pref.bottomSupport = true;
    pref.yConnection = true;
    pref.bottomThickness = 1.25;
    pref.raiseHeight = 3;
    pref.tipBall = false;
    // The sizes of the structure differ from one another (1.5, 0.4, 2.5, 0.9, 0.7, 4.5, 1.75), so
    // two fields exchanged on the way would fail a comparison below.
    pref.postSize = 1.5;
    pref.tipSize = 0.4;
    pref.tipLen = 2.5;
    pref.tipBallSize = 0.9;
    pref.bottomTipSize = 0.7;
    pref.bottomContectCount = 3;
    pref.baseSize = 4.5;
    pref.baseHeight = 1.75;
    // The trunk sizes get 9, a value that none of the checks below expects.
    pref.trunkSize = 9;
    pref.trunkBaseSize = 9;
    pref.trunkBaseHeight = 9;
    job.setConfig(pref);
    fakegraph::reset();
    run(job);
    // This refers to the fake's own record, which a further run can overwrite; the comparison at
    // the end of the test therefore needs a copy.
    const support::SupportParam& p = fakegraph::state().lastSupportParam;
    EXPECT_EQ(p.type, support::SupportType::Pillar);
    EXPECT_EQ(p.overhagThresh, 50.0f);
    EXPECT_EQ(p.space, 4.0f);
    // The preferences set above have no value for the layer height, nor for type, reservedFlag and
    // trunkMergeFactor; fixed values are expected for these four.
    EXPECT_EQ(p.layerHeight, 0.1f);
    EXPECT_FALSE(p.reservedFlag);
    EXPECT_TRUE(p.exteriorSupport);
    EXPECT_FALSE(p.linkPosts);
    EXPECT_TRUE(p.bottomSupport);
    EXPECT_TRUE(p.yConnection);
    EXPECT_EQ(p.bottomThickness, 1.25f);
    EXPECT_EQ(p.raiseHeight, 3.0f);
    EXPECT_EQ(p.trunkMergeFactor, 1.5f);
    const support::SupportStructureParam& s = p.structureParam;
    // The tip type is derived from tipBall: false gives 2 here, and true gives 1 in the
    // TaskGenSupport test.
    EXPECT_EQ(s.tipType, 2);
    EXPECT_EQ(s.postSize, 1.5f);
    // 0.4 has no exact binary form. The equality holds because both sides are rounded to float.
    EXPECT_EQ(s.tipSize, 0.4f);
    EXPECT_EQ(s.tipLen, 2.5f);
    EXPECT_EQ(s.tipBallSize, 0.9f);
    EXPECT_EQ(s.bottomTipSize, 0.7f);
    EXPECT_EQ(s.bottomContectCount, 3);
    EXPECT_EQ(s.baseSize, 4.5f);
    EXPECT_EQ(s.baseHeight, 1.75f);

    // No trunk size reaches the generator: changing them changes nothing.
    const support::SupportParam before = p;
    pref.trunkSize = 1;
    pref.trunkBaseSize = 1;
    pref.trunkBaseHeight = 1;
    job.setConfig(pref);
    run(job);
    const support::SupportParam& after = fakegraph::state().lastSupportParam;
    // Comparing the bytes takes in the whole structure, whichever fields it has, so a trunk size
    // that slipped into it would show.
    EXPECT_EQ(std::memcmp(&before.structureParam, &after.structureParam, sizeof before.structureParam), 0);
    EXPECT_EQ(before.trunkMergeFactor, after.trunkMergeFactor);
    EXPECT_EQ(before.raiseHeight, after.raiseHeight);
    EXPECT_EQ(before.bottomThickness, after.bottomThickness);

    checkResults(job, "prepareSupport", 10, TxtErrorOccursWhenPreprocessing);
}

TEST(TaskGenSupportTest, TipBallAndResults)
{
    TaskGenSupport job;
    EXPECT_EQ(job.description(), TextMgr::text(TxtGeneratingSupportStructures));
    SupportPref pref;
    pref.tipBall = true;
    job.setArgs(twoModels(), pref);
    fakegraph::reset();
    run(job);
    EXPECT_EQ(fakegraph::state().lastSupportParam.structureParam.tipType, 1);
    EXPECT_EQ(fakegraph::state().lastModelCount, 2u);
    pref.tipBall = false;
    // Needed for two reasons: the run before emptied the model list, and the job has to be given
    // the changed preferences.
    job.setArgs(twoModels(), pref);
    run(job);
    EXPECT_EQ(fakegraph::state().lastSupportParam.structureParam.tipType, 2);
    checkResults(job, "generateSupport", 4, TxtSomethingWentWrongDuring328);
    EXPECT_EQ(fakegraph::state().lastModelCount, 0u);
}
