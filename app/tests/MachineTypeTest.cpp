// The machine type dialog and menu on Qt's offscreen platform: the list in
// the built-in order, the current machine checked, the switch asked of the
// UI state and the menu greyed while a printer is connected.
#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "base/TextMgr.h"
#include "ui/mainwnd/MSelectDlg.h"
#include "ui/mainwnd/MTypeMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

using Calls = std::vector<std::pair<int, QObject*>>;

// Stands in for the UI state's switch: records the call and, like it,
// ignores an unchanged id.
struct MachineState {
    Calls calls;
    void set(int id, QObject* sender)
    {
        calls.emplace_back(id, sender);
        ConfigMgr::inst()->machineId = id;
    }
};

class TestMSelectDlg : public MSelectDlg {
public:
    TestMSelectDlg() : MSelectDlg(nullptr) {}
    QComboBox* list() { return m_typeList; }
    QLabel* note() { return m_note; }
    QPushButton* ok() { return m_okBtn; }
    QPushButton* cancel() { return m_cancelBtn; }
};

QAction* actionOf(MTypeMenu& menu, int id)
{
    for (QAction* action : menu.actionGroup()->actions())
        if (action->data().toInt() == id)
            return action;
    return nullptr;
}

} // namespace

TEST(MSelectDlg, ListsMachinesInBuiltInOrderAndOkAsksForTheChosenOne)
{
    ConfigMgr* config = ConfigMgr::inst();
    // The note's line height follows the font size read at construction.
    config->fontSize = 0;
    config->machineId = DMachinePlax89;
    MachineState state;
    TestMSelectDlg dlg;
    dlg.setMachineIdSetter([&](int id, QObject* sender) { state.set(id, sender); });
    const QVector<DatMachine>& machines = DataMgr::inst()->machines;
    ASSERT_EQ(dlg.list()->count(), machines.size());
    for (int i = 0; i < machines.size(); ++i) {
        EXPECT_EQ(dlg.list()->itemText(i), machines[i].name);
        EXPECT_EQ(dlg.list()->itemData(i).toInt(), machines[i].id);
    }
    EXPECT_EQ(dlg.list()->currentData().toInt(), DMachinePlax89);
    EXPECT_EQ(dlg.windowTitle(), TextMgr::text(TxtSelectTypeMachine));
    EXPECT_TRUE(dlg.note()->text().startsWith("<style>p{line-height:18px}</style><p>"));
    EXPECT_TRUE(dlg.note()->text().contains(TextMgr::text(TxtPleaseSelectMachineType)));

    // Only OK remains; the window's close button keeps the machine.
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_TRUE(dlg.ok()->isVisible());
        EXPECT_FALSE(dlg.cancel()->isVisible());
        dlg.list()->setCurrentIndex(dlg.list()->findData(DMachineQuend89));
        dlg.close();
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_TRUE(state.calls.empty());

    QTimer::singleShot(0, &dlg, [&] { dlg.ok()->click(); });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    ASSERT_EQ(state.calls.size(), 1u);
    EXPECT_EQ(state.calls[0], std::make_pair(int(DMachineQuend89), static_cast<QObject*>(&dlg)));
    config->machineId = DMachineTarsel;
}

TEST(MTypeMenu, FollowsTheMachineAndGreysWhileConnected)
{
    ConfigMgr* config = ConfigMgr::inst();
    config->machineId = DMachineTarsel69;
    MachineState state;
    MTypeMenu menu(nullptr);
    menu.setMachineIdSetter([&](int id, QObject* sender) { state.set(id, sender); });
    ASSERT_EQ(menu.actionGroup()->actions().size(), DataMgr::inst()->machines.size());
    EXPECT_TRUE(menu.actionGroup()->isExclusive());
    ASSERT_NE(menu.actionGroup()->checkedAction(), nullptr);
    EXPECT_EQ(menu.actionGroup()->checkedAction()->data().toInt(), DMachineTarsel69);
    EXPECT_EQ(menu.actionGroup()->checkedAction()->text(), DataMgr::machine(DMachineTarsel69).name);

    // Choosing another entry switches the machine; the unchecked one is silent.
    actionOf(menu, DMachinePlax133)->trigger();
    ASSERT_EQ(state.calls.size(), 1u);
    EXPECT_EQ(state.calls[0], std::make_pair(int(DMachinePlax133), static_cast<QObject*>(&menu)));

    // A connected printer of another type: the check follows, the menu greys.
    menu.onConnectChanged(true);
    menu.onMachineIdChanged(DMachineQuend89, nullptr);
    EXPECT_EQ(menu.actionGroup()->checkedAction()->data().toInt(), DMachineQuend89);
    for (QAction* action : menu.actionGroup()->actions())
        EXPECT_FALSE(action->isEnabled());
    menu.onConnectChanged(false);
    for (QAction* action : menu.actionGroup()->actions())
        EXPECT_TRUE(action->isEnabled());

    // Its own change coming back is ignored.
    state.calls.clear();
    menu.onMachineIdChanged(DMachinePlax60, &menu);
    EXPECT_EQ(menu.actionGroup()->checkedAction()->data().toInt(), DMachineQuend89);
    EXPECT_TRUE(state.calls.empty());
    config->machineId = DMachineTarsel;
}
