// The shell extraction driver with the scene facade over scripted graph managers on the real
// task thread: the hole question, the hand-over, a busy thread, the success
// message.
#include "TaskTestJob.h"
#include "fake/GraphScript.h"

#include "base/ConfigMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "ui/widgets/ExtractShellDlg.h"
#include "ui/status/ExtractShellDlgMgr.h"

#include "testsupport/QGLTestFixture.h"

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace {

// Opens the protected widgets of the dialog so that a test can type and click as a user would.
class TestExtractShellDlg : public ExtractShellDlg {
public:
    TestExtractShellDlg() : ExtractShellDlg(nullptr) {}
    QPushButton* ok() { return m_okBtn; }
    QDoubleSpinBox* thickness() { return m_thickness; }
};

// Counts by name in the recorded call list, which SetUp clears for each test.
int extractions()
{
    const auto calls = fakegraph::calls();
    return int(std::count(calls.begin(), calls.end(), "extractShellModel"));
}

// Replaces the question and message boxes with lambdas that record the text and return a preset
// answer, so no test waits for a user.
class ExtractShellDlgMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tasktest::initTaskThread();
        lumitest::makeWidgetCurrent();
        GraphMgr::inst();
        mgr = ExtractShellDlgMgr::inst();
        mgr->setBoxes(
            [this](const QString& title, const QString& text) {
                EXPECT_EQ(title, TextMgr::text(TxtInformation));
                asked << text;
                return answer;
            },
            [this](const QString&, const QString& text) { informed << text; });
        fakegraph::reset();
        TaskMgr::inst()->waitTask(10000);
    }
    void TearDown() override
    {
        TaskMgr::inst()->waitTask(10000);
        fakegraph::state().pickedModelHoleCount = 0;
        mgr->setOptDlg(nullptr);
        // The lambdas capture this fixture, while the driver is a singleton that outlives it, so
        // they must be removed before the fixture is destroyed.
        mgr->setBoxes({}, {});
    }

    ExtractShellDlgMgr* mgr = nullptr;
    QStringList asked;
    QStringList informed;
    bool answer = false;
};

} // namespace

TEST_F(ExtractShellDlgMgrTest, OkWritesTheSettingsThenHolesAskBeforeAnythingStarts)
{
    TestExtractShellDlg dlg;
    mgr->setOptDlg(&dlg);
    fakegraph::state().pickedModelHoleCount = 2;
    answer = false;
    // exec() blocks until the dialog closes, so the typing and the click are queued beforehand and
    // run in its event loop.
    QTimer::singleShot(0, &dlg, [&] {
        dlg.thickness()->setValue(3.5);
        dlg.ok()->click();
    });
    mgr->exec();
    EXPECT_DOUBLE_EQ(ConfigMgr::inst()->extractShell.shellThickness, 3.5) << "written before the question";
    EXPECT_EQ(asked, QStringList{TextMgr::text(TxtIfModelHolesExtracts)});
    // An extraction started in spite of the answer "no" would run on the task thread; waiting
    // first makes sure it would be counted.
    TaskMgr::inst()->waitTask(10000);
    EXPECT_EQ(extractions(), 0);

    answer = true;
    // Starts directly, without the dialog, to follow the path where the question is answered with
    // yes.
    EXPECT_TRUE(mgr->startExtractShell());
    TaskMgr::inst()->waitTask(10000);
    EXPECT_EQ(extractions(), 1);
}

TEST_F(ExtractShellDlgMgrTest, BusyThreadRefusesAndSuccessIsAnnounced)
{
    std::atomic<bool> release{false};
    tasktest::ScriptJob other;
    other.script = [&](tasktest::ScriptJob&) {
        while (!release.load())
            QThread::msleep(1);
    };
    ASSERT_TRUE(TaskMgr::inst()->doTask(&other));
    EXPECT_FALSE(mgr->startExtractShell());
    // Has to precede the wait, since the job spins until it sees the flag.
    release = true;
    TaskMgr::inst()->waitTask(10000);
    EXPECT_EQ(extractions(), 0);
    EXPECT_TRUE(asked.isEmpty()) << "no holes, no question";

    // Emitting the signal by hand tests the announcement without running an extraction.
    emit GraphMgr::inst()->modelExtractShelled();
    EXPECT_EQ(informed, QStringList{TextMgr::text(TxtShellExtractionSucceed)});
}
