// The main window on the virtual X server over the scene facade on scripted graph managers and
// file front end: menus, texts, the state rules, the first show, the
// command-line files and the close. Boxes are answered by a timer.
#include "TaskTestJob.h"
#include "fake/GraphScript.h"
#include "fake/FakeLoadDlgMgr.h"

#include "SingletonTestAccess.h"

#include "back/online/AdMgr.h"
#include "base/ConfigMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/TaskMgr.h"
#include "back/facade/TaskSaveFile.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/mainwnd/MainWindow.h"
#include "ui/widgets/ScreenFit.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QVBoxLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using tasktest::ScriptJob;

namespace {

// Answers every message box that shows with the given button and notes its text.
struct BoxAnswerer {
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QStringList texts;
    QTimer timer;
    BoxAnswerer()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                QAbstractButton* b = box->button(answer);
                if (!b)
                    b = box->buttons().first();
                b->click();
            }
        });
        timer.start(10);
    }
};

bool has(const std::vector<std::string>& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The UI state is the process's: a case may have left the cut tool on.
        UiStateMgr::inst()->setModelEditMode(ModelEditView, nullptr);
        fakegraph::reset();
        fakegraph::State& g = fakegraph::state();
        g.pickedModels = g.pickedSlc = g.models = g.pickedModelSupports = g.allSupports = 0;
        g.bracketLayers = 1;
        g.undo = g.redo = g.dirty = g.supportPicked = false;
        g.pickedList.clear();
        g.errorModels.clear();
        fakeload::state() = fakeload::State();
        ConfigMgr* cfg = ConfigMgr::inst();
        cfg->versionChanged = false;
        cfg->newFile = false;
        cfg->language = "en_US";
        UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
        UiStateMgr::inst()->setSupportEditMode(SupportEditAdd, nullptr);
        UiStateMgr::inst()->setFontSize(FontSizeSmall, nullptr);
        renewAdvertisements();
    }
    MainWindow& window()
    {
        if (!m_window)
            m_window.reset(new MainWindow());
        return *m_window;
    }
    // The actions have no parent: they are found through the menus.
    static QAction* find(QMenu* m, const QString& name)
    {
        for (QAction* a : m->actions()) {
            if (a->objectName() == name)
                return a;
            if (a->menu())
                if (QAction* found = find(a->menu(), name))
                    return found;
        }
        return nullptr;
    }
    QAction* act(const char* name)
    {
        for (QAction* top : window().menuBar()->actions())
            if (QAction* a = find(top->menu(), name))
                return a;
        return nullptr;
    }
    QMenu* menu(const char* name) { return window().findChild<QMenu*>(name); }
    // Every action of a menu by object name; submenus by their title's object name.
    QStringList names(QMenu* m)
    {
        QStringList out;
        for (QAction* a : m->actions())
            out << (a->isSeparator() ? QString("-") : a->menu() && a->objectName().isEmpty() ? a->menu()->objectName() : a->objectName());
        return out;
    }
    // One window per case: its 3D view starts the task thread (again, after
    // a close of an earlier case stopped the process-wide threads).
    void TearDown() override
    {
        // A case's job ends with the case: the task thread's queued reports
        // of it reach their receivers now, not in the next case.
        TaskMgr::inst()->waitTask(10000);
        EXPECT_TRUE(lumitest::waitForPosted());
        m_window.reset();
        renewAdvertisements();
    }
    // A first show (of any window of the program) starts the advertisement
    // thread, and the cases end it: every case starts with one not started.
    static void renewAdvertisements()
    {
        AdMgr::inst()->exit(10000);
        SingletonTestAccess<AdMgr>::destroy();
    }
    void firstShow(bool versionChanged, bool newFile);

    std::unique_ptr<MainWindow> m_window;
};

} // namespace

