#include "base/WriteCause.h"

#include "binio/WriteError.h"

#include <QSettings>

#include <cerrno>

QString withWriteCause(const QString& message)
{
    const QString cause = QString::fromStdString(binio::takeWriteError());
    return cause.isEmpty() ? message : message + QStringLiteral(": ") + cause;
}

void clearWriteCause() { binio::takeWriteError(); }

void syncNotingCause(QSettings& settings)
{
    errno = 0;
    settings.sync();
    const int err = errno;
    if (settings.status() != QSettings::NoError)
        binio::noteWriteErrno(err);
}
