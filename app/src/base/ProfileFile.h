#pragma once

#include <QString>

class QSettings;

// What the two user profile managers share: file names and checked writes.
namespace profilefile {

// {dir}/{machine}_{name}{suffix}, with the ten characters \ / : * ? " < > |
// and NUL of the name replaced by their decimal codes, in that order, so a
// name never leaves the folder or makes an invalid file name.
QString path(const QString& dir, int machine, const QString& name, const QString& suffix);

// The settings' state right after opening a profile file.
struct Opened
{
    int status = 0;       // QSettings::Status
    unsigned long long inode = 0; // 0: no file
};
Opened opened(const QSettings& settings, const QString& path);

// Flushes the file; on failure logs one line naming it and returns false.
// The settings library keeps the first error it met, so for a file it could
// not parse when it was opened the status tells nothing: the file is
// replaced atomically on success, so a new file (inode) shows the write.
bool flush(QSettings& settings, const QString& path, const Opened& atOpen);

// Deletes a profile file; a file that is already gone counts as deleted. On
// failure logs one line naming it and returns false.
bool remove(const QString& path);

void logLine(const QString& line);

} // namespace profilefile
