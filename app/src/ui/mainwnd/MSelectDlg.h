// "Select type of Machine": the list of the built-in machines and a note,
// shown at the first start after a new or reset settings file.
#pragma once

#include "ui/widgets/ConfigDlg.h"

#include <functional>

class QComboBox;
class QLabel;

class MSelectDlg : public ConfigDlg {
    Q_OBJECT
public:
    explicit MSelectDlg(QWidget* parent);

    void translate();

    // Switches the program to a machine (id, sender). The UI state manager
    // owns the switch; whoever builds it installs its setter here.
    using MachineIdSetter = std::function<void(int, QObject*)>;
    void setMachineIdSetter(MachineIdSetter setter) { m_setMachineId = std::move(setter); }

public slots:
    void onOk();

protected:
    void changeEvent(QEvent* event) override;

    QLabel* m_typeCaption;
    QComboBox* m_typeList;
    QLabel* m_note;

private:
    MachineIdSetter m_setMachineId;
};
