#include "ui/widgets/MessageTurn.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

namespace {

bool boxShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible())
            return true;
    return false;
}

} // namespace

void MessageTurn::wait()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !boxShown())
        return;
    // The box shown runs its own event loop further down the stack; this one
    // only looks whether it has gone.
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&loop] {
        if (!boxShown())
            loop.quit();
    });
    look.start(20);
    loop.exec();
}
