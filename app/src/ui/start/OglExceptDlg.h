// The start-up notice shown when the graphics driver offers no OpenGL 2.1,
// until the user asks not to see it again.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class OglExceptDlg : public QDialog {
public:
    explicit OglExceptDlg(QWidget* parent);

    // Shows the notice when it is needed; start-up continues whatever the
    // user did, so the result is always 1.
    int exec() override;

    // The driver's version flags taken in a context of our own; none when no
    // context can be made (no GL platform, no GLX on the display).
    static int probeVersionFlags();

protected:
    // Seams for the driver's answer and the modal loop (tests replace them).
    virtual int openGLVersionFlags();
    virtual void runModal();

    QLabel* m_icon;
    QLabel* m_text;
    QCheckBox* m_dontShow;
    QPushButton* m_okBtn;

private:
    void translate();
};
