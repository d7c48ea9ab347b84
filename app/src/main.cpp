#include "back/printing/SceneModelSource.h"
#include "back/facade/TaskMgr.h"
#include "com/ComMgr.h"
#include "ui/start/Application.h"
#include "ui/start/ErrorBox.h"
#include "ui/mainwnd/MainWindow.h"
#include "ui/start/MessageLog.h"
#include "ui/start/OglExceptDlg.h"
#include "ui/start/TooltipEventFilter.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

int main(int argc, char** argv)
{
    // A file-size limit (ulimit -f) makes a write fail with EFBIG, so the
    // save reports it and the unsaved work stays, instead of the signal
    // ending the program mid-save.
    std::signal(SIGXFSZ, SIG_IGN);
    qInstallMessageHandler(onShowMsg);
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    Application app(argc, argv);
    app.installEventFilter(new TooltipEventFilter());  // never removed

    int result = 0;
    bool windowMade = false;
    try {
        reopenPrintf();
        {
            OglExceptDlg notice(nullptr);
            notice.exec();
        }
        std::unique_ptr<MainWindow> window(new MainWindow());
        windowMade = true;
        // Every slicing run asks the scene for its temporary model files.
        SceneModelSource::install();
        window->show();
        window->loadArgFile();
        result = app.exec();
    } catch (const std::exception& error) {
        onException(&error);
        result = 0;
    } catch (...) {
        onException(nullptr);
        result = 0;
    }
    // The close waits only briefly for the task and printer threads: one
    // still working uses static job objects, so leave without running static
    // destructors under it (the settings are written by now).
    if (windowMade && (TaskMgr::inst()->isRunning() || ComMgr::inst()->isRunning())) {
        std::fflush(stdout);
        std::quick_exit(result);
    }
    return result;
}
