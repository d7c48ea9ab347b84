/*
 * Finds the installation's INI file and reads it once, in the constructor, into the online and
 * feedback records. Values that are missing or out of range leave the defaults standing. The
 * feedback account passes through stages: absent until host, user and password are all present,
 * and configured only after the check of the file's mode.
 */
#include "base/InstallConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

#include <sys/stat.h>

namespace {

// A value as written: the INI reader splits unquoted commas into a list.
QString text(const QSettings& ini, const char* key)
{
    // An unquoted value a,b arrives as the list "a", "b" and is joined to "a,b" again; a missing
    // key gives an empty text.
    const QVariant v = ini.value(key);
    return v.type() == QVariant::StringList ? v.toStringList().join(",") : v.toString();
}

} // namespace

QString InstallConfig::path()
{
    const QByteArray env = qgetenv("LUMIVEXALINE_CONF");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    // applicationDirPath() needs an application object, so without one the current folder is used.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(dir).filePath("lumivexaline.conf");
}

InstallConfig::InstallConfig(const QString& file)
{
    if (!QFileInfo(file).isFile()) {
        m_feedback.why = "feedback account not configured";
        return;
    }
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup("online");
    m_online.host1 = text(ini, "host1").trimmed();
    m_online.host2 = text(ini, "host2").trimmed();
    bool ok = false;
    const int timeout = text(ini, "timeoutMs").toInt(&ok);
    if (ok && timeout > 0)
        m_online.timeoutMs = timeout;
    ini.endGroup();

    ini.beginGroup("feedback");
    FeedbackAccount& f = m_feedback;
    f.host = text(ini, "host").trimmed();
    const int port = text(ini, "port").toInt(&ok);
    if (ok && port > 0 && port < 65536)
        f.port = port;
    f.user = text(ini, "user").trimmed();
    // Not trimmed, unlike its neighbours, since spaces may be part of a password.
    f.password = text(ini, "password");
    f.caFile = text(ini, "caFile").trimmed();
    ini.endGroup();

    f.why = "feedback account not configured";
    if (f.host.isEmpty() || f.user.isEmpty() || f.password.isEmpty())
        return;
    f.absent = false;
    // A password in a file that group or others may read is as good as
    // published: refuse the account rather than use it.
    struct stat st;
    // Mode 0640 leaves the group read bit under this mask and is refused; 0600 leaves nothing and
    // passes.
    if (::stat(QFile::encodeName(file).constData(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        std::printf("InstallConfig: the [feedback] password of %s may be read by others; the account is ignored\n",
                    QFile::encodeName(file).constData());
        f.password.clear();
        return;
    }
    f.configured = true;
    f.why.clear();
}
