// The overhang threshold: the angle below which the 3D view marks surfaces
// as overhanging (general setting overhangThresh).
#pragma once

#include "ui/widgets/ConfigDlg.h"

#include <functional>

class QDoubleSpinBox;
class QLabel;

class OverhangPrefDlg : public ConfigDlg {
public:
    explicit OverhangPrefDlg(QWidget* parent);

    // The scene's steep-angle operation, handed in by the owner; the stored
    // angle reaches it at once, so the scene starts with that angle.
    void setSteepAngleSink(std::function<void(float)> sink);

    int exec() override;
    void onOk();
    void onFontSizeChanged(int fontSize);

protected:
    void changeEvent(QEvent* event) override;

    QLabel* m_label;
    QDoubleSpinBox* m_angle;

private:
    void translate();

    std::function<void(float)> m_setSteepAngle;
};
