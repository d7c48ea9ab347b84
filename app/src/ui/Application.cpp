#include "ui/Application.h"

#include <QFileOpenEvent>

namespace {

// Seam until the file front end is linked: the request is taken and dropped.
void loadRequestedFile(const QString&) {}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        loadRequestedFile(static_cast<QFileOpenEvent*>(event)->file());
        return true;
    }
    return QApplication::event(event);
}
