// The "SVG Options" dialog of the slice-result preview: precise drawing of
// the tool path, or fast drawing with several layers drawn as one unit.
// The value lives in the scene facade; the dialog reads it back at each
// opening and each load. GUI thread only.
#pragma once

#include "ui/widgets/ConfigDlg.h"

class QComboBox;
class QLabel;
class QSpinBox;

class GCodeOptDlg : public ConfigDlg {
    Q_OBJECT
public:
    GCodeOptDlg();

    void translate();

public slots:
    int exec() override;
    void onOk();
    void onGCodeLoaded();
    void onGCodeRenderModeChanged();
    void onFontSizeChanged(int size);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The notice that the loader simplified the file (tests answer it).
    virtual void inform(const QString& text);

    QLabel* m_modeLbl;
    QComboBox* m_modeBox;
    QLabel* m_multiplierLbl;
    QSpinBox* m_multiplierBox;
};
