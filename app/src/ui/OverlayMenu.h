// The tool-button overlay of the 3D view. For now only what the main window
// relies on: a floating widget whose print button emits printClicked().
#pragma once

#include <QRect>
#include <QWidget>

class QPushButton;

class OverlayMenu : public QWidget {
    Q_OBJECT
public:
    OverlayMenu();

    // The edit buttons at the left and the Load, Supports and Print buttons at
    // the top, in this widget's coordinates, as the step guide frames them;
    // null until the overlay's buttons are built.
    QRect getLeftBtnsRect() const { return QRect(); }
    QRect getTopBtnsRect() const { return QRect(); }

signals:
    void printClicked();

private:
    QPushButton* m_printBtn = nullptr;
};
