// The main window of the road tests, as main makes it.
#pragma once

#include "base/DataRecords.h"
#include "engine/SliceProfile.h"
#include "ui/mainwnd/MainWindow.h"

#include <memory>

namespace roadtest {

// Shown with the scene as the engine's model source, on the given machine in
// model mode, with no first-start or new-version windows and no automatic
// layout or project merging.
std::unique_ptr<MainWindow> openMainWindow(DMachineId machineId);

// Points the picture of a slicing request at the machine's screen and build
// volume, as the slicing dialog does.
void pictureForMachine(engine::SliceProfile& profile, DMachineId machineId);

} // namespace roadtest
