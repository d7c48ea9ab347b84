// The values of new raised platforms and their posts (settings group
// "bracket"), with the built-in defaults a button away. OK also updates the
// plate previewed in the scene.
#pragma once

#include "ui/widgets/ConfigDlg.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTabWidget;
class QWidget;

namespace graph {
struct ScaffoldPlaneParam;
}

class BracketOptDlg : public ConfigDlg {
public:
    BracketOptDlg();

    int exec() override;
    // The plate built from the settings, sent to the scene's preview.
    void updateBracketOption();
    static graph::ScaffoldPlaneParam plateParam();

    void onOk();
    void onSetDef();
    void onFontSizeChanged(int fontSize);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Members in construction order.
    QTabWidget* m_tabs;
    QWidget* m_platformPage;
    QWidget* m_postPage;
    QLabel* m_platformHeightLbl;
    QDoubleSpinBox* m_platformHeight;
    QLabel* m_platformThicknessLbl;
    QDoubleSpinBox* m_platformThickness;
    QLabel* m_platformShapeLbl;
    QComboBox* m_platformShape;
    QLabel* m_postDiameterLbl;
    QDoubleSpinBox* m_postDiameter;
    QLabel* m_postTopDiameterLbl;
    QDoubleSpinBox* m_postTopDiameter;
    QLabel* m_postTopHeightLbl;
    QDoubleSpinBox* m_postTopHeight;
    QLabel* m_postBottomDiameterLbl;
    QDoubleSpinBox* m_postBottomDiameter;
    QLabel* m_postBottomHeightLbl;
    QDoubleSpinBox* m_postBottomHeight;

private:
    void translate();
    void fill(double platformHeight, double thickness, int shape, double postDiameter, double topDiameter,
              double topHeight, double bottomDiameter, double bottomHeight);
};
