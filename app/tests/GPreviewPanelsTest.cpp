// The tool-path preview panels over the scene facade on scripted graph managers: the estimate
// rows, the layer slider and field, and the Escape key.
#include "fake/GraphScript.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "ui/overlay/GCodeOptDlg.h"
#include "ui/overlay/GinfoDlg.h"
#include "ui/overlay/GlayerWgt.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

// Tests the three panels by setting fields of the fake graph state, emitting the facade's load
// signal and reading back the widgets, the state or the recorded calls. lastCall() searches the
// calls from the end for a prefix, so it gives the latest match, or an empty string if there is
// none. Loads may reach a panel late, so the cases wait for the widget to change. The fake state
// is shared, so each case sets the fields it relies on.
std::string lastCall(const std::string& prefix)
{
    const auto calls = fakegraph::calls();
    auto it = std::find_if(calls.rbegin(), calls.rend(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    return it == calls.rend() ? std::string() : *it;
}

// findChildren() also searches nested widgets, so a row is found whatever container holds it.
QStringList labelTexts(QWidget* w)
{
    QStringList out;
    for (QLabel* l : w->findChildren<QLabel*>())
        out << l->text();
    return out;
}

class TestOptDlg : public GCodeOptDlg {
public:
    using GCodeOptDlg::m_cancelBtn;
    using GCodeOptDlg::m_modeBox;
    using GCodeOptDlg::m_multiplierBox;
    using GCodeOptDlg::m_okBtn;
    QStringList notices;

protected:
    // Takes the place of a message, so that a simplified load can be checked as text.
    void inform(const QString& text) override { notices << text; }
};

// Runs the modal dialog, choosing the mode and multiplier and pressing the
// button once it is open.
int runDlg(TestOptDlg& dlg, int mode, int multiplier, QPushButton* button)
{
    // Queued before exec() and run in its loop, so the choices are made after anything the dialog
    // sets while opening. The spin box clamps the multiplier to its range.
    QTimer::singleShot(0, &dlg, [&] {
        dlg.m_modeBox->setCurrentIndex(mode);
        dlg.m_multiplierBox->setValue(multiplier);
        button->click();
    });
    return dlg.exec();
}

} // namespace

TEST(GinfoDlgTest, EstimateRowsRoundTheMinutes)
{
    const QString mins = TextMgr::text(TxtMinutes), hours = TextMgr::text(TxtHours);
    // 59.6 is shown as 60 minutes and not as one hour, 61 as 1 hour 1 minute. 125.4 becomes 125,
    // which is 2 times 60 plus 5.
    struct Case {
        float time;
        QString text;
    } cases[] = {
        {59.6f, QString("60 %1").arg(mins)},
        {61.0f, QString("1 %1 1 %2").arg(hours, mins)},
        {125.4f, QString("2 %1 5 %2").arg(hours, mins)},
    };
    GinfoDlg dlg;
    for (const Case& c : cases) {
        fakegraph::state().gcodeTime = c.time;
        fakegraph::state().gcodeMaterial = 3.14159f;
        dlg.updateGcodeInfo();
        const QStringList texts = labelTexts(&dlg);
        EXPECT_TRUE(texts.contains(c.text)) << c.time << " " << texts.join("|").toStdString();
        EXPECT_TRUE(texts.contains(QString("3.14 %1").arg(TextMgr::text(TxtMillilitre))));
    }
}

TEST(GinfoDlgTest, EscapeDoesNotClose)
{
    GinfoDlg dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg, lumitest::kWaitMs));
    // A QDialog closes on Escape by default; this panel has to stay open.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
}

TEST(GlayerWgtTest, LoadShowsTopLayerAndFieldFollowsSlider)
{
    fakegraph::reset();
    // Set before the widget is made: it shows the top layer without waiting for a load signal.
    fakegraph::state().gcodeLayers = 7;
    GlayerWgt wgt;
    auto* slider = wgt.findChild<QSlider*>();
    auto* edit = wgt.findChild<QLineEdit*>();
    ASSERT_TRUE(slider && edit);
    EXPECT_EQ(slider->value(), 7);
    EXPECT_EQ(edit->text(), "7");
    EXPECT_EQ(lastCall("setGcodeCurLayer"), "setGcodeCurLayer 7");
    EXPECT_TRUE(labelTexts(&wgt).contains(QString("7\n%1").arg(TextMgr::text(TxtLayers))));

    // A new, larger tool path again shows its top layer.
    fakegraph::state().gcodeLayers = 12;
    emit GraphMgr::inst()->gcodeLoaded();
    // Polled and not read at once, since the load may arrive through the event loop.
    EXPECT_TRUE(lumitest::waitFor([&] { return slider->value() == 12; }));
    EXPECT_EQ(lastCall("setGcodeCurLayer"), "setGcodeCurLayer 12");

    slider->setValue(5);
    EXPECT_EQ(edit->text(), "5");
    EXPECT_EQ(lastCall("setGcodeCurLayer"), "setGcodeCurLayer 5");

    wgt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wgt, lumitest::kWaitMs));
    edit->setFocus();
    // With the old text selected, the typed digit replaces the "5" instead of being added to it.
    edit->selectAll();
    // Zero lies below the first layer. Return turns it into 1 in the field, the slider and the
    // scene alike.
    QTest::keyClicks(edit, "0");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "1");
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(lastCall("setGcodeCurLayer"), "setGcodeCurLayer 1");
}

TEST(GCodeOptDlgTest, LoadSetsMultiplierRangeAndOkCancelHandleTheVagueValue)
{
    fakegraph::state().gcodeLayers = 7;
    fakegraph::state().vagueLayer = 1;
    TestOptDlg dlg;
    emit GraphMgr::inst()->gcodeLoaded();
    // With seven layers the multiplier's range ends at 4.
    EXPECT_TRUE(lumitest::waitFor([&] { return dlg.m_multiplierBox->maximum() == 4; }));
    // A notice would be queued with the load.
    ASSERT_TRUE(lumitest::waitForPosted());
    EXPECT_TRUE(dlg.notices.isEmpty());
    EXPECT_EQ(dlg.m_multiplierBox->minimum(), 1);
    EXPECT_EQ(dlg.m_multiplierBox->maximum(), 4);
    EXPECT_EQ(dlg.m_modeBox->currentIndex(), 0);

    // Cancel keeps the stored 1 although 3 was chosen.
    runDlg(dlg, 1, 3, dlg.m_cancelBtn);
    EXPECT_EQ(fakegraph::state().vagueLayer, 1ul);
    runDlg(dlg, 1, 9, dlg.m_okBtn);
    EXPECT_EQ(fakegraph::state().vagueLayer, 4ul);  // the spin box's bound
    // Mode 0 ignores the multiplier: 3 is set, yet 1 is stored.
    runDlg(dlg, 0, 3, dlg.m_okBtn);
    EXPECT_EQ(fakegraph::state().vagueLayer, 1ul);

    // A simplified load is announced and opens in fast mode.
    fakegraph::state().vagueLayer = 2;
    emit GraphMgr::inst()->gcodeLoaded();
    EXPECT_TRUE(lumitest::waitFor([&] { return !dlg.notices.isEmpty(); }));
    EXPECT_EQ(dlg.notices, QStringList{TextMgr::text(TxtSVGFileTooComplicated)});
    EXPECT_EQ(dlg.m_modeBox->currentIndex(), 1);
    EXPECT_EQ(dlg.m_multiplierBox->value(), 2);
    // The fake state outlives this case, so the value is put back.
    fakegraph::state().vagueLayer = 1;
}
