// The machine status panel and button with the printer thread connected to
// the stand-in printer on 127.0.0.1: the state table, the controls reaching
// the printer, the button following the connection and the UI mode.
#include "TaskTestJob.h"
#include "fake/GraphScript.h"

#include "back/printerstate/ComDatMgr.h"
#include "base/DataMgr.h"
#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/widgets/ImgPushBtn.h"
#include "ui/status/MStatusBtn.h"
#include "ui/status/MStatusDlg.h"

#include "com/ComMgr.h"
#include "com/ComTiming.h"
#include "testsupport/QGLTestFixture.h"
#include "testsupport/StandInPrinter.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Gives the tests access to the panel's protected labels and buttons, so they can read and press
// them without showing the panel on screen.
class TestMStatusDlg : public MStatusDlg {
public:
    QLabel* statusValue() { return m_statusValue; }
    QLabel* progressValue() { return m_progressValue; }
    // What the rows show: progress caption and value, controls caption,
    // then pause, continue and abort.
    std::vector<bool> shown() const
    {
        // isHidden() is used because the panel itself may be hidden, as it is after construction.
        // isVisible() would then be false for every child, while isHidden() still tells which rows
        // were switched off one by one.
        std::vector<bool> out;
        for (QWidget* w : std::initializer_list<QWidget*>{m_progressCaption, m_progressValue, m_ctrlCaption,
                                                          m_pauseBtn, m_continueBtn, m_abortBtn})
            out.push_back(!w->isHidden());
        return out;
    }
    // 0 is pause, 1 is continue and any other value is abort; button() uses the same numbering.
    void click(int which) { (which == 0 ? m_pauseBtn : which == 1 ? m_continueBtn : m_abortBtn)->click(); }
    ImgPushBtn* button(int which) { return which == 0 ? m_pauseBtn : which == 1 ? m_continueBtn : m_abortBtn; }
};

class MStatusTest : public ::testing::Test {
protected:
    // Runs once before the first test and shortens the delays of the printer connection. The
    // values are static and stay in force for the rest of the process.
    static void SetUpTestSuite()
    {
        com::ComTiming& t = com::timing();
        t.closingDelayMs = 1;
        t.reconnectDelayMs = 50;
        t.resendDelayMs = 50;
        ComMgr::s_pauseStepMs = 10;
    }
    void SetUp() override
    {
        tasktest::initTaskThread();
        // The GL context is made current before GraphMgr::inst() is first called. Mode and font
        // size are then reset, since UiStateMgr is shared and an earlier test may have changed
        // them.
        lumitest::makeWidgetCurrent();
        GraphMgr::inst();
        ui = UiStateMgr::inst();
        ui->setUiMode(UiModeModel, nullptr);
        ui->setFontSize(FontSizeSmall, nullptr);
        ComDatMgr::inst();
    }
    void TearDown() override { disconnectPrinter(); }

    // The printer has to be started before its port is read. A failed ASSERT leaves only this
    // helper, not the calling test, so the caller's own checks must notice a missing connection.
    void connectPrinter()
    {
        ASSERT_TRUE(printer.start());
        // The printer reports the current machine, so no switch follows.
        printer.setMachineType(DataMgr::machine(ui->machineId()).typeName);
        ComMgr* mgr = ComMgr::inst();
        ASSERT_TRUE(mgr->connect("127.0.0.1", printer.port()));
        ASSERT_TRUE(lumitest::waitFor([mgr] { return mgr->isConnect(); }));
    }
    // May be called twice, by a test and again from TearDown(): without a connection it only
    // delivers what is still posted.
    void disconnectPrinter()
    {
        ComMgr* mgr = ComMgr::inst();
        if (mgr->isConnect() && mgr->disconnect())
            EXPECT_TRUE(lumitest::waitFor([mgr] { return !mgr->isConnect(); }));
        EXPECT_TRUE(lumitest::waitForPosted());
    }
    // Serves the state and waits until the cache has it.
    bool serve(const char* machineStatus, const char* moveMode, int state)
    {
        // A timeout gives false. The wait ends at once if the cache already holds the state, so a
        // caller that wants to see a change must serve a state that differs from the last one.
        printer.setMachineStatus(machineStatus, moveMode);
        return lumitest::waitFor([state] { return ComDatMgr::inst()->status.state == state; });
    }

    UiStateMgr* ui = nullptr;
    lumitest::StandInPrinter printer;
};

} // namespace

TEST_F(MStatusTest, PanelFollowsThePrinterStateTable)
{
    TestMStatusDlg panel;
    EXPECT_TRUE(panel.isHidden()) << "hidden at construction";
    connectPrinter();

    struct Case {
        const char* machine;
        const char* move;
        int state;
        TextId text;
        std::vector<bool> shown;
    };
    const std::vector<bool> none(6, false);
    // Neither string decides alone: "MOVING" is state 6 while building from SD but 1 while
    // building on board, and "READY" is 3 with "HOMING" but 0 with "READY". Pause and continue are
    // never shown together; only the paused row offers continue.
    const Case cases[] = {
        {"BUILDING_FROM_SD", "PAUSED", 4, TxtPaused, {true, true, true, false, true, true}},
        {"BUILDING_FROM_SD", "WAIT_ON_TOOL", 5, TxtPreheat, {true, true, true, true, false, true}},
        {"BUILDING_FROM_SD", "MOVING", 6, TxtPrinting, {true, true, true, true, false, true}},
        {"READY", "HOMING", 3, TxtHoming, none},
        {"ERROR", "READY", 2, TxtError159, none},
        {"BUILDING_ONBOARD", "MOVING", 1, TxtBusy, none},
        {"READY", "READY", 0, TxtReady, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.machine) + "/" + c.move);
        ASSERT_TRUE(serve(c.machine, c.move, c.state));
        // The panel follows the cache's signal.
        EXPECT_TRUE(lumitest::waitFor(
            [&] { return panel.statusValue()->text() == TextMgr::text(c.text) && panel.shown() == c.shown; }));
        // Repeats what was waited for, because a timed-out wait reports only false, while these
        // lines print the actual text and flags.
        EXPECT_EQ(panel.statusValue()->text(), TextMgr::text(c.text));
        EXPECT_EQ(panel.shown(), c.shown);
    }

    // 37 of 100 gives "37%". The last row left the printer ready and the progress row hidden, so
    // this checks the label's text and not whether it can be seen.
    printer.setPrintProgress(37, 100);
    ASSERT_TRUE(lumitest::waitFor([&] { return panel.progressValue()->text() == "37%"; }));
}

