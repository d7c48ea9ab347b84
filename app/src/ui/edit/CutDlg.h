// The Cut panel: how the cut plane is given (drawn with the mouse or one of
// three axis planes), its position along its normal and whether the parts
// stay in place; Start Cut hands over to the cut driver.
#pragma once

#include "ui/edit/EditDlg.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

class CutDlg : public EditDlg {
    Q_OBJECT
public:
    CutDlg();

    QComboBox* dirBox() const { return m_dirBox; }
    QDoubleSpinBox* posBox() const { return m_posBox; }
    QCheckBox* keepChk() const { return m_keepChk; }

    void resetCutDir(int dir);

public slots:
    void onFontSizeChanged(int size, const int* pixels);
    void _onFontSizeChanged(int size, int pixel);
    void onCutPosChanged();
    void onCutDirChanged();
    void onCutPosUpdated();
    void onKeepPartsPosChanged();
    void onPickedModelChanged();
    void onModelEditModeChanged(int mode);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupLayout();
    void translate();
    int currentDir() const;

    QLabel* m_dirLbl;
    QComboBox* m_dirBox;
    QLabel* m_posLbl;
    QDoubleSpinBox* m_posBox;
    QCheckBox* m_keepChk;
    bool m_updating = false;
};
