// Where the program's messages go: every Qt message to standard output, and
// standard output into "ui.log" of the hidden temporary folder.
#pragma once

#include <QString>
#include <QtGlobal>

// The Qt message handler: writes the text and a newline to standard output,
// except the known harmless message of the shader linker.
void onShowMsg(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Sends standard output into {tempDir}/ui.log (emptied at every start,
// unbuffered) and writes the version banner. When the log cannot be opened,
// standard output stays as it was and one line on standard error says so.
void reopenPrintf();
