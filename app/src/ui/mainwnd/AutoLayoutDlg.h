// "Auto Layout All": arranges every model on the platform with a chosen
// spacing, in one of four arrangements.
#pragma once

#include <QDialog>

#include <functional>

class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;

class AutoLayoutDlg : public QDialog {
public:
    explicit AutoLayoutDlg(QWidget* parent);

    void translate();
    // Shows the stored spacing, then runs the dialog modally.
    int exec() override;

    // Arranges the scene's models (spacing in mm, a graph::LayoutType value);
    // the scene facade owns that, whoever builds it installs it here.
    using LayoutFunc = std::function<void(float, int)>;
    void setLayoutFunc(LayoutFunc layout) { m_layout = std::move(layout); }

    void onButtonClicked();
    void onFontSizeChanged(int fontSize);

protected:
    void changeEvent(QEvent* event) override;

    bool m_adjustPending = false;
    QFrame* m_contentFrame;
    QLabel* m_spacingLabel;
    QDoubleSpinBox* m_spacing;
    QPushButton* m_centreBtn;
    QPushButton* m_centreHighBtn;
    QPushButton* m_xSideBtn;
    QPushButton* m_ySideBtn;

private:
    void connectEvent();

    LayoutFunc m_layout;
};
