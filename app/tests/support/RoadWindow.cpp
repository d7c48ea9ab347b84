/*
 * Opens the main window with start-up flags cleared before construction, then picks the machine
 * before the mode.
 */
#include "RoadWindow.h"

#include "back/facade/UiStateMgr.h"
#include "back/printing/SceneModelSource.h"
#include "base/ConfigMgr.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QTest>

namespace roadtest {

std::unique_ptr<MainWindow> openMainWindow(DMachineId machineId)
{
    ConfigMgr::inst()->versionChanged = false;
    ConfigMgr::inst()->newFile = false;
    std::unique_ptr<MainWindow> window(new MainWindow());
    SceneModelSource::install();
    window->show();
    // A window that is not exposed in time marks the test as failed, but the function goes on and
    // still returns it.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), lumitest::kWaitMs));
    UiStateMgr::inst()->setMachineId(machineId, nullptr);
    UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
    ConfigMgr::inst()->autoLayout = false;
    ConfigMgr::inst()->mergeProject = false;
    return window;
}

} // namespace roadtest
