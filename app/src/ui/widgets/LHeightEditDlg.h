// The list of variable layer height entries, edited on a copy: an entry is
// a height (mm) and the layer height there in percent of the base layer
// height. GUI thread only.
#pragma once

#include "ui/widgets/ConfigDlg.h"

#include <QVector>

#include <array>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

class LHeightEditDlg : public ConfigDlg {
    Q_OBJECT
public:
    explicit LHeightEditDlg(QWidget* parent);

    // Runs the dialog on entries with a height to preset (negative: none).
    // True when the user confirmed a list that differs from entries; entries
    // then holds the edited list.
    bool doEdit(QVector<std::array<double, 2>>& entries, float z);

public slots:
    void onAddZHeight();
    void onRemoveZHeight();
    void onModelSizeChanged();

protected:
    void changeEvent(QEvent* event) override;

    // Members in construction order.
    QLabel* m_addLbl;
    QDoubleSpinBox* m_percentSpin;
    QDoubleSpinBox* m_heightSpin;
    QPushButton* m_addBtn;
    QLabel* m_removeLbl;
    QComboBox* m_entryCombo;
    QPushButton* m_removeBtn;
    QVector<std::array<double, 2>> m_entries;

private:
    void translate();
    void rewriteItems();
    static QString itemText(const std::array<double, 2>& entry);
};