// The large font and a geometry remembered on a larger screen: the window
// and its dialogs open inside the screen, the status bar in view.
TEST_F(MainWindowTest, LargeFontWindowAndDialogsStayOnTheScreen)
{
    ConfigMgr::inst()->windowRect = QRect(150, 120, 1600, 1200);
    UiStateMgr::inst()->setFontSize(FontSizeLarge, nullptr);
    MainWindow& w = window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, lumitest::kWaitMs));
    const QRect area = ScreenFit::availableArea(&w, w.geometry().center());
    ASSERT_FALSE(area.isEmpty());
    EXPECT_TRUE(area.contains(w.frameGeometry())) << "window " << w.frameGeometry().width() << "x"
                                                  << w.frameGeometry().height();
    EXPECT_TRUE(area.contains(w.mapToGlobal(QPoint(0, w.height() - 1)))) << "the bottom edge in view";

    // A dialog wider and taller than the screen is fitted when shown.
    QDialog big(&w);
    big.setMinimumSize(2400, 1600);
    big.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&big, lumitest::kWaitMs));
    EXPECT_TRUE(area.contains(big.frameGeometry()));
    big.close();
}

// A dialog lowered to the screen once follows its content again when that
// has shrunk (the small font after the large one); a minimum its own code
// set is kept as it is, and fitted again at every show.
TEST_F(MainWindowTest, AFittedDialogFollowsItsShrunkContentAgain)
{
    MainWindow& w = window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, lumitest::kWaitMs));
    const QRect area = ScreenFit::availableArea(&w, w.geometry().center());
    ASSERT_FALSE(area.isEmpty());

    QDialog laidOut(&w);
    auto* content = new QWidget;
    (new QVBoxLayout(&laidOut))->addWidget(content);
    content->setMinimumSize(area.width() + 500, area.height() + 500);
    laidOut.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&laidOut, lumitest::kWaitMs));
    EXPECT_LE(laidOut.minimumHeight(), area.height());
    laidOut.hide();
    content->setMinimumSize(100, 80);
    laidOut.show();
    EXPECT_LT(laidOut.minimumWidth(), 200) << "the layout's minimum again";
    EXPECT_LT(laidOut.minimumHeight(), 200);
    laidOut.hide();

    QDialog fixed(&w);
    fixed.setMinimumSize(area.width() + 500, area.height() + 500);
    for (int show = 0; show < 2; ++show) {
        fixed.show();
        EXPECT_LE(fixed.minimumWidth(), area.width()) << show;
        EXPECT_LE(fixed.minimumHeight(), area.height()) << show;
        fixed.hide();
    }
    // A minimum set by the dialog's code meanwhile is its own.
    fixed.setMinimumSize(300, 200);
    fixed.show();
    EXPECT_EQ(fixed.minimumSize(), QSize(300, 200));
    fixed.hide();
}

TEST(ScreenFit, ALargeWindowFitsA1080LineScreen)
{
    const QRect screen(0, 0, 1920, 1040); // 1920 x 1080 less a 40-pixel panel
    const QSize frame(0, 30);
    EXPECT_EQ(ScreenFit::fitSize(QSize(1600, 1200), screen, frame), QSize(1600, 1010));
    EXPECT_EQ(ScreenFit::fitSize(QSize(800, 600), screen, frame), QSize(800, 600));
    EXPECT_EQ(ScreenFit::fitRect(QRect(200, 100, 1600, 1230), screen), QRect(200, 0, 1600, 1040));
    EXPECT_EQ(ScreenFit::fitRect(QRect(1000, 500, 1200, 700), screen), QRect(720, 340, 1200, 700));
    EXPECT_EQ(ScreenFit::fitRect(QRect(-50, -20, 300, 200), QRect(1920, 0, 1280, 1024)),
              QRect(1920, 0, 300, 200)) << "onto a second screen";
    EXPECT_EQ(ScreenFit::fitRect(QRect(5, 5, 10, 10), QRect()), QRect(5, 5, 10, 10));
}

