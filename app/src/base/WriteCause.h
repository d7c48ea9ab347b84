#pragma once

#include <QString>

class QSettings;

// The message of every failed save: the system's text "Save file failed", a
// space, the name as shown to the user, and the system's reason its writer
// noted (binio/WriteError.h): "Save file failed /a/b.jxd: File too large".
// Without a noted reason the message ends with the name. The reason is
// taken: the next failure starts without it.
QString saveFailedMessage(const QString& name);

// Forgets a reason an earlier failure on this thread left, before a save.
void clearWriteCause();

// QSettings::sync, noting the system's reason when the file is not written.
// The settings library tells only "access error"; the reason is the errno
// its failed call left (cleared before, so no reason is made up).
void syncNotingCause(QSettings& settings);