TEST_F(MStatusTest, ControlsReachThePrinterAndAbortOnlyAfterYes)
{
    TestMStatusDlg panel;
    // The callback reads this by reference, so setting it to true later turns the same box from No
    // to Yes.
    bool answer = false;
    int asked = 0;
    panel.setAsk([&](const QString& title, const QString& text) {
        ++asked;
        EXPECT_EQ(title, TextMgr::text(TxtInformation));
        EXPECT_EQ(text, TextMgr::text(TxtDoWantAbortPrinting));
        return answer;
    });
    connectPrinter();
    ASSERT_TRUE(serve("BUILDING_FROM_SD", "MOVING", 6));

    panel.click(0);
    EXPECT_TRUE(printer.waitForCommand("~M25", lumitest::kWaitMs));
    panel.click(1);
    EXPECT_TRUE(printer.waitForCommand("~M24", lumitest::kWaitMs));

    panel.click(2);
    EXPECT_EQ(asked, 1);
    answer = true;
    panel.click(2);
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(printer.waitForCommand("~M26", lumitest::kWaitMs));
    // By now the abort sent after Yes has arrived, so one sent after the earlier No would be in
    // the list too and make the count 2. rfind with position 0 tests whether the line starts with
    // the command.
    const auto lines = printer.commands();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("~M26", 0) == 0; }),
              1)
        << "No sent nothing";
}

TEST_F(MStatusTest, ButtonFollowsTheConnectionAndHidesThePanelInEditingModes)
{
    // A plain widget is enough, as the button only shows and hides it. It is declared before the
    // button and so outlives it.
    QWidget panel;
    MStatusBtn btn(&panel);
    EXPECT_FALSE(btn.isEnabled());
    EXPECT_TRUE(btn.isCheckable());
    EXPECT_EQ(btn.size(), QSize(32, 32));
    EXPECT_TRUE(panel.isHidden());

    connectPrinter();
    ASSERT_TRUE(lumitest::waitFor([&] { return btn.isEnabled(); }));
    EXPECT_TRUE(btn.isChecked());
    EXPECT_FALSE(panel.isHidden());

    // The button stays connected throughout: support and hole mode only hide the panel, and each
    // return to model mode must bring it back.
    ui->setUiMode(UiModeSupport, nullptr);
    EXPECT_TRUE(panel.isHidden());
    ui->setUiMode(UiModeModel, nullptr);
    EXPECT_FALSE(panel.isHidden());
    ui->setUiMode(UiModeHole, nullptr);
    EXPECT_TRUE(panel.isHidden());
    ui->setUiMode(UiModeModel, nullptr);

    // The user hides and shows the panel while connected.
    btn.click();
    EXPECT_TRUE(panel.isHidden());
    btn.click();
    EXPECT_FALSE(panel.isHidden());

    disconnectPrinter();
    ASSERT_TRUE(lumitest::waitFor([&] { return !btn.isEnabled(); }));
    EXPECT_FALSE(btn.isChecked());
    EXPECT_TRUE(panel.isHidden());
}

TEST_F(MStatusTest, ButtonSizesAndPicturesFollowFontAndMachine)
{
    QWidget panel;
    MStatusBtn btn(&panel);
    // SetUp() left the small size, so this is a real change. The pictures must grow with the font:
    // 32, 48 and 64 pixels.
    ui->setFontSize(FontSizeLarge, nullptr);
    EXPECT_EQ(btn.size(), QSize(64, 64));
    ui->setFontSize(FontSizeMedium, nullptr);
    EXPECT_EQ(btn.size(), QSize(48, 48));
    ui->setFontSize(FontSizeSmall, nullptr);

    // Each machine's four status icons exist as compiled-in pictures.
    for (const DatMachine& m : DataMgr::inst()->machines) {
        // An ASSERT, because statusIcons[0] is indexed further down.
        ASSERT_EQ(m.statusIcons.size(), 4) << m.name.toStdString();
        for (const QString& path : m.statusIcons)
            EXPECT_FALSE(QPixmap(path).isNull()) << path.toStdString();
    }
    const int before = ui->machineId();
    // Picks a machine that differs from the current one, so that the switch really changes the
    // picture.
    const int other = before == DMachineTarsel ? DMachineQuend89 : DMachineTarsel;
    ui->setMachineId(static_cast<DMachineId>(other), nullptr);
    // The pictures are compared as QImage, which compares pixels; QPixmap has no such comparison.
    const QImage shown = btn.currentPixmap().toImage();
    EXPECT_EQ(shown, QPixmap(DataMgr::machine(other).statusIcons[0]).toImage());
    // The machine is restored because the other tests share it, for instance when connectPrinter()
    // takes the type name from it.
    ui->setMachineId(static_cast<DMachineId>(before), nullptr);
}
