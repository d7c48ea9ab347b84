#pragma once

#include <QString>

class QSettings;

// A failed save's message completed with the system's reason its writer
// noted (binio/WriteError.h): "Save file failed /a/b.jxd: File too large".
// The message is kept as it is when no reason was noted. The reason is taken:
// the next failure starts without it.
QString withWriteCause(const QString& message);

// Forgets a reason an earlier failure on this thread left, before a save.
void clearWriteCause();

// QSettings::sync, noting the system's reason when the file is not written.
// The settings library tells only "access error"; the reason is the errno
// its failed call left (cleared before, so no reason is made up).
void syncNotingCause(QSettings& settings);
