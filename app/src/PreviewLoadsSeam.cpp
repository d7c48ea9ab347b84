// Until the scene facade reads print-file and tool-path previews, the program
// links these: every preview file is refused as a file of unknown type (4).
// app/CMakeLists.txt drops this file once the facade defines them.
#include "back/GraphMgr.h"

int GraphMgr::loadGcode(const QString&, ProgressFn, void*, GuiStep) { return 4; }
int GraphMgr::loadJxg(const QString&, ProgressFn, void*) { return 4; }
int GraphMgr::loadJxs(const QString&, ProgressFn, void*, GuiStep) { return 4; }
