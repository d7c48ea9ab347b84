// The Rotate panel: turns the picked models by quarter (or, for SLC models,
// half) turns or by typed angles, and switches lay-flat and rotate-each.
#pragma once

#include "ui/edit/EditDlg.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

class RotateDlg : public EditDlg {
    Q_OBJECT
public:
    RotateDlg();

    // The axis is 0 for X, 1 for Y and 2 for Z in these three accessors and in rotateAxis; it is
    // not checked.
    QDoubleSpinBox* spin(int axis) const { return m_spin[axis]; }
    QPushButton* plusBtn(int axis) const { return m_plus[axis]; }
    QPushButton* minusBtn(int axis) const { return m_minus[axis]; }

public slots:
    void onModelUpdated();
    void onPickedModelChanged();
    void onRotateX();
    void onRotateY();
    void onRotateZ();
    void onSnapChanged(int state);
    void onIndividualChanged(int state);
    void updateWidget();
    void onFontSizeChanged(int size, const int* pixels);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* createLblBtn2SpinLayout(QLabel* label, QPushButton* plus, QPushButton* minus, QDoubleSpinBox* spin);
    void setupLayout();
    void translate();
    // Must run inside a slot called by a signal, because it tells buttons from box by sender().
    void rotateAxis(int axis);

    QLabel* m_lbl[3];
    QPushButton* m_plus[3];
    QPushButton* m_minus[3];
    QDoubleSpinBox* m_spin[3];
    QLabel* m_wLbl;
    QCheckBox* m_individualChk;
    QCheckBox* m_snapChk;
    // Typed angle already applied on each axis, in degrees; zeroed together with the boxes.
    float m_last[3] = {0.0f, 0.0f, 0.0f};
    // Set while the panel fills its boxes or rotates the models, so that the resulting signals are
    // ignored.
    bool m_updating = false;
};
