// The support, hole and stack panels on the offscreen platform, with the real
// UI state over the scene facade on scripted graph managers.
#include "fake/GraphScript.h"

#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/widgets/ImgRdoBtn.h"
#include "ui/overlay/MakeHoleMenu.h"
#include "ui/overlay/StackMenu.h"
#include "ui/overlay/SupportMenu.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Presses the key in the shown panel and waits until the button it belongs
// to has been clicked (buttons click after their short press animation).
void pressKey(ModeToolMenu& menu, ImgRdoBtn* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // The spy exists before the key is sent, so a click that comes during keyClick is counted;
    // otherwise the wait allows up to two seconds. A failed ASSERT here leaves only this helper,
    // and the calling test goes on.
    QSignalSpy clicked(target, &ImgRdoBtn::clicked);
    QTest::keyClick(&menu, static_cast<Qt::Key>(key), mods);
    ASSERT_TRUE(clicked.count() > 0 || clicked.wait(2000));
}

void showPanel(ModeToolMenu& menu)
{
    menu.show();
    // Key shortcuts are matched against the active window, so showing the panel alone may not be
    // enough.
    menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu, lumitest::kWaitMs));
}

} // namespace

TEST(ModeToolMenu, SupportShortcutSendsOnlyOnAChangeOfButton)
{
    UiStateMgr* ui = UiStateMgr::inst();
    // The mode is set before the panel is built, which gives a known start whatever mode an
    // earlier test left in the shared UI state.
    ui->setSupportEditMode(SupportEditAdd, nullptr);
    SupportMenu menu;
    showPanel(menu);
    const auto& btns = menu.buttons();
    ASSERT_EQ(btns.size(), 4u);
    EXPECT_TRUE(btns[0]->isChecked()) << "Add is checked at construction";
    // Created after the panel, so only mode changes caused by the key presses are counted.
    QSignalSpy modes(ui, &UiStateMgr::supportEditModeChanged);

    pressKey(menu, btns[3], Qt::Key_S);
    EXPECT_TRUE(btns[3]->isChecked());
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(modes[0][0].toInt(), SupportEditSelect);
    // The signal's second argument is the sender: the panel passes itself along with the mode.
    EXPECT_EQ(modes[0][1].value<QObject*>(), &menu);

    // pressKey still waits for a click, so the button does react; it is the panel that must not
    // send the mode again, and the count stays at 1.
    pressKey(menu, btns[3], Qt::Key_S);
    EXPECT_EQ(modes.count(), 1) << "the checked button's key sends nothing";

    pressKey(menu, btns[2], Qt::Key_E);
    ASSERT_EQ(modes.count(), 2);
    EXPECT_EQ(modes[1][0].toInt(), SupportEditEdit);
    EXPECT_EQ(ui->supportEditMode(), SupportEditEdit);
}

TEST(ModeToolMenu, StackShiftKeysSendBracketModes)
{
    UiStateMgr* ui = UiStateMgr::inst();
    ui->setBracketEditMode(BracketEditAdd, nullptr);
    StackMenu menu;
    showPanel(menu);
    const auto& btns = menu.buttons();
    ASSERT_EQ(btns.size(), 2u);
    QSignalSpy modes(ui, &UiStateMgr::bracketEditModeChanged);

    // Remove comes first because Add is the starting mode: this way both presses change the
    // checked button and two signals are expected.
    pressKey(menu, btns[1], Qt::Key_D, Qt::ShiftModifier);
    pressKey(menu, btns[0], Qt::Key_A, Qt::ShiftModifier);
    ASSERT_EQ(modes.count(), 2);
    EXPECT_EQ(modes[0][0].toInt(), BracketEditRemove);
    EXPECT_EQ(modes[1][0].toInt(), BracketEditAdd);
    EXPECT_TRUE(btns[0]->isChecked());
}

TEST(ModeToolMenu, HolePanelSendsHoleModes)
{
    UiStateMgr* ui = UiStateMgr::inst();
    ui->setMakeHoleMode(MakeHoleAdd, nullptr);
    MakeHoleMenu menu;
    QSignalSpy modes(ui, &UiStateMgr::makeHoleModeChanged);
    // click() needs neither a shown panel nor a key, and the signals are counted straight
    // afterwards without waiting.
    menu.buttons()[1]->click();
    menu.buttons()[0]->click();
    ASSERT_EQ(modes.count(), 2);
    EXPECT_EQ(modes[0][0].toInt(), MakeHoleRemove);
    EXPECT_EQ(modes[1][0].toInt(), MakeHoleAdd);
    EXPECT_EQ(menu.buttons()[1]->toolTip(), TextMgr::text(TxtPressCtrlButtonMouse));
}

TEST(ModeToolMenu, FontSizesSetButtonsAndCaptions)
{
    SupportMenu support;
    StackMenu stack;
    // Expected pixel sizes for one font size. Sizes 1 and 2 are 1.5 and 2 times size 0: a side of
    // 48 gives 72 and 96, a first caption of 66 gives 99 and 132. The support panel's first
    // caption is wider than its last, 66 against 60.
    struct Case {
        int fontSize;
        int side;
        int firstCaption;
        int otherCaption;
    };
    for (const Case& c : {Case{0, 48, 66, 60}, Case{1, 72, 99, 90}, Case{2, 96, 132, 120}}) {
        SCOPED_TRACE(c.fontSize);
        // Calls the handler directly, so the sizes are checked apart from the signal that normally
        // triggers it.
        support.onFontSizeChanged(c.fontSize);
        stack.onFontSizeChanged(c.fontSize);
        for (ImgRdoBtn* b : support.buttons())
            EXPECT_EQ(b->size(), QSize(c.side, c.side));
        EXPECT_EQ(support.captions()[0]->width(), c.firstCaption);
        EXPECT_EQ(support.captions()[3]->width(), c.otherCaption);
        EXPECT_EQ(stack.buttons()[1]->size(), QSize(c.side, c.side));
        EXPECT_EQ(stack.captions()[0]->width(), c.otherCaption) << "the stack panel's captions are all alike";
    }
    // Through the UI state's signal as the program sends it.
    UiStateMgr::inst()->setFontSize(FontSizeMedium, nullptr);
    // Puts the panel back to the small sizes by hand, with a first caption of 66. The 99 checked
    // below can then only come through the UI state's signal, and going to Small and back to
    // Medium makes sure the value really changes.
    support.onFontSizeChanged(0);
    UiStateMgr::inst()->setFontSize(FontSizeSmall, nullptr);
    UiStateMgr::inst()->setFontSize(FontSizeMedium, nullptr);
    EXPECT_EQ(support.captions()[0]->width(), 99);
    EXPECT_EQ(support.buttons()[2]->size(), QSize(72, 72));
    // The UI state outlives this test, so the font size is set to Small again for the tests that
    // run after it.
    UiStateMgr::inst()->setFontSize(FontSizeSmall, nullptr);
}

TEST(ModeToolMenu, LanguageChangeKeepsTheCheckedButton)
{
    SupportMenu menu;
    menu.buttons()[2]->click();
    // One caption and one tooltip are emptied beforehand; finding their texts again proves that
    // the language change wrote them, while the button checked by the click must stay checked.
    menu.captions()[2]->clear();
    menu.buttons()[3]->setToolTip(QString());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&menu, &change);
    EXPECT_TRUE(menu.buttons()[2]->isChecked());
    EXPECT_EQ(menu.captions()[2]->text(), TextMgr::text(TxtEdit106));
    EXPECT_EQ(menu.buttons()[3]->toolTip(), TextMgr::text(TxtOnlyAddAutoSupports));
}
