// Keeps windows inside the screen: the font sizes ask for minimum sizes
// (1600 x 1200 for the large font) that a smaller screen cannot show, and a
// remembered geometry may come from a larger screen. A window larger than its
// screen's available area hides its bottom edge (the status bar with the
// progress, Abort and the messages) out of reach.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

class ScreenFit : public QObject
{
    Q_OBJECT
public:
    explicit ScreenFit(QObject* parent = nullptr);

    // The rectangle shrunk to the area's size and moved into it; an empty
    // area leaves it as it is.
    static QRect fitRect(const QRect& wanted, const QRect& area);
    // The wanted size, no larger than the area less the window frame
    // (frame: the width and height its title bar and borders take).
    static QSize fitSize(const QSize& wanted, const QRect& area, const QSize& frame);
    // The available geometry of the screen the widget is on (or of the
    // screen that holds the point, or the primary screen).
    static QRect availableArea(const QWidget* widget, const QPoint& at);
    // The frame a top-level window takes around its client area: its real
    // frame once shown, else the style's title bar height.
    static QSize frameOf(const QWidget* window);

    // Fits a top-level window into its screen: its minimum size, its size
    // and its place.
    static void fitWindow(QWidget* window);

private:
    // Gives back the minimum a former fit lowered, unless it was changed since.
    static void restoreMinimum(QWidget* window);

protected:
    // Installed on the application: every dialog and main window is fitted
    // when it is shown.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
