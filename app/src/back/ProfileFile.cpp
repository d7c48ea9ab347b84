/*
 * Builds the paths of per-machine profile files, writes their settings out and deletes them.
 * Failures to write or delete come back as false after one line on standard output, so a caller
 * need not log them again.
 */
#include "ProfileFile.h"

#include "Utils.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace profilefile {

QString path(const QString& dir, int machine, const QString& name, const QString& suffix)
{
    // Each of these characters becomes its decimal code: machine 3 and name "a/b" give "3_a47b"
    // plus the suffix. The closing zero is an entry of its own, not a terminator.
    static const char kReplaced[] = {'\\', '/', ':', '*', '?', '"', '<', '>', '|', '\0'};
    QString safe = name;
    for (char c : kReplaced)
        safe.replace(QChar(QLatin1Char(c)), QString::number(static_cast<int>(c)));
    // The name is filled in last, so a "%1" inside it stays as it is.
    return Utils::joinPath(dir, QStringLiteral("%1_%2").arg(machine).arg(safe) + suffix);
}

bool flush(QSettings& settings, const QString& path, int statusAtOpen)
{
    settings.sync();
    // A status already there at opening is not reported again; only a different error is.
    if (settings.status() == QSettings::NoError || settings.status() == statusAtOpen)
        return true;
    logLine(QStringLiteral("Profile file %1 could not be written (%2)")
                .arg(path, settings.status() == QSettings::AccessError ? QStringLiteral("access error")
                                                                       : QStringLiteral("format error")));
    return false;
}

bool remove(const QString& path)
{
    QFile file(path);
    // A file that is already gone counts as deleted.
    if (file.remove() || !QFileInfo::exists(path))
        return true;
    logLine(QStringLiteral("Profile file %1 could not be deleted (%2)").arg(path, file.errorString()));
    return false;
}

void logLine(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    // Flushed at once, so the line shows even when standard output is a buffered pipe.
    std::fflush(stdout);
}

} // namespace profilefile
