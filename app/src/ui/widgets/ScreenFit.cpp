#include "ui/widgets/ScreenFit.h"

#include "ui/widgets/WgtUtils.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Dynamic properties of a window whose minimum was lowered to its screen.
const char* const kGivenMinimum = "screenFitGivenMinimum";
const char* const kLoweredMinimum = "screenFitLoweredMinimum";

} // namespace

ScreenFit::ScreenFit(QObject* parent) : QObject(parent) {}

QRect ScreenFit::fitRect(const QRect& wanted, const QRect& area)
{
    if (area.isEmpty())
        return wanted;
    QRect r(wanted.topLeft(), wanted.size().boundedTo(area.size()));
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    if (r.left() < area.left())
        r.moveLeft(area.left());
    if (r.top() < area.top())
        r.moveTop(area.top());
    return r;
}

QSize ScreenFit::fitSize(const QSize& wanted, const QRect& area, const QSize& frame)
{
    if (area.isEmpty())
        return wanted;
    const QSize room(std::max(1, area.width() - frame.width()), std::max(1, area.height() - frame.height()));
    return wanted.boundedTo(room);
}

QRect ScreenFit::availableArea(const QWidget* widget, const QPoint& at)
{
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (const QScreen* holding = QGuiApplication::screenAt(at))
        screen = holding;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize ScreenFit::frameOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QSize real(frame.width() - client.width(), frame.height() - client.height());
    if (window->isVisible() && (real.width() > 0 || real.height() > 0))
        return real;
    return QSize(0, WgtUtils::titleBarHeight());
}

void ScreenFit::restoreMinimum(QWidget* window)
{
    // Lowering sets an explicit minimum, which the layout then no longer
    // changes: without this a dialog fitted once under the large font stayed
    // as large as the screen after a switch back to a smaller one.
    const QVariant given = window->property(kGivenMinimum);
    const QVariant lowered = window->property(kLoweredMinimum);
    window->setProperty(kGivenMinimum, QVariant());
    window->setProperty(kLoweredMinimum, QVariant());
    if (!given.isValid() || window->minimumSize() != lowered.toSize())
        return; // never lowered here, or set anew by the window's own code
    const QSize size = given.toSize();
    if (size.isValid()) {
        window->setMinimumSize(size);
        return;
    }
    window->setMinimumSize(0, 0); // not explicit any more: the layout's again
    if (QLayout* layout = window->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

void ScreenFit::fitWindow(QWidget* window)
{
    if (!window || !window->isWindow())
        return;
    const QRect area = availableArea(window, window->geometry().center());
    if (area.isEmpty())
        return;
    const QSize frame = frameOf(window);
    restoreMinimum(window);
    const QSize minimum = window->minimumSize();
    const QSize fittedMinimum = fitSize(minimum, area, frame);
    if (fittedMinimum != minimum) {
        // A minimum that only follows the layout is given back to it at the
        // next show (an invalid size), one the window's code set is restored.
        QLayout* layout = window->layout();
        const bool fromLayout = layout && layout->totalMinimumSize() == minimum;
        window->setProperty(kGivenMinimum, fromLayout ? QSize() : minimum);
        window->setProperty(kLoweredMinimum, fittedMinimum);
        window->setMinimumSize(fittedMinimum);
    }
    const QSize size = fitSize(window->size(), area, frame);
    // Place the frame inside the area; the client area sits below the title bar.
    const QRect framed(window->frameGeometry().topLeft(), size + frame);
    const QRect placed = fitRect(framed, area);
    if (size != window->size())
        window->resize(size);
    if (placed.topLeft() != framed.topLeft())
        window->move(placed.topLeft());
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && (qobject_cast<QDialog*>(widget) || qobject_cast<QMainWindow*>(widget)))
            fitWindow(widget);
    }
    return QObject::eventFilter(watched, event);
}
