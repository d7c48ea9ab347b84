// The machine status button at the right of the task status bar: drawn with
// the current machine's icons, enabled and checked while a printer is
// connected; checked, it shows the machine status panel.
#pragma once

#include "ui/widgets/ImgPushBtn.h"

#include <QPixmap>

class MStatusBtn : public ImgPushBtn {
    Q_OBJECT
public:
    // The panel is not owned.
    explicit MStatusBtn(QWidget* panel);

public slots:
    void onFontSizeChanged(int fontSize);
    void onMachineIdChanged(int machineId);
    void onMStatusVisibleChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

    // The pressed picture, reloaded with the others, for the checked state.
    QPixmap m_pressedPic;
    QPixmap m_disconnected;

private:
    QWidget* m_panel;
};
