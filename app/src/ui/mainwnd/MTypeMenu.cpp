/*
 * Offers the machines of DataMgr as an exclusive group of checkable entries, each carrying its
 * machine id as data. A user's choice goes from the entry's toggled signal to the installed
 * setter; a change made elsewhere comes back through onMachineIdChanged and moves the tick.
 */
#include "ui/mainwnd/MTypeMenu.h"

#include "base/ConfigMgr.h"
#include "base/DataMgr.h"

#include <QAction>
#include <QActionGroup>

MTypeMenu::MTypeMenu(QWidget* parent)
    : QMenu(parent),
      m_group(new QActionGroup(this))
{
    m_group->setExclusive(true);
    for (const DatMachine& machine : DataMgr::inst()->machines) {
        QAction* action = addAction(machine.name);
        action->setData(machine.id);
        action->setCheckable(true);
        m_group->addAction(action);
    }
    // The stored machine is the one the UI state starts with.
    checkMachine(ConfigMgr::inst()->machineId);
    // Connected after the first tick, so building the menu does not report a machine change.
    for (QAction* action : m_group->actions())
        connect(action, &QAction::toggled, this, &MTypeMenu::onActionToggled);
}

void MTypeMenu::checkMachine(int machineId)
{
    for (QAction* action : m_group->actions()) {
        // An id without an entry leaves the present tick alone.
        if (action->data().toInt() == machineId) {
            action->setChecked(true);
            return;
        }
    }
}

void MTypeMenu::onActionToggled(bool checked)
{
    // The group's unchecking of the previous entry is ignored.
    auto* action = qobject_cast<QAction*>(QObject::sender());
    if (!checked || !action || !m_setMachineId)
        return;
    m_setMachineId(action->data().toInt(), this);
}

void MTypeMenu::onConnectChanged(bool connected)
{
    for (QAction* action : m_group->actions())
        action->setEnabled(!connected);
}

void MTypeMenu::onMachineIdChanged(int machineId, QObject* sender)
{
    // A change this menu started has its tick already. For others, the new tick raises toggled, so
    // the setter is called once more with the id now in force.
    if (sender != this)
        checkMachine(machineId);
}
