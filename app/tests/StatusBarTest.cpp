// The task status bar: a job on the real task thread (start, updates, end),
// the success tip and its folder link, the repeat rule, sizes by font, the
// machine name, a disabled bar and the bar of a disabled view.
#include "TaskTestJob.h"
#include "fake/GraphScript.h"

#include "base/DataMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/TaskLoadFile.h"
#include "back/facade/TaskMgr.h"
#include "back/facade/TaskSaveFile.h"
#include "back/printing/TaskSlice.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/status/StatusBar.h"

#include "testsupport/QGLTestFixture.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <atomic>

using tasktest::ScriptJob;

namespace {

class TestStatusBar : public StatusBar {
public:
    TestStatusBar() : StatusBar(&panel) {}
    QString message() const { return m_message->text(); }
    ProgressBar* progress() { return m_progress; }
    bool abortShown() const { return !m_abortBtn->isHidden(); }
    bool tipShown() const { return !m_tipLabel->isHidden(); }
    QString tipText() const { return m_tipLabel->text(); }
    QString folderUrl() const { return m_folderLink->url(); }
    int repaints = 0;
    QStringList errors;

protected:
    void showError(const QString& text) override { errors << text; }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::UpdateRequest)
            ++repaints;
        return StatusBar::event(e);
    }

private:
    QWidget panel;
};

class StatusBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tasktest::initTaskThread();
        lumitest::makeWidgetCurrent();
        GraphMgr::inst();
        ui = UiStateMgr::inst();
        ui->setFontSize(FontSizeSmall, nullptr);
        ui->setUiMode(UiModeModel, nullptr);
    }
    QString machineName() const { return ui->machine()->name; }

    UiStateMgr* ui = nullptr;
};

} // namespace

TEST_F(StatusBarTest, JobOnTheTaskThreadShowsDescriptionStatusAndProgress)
{
    TestStatusBar bar;
    EXPECT_EQ(bar.message(), machineName());
    EXPECT_TRUE(bar.progress()->isHidden());
    EXPECT_FALSE(bar.tipShown());

    std::atomic<bool> go{false};
    ScriptJob job;
    job.abortable = true;
    job.script = [&](ScriptJob& j) {
        while (!go.load())
            QThread::msleep(1);
        j.progress(30);
        j.progress(60);
        j.fail(TaskErrLoad, "broken file");
    };
    QStringList seen;
    QObject watcher;
    QObject::connect(TaskMgr::inst(), &TaskMgr::taskUpdated, &watcher, [&](TaskBase*, TaskStatus) {
        seen << bar.message() + QString(" %1").arg(bar.progress()->value());
    });
    ASSERT_TRUE(TaskMgr::inst()->doTask(&job));
    ASSERT_TRUE(lumitest::waitFor([&] { return bar.message() == "script"; }));
    EXPECT_TRUE(bar.abortShown());
    go = true;
    ASSERT_TRUE(lumitest::waitFor([&] { return bar.message() == machineName(); }));
    // The bar's own slot ran before the watcher for each update.
    EXPECT_EQ(seen, (QStringList{"working 30", "working 60"}));
    EXPECT_EQ(bar.errors, QStringList{"broken file"});
    EXPECT_TRUE(bar.progress()->isHidden());
    EXPECT_FALSE(bar.abortShown());
}

TEST_F(StatusBarTest, SliceTipLinksTheFolderAndGoesAway)
{
    TestStatusBar bar;
    TaskSlice slice;
    QImage a, b;
    slice.setArgs({}, engine::SliceProfile(), "/tmp/out #1/part.svgx", false, a, b);
    bar.onTaskFinished(&slice);
    EXPECT_TRUE(bar.tipShown());
    EXPECT_EQ(bar.tipText(), TextMgr::text(TxtSliceSuccess));
    // Three slashes and the folder, encoded so that it reads back whole.
    EXPECT_EQ(bar.folderUrl(), "file:///tmp/out%20%231");
    EXPECT_EQ(QUrl(bar.folderUrl()).toLocalFile(), "/tmp/out #1");

    // Leaving for anything but the print-file preview hides it.
    ui->setUiMode(UiModePrintPreview, nullptr);
    EXPECT_TRUE(bar.tipShown());
    ui->setUiMode(UiModeModel, nullptr);
    EXPECT_FALSE(bar.tipShown());

    // A preview run waits for its result's load; other jobs show nothing.
    bar.onTaskFinished(&slice);
    EXPECT_TRUE(bar.tipShown());
    emit GraphMgr::inst()->projectNewed();
    EXPECT_FALSE(bar.tipShown());
    slice.setArgs({}, engine::SliceProfile(), "/tmp/p.svgx", true, a, b);
    bar.onTaskFinished(&slice);
    EXPECT_FALSE(bar.tipShown());
    ScriptJob other;
    bar.onTaskFinished(&other);
    EXPECT_FALSE(bar.tipShown());

    // A saved file and the load of a slicing result for preview.
    TaskSaveFile save;
    QImage thumb;
    save.setFileName(thumb, "/home/u/part.jxd", true, false);
    bar.onTaskFinished(&save);
    EXPECT_TRUE(bar.tipShown());
    EXPECT_EQ(bar.tipText(), TextMgr::text(TxtSaveSuccess));
    EXPECT_EQ(bar.folderUrl(), "file:///home/u");
    TaskLoadFile load;
    load.setArgs({"/srv/out/part.svgx"}, false);
    bar.onTaskFinished(&load);
    EXPECT_FALSE(bar.tipShown()) << "an ordinary load";
    load.setArgs({"/srv/out/part.svgx"}, true);
    bar.onTaskFinished(&load);
    EXPECT_TRUE(bar.tipShown());
    EXPECT_EQ(bar.tipText(), TextMgr::text(TxtSliceSuccess));
    EXPECT_EQ(bar.folderUrl(), "file:///srv/out");
    // A progress report hides the tip.
    bar.onTaskUpdated(&load, TaskStatus{5, "next"});
    EXPECT_FALSE(bar.tipShown());
}

