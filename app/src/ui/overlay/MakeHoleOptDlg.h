// The drain-hole options: shape, size, bottom size, depth, direction
// restriction and the keep flag of the holes the user adds (settings group
// makeHole, which the 3D view and the hole splitting read).
#pragma once

#include "ui/widgets/ConfigDlg.h"

class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;

class MakeHoleOptDlg : public ConfigDlg {
public:
    explicit MakeHoleOptDlg(QWidget* parent);

    // Loads the stored values, then runs modally.
    int exec() override;
    void onOk();
    void onHoleShapeChanged(int index);
    void onFontSizeChanged(int fontSize);

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();
    void setupLayout();
    void connectEvent();
    void setBottomRowShown(bool shown);
    void setSizeLabel();

    QLabel* m_shapeLbl;
    QComboBox* m_shape;
    QLabel* m_sizeLbl;
    QDoubleSpinBox* m_size;
    QLabel* m_bottomLbl;
    QDoubleSpinBox* m_bottom;
    QLabel* m_depthLbl;
    QDoubleSpinBox* m_depth;
    QLabel* m_directionLbl;
    QComboBox* m_direction;
    QLabel* m_keepLbl;
    QComboBox* m_keep;
};