TEST_F(MainWindowTest, MenusInTheirOrderWithShortcutsIconsAndRoles)
{
    MainWindow& w = window();
    QStringList bar;
    for (QAction* a : w.menuBar()->actions())
        bar << a->menu()->objectName();
    EXPECT_EQ(bar, (QStringList{"fileMenu", "editMenu", "printMenu", "viewMenu", "helpMenu"}));
    EXPECT_EQ(names(menu("fileMenu")), (QStringList{"newProj", "saveProj", "loadFile", "saveAsMenu", "examples",
                                                    "recentFiles", "fileList", "-", "preferences", "quit"}));
    EXPECT_EQ(names(menu("editMenu")),
              (QStringList{"undo", "redo", "clearUndo", "-", "selectAll", "duplicate", "delete", "suspendingSupports",
                           "-", "autoLayout", "mirrorMenu", "repairModels", "supports", "extractShell", "leadingHole"}));
    EXPECT_EQ(names(menu("printMenu")), (QStringList{"connect", "disconnect", "print", "-", "machineType"}));
    EXPECT_EQ(names(menu("viewMenu")),
              (QStringList{"perspective", "orthographic", "-", "homeView", "topView", "bottomView", "leftView",
                           "rightView", "frontView", "backView", "-", "showOutline", "showSliceOutline", "steepMenu",
                           "supportPointsOnly"}));
    EXPECT_EQ(names(menu("helpMenu")),
              (QStringList{"firstRunWizard", "helpContents", "feedback", "contactUs", "checkUpdate", "about"}));

    const struct { const char* name; QKeySequence key; bool icon; bool onWindow; } table[] = {
        {"newProj", QKeySequence("Ctrl+N"), false, true},   {"saveProj", QKeySequence("Ctrl+S"), true, true},
        {"loadFile", QKeySequence("Ctrl+O"), true, true},   {"undo", QKeySequence("Ctrl+Z"), true, true},
        {"redo", QKeySequence("Ctrl+Y"), true, true},       {"clearUndo", QKeySequence(), false, true},
        {"selectAll", QKeySequence("Ctrl+A"), false, true}, {"duplicate", QKeySequence("Ctrl+V"), false, true},
        {"delete", QKeySequence("Ctrl+Backspace"), false, true}, {"print", QKeySequence("Ctrl+P"), true, true},
        {"preferences", QKeySequence(), true, false},       {"quit", QKeySequence(), true, false},
        {"connect", QKeySequence(), true, false},           {"disconnect", QKeySequence(), true, false},
        {"homeView", QKeySequence(), false, false},
    };
    for (const auto& row : table) {
        QAction* a = act(row.name);
        ASSERT_NE(a, nullptr) << row.name;
        EXPECT_EQ(a->shortcut(), row.key) << row.name;
        EXPECT_EQ(!a->icon().isNull(), row.icon) << row.name;
        EXPECT_EQ(w.actions().contains(a), row.onWindow) << row.name;
    }
    for (const char* name : {"preferences", "quit", "about"})
        EXPECT_EQ(act(name)->menuRole(), QAction::NoRole) << name;
    for (const char* path : {":/file-save", ":file-pref", ":/file-load", ":/file-quit", ":/edit-undo", ":/edit-redo",
                             ":/print-connect", ":/print-disconnect", ":/print-print", ":/logo"})
        EXPECT_TRUE(QFile::exists(path)) << path;
    EXPECT_FALSE(w.windowIcon().isNull());

    // Texts from the table.
    EXPECT_EQ(menu("fileMenu")->title(), TextMgr::text(TxtMenuFile));
    EXPECT_EQ(act("leadingHole")->text(), TextMgr::text(TxtLeadingHole));
    EXPECT_EQ(act("examples")->menu()->title(), TextMgr::text(TxtExamples));
    EXPECT_EQ(w.windowTitle(), TextMgr::text(TxtLumivexaline) + " - proj");
    fakegraph::state().dirty = true;
    emit GraphMgr::inst()->projStateUpdated();
    EXPECT_EQ(w.windowTitle(), TextMgr::text(TxtLumivexaline) + " - proj*");

    // Disconnect starts disabled; the hidden view entries.
    EXPECT_FALSE(act("disconnect")->isEnabled());
    EXPECT_FALSE(act("showSliceOutline")->isVisible());
    EXPECT_FALSE(act("supportPointsOnly")->isVisible());
}

