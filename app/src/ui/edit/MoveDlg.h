// The Move panel: types the position of the picked models (centre of their
// common box in X and Y, its floor in Z) and places them on the platform.
#pragma once

#include "ui/edit/EditDlg.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;

class MoveDlg : public EditDlg {
    Q_OBJECT
public:
    MoveDlg();

    QDoubleSpinBox* spinX() const { return m_xSpin; }
    QDoubleSpinBox* spinY() const { return m_ySpin; }
    QDoubleSpinBox* spinZ() const { return m_zSpin; }

public slots:
    void onModelUpdated();
    void onMoveX();
    void onMoveY();
    void onMoveZ();
    void onUpdatedZSpin();
    void onUiModeChanged(int mode, int lastMode);
    void onFontSizeChanged(int size, const int* pixels);

protected:
    void changeEvent(QEvent* event) override;

private:
    QHBoxLayout* createLblSpinLayout(QLabel* label, QDoubleSpinBox* spin);
    void setupLayout();
    void translate();
    // Moves by the difference between the typed value and the unrounded
    // position on one axis (0 X, 1 Y, 2 Z).
    void moveAxis(int axis, double value);
    void readPos(float& x, float& y, float& z) const;

    QLabel* m_xLbl;
    QDoubleSpinBox* m_xSpin;
    QLabel* m_yLbl;
    QDoubleSpinBox* m_ySpin;
    QLabel* m_zLbl;
    QDoubleSpinBox* m_zSpin;
    QPushButton* m_platformIndBtn;
    QPushButton* m_platformBtn;
    QPushButton* m_centerBtn;
    bool m_updating = false;
};
