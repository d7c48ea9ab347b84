// The facade's preview loads for the front end's tests, until the model
// manager reads previews: every preview file is refused as an unknown type.
#include "back/GraphMgr.h"

int GraphMgr::loadGcode(const QString&, ProgressFn, void*, GuiStep) { return 4; }
int GraphMgr::loadJxg(const QString&, ProgressFn, void*) { return 4; }
int GraphMgr::loadJxs(const QString&, ProgressFn, void*, GuiStep) { return 4; }
