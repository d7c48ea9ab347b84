// The Print menu's "Machine Type" submenu: one checkable entry per built-in
// machine, following the current machine whoever changes it, disabled while
// a printer is connected (a connected printer reports its own type).
#pragma once

#include <QMenu>

#include <functional>

class QActionGroup;

class MTypeMenu : public QMenu {
    Q_OBJECT
public:
    explicit MTypeMenu(QWidget* parent);

    // Switches the program to a machine (id, sender); installed by the owner
    // of the UI state, which also connects its machineIdChanged signal to
    // onMachineIdChanged and the printer manager's connectChanged signal to
    // onConnectChanged.
    using MachineIdSetter = std::function<void(int, QObject*)>;
    void setMachineIdSetter(MachineIdSetter setter) { m_setMachineId = std::move(setter); }

    QActionGroup* actionGroup() const { return m_group; }

public slots:
    void onActionToggled(bool checked);
    void onConnectChanged(bool connected);
    void onMachineIdChanged(int machineId, QObject* sender);

private:
    void checkMachine(int machineId);

    QActionGroup* m_group;
    MachineIdSetter m_setMachineId;
};