TEST_F(MainWindowTest, ProjectionFromTheSettingsAndOneTickOnly)
{
    ConfigMgr::inst()->orthographicView = true;
    window();
    EXPECT_TRUE(act("orthographic")->isChecked());
    EXPECT_FALSE(act("perspective")->isChecked());
    EXPECT_TRUE(has(fakegraph::calls(), "setProjectionMode 1"));
    fakegraph::reset();
    act("perspective")->trigger();
    EXPECT_TRUE(act("perspective")->isChecked());
    EXPECT_FALSE(act("orthographic")->isChecked());
    EXPECT_EQ(fakegraph::calls(), std::vector<std::string>{"setProjectionMode 0"});
    ConfigMgr::inst()->orthographicView = false;
}

TEST_F(MainWindowTest, ReactionsToTheUiMode)
{
    fakegraph::State& g = fakegraph::state();
    g.models = 2;
    g.pickedModels = 1;
    g.undo = true;
    MainWindow& w = window();
    UiStateMgr* ui = UiStateMgr::inst();
    QWidget* view = w.findChild<GraphicsView*>();
    QWidget* layers = w.findChild<ImageViewWgt*>();
    ASSERT_TRUE(view && layers);
    w.show();

    struct Row {
        int mode;
        bool view3d, layerView, editMenu, viewMenu, saveProj, loadFile, fileList, newProj, undo;
    };
    const Row table[] = {
        {2, false, true, false, false, false, true, false, false, false},
        {0, true, false, true, true, true, true, true, true, true},
        {1, true, false, false, true, false, true, false, false, false},
        {3, true, false, true, true, true, false, true, false, true},
    };
    for (const Row& r : table) {
        ui->setUiMode(static_cast<UiMode>(r.mode), nullptr);
        TaskMgr::inst()->waitTask(10000);
        EXPECT_EQ(view->isVisible(), r.view3d) << r.mode;
        EXPECT_EQ(layers->isVisible(), r.layerView) << r.mode;
        EXPECT_EQ(layers->isEnabled(), r.layerView) << r.mode;
        EXPECT_EQ(menu("editMenu")->isEnabled(), r.editMenu) << r.mode;
        EXPECT_EQ(menu("viewMenu")->isEnabled(), r.viewMenu) << r.mode;
        EXPECT_EQ(act("saveProj")->isEnabled(), r.saveProj) << r.mode;
        EXPECT_EQ(act("loadFile")->isEnabled(), r.loadFile) << r.mode;
        EXPECT_EQ(act("fileList")->isEnabled(), r.fileList) << r.mode;
        EXPECT_EQ(act("newProj")->isEnabled(), r.newProj) << r.mode;
        EXPECT_EQ(act("undo")->isEnabled(), r.undo) << r.mode;
        EXPECT_EQ(act("showSliceOutline")->isVisible(), r.mode == 3) << r.mode;
    }
    ui->setUiMode(UiModeModel, nullptr);
    TaskMgr::inst()->waitTask(10000);
}

TEST_F(MainWindowTest, SupportModeDeleteSuspendingSupportsAndMirrorZ)
{
    fakegraph::State& g = fakegraph::state();
    g.models = 1;
    g.pickedModels = 1;
    g.supportPicked = true;
    g.pickedModelSupports = 3;
    window();
    UiStateMgr* ui = UiStateMgr::inst();
    // Mirror Z with supports on the picked models.
    emit GraphMgr::inst()->pickedModelChanged();
    EXPECT_FALSE(act("mirrorZ")->isEnabled());
    EXPECT_TRUE(act("mirrorX")->isEnabled());

    // Mode 3, a support picked, sem 0: a mode change enables Delete, a pick change disables it.
    ui->setUiMode(UiModeSupport, nullptr);
    TaskMgr::inst()->waitTask(10000);
    EXPECT_TRUE(act("delete")->isEnabled());
    emit GraphMgr::inst()->pickedSupportChanged();
    EXPECT_FALSE(act("delete")->isEnabled());
    ui->setSupportEditMode(SupportEditDelete, nullptr);
    EXPECT_TRUE(act("delete")->isEnabled());
    fakegraph::reset();
    act("delete")->trigger();
    EXPECT_TRUE(has(fakegraph::calls(), "deletePickedSupport"));

    // Select Suspending Supports shows only for a machine with platform holes.
    const bool holes = !ui->machine()->platHoles.empty();
    EXPECT_EQ(act("suspendingSupports")->isVisible(), holes);
    ui->setUiMode(UiModeModel, nullptr);
    EXPECT_FALSE(act("suspendingSupports")->isVisible());
}

