// The main window's dialogs reach the scene facade over scripted graph managers and the UI
// state: the machine type menu, the auto layout buttons, the overhang
// angle at start-up.
#include "TaskTestJob.h"
#include "fake/GraphScript.h"
#include "fake/FakeLoadDlgMgr.h"

#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/mainwnd/AutoLayoutDlg.h"
#include "ui/mainwnd/FileListDlg.h"
#include "ui/mainwnd/MTypeMenu.h"
#include "ui/mainwnd/MainWindow.h"
#include "ui/mainwnd/UiStateDlg.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QActionGroup>
#include <QPushButton>
#include <QListWidget>

#include <algorithm>

namespace {

// Drives real dialogs and checks the effect on the far side: in the call logs of the scripted
// scene and file front end, or in the process-wide UI state. Each case readies the task thread,
// scripts the fake scene's state, builds a window or dialog, acts on it and compares. The fakes
// and the UI state outlive a case, so a case sets the values it depends on first and puts changed
// ones back at its end.
bool called(const std::string& prefix)
{
    const auto calls = fakegraph::calls();
    // A match at position 0 only, so this is a starts-with test: "layoutModel " accepts that call
    // with any arguments.
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

} // namespace

TEST(MainWindowDialogs, MenusAndDialogsReachTheSceneAndTheUiState)
{
    tasktest::initTaskThread();
    fakegraph::reset();
    // Set before the window is built, because the angle is expected in the log as soon as the
    // constructor returns.
    ConfigMgr::inst()->overhangThresh = 50;
    UiStateMgr* ui = UiStateMgr::inst();
    const DMachineId before = ui->machineId();
    MainWindow window;
    EXPECT_TRUE(called("setSteepAngle 50")) << "the stored angle reaches the scene at start";

    MTypeMenu* menu = window.findChild<MTypeMenu*>();
    ASSERT_NE(menu, nullptr);
    // An id different from the current one, so that triggering its entry is a real change.
    const int other = before == DMachineTarsel ? DMachineQuend89 : DMachineTarsel;
    for (QAction* action : menu->actionGroup()->actions())
        if (action->data().toInt() == other)
            action->trigger();
    EXPECT_EQ(ui->machineId(), other);
    // Restores the machine; with no sender the menu cannot take the change for its own, which it
    // would ignore.
    ui->setMachineId(before, nullptr);
    ASSERT_NE(menu->actionGroup()->checkedAction(), nullptr);
    EXPECT_EQ(menu->actionGroup()->checkedAction()->data().toInt(), int(before)) << "follows changes of others";

    // The dialog has no meta-object of its own: findChild would take any dialog.
    AutoLayoutDlg* layout = nullptr;
    for (QDialog* d : window.findChildren<QDialog*>())
        if (!layout)
            layout = dynamic_cast<AutoLayoutDlg*>(d);
    ASSERT_NE(layout, nullptr);
    const QList<QPushButton*> buttons = layout->findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    buttons.first()->click();
    EXPECT_TRUE(called("layoutModel "));
}

// The model list shows every model of the scene, the unpicked ones unchecked.
TEST(MainWindowDialogs, ModelListHoldsUnpickedModels)
{
    tasktest::initTaskThread();
    fakegraph::reset();
    static char first, second; // handles only; the fake scene never reads them
    // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing, so
    // no delete ever runs on the static chars. Their distinct addresses serve as the keys of
    // modelInfo.
    const graph::ModelPtr a(graph::ModelPtr(), reinterpret_cast<graph::Model*>(&first));
    const graph::ModelPtr b(graph::ModelPtr(), reinterpret_cast<graph::Model*>(&second));
    fakegraph::State& g = fakegraph::state();
    g.modelList = {a, b};
    g.modelInfo = {{a.get(), {"cube.stl", false}}, {b.get(), {"ring.stl", false}}};
    MainWindow window;
    FileListDlg* dlg = window.findChild<FileListDlg*>();
    ASSERT_NE(dlg, nullptr);
    dlg->syncFiles();
    QListWidget* list = dlg->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "cube.stl");
    EXPECT_EQ(list->item(1)->text(), "ring.stl");
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);

    // Only the flag changes and no signal is sent, so the new tick must come from syncFiles
    // reading the scene again.
    g.modelInfo[b.get()].second = true;
    dlg->syncFiles();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    g.modelList.clear();
    g.modelInfo.clear();
}

TEST(UiStateDlg, LeavingSupportEditingWithUnsavedSupportsOffersTheSave)
{
    tasktest::initTaskThread();
    UiStateMgr* ui = UiStateMgr::inst();
    // Done before the watcher exists, so a mode left by an earlier case cannot raise a question
    // here.
    ui->setUiMode(UiModeModel, nullptr);
    UiStateDlg watcher;
    fakegraph::State& g = fakegraph::state();
    g.dirty = true;
    g.allSupports = 3;
    QStringList asked;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QTimer boxes;
    // The question blocks inside setUiMode, so the click has to come from a timer running in the
    // box's own event loop. The answer is captured by reference, and a later assignment changes
    // the next reply.
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked << box->text();
            box->button(answer)->click();
        }
    });
    boxes.start(10);
    auto saves = [] {
        const auto& c = fakeload::state().calls;
        return std::count(c.begin(), c.end(), "saveProj");
    };
    // The log may already hold saves, so only the difference counts.
    const auto before = saves();

    // Support to hole editing, and back from holes: no question.
    ui->setUiMode(UiModeSupport, nullptr);
    ui->setUiMode(UiModeHole, nullptr);
    ui->setUiMode(UiModeModel, nullptr);
    EXPECT_TRUE(asked.isEmpty());

    ui->setUiMode(UiModeSupport, nullptr);
    ui->setUiMode(UiModeModel, nullptr);
    EXPECT_EQ(asked, QStringList{TextMgr::text(TxtSaveSupportsFileNow)});
    EXPECT_EQ(saves(), before + 1);

    answer = QMessageBox::No;
    ui->setUiMode(UiModeSupport, nullptr);
    ui->setUiMode(UiModeModel, nullptr);
    // No is still a question asked, making two, while the save count stays at one above the start.
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(saves(), before + 1);

    // Saved, or without supports: nothing to ask.
    g.dirty = false;
    // Each condition is switched off alone: first 3 supports but nothing unsaved, then unsaved
    // changes but 0 supports. Neither may add a third question.
    ui->setUiMode(UiModeSupport, nullptr);
    ui->setUiMode(UiModeModel, nullptr);
    g.dirty = true;
    g.allSupports = 0;
    ui->setUiMode(UiModeSupport, nullptr);
    ui->setUiMode(UiModeModel, nullptr);
    EXPECT_EQ(asked.size(), 2);
    g.dirty = false;
    // Lets a task still running finish, for at most ten seconds, before the watcher and timer go.
    TaskMgr::inst()->waitTask(10000);
}
