/*
 * Installs the scaled indicator style and turns the platform's file-open events into loads through
 * LoadDlgMgr; other events go on to QApplication's own handling.
 */
#include "ui/start/Application.h"

#include "ui/frontend/LoadDlgMgr.h"
#include "ui/widgets/ScaledIndicatorStyle.h"

#include <QFileOpenEvent>

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setStyle(new ScaledIndicatorStyle);  // the application owns it
}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        LoadDlgMgr::inst()->loadFile(static_cast<QFileOpenEvent*>(event)->file(), false);
        return true;
    }
    return QApplication::event(event);
}
