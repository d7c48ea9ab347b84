// The tool-button overlay of the 3D view. For now only what the main window
// relies on: a floating widget whose print button emits printClicked().
#pragma once

#include <QWidget>

class QPushButton;

class OverlayMenu : public QWidget {
    Q_OBJECT
public:
    OverlayMenu();

signals:
    void printClicked();

private:
    QPushButton* m_printBtn = nullptr;
};
