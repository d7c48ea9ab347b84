#include "base/ProfileFile.h"
#include "binio/FileCommit.h"
#include "binio/WriteError.h"

#include "base/Utils.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace profilefile {

QString path(const QString& dir, int machine, const QString& name, const QString& suffix)
{
    static const char kReplaced[] = {'\\', '/', ':', '*', '?', '"', '<', '>', '|', '\0'};
    QString safe = name;
    for (char c : kReplaced)
        safe.replace(QChar(QLatin1Char(c)), QString::number(static_cast<int>(c)));
    return Utils::joinPath(dir, QStringLiteral("%1_%2").arg(machine).arg(safe) + suffix);
}

namespace {

unsigned long long inodeOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return static_cast<unsigned long long>(st.st_ino);
}

} // namespace

Opened opened(const QSettings& settings, const QString& path)
{
    return Opened{static_cast<int>(settings.status()), inodeOf(path)};
}

bool flush(QSettings& settings, const QString& path, const Opened& atOpen)
{
    // The system's reason of a failed write is the errno the settings
    // library's failed call left (cleared first, so none is made up).
    errno = 0;
    settings.sync();
    const int err = errno;
    bool written;
    if (atOpen.status == QSettings::NoError) {
        written = settings.status() == QSettings::NoError;
    } else {
        const unsigned long long now = inodeOf(path);
        written = now != 0 && now != atOpen.inode;
    }
    if (written) {
        // The settings store flushes its file before the rename; the folder
        // is flushed here so the new name survives a power cut as well.
        binio::syncFileAndFolder(QFile::encodeName(path).toStdString());
        return true;
    }
    binio::noteWriteErrno(err);
    logLine(QStringLiteral("Profile file %1 could not be written (%2)")
                .arg(path, settings.status() == QSettings::AccessError ? QStringLiteral("access error")
                                                                       : QStringLiteral("not replaced")));
    return false;
}

bool remove(const QString& path)
{
    QFile file(path);
    if (file.remove() || !QFileInfo::exists(path))
        return true;
    logLine(QStringLiteral("Profile file %1 could not be deleted (%2)").arg(path, file.errorString()));
    return false;
}

void logLine(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

} // namespace profilefile