TEST_F(StatusBarTest, RepeatedStatusIsNoRepaintButAHiddenBarIsNoRepeat)
{
    TestStatusBar bar;
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar, lumitest::kWaitMs));
    ScriptJob job;
    bar.onTaskStarted(&job);
    bar.onTaskUpdated(&job, TaskStatus{40, "cutting"});
    // The paints asked for so far are done: an update's request is posted.
    ASSERT_TRUE(lumitest::waitForPosted());
    const int repaints = bar.repaints;
    bar.onTaskUpdated(&job, TaskStatus{40, "cutting"});
    ASSERT_TRUE(lumitest::waitForPosted());
    EXPECT_EQ(bar.repaints, repaints);

    // -1 changes only the text.
    bar.onTaskUpdated(&job, TaskStatus{-1, "still cutting"});
    EXPECT_EQ(bar.message(), "still cutting");
    EXPECT_EQ(bar.progress()->value(), 40);

    // The next job reports the same text and the value the hidden bar kept:
    // the bar shows again.
    bar.onTaskStoped(&job);
    bar.onTaskStarted(&job);
    bar.onTaskUpdated(&job, TaskStatus{-1, "still cutting"});
    bar.onTaskUpdated(&job, TaskStatus{40, "still cutting"});
    EXPECT_FALSE(bar.progress()->isHidden());
}

TEST_F(StatusBarTest, FontSizesMachineNameAndADisabledBar)
{
    TestStatusBar bar;
    ui->setFontSize(FontSizeLarge, nullptr);
    EXPECT_EQ(bar.height(), 96);
    EXPECT_EQ(bar.progress()->width(), 440);
    ui->setFontSize(FontSizeSmall, nullptr);
    EXPECT_EQ(bar.height(), 48);
    EXPECT_EQ(bar.progress()->width(), 220);

    const int before = ui->machineId();
    const int other = before == DMachineTarsel ? DMachineQuend89 : DMachineTarsel;
    ui->setMachineId(static_cast<DMachineId>(other), nullptr);
    EXPECT_EQ(bar.message(), DataMgr::machine(other).name);

    bar.setEnabled(false);
    ScriptJob job;
    bar.onTaskStarted(&job);
    bar.onTaskUpdated(&job, TaskStatus{10, "x"});
    ui->setMachineId(static_cast<DMachineId>(before), nullptr);
    EXPECT_EQ(bar.message(), DataMgr::machine(other).name);
    EXPECT_TRUE(bar.progress()->isHidden());
    bar.setEnabled(true);
    ui->setMachineId(static_cast<DMachineId>(before), nullptr);
}

TEST_F(StatusBarTest, OnlyTheBarOfAnEnabledViewShowsTheErrorBox)
{
    // The bar over the 3D view and the preview's bar, each in its view's
    // scene; the preview replaces the 3D view, which is disabled meanwhile.
    // Each scene owns its bar through the proxy.
    QGraphicsScene modelScene, previewScene;
    QGraphicsView modelView(&modelScene), previewView(&previewScene);
    auto* modelBar = new TestStatusBar;
    auto* previewBar = new TestStatusBar;
    modelScene.addWidget(modelBar);
    previewScene.addWidget(previewBar);
    TestStatusBar alone;  // in no scene: its own state alone counts
    const TaskError error{TaskErrPrepareSlicePrint, "refused"};

    modelView.setEnabled(false);
    ScriptJob job;
    for (TestStatusBar* bar : {modelBar, previewBar, &alone}) {
        bar->onTaskStarted(&job);
        bar->onTaskErrored(&job, error);
        bar->onTaskStoped(&job);
    }
    EXPECT_TRUE(modelBar->errors.isEmpty());
    EXPECT_EQ(previewBar->errors, QStringList{"refused"});
    EXPECT_EQ(alone.errors, QStringList{"refused"});
    // The hidden bar still follows the tasks, so it is current when its
    // view comes back.
    modelBar->onTaskStarted(&job);
    EXPECT_EQ(modelBar->message(), "script");
    modelBar->onTaskStoped(&job);
    EXPECT_EQ(modelBar->message(), machineName());

    modelView.setEnabled(true);
    previewView.setEnabled(false);
    modelBar->onTaskErrored(&job, error);
    previewBar->onTaskErrored(&job, error);
    EXPECT_EQ(modelBar->errors, QStringList{"refused"});
    EXPECT_EQ(previewBar->errors, QStringList{"refused"});
}