TEST_F(MainWindowTest, TaskStartStopAndPicksDuringATask)
{
    fakegraph::State& g = fakegraph::state();
    g.models = 1;
    MainWindow& w = window();
    (void)w;
    WaitEvent release(false);
    ScriptJob job;
    job.script = [&](ScriptJob&) { release.waitTrue(10000); };
    ASSERT_TRUE(TaskMgr::inst()->doTask(&job));
    ASSERT_TRUE(lumitest::waitFor([&] { return !act("print")->isEnabled(); }));
    for (const char* name : {"newProj", "saveProj", "loadFile", "undo", "duplicate", "delete", "supports", "print"})
        EXPECT_FALSE(act(name)->isEnabled()) << name;
    EXPECT_TRUE(act("selectAll")->isEnabled());
    // A pick during the task changes nothing.
    g.pickedModels = 1;
    emit GraphMgr::inst()->pickedModelChanged();
    EXPECT_FALSE(act("duplicate")->isEnabled());
    EXPECT_FALSE(act("saveSelected")->isEnabled());
    release.set(true);
    ASSERT_TRUE(lumitest::waitFor([&] { return act("print")->isEnabled(); }));
    EXPECT_TRUE(act("duplicate")->isEnabled());
    // Save Selected follows only the next pick change.
    EXPECT_FALSE(act("saveSelected")->isEnabled());
    emit GraphMgr::inst()->pickedModelChanged();
    EXPECT_TRUE(act("saveSelected")->isEnabled());

    // Slicing asked for while busy: the information box, no dialog.
    WaitEvent release2(false);
    job.script = [&](ScriptJob&) { release2.waitTrue(10000); };
    QSignalSpy stopped(TaskMgr::inst(), &TaskMgr::taskStoped);
    ASSERT_TRUE(TaskMgr::inst()->doTask(&job));
    {
        BoxAnswerer box;
        window().onSlice();
        EXPECT_EQ(box.texts, QStringList{TextMgr::text(TxtLastTaskProgressPending)});
    }
    release2.set(true);
    // The job is this case's: the thread is idle before it reports, so its
    // reports (which carry the job) are handled before the job goes.
    ASSERT_TRUE(lumitest::waitFor([&] { return stopped.count() == 1; }));
    ASSERT_TRUE(lumitest::waitForPosted());
}

