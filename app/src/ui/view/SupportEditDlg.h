// Edits the structure sizes and the tip ball of the supports picked in the
// 3D view, all at once. A field that stands for differing values carries a
// mark in its suffix; OK sends it as "keep each support's own".
#pragma once

#include "base/SupportPref.h"
#include "ui/widgets/ConfigDlg.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QTabWidget;

class SupportEditDlg : public ConfigDlg {
    Q_OBJECT
public:
    explicit SupportEditDlg(QWidget* parent);

    // Fills the fields from the picked supports, then runs modally.
    int exec() override;
    // The machine's current support profile (a user profile by name first).
    static SupportPref getSupportOpt();

public slots:
    void onChkClicked();
    void onFontSizeChanged(int fontSize);
    void onOk();
    void onSpinValueChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();
    void setupLayout();

    QTabWidget* m_tabs;
    QLabel* m_topLbl;
    QLabel* m_middleLbl;
    QLabel* m_bottomLbl;
    QLabel* m_baseLbl;
    QLabel* m_tipSizeLbl;
    QDoubleSpinBox* m_tipSize;
    QLabel* m_tipLenLbl;
    QDoubleSpinBox* m_tipLen;
    QLabel* m_postSizeLbl;
    QDoubleSpinBox* m_postSize;
    QLabel* m_bottomTipLbl;
    QDoubleSpinBox* m_bottomTip;
    QLabel* m_contactLbl;
    QDoubleSpinBox* m_contact;
    QLabel* m_baseSizeLbl;
    QDoubleSpinBox* m_baseSize;
    QLabel* m_baseHeightLbl;
    QDoubleSpinBox* m_baseHeight;
    QCheckBox* m_tipBall;
    QLabel* m_tipBallSizeLbl;
    QDoubleSpinBox* m_tipBallSize;
};
