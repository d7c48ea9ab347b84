// The Scale panel: types the size of the picked models in millimetres or
// percent, uniformly or per axis, converts inches and millimetres and
// maximises them.
#pragma once

#include "ui/edit/EditDlg.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

class ScaleDlg : public EditDlg {
    Q_OBJECT
public:
    ScaleDlg();

    QDoubleSpinBox* sizeBox(int axis) const { return m_size[axis]; }
    QDoubleSpinBox* percentBox(int axis) const { return m_percent[axis]; }
    QCheckBox* uniformChk() const { return m_uniformChk; }
    QPushButton* unitBtn() const { return m_unitBtn; }

public slots:
    void onModelUpdated();
    void onScaleX();
    void onScaleY();
    void onScaleZ();
    void onInchMM();
    void onUiModeChanged(int mode, int lastMode);
    void onFontSizeChanged(int size, const int* pixels);

protected:
    void changeEvent(QEvent* event) override;

private:
    QHBoxLayout* createLblSpin2Layout(QLabel* label, QDoubleSpinBox* size, QDoubleSpinBox* percent);
    void setupLayout();
    void translate();
    void scaleAxis(int axis);
    void updateSpinVal();

    QLabel* m_lbl[3];
    QDoubleSpinBox* m_size[3];
    QDoubleSpinBox* m_percent[3];
    QLabel* m_wLbl;
    QCheckBox* m_uniformChk;
    QPushButton* m_unitBtn;
    QPushButton* m_maxBtn;
    float m_percents[3] = {0.0f, 0.0f, 0.0f};
    bool m_inch = true;
    bool m_updating = false;
};
