/*
 * Carries the system's reason for a failed write from the writer to the message shown to the user.
 */
#include "base/WriteCause.h"

#include "base/TextMgr.h"
#include "binio/WriteError.h"

#include <QSettings>

#include <cerrno>

QString saveFailedMessage(const QString& name)
{
    const QString message = TextMgr::text(TxtSaveFileFailed) + QLatin1Char(' ') + name;
    const QString cause = QString::fromStdString(binio::takeWriteError());
    return cause.isEmpty() ? message : message + QStringLiteral(": ") + cause;
}

// Taking the reason also removes it; the returned text is dropped.
void clearWriteCause() { binio::takeWriteError(); }

void syncNotingCause(QSettings& settings)
{
    errno = 0;
    settings.sync();
    // Read at once, before status() or another call can change errno.
    const int err = errno;
    if (settings.status() != QSettings::NoError)
        binio::noteWriteErrno(err);
}
