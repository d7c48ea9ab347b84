#include "ui/start/Application.h"

#include "ui/frontend/LoadDlgMgr.h"

#include <QFileOpenEvent>

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        LoadDlgMgr::inst()->loadFile(static_cast<QFileOpenEvent*>(event)->file(), false);
        return true;
    }
    return QApplication::event(event);
}
