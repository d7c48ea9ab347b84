/*
 * Keeps the event loop turning while a script waits, so that timers, repaints and dialogs go on
 * working between its steps. settle is the basic wait on which waitIdle and grabModal build. Modal
 * windows are handled by polling timers that fire inside the dialog's own loop: grabModal takes
 * plain dialogs and leaves message boxes to BoxAnswerer.
 */
#include "ShotDriver.h"

#include "back/facade/TaskMgr.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace shots {

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitIdle(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Gives a job that was only just requested time to show up as busy before the first check.
    settle(100);
    while (TaskMgr::inst()->isBusy()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        settle(100);
    }
    settle(200);
    return true;
}

QImage grabOnScreen(const QWidget* widget)
{
    // The root window's pixels: a widget's own grab() misses the OpenGL
    // picture of the 3D view.
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window 0 is the whole screen, so anything lying over the widget gets into the picture too.
    return screen->grabWindow(0, at.x(), at.y(), widget->width(), widget->height()).toImage();
}

// open() blocks until the dialog closes, so the timers must be running before it; their lambdas
// use this function's locals by reference.
QImage grabModal(const std::function<void()>& open)
{
    QImage picture;
    QTimer poll;
    poll.setInterval(100);
    int seen = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || qobject_cast<QMessageBox*>(dlg) || !dlg->isVisible())
            return;
        // A few ticks so that layouts and late texts have settled.
        if (++seen < 5)
            return;
        poll.stop();
        picture = dlg->grab().toImage();
        dlg->reject();
    });
    poll.start();
    // Having poll as context cancels this timeout once the function returns, so it cannot reject a
    // later dialog.
    QTimer::singleShot(8000, &poll, [&] {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dlg->reject();
    });
    open();
    poll.stop();
    settle(200);
    return picture;
}

struct BoxAnswerer::Impl {
    QTimer timer;
};

BoxAnswerer::BoxAnswerer() : m_impl(new Impl)
{
    m_impl->timer.setInterval(50);
    QObject::connect(&m_impl->timer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box can still be up at the next 50 ms tick; the property keeps it from being
        // answered twice.
        if (!box || box->property("shotsAnswered").toBool())
            return;
        box->setProperty("shotsAnswered", true);
        std::fprintf(stderr, "shots: message box: %s\n", qPrintable(box->text()));
        QAbstractButton* button = box->button(QMessageBox::No);
        if (!button)
            button = box->buttons().value(0);
        if (button)
            QTimer::singleShot(0, button, [button] { button->click(); });
    });
    m_impl->timer.start();
}

BoxAnswerer::~BoxAnswerer() { delete m_impl; }

QRect mapRect(const QWidget* w, const QRect& r, const QWidget* top)
{
    return QRect(w->mapTo(top, r.topLeft()), r.size());
}

void save(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);  // put in place only when whole
    // The null check comes first, so a missing picture leaves an existing file untouched.
    if (image.isNull() || !file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "shots: could not write %s%s\n", qPrintable(path),
                     image.isNull() ? " (no picture was taken)" : "");
        std::exit(1);
    }
    std::fprintf(stderr, "shots: %s (%dx%d)\n", qPrintable(path), image.width(), image.height());
}

} // namespace shots
