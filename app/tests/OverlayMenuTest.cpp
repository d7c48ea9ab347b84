// The tool buttons over the 3D view against the scene facade over scripted graph managers, with
// the real UI state and task thread: what shows and works in each mode and
// while a task runs, automatic supports and their questions, the guarded
// actions, font sizes and the language change.
#include "ModalAnswerer.h"
#include "TaskTestJob.h"
#include "fake/GraphScript.h"

#include "back/printerstate/ComDatMgr.h"
#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/SupportSlnMgr.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "com/ComMgr.h"
#include "testsupport/QGLTestFixture.h"
#include "testsupport/StandInPrinter.h"
#include "ui/print/ConnectDlg.h"
#include "ui/print/ConnectMgr.h"
#include "ui/overlay/ModelSliderWgt.h"
#include "ui/overlay/OverlayMenu.h"
#include "ui/widgets/WgtUtils.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QLayout>
#include <QSpacerItem>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>

namespace {

// Opens the menu's inherited widgets to the tests under short names. The label map, the button
// list and the name array in button() describe the same seventeen tools, so a tool added to one
// has to be added to all three.
class TestOverlay : public OverlayMenu {
public:
    using OverlayMenu::m_topSpacer;
    // The seventeen labels by the name of their button, and the buttons.
    std::map<std::string, QLabel*> labels() const
    {
        // std::map sorts by key, which gives shown() and enabled() their alphabetical order; the
        // order written here does not matter.
        return {{"load", m_loadLbl},           {"support", m_supportLbl},       {"print", m_printLbl},
                {"supportOpt", m_supportOptLbl}, {"autoSupport", m_autoSupportLbl}, {"clearSupport", m_clearSupportLbl},
                {"back", m_backLbl},           {"holeOpt", m_holeOptLbl},       {"splitHole", m_splitHoleLbl},
                {"clearHole", m_clearHoleLbl}, {"svgOpt", m_svgOptLbl},         {"send", m_sendLbl},
                {"layerOp", m_layerOpLbl},     {"bracketOpt", m_bracketOptLbl}, {"clearPost", m_clearPostLbl},
                {"addDel", m_addDelLbl},       {"done", m_doneLbl}};
    }
    std::vector<ImgPushBtn*> buttons() const
    {
        // The order does matter here: button() finds a button by its position in this list.
        return {m_loadBtn,    m_supportBtn,    m_printBtn,     m_supportOptBtn, m_autoSupportBtn, m_clearSupportBtn,
                m_backBtn,    m_holeOptBtn,    m_splitHoleBtn, m_clearHoleBtn,  m_svgOptBtn,      m_sendBtn,
                m_layerOpBtn, m_bracketOptBtn, m_clearPostBtn, m_addDelBtn,     m_doneBtn};
    }
    ImgPushBtn* button(const std::string& name) const
    {
        // Pairs the button list with the names by index, so an entry moved in one list alone would
        // silently return the wrong button.
        const auto all = buttons();
        const char* names[] = {"load",      "support",   "print",  "supportOpt", "autoSupport", "clearSupport",
                               "back",      "holeOpt",   "splitHole", "clearHole", "svgOpt",   "send",
                               "layerOp",   "bracketOpt", "clearPost", "addDel",   "done"};
        for (size_t i = 0; i < all.size(); ++i)
            if (name == names[i])
                return all[i];
        // The callers use the result unchecked, so a misspelt name ends in a null pointer.
        return nullptr;
    }
    QWidget* sliders() const { return m_modelSliderWgt; }
    // The labels shown, and of those the enabled ones, in name order.
    std::string shown() const { return collect(false); }
    std::string enabled() const { return collect(true); }

private:
    // Walks the labels, not the buttons, so it tests what the captions show; the button states are
    // checked separately where they matter.
    std::string collect(bool enabledOnly) const
    {
        std::string out;
        for (const auto& l : labels()) {
            // isVisibleTo(this) asks whether the label would show if the menu did. Plain
            // isVisible() would be false throughout, as most tests never show the menu.
            if (!l.second->isVisibleTo(this) || (enabledOnly && !l.second->isEnabled()))
                continue;
            // The blank goes in front of every name but the first, so three labels give "back send
            // svgOpt" with nothing trailing to upset the comparison.
            out += (out.empty() ? "" : " ") + l.first;
        }
        return out;
    }
};

// A job that holds the task thread until released.
struct HeldJob {
    // Handed to the task thread by pointer, so the HeldJob has to live until that thread has left
    // the script.
    tasktest::ScriptJob job;
    std::atomic<bool> release{false};
    HeldJob()
    {
        // Runs on the task thread while the test sets the flag from its own, hence the atomic. The
        // short sleep keeps the wait from using a whole core.
        job.script = [this](tasktest::ScriptJob&) {
            while (!release.load())
                QThread::msleep(1);
        };
    }
};

// Tells whether a call recorded since the last fakegraph::reset() starts with the prefix.
// "removeModelSupport" therefore matches "removeModelSupport 2 1" too, while the longer form also
// pins the arguments.
bool called(const std::string& prefix)
{
    const auto calls = fakegraph::calls();
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

// The order counts: first the task thread goes idle, then the events it posted are delivered.
// Delivered first, the signals of a job still running would be missed.
void settleTasks()
{
    TaskMgr::inst()->waitTask(lumitest::kWaitMs);
    // The task thread's signals arrive queued, posted before it went idle.
    EXPECT_TRUE(lumitest::waitForPosted());
}

class OverlayMenuTest : public ::testing::Test {
protected:
    // The UI state and the scripted scene are shared by the whole process, so each test starts by
    // putting both back to known values.
    void SetUp() override
    {
        tasktest::initTaskThread();
        lumitest::makeWidgetCurrent();
        ui = UiStateMgr::inst();
        ui->setFontSize(FontSizeSmall, nullptr);
        ui->setUiMode(UiModeModel, nullptr);
        ui->setSupportEditMode(SupportEditAdd, nullptr);
        // Setting the mode may start a task. It has to end before the reset below, or its calls
        // would be recorded as the test's own.
        settleTasks();
        fakegraph::reset();
        // The fields are set one by one because reset() leaves them alone: the automatic support
        // test sets modelSupports before a reset and still counts on it afterwards.
        fakegraph::State& g = fakegraph::state();
        g.models = 0;
        g.bracketLayers = 1;
        g.pickedModels = 0;
        g.holes = 0;
        g.slc = false;
        g.modelList.clear();
        g.modelSupports = 0;
        g.modelMinZ = 0.0f;
        SupportSlnMgr::currentSupportSln().raiseHeight = 0.0;
    }
    void TearDown() override
    {
        // Leaves no task of this test running when the menu is destroyed and the next test begins.
        ui->setUiMode(UiModeModel, nullptr);
        settleTasks();
    }
    // Enters the mode and lets the support preparation it may start end.
    void enter(int mode)
    {
        ui->setUiMode(static_cast<UiMode>(mode), nullptr);
        settleTasks();
        // Called directly so that the menu looks at the scene again even if the mode is the one
        // already set. The first three table rows need this: they share mode 0 and differ only in
        // the fake's fields.
        menu.onUiModeChanged(mode);
    }

    UiStateMgr* ui = nullptr;
    // Constructed with the fixture, before SetUp runs, and new for each test.
    TestOverlay menu;
};

} // namespace

TEST_F(OverlayMenuTest, ShownAndEnabledByModeAndScene)
{
    // One row: the scene and edit mode going in, then the labels expected to show and those
    // expected to be enabled, both in alphabetical order. The mode is a number cast to UiMode in
    // enter().
    struct Case {
        const char* what;
        int mode, models, levels, picked, editMode, holes;
        bool slc;
        const char* shown;
        const char* enabled;
    };
    // Neighbouring rows differ in little, so a failure points at one rule. With no model, a second
    // level is enough to enable print but not support; in select mode the support actions need a
    // pick; an SLC model takes away only splitHole.
    const Case cases[] = {
        {"empty scene", 0, 0, 1, 0, SupportEditAdd, 0, false, "load print support", "load"},
        {"one model", 0, 1, 1, 0, SupportEditAdd, 0, false, "load print support", "load print support"},
        {"raised level, no model", 0, 0, 2, 0, SupportEditAdd, 0, false, "load print support", "load print"},
        {"support, add mode", 3, 1, 1, 0, SupportEditAdd, 0, false, "autoSupport back clearSupport supportOpt",
         "autoSupport back clearSupport supportOpt"},
        {"support, select nothing picked", 3, 1, 1, 0, SupportEditSelect, 0, false,
         "autoSupport back clearSupport supportOpt", "back supportOpt"},
        {"support, select one picked", 3, 1, 1, 1, SupportEditSelect, 0, false,
         "autoSupport back clearSupport supportOpt", "autoSupport back clearSupport supportOpt"},
        {"holes, no hole", 4, 1, 1, 0, SupportEditAdd, 0, false, "back clearHole holeOpt splitHole", "back holeOpt"},
        {"holes", 4, 1, 1, 0, SupportEditAdd, 2, false, "back clearHole holeOpt splitHole",
         "back clearHole holeOpt splitHole"},
        {"holes with an SLC model", 4, 1, 1, 0, SupportEditAdd, 2, true, "back clearHole holeOpt splitHole",
         "back clearHole holeOpt"},
        {"slice preview", 1, 0, 1, 0, SupportEditAdd, 0, false, "back send svgOpt", "back send svgOpt"},
        {"platforms", 5, 0, 1, 0, SupportEditAdd, 0, false, "back bracketOpt clearPost layerOp",
         "back bracketOpt clearPost layerOp"},
        {"layer heights", 6, 1, 1, 0, SupportEditAdd, 0, false, "addDel done", "addDel done"},
    };
    for (const Case& c : cases) {
        fakegraph::State& g = fakegraph::state();
        g.models = c.models;
        g.bracketLayers = c.levels;
        g.pickedModels = c.picked;
        g.holes = c.holes;
        g.slc = c.slc;
        // The edit mode and the fields above have to be in place before enter(), which is where
        // the menu reads them.
        ui->setSupportEditMode(static_cast<SupportEditMode>(c.editMode), nullptr);
        enter(c.mode);
        EXPECT_EQ(menu.shown(), c.shown) << c.what;
        EXPECT_EQ(menu.enabled(), c.enabled) << c.what;
        // The sliders and the top spacer come and go together: present in modes 0, 3 and 4, and
        // the spacer pointer is null in the others.
        const bool sliders = c.mode == 0 || c.mode == 3 || c.mode == 4;
        EXPECT_EQ(menu.sliders()->isVisibleTo(&menu), sliders) << c.what;
        EXPECT_EQ(menu.m_topSpacer != nullptr, sliders) << c.what;
        ui->setSupportEditMode(SupportEditAdd, nullptr);
    }

    // The print-file preview keeps the buttons of the mode before it.
    fakegraph::state().models = 1;
    // The last row left the layer height buttons showing, so model mode is entered again to give
    // the preview a known set to keep.
    enter(UiModeModel);
    enter(UiModePrintPreview);
    EXPECT_EQ(menu.shown(), "load print support");
    EXPECT_EQ(menu.enabled(), "load print support");
}

TEST_F(OverlayMenuTest, ARunningTaskDisablesTheActionsUntilItStops)
{
    fakegraph::state().models = 1;
    fakegraph::state().holes = 1;
    enter(UiModeHole);
    ASSERT_EQ(menu.enabled(), "back clearHole holeOpt splitHole");

    // Keeps the task thread busy for as long as the test needs, so the checks below do not depend
    // on timing.
    HeldJob held;
    ASSERT_TRUE(TaskMgr::inst()->doTask(&held.job));
    // Before the queued start signal: the guarded actions answer themselves.
    apptest::ModalAnswerer boxes;
    // Called as slots, not clicked, so each action has to notice the busy thread by itself
    // whatever its button looks like. Four calls give four equal messages.
    menu.onMakeHole();
    menu.onClearSupport();
    menu.onAutoSupport();
    menu.onPrint();
    const QString busy = TextMgr::text(TxtLastTaskProgressPending);
    EXPECT_EQ(boxes.texts, (QStringList{busy, busy, busy, busy}));
    EXPECT_FALSE(called("getHoleModelList")) << "the running job's arguments stay";
    EXPECT_FALSE(called("removeModelSupport"));

    // Back going grey is the sign that the queued start signal has reached the menu; the checks
    // that follow rely on it.
    ASSERT_TRUE(lumitest::waitFor([&] { return !menu.button("back")->isEnabled(); }));
    // Support, print and done are not shown in hole editing but have to be off as well.
    for (const char* name : {"holeOpt", "splitHole", "clearHole", "support", "print", "done"}) {
        EXPECT_FALSE(menu.button(name)->isEnabled()) << name;
        EXPECT_FALSE(menu.labels().at(name)->isEnabled()) << name << ": the caption looks as its button";
    }
    EXPECT_TRUE(called("resetPreviewedSupport"));
    // With one hole in the scene this update would enable the split button, were the running task
    // not taken into account.
    menu.onHoleCntChanged();
    EXPECT_FALSE(menu.button("splitHole")->isEnabled()) << "no split while a task runs";

    held.release = true;
    // Back works again once the stop signal has arrived, which is later than the moment the job's
    // script returns.
    ASSERT_TRUE(lumitest::waitFor([&] { return menu.button("back")->isEnabled(); }));
    for (const char* name : {"holeOpt", "splitHole", "clearHole"}) {
        EXPECT_TRUE(menu.button(name)->isEnabled()) << name;
        EXPECT_TRUE(menu.labels().at(name)->isEnabled()) << name << ": the caption looks as its button";
    }
    // The end of a task does not enable everything: the menu goes by the mode again, and support
    // belongs to another one.
    EXPECT_FALSE(menu.button("support")->isEnabled()) << "not in hole editing";
}

TEST_F(OverlayMenuTest, ClearSupportsLooksEnabledAgainAfterAPickDuringATask)
{
    fakegraph::state().models = 1;
    fakegraph::state().pickedModels = 0;
    enter(UiModeSupport);
    // In select mode with nothing picked, Clear Supports is off already before the task begins.
    // The state to return to at the end is thus not the one seen at the start.
    ui->setSupportEditMode(SupportEditSelect, nullptr);
    HeldJob held;
    ASSERT_TRUE(TaskMgr::inst()->doTask(&held.job));
    ASSERT_TRUE(lumitest::waitFor([&] { return !menu.button("back")->isEnabled(); }));
    // A pick while the task runs: Clear Supports stays off until the task ends.
    fakegraph::state().pickedModels = 1;
    // Changing the fake's field notifies nobody, so the test calls the slot itself.
    menu.onPickedModelChanged();
    EXPECT_FALSE(menu.button("clearSupport")->isEnabled());
    EXPECT_FALSE(menu.labels().at("clearSupport")->isEnabled());
    held.release = true;
    ASSERT_TRUE(lumitest::waitFor([&] { return menu.button("back")->isEnabled(); }));
    // The pick made during the task counts now, for the button and for its caption.
    EXPECT_TRUE(menu.button("clearSupport")->isEnabled());
    EXPECT_TRUE(menu.labels().at("clearSupport")->isEnabled()) << "the caption does not stay grey";
    ui->setSupportEditMode(SupportEditAdd, nullptr);
}

// The blocks run in sequence on one scene and keep changing it through g. Each has its own
// ModalAnswerer, so the texts of one block do not mix with those of the next.
TEST_F(OverlayMenuTest, AutoSupportsAskWhatToDoWithOldSupports)
{
    graph::ModelPtrs one(1);
    fakegraph::State& g = fakegraph::state();
    g.models = 1;
    g.modelList = one;
    enter(UiModeSupport);

    // No supports yet: no question, the job runs and is announced.
    {
        apptest::ModalAnswerer boxes;
        // Drops what entering the mode recorded, so a generateSupport found below comes from the
        // click.
        fakegraph::reset();
        menu.button("autoSupport")->click();
        // The message comes after the job on the task thread, so the test waits for it instead of
        // looking at once.
        ASSERT_TRUE(lumitest::waitFor([&] { return !boxes.texts.isEmpty(); }));
        EXPECT_EQ(boxes.texts, QStringList{TextMgr::text(TxtSupportStructuresGenerationFinished)});
        EXPECT_TRUE(called("generateSupport"));
        // Settles while boxes still exists, so that a late signal finds its answerer in place.
        settleTasks();
    }
    // Supports and no raise height: question 368; No keeps them and generates.
    {
        g.modelSupports = 4;
        apptest::ModalAnswerer boxes;
        // Answers the question only. The second text waited for below is the message that
        // generation has finished.
        boxes.answer(QMessageBox::No);
        fakegraph::reset();
        menu.onAutoSupport();
        ASSERT_TRUE(lumitest::waitFor([&] { return boxes.texts.size() == 2; }));
        EXPECT_EQ(boxes.texts.front(), TextMgr::text(TxtWhetherDeleteAddedSupport));
        EXPECT_FALSE(called("removeModelSupport"));
        EXPECT_TRUE(called("generateSupport"));
        settleTasks();
    }
    // Raise height 2: a bottom within 0.001 asks nothing about it; 2.01 asks
    // 329, and No does nothing at all.
    SupportSlnMgr::currentSupportSln().raiseHeight = 2.0;
    {
        g.modelSupports = 4;
        // The bottom is 0.0005 from the raise height 2, inside the tolerance of 0.001, so the
        // model counts as raised and only the old supports are asked about.
        g.modelMinZ = 2.0005f;
        apptest::ModalAnswerer boxes;
        boxes.answer(QMessageBox::Yes);
        fakegraph::reset();
        menu.onAutoSupport();
        ASSERT_TRUE(lumitest::waitFor([&] { return boxes.texts.size() == 2; }));
        EXPECT_EQ(boxes.texts.front(), TextMgr::text(TxtWhetherDeleteAddedSupport));
        // The first number is the count of models passed, one here. Yes removes the old supports,
        // and the second message shows that generation still follows.
        EXPECT_TRUE(called("removeModelSupport 1 1"));
        settleTasks();
    }
    {
        g.modelSupports = 4;
        // Now 0.01 away, ten times the tolerance, so the raise height question comes, and No ends
        // the action before the old supports are mentioned.
        g.modelMinZ = 2.01f;
        apptest::ModalAnswerer boxes;
        boxes.answer(QMessageBox::No);
        fakegraph::reset();
        menu.onAutoSupport();
        // No further message is due that could be waited for. Letting the task thread settle gives
        // a wrongly started job time to show up in the calls.
        settleTasks();
        EXPECT_EQ(boxes.texts, QStringList{TextMgr::text(TxtParameterRaiseHeightHas)});
        EXPECT_FALSE(called("removeModelSupport"));
        EXPECT_FALSE(called("generateSupport"));
    }
}

TEST_F(OverlayMenuTest, ClearAndSplitActOnTheirModels)
{
    // Two models with one of them picked, so the count in the recorded call tells which list was
    // used.
    graph::ModelPtrs two(2);
    fakegraph::State& g = fakegraph::state();
    g.models = 2;
    g.modelList = two;
    g.pickedList = graph::ModelPtrs(1);
    // Without a pick the button would be off in select mode, and click() on a disabled button does
    // nothing.
    g.pickedModels = 1;
    enter(UiModeSupport);
    menu.button("clearSupport")->click();
    EXPECT_TRUE(called("removeModelSupport 2 1")) << "all models outside select mode";
    ui->setSupportEditMode(SupportEditSelect, nullptr);
    // Forgets the call for both models, so the next check sees the second click alone.
    fakegraph::reset();
    menu.button("clearSupport")->click();
    EXPECT_TRUE(called("removeModelSupport 1 1")) << "the picked ones in select mode";

    // Set before the mode is entered, since the clear and split buttons are off while there is no
    // hole.
    g.holes = 1;
    enter(UiModeHole);
    fakegraph::reset();
    menu.button("clearHole")->click();
    EXPECT_TRUE(called("removeModelHoles 1"));
    menu.button("splitHole")->click();
    // The split is a task, so its calls can be looked for only once the thread is idle.
    settleTasks();
    EXPECT_TRUE(called("getHoleModelList"));
    EXPECT_TRUE(called("splitModelHole"));

    // The Supports and Back buttons switch the mode, the menu as sender.
    enter(UiModeModel);
    menu.button("support")->click();
    EXPECT_EQ(ui->uiMode(), UiModeSupport);
    // Support mode may start a preparation task, and Back is off while one runs; a click before
    // its end would be lost.
    settleTasks();
    menu.button("back")->click();
    EXPECT_EQ(ui->uiMode(), UiModeModel);
}

TEST_F(OverlayMenuTest, FontSizesAndTheLanguageChange)
{
    fakegraph::state().models = 1;
    enter(UiModeModel);
    // An odd width that no font size uses, so the spacer can match it only by taking it from the
    // sliders.
    menu.sliders()->setFixedWidth(37);
    ui->setFontSize(FontSizeMedium, nullptr);
    for (ImgPushBtn* b : menu.buttons())
        EXPECT_EQ(b->size(), QSize(72, 72));
    for (const auto& l : menu.labels()) {
        if (l.first == "send")
            continue;  // keeps its natural width
        // The size's width, or the caption's longest word when that is wider.
        EXPECT_EQ(l.second->minimumWidth(), l.second->maximumWidth()) << l.first;
        // A longest word of 80 pixels gives 96, one of 120 gives 120, so no word is cut off.
        EXPECT_EQ(l.second->minimumWidth(), std::max(96, WgtUtils::captionWidth(l.second))) << l.first;
    }
    ASSERT_NE(menu.m_topSpacer, nullptr);
    EXPECT_EQ(menu.m_topSpacer->sizeHint().width(), 37) << "the buttons stay centred over the view";
    int left = 0, top = 0, right = 0, bottom = 0;
    menu.layout()->getContentsMargins(&left, &top, &right, &bottom);
    // The QRects only serve to compare four numbers at once; they hold the margins, not positions
    // and sizes.
    EXPECT_EQ(QRect(left, top, right, bottom), QRect(15, 20, 20, 10));
    ui->setFontSize(FontSizeSmall, nullptr);
    EXPECT_EQ(menu.buttons().front()->size(), QSize(48, 48));

    // A text no language has, so a label the menu forgets to translate again stands out.
    for (const auto& l : menu.labels())
        l.second->setText("stale");
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers before it returns, so the texts can be read without running the event
    // loop.
    QApplication::sendEvent(&menu, &change);
    for (const auto& l : menu.labels())
        EXPECT_NE(l.second->text(), "stale") << l.first;
    EXPECT_EQ(menu.labels().at("send")->text(), TextMgr::text(TxtPrint103));
}

TEST_F(OverlayMenuTest, TheRectanglesOfTheStepGuide)
{
    fakegraph::state().models = 1;
    menu.resize(900, 600);
    // A position other than the origin shows whether the rectangles include it. The buttons'
    // geometry is relative to the menu and has to be shifted by the same 5 and 7: a button at x
    // 100 is compared as 105.
    menu.move(5, 7);
    enter(UiModeModel);
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu, lumitest::kWaitMs));
    // Laid out: the top buttons inside their rectangle.
    EXPECT_TRUE(lumitest::waitFor([&] {
        const QRect t = menu.getTopBtnsRect();
        return t.contains(menu.button("load")->geometry().translated(5, 7))
               && t.contains(menu.button("print")->geometry().translated(5, 7));
    }));
    const QRect top = menu.getTopBtnsRect();
    // Repeated one by one, so that a failure names the button that lies outside.
    EXPECT_TRUE(top.contains(menu.button("load")->geometry().translated(5, 7)));
    EXPECT_TRUE(top.contains(menu.button("print")->geometry().translated(5, 7)));
    EXPECT_LT(top.width(), 900 / 2) << "the three buttons only";
    EXPECT_TRUE(menu.getLeftBtnsRect().left() >= 5);
    menu.hide();
}