TEST_F(MainWindowTest, LanguageFontsHelpAndUndoStack)
{
    ConfigMgr* cfg = ConfigMgr::inst();
    cfg->language = "zh_CN";
    MainWindow& w = window();
    EXPECT_FALSE(act("contactUs")->isVisible());
    cfg->language = "de_DE";
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&w, &change);
    EXPECT_TRUE(act("contactUs")->isVisible());

    UiStateMgr::inst()->setFontSize(FontSizeLarge, nullptr);
    // 1600 x 1200, as far as the screen (1280 x 1024 in the tests) can show.
    const QRect area = ScreenFit::availableArea(&w, w.geometry().center());
    EXPECT_EQ(w.minimumSize(), ScreenFit::fitSize(QSize(1600, 1200), area, ScreenFit::frameOf(&w)));
    EXPECT_LE(w.minimumSize().height(), area.height());
    EXPECT_EQ(w.styleSheet(), "QWidget{font-size:24px;}");
    UiStateMgr::inst()->setFontSize(FontSizeSmall, nullptr);
    EXPECT_EQ(w.minimumSize(), QSize(800, 600));

    {
        // Nothing can open the guide (a handler without its slot): the warning.
        QObject noViewer;
        QDesktopServices::setUrlHandler("file", &noViewer, "noSuchSlot");
        BoxAnswerer box;
        act("helpContents")->trigger();
        QDesktopServices::unsetUrlHandler("file");
        ASSERT_EQ(box.texts.size(), 1);
        EXPECT_TRUE(box.texts.first().contains("PDF"));
    }

    fakegraph::state().undo = true;
    emit GraphMgr::inst()->projStateUpdated();
    ASSERT_TRUE(act("clearUndo")->isEnabled());
    {
        BoxAnswerer box;
        box.answer = QMessageBox::No;
        act("clearUndo")->trigger();
        EXPECT_TRUE(act("clearUndo")->isEnabled());
        box.answer = QMessageBox::Yes;
        fakegraph::reset();
        act("clearUndo")->trigger();
        EXPECT_TRUE(has(fakegraph::calls(), "clearUndoStack"));
        EXPECT_FALSE(act("undo")->isEnabled());
        EXPECT_FALSE(act("clearUndo")->isEnabled());
        EXPECT_EQ(box.texts.last(), TextMgr::text(TxtOnceClearedCannotUndo));
    }
    fakegraph::reset();
    act("undo")->setEnabled(true);
    act("undo")->trigger();
    act("redo")->setEnabled(true);
    act("redo")->trigger();
    EXPECT_EQ(fakegraph::calls(), (std::vector<std::string>{"undoEdit", "redoEdit"}));
}

void MainWindowTest::firstShow(bool versionChanged, bool newFile)
{
    ConfigMgr* cfg = ConfigMgr::inst();
    cfg->versionChanged = versionChanged;
    cfg->newFile = newFile;
    MainWindow& w = window();
    w.show();
    MSelectDlg* choice = w.findChild<MSelectDlg*>();
    WizardMenu* guide = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* g = qobject_cast<WizardMenu*>(widget))
            guide = g;
    ASSERT_TRUE(choice && guide);
    if (!versionChanged) {
        EXPECT_TRUE(lumitest::waitFor([] { return AdMgr::inst()->isRunning(); }));
    } else {
        // The choice runs modally from the event loop: a timer closes it.
        bool shown = false, adsWhileShown = true;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() == choice) {
                shown = true;
                adsWhileShown = AdMgr::inst()->isRunning();
                choice->reject();
            }
        });
        closer.start(10);
        ASSERT_TRUE(lumitest::waitFor([&] { return shown; }));
        closer.stop();
        EXPECT_FALSE(adsWhileShown);
        if (newFile) {
            ASSERT_TRUE(lumitest::waitFor([&] { return guide->isVisible(); }));
            EXPECT_EQ(guide->currentIndex(), 1);
            EXPECT_FALSE(AdMgr::inst()->isRunning());
            guide->setCurrentIndex(2);
            EXPECT_FALSE(AdMgr::inst()->isRunning());
            guide->setCurrentIndex(0);
        }
        EXPECT_TRUE(lumitest::waitFor([] { return AdMgr::inst()->isRunning(); }));
    }
    // A later show does nothing more; the guide starts nothing again.
    AdMgr::inst()->exit(1000);
    w.hide();
    w.show();
    guide->setCurrentIndex(1);
    guide->setCurrentIndex(0);
    // Whatever the show and the guide queued has run.
    ASSERT_TRUE(lumitest::waitForPosted());
    EXPECT_FALSE(choice->isVisible());
    EXPECT_FALSE(AdMgr::inst()->isRunning());
}

TEST_F(MainWindowTest, FirstShowWithoutVersionChangeStartsTheAdvertisements) { firstShow(false, false); }
TEST_F(MainWindowTest, FirstShowAfterVersionChangeRunsTheMachineChoiceFirst) { firstShow(true, false); }
TEST_F(MainWindowTest, VeryFirstStartRunsChoiceThenGuideThenAdvertisements) { firstShow(true, true); }

