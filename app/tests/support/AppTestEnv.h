#pragma once

#include <QString>

// Every test executable of the application layer runs in a fresh folder of
// its own: before anything else runs (the managers included), HOME, TMPDIR
// and XDG_RUNTIME_DIR point into it, so no test reads or writes the
// developer's own settings. The folder is removed when the process ends.
namespace apptest {

// The fresh folder of this process.
QString sandboxDir();

// Makes a QCoreApplication for the process unless an application object
// (a widget test's QApplication) exists already.
void ensureCoreApp();

} // namespace apptest