TEST_F(OverlayMenuTest, SendStopsWithoutAPrinterAndWarnsOutsideTheBuildVolume)
{
    // The machine is shared by the process and is put back at the end.
    const DMachineId before = ui->machineId();
    ComDatMgr::inst();
    ConnectDlg dlg(nullptr);
    // The manager keeps a pointer to a dialog on this stack, which is why it is cleared before the
    // test returns.
    ConnectMgr::inst()->setConnectDlg(&dlg);
    // Already false for the first click, where no warning may appear: without a printer the action
    // stops before that check.
    fakegraph::state().gcodeInFrame = false;
    enter(UiModeSlicePreview);
    apptest::ModalAnswerer modal;

    // The connection dialog closed without a printer: nothing more.
    modal.onDialog([](QDialog* d) { d->reject(); });
    menu.button("send")->click();
    EXPECT_TRUE(modal.texts.isEmpty());

    lumitest::StandInPrinter printer;
    ASSERT_TRUE(printer.start());
    ui->setMachineId(DMachinePlax60, nullptr);
    printer.setMachineType(DataMgr::machine(DMachinePlax60).typeName);
    ConfigMgr::inst()->connectMode = 1;
    ConfigMgr::inst()->connectIpPort = QString("127.0.0.1:%1").arg(printer.port());
    // Replaces the handler that rejected. Only the connection dialog gets its button pressed, so
    // any other dialog is left to the answerer.
    modal.onDialog([](QDialog* d) {
        if (auto* c = qobject_cast<ConnectDlg*>(d))
            c->connectButton()->click();
    });
    menu.button("send")->click();
    EXPECT_TRUE(ComMgr::inst()->isConnect());
    EXPECT_EQ(modal.texts, QStringList{TextMgr::text(TxtPrintingFileOutPrint)});

    modal.onDialog(nullptr);
    ComMgr* com = ComMgr::inst();
    // The end of the connection may come later than disconnect() returns, so it is waited for
    // while the printer and the dialog still exist.
    if (com->isConnect() && com->disconnect())
        EXPECT_TRUE(lumitest::waitFor([com] { return !com->isConnect(); }));
    ConnectMgr::inst()->setConnectDlg(nullptr);
    // SetUp does not touch this field, so a false left here would reach later tests.
    fakegraph::state().gcodeInFrame = true;
    ui->setMachineId(before, nullptr);
}

TEST_F(OverlayMenuTest, EveryPictureIsThere)
{
    for (ImgPushBtn* b : menu.buttons())
        EXPECT_FALSE(b->currentPixmap().isNull()) << b->objectName().toStdString();
    // Eleven names with three suffixes make 33 pictures. A missing resource gives a null pixmap
    // and no error, so only this check would notice it.
    for (const char* base : {":/menu-load", ":/menu-support", ":/menu-print", ":/menu-supportOpt", ":/menu-autoSupport",
                             ":/menu-clear", ":/menu-back", ":/menu-splitHole", ":/menu-sendFile", ":/menu-addDel",
                             ":/menu-ok"})
        for (const char* suffix : {"", "Press", "Hover"})
            EXPECT_FALSE(QPixmap(QString(base) + suffix).isNull()) << base << suffix;
    EXPECT_FALSE(QPixmap(":/menu-okDisable").isNull());
}
