// The main window of the road tests, as main makes it.
#pragma once

#include "base/DataRecords.h"
#include "ui/mainwnd/MainWindow.h"

#include <memory>

namespace roadtest {

// Shown with the scene as the engine's model source, on the given machine in
// model mode, with no first-start or new-version windows and no automatic
// layout or project merging.
std::unique_ptr<MainWindow> openMainWindow(DMachineId machineId);

} // namespace roadtest