TEST_F(MainWindowTest, CommandLineFiles)
{
    MainWindow& w = window();
    QStringList saved = QCoreApplication::arguments();
    // Only the program's path: nothing is loaded.
    w.loadArgFile();
    EXPECT_TRUE(fakeload::state().calls.empty());
}

TEST_F(MainWindowTest, CloseAsksAndStoresTheWindowSettings)
{
    ConfigMgr* cfg = ConfigMgr::inst();
    MainWindow& w = window();
    w.show();
    // Cancel of the save question keeps the window.
    fakeload::state().saveAnswer = false;
    QCloseEvent first;
    QApplication::sendEvent(&w, &first);
    EXPECT_FALSE(first.isAccepted());
    EXPECT_TRUE(w.isVisible());

    fakeload::state().saveAnswer = true;
    {
        WaitEvent release(false);
        ScriptJob job;
        job.script = [&](ScriptJob&) { release.waitTrue(10000); };
        ASSERT_TRUE(TaskMgr::inst()->doTask(&job));
        // A job that is no save, slice or print upload is not asked about.
        BoxAnswerer box;
        QCloseEvent during;
        fakeload::state().saveAnswer = false;
        QApplication::sendEvent(&w, &during);
        EXPECT_TRUE(box.texts.isEmpty());
        fakeload::state().saveAnswer = true;
        release.set(true);
        TaskMgr::inst()->waitTask(10000);
    }

    // No to the question about a running save keeps the window and the save.
    {
        WaitEvent release(false);
        fakegraph::state().whileRunning = [&](const std::string& op) {
            if (op == "saveProj")
                release.waitTrue(10000);
        };
        TaskSaveFile save;
        QImage none;
        save.setFileName(none, "p", false, false);
        ASSERT_TRUE(TaskMgr::inst()->doTask(&save));
        ASSERT_TRUE(lumitest::waitFor([] { return has(fakegraph::calls(), "saveProj"); }));
        ASSERT_TRUE(lumitest::waitForPosted());
        BoxAnswerer box;
        box.answer = QMessageBox::No;
        QCloseEvent during;
        QApplication::sendEvent(&w, &during);
        EXPECT_FALSE(during.isAccepted());
        EXPECT_EQ(box.texts, QStringList{TextMgr::text(TxtSavingFileTaskProgress)});
        EXPECT_TRUE(TaskMgr::inst()->isBusy());
        release.set(true);
        TaskMgr::inst()->waitTask(10000);
        fakegraph::state().whileRunning = nullptr;
    }

    // A maximised window keeps the stored rectangle, a hidden file list its own.
    const QRect stored(10, 20, 900, 700);
    const QRect listRect(30, 40, 300, 200);
    cfg->windowRect = stored;
    cfg->fileListDlgRect = listRect;
    act("showOutline")->setChecked(true);
    w.showMaximized();
    fakegraph::reset();
    QCloseEvent last;
    QApplication::sendEvent(&w, &last);
    EXPECT_TRUE(last.isAccepted());
    EXPECT_EQ(cfg->windowRect, stored);
    EXPECT_EQ(cfg->fileListDlgRect, listRect);
    EXPECT_TRUE(cfg->showOutline);
    EXPECT_TRUE(has(fakegraph::calls(), "uninitialize"));
    m_window.reset();
    cfg->showOutline = false;
}

TEST_F(MainWindowTest, CloseDuringAJobThatCannotBeAbortedDoesNotWaitForIt)
{
    MainWindow& w = window();
    w.show();
    WaitEvent release(false);
    ScriptJob job;
    job.script = [&](ScriptJob&) { release.waitTrue(20000); };
    ASSERT_TRUE(TaskMgr::inst()->doTask(&job));
    QElapsedTimer clock;
    clock.start();
    QCloseEvent close;
    QApplication::sendEvent(&w, &close);
    // Each thread got its stop request and a short wait; the job still runs.
    EXPECT_TRUE(close.isAccepted());
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(TaskMgr::inst()->isBusy());
    release.set(true);
    EXPECT_TRUE(TaskMgr::inst()->exit(10000));
    m_window.reset();
}
