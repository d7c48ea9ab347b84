// "Extract Shell Options": the wall thickness and the precision of shell
// extraction, kept in the settings group extractShell.
#pragma once

#include "ui/widgets/ConfigDlg.h"

class QDoubleSpinBox;
class QLabel;

class ExtractShellDlg : public ConfigDlg {
public:
    explicit ExtractShellDlg(QWidget* parent);

    void translate();
    // Shows the stored values, then runs the dialog modally.
    int exec() override;

    void onOk();
    void onShellThicknessChanged(double thickness);
    void onFontSizeChanged(int fontSize);

protected:
    void changeEvent(QEvent* event) override;

    QLabel* m_thicknessCaption;
    QDoubleSpinBox* m_thickness;
    QLabel* m_precisionCaption;
    QDoubleSpinBox* m_precision;
};
