#include "base/PathMgr.h"

#include "base/Utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kHidden = ".Lumivexaline";

// Creates one folder level; the result is not looked at (a missing parent
// such as a missing Documents folder simply leaves the folder uncreated).
void makeFolder(const QString& path)
{
    QDir().mkdir(path);
}

// Why a folder in the shared temporary folder cannot be ours, or an empty
// text when it can. A folder that does not exist yet is made private first;
// one that cannot be made is left to its users to meet, as every other
// folder here (missing is set then). A usable folder is a real folder (not a
// link) owned by this user, tightened to mode 0700, since others can guess
// the names of the files kept in it.
QString claimPrivateFolder(const QString& path, bool& missing)
{
    missing = false;
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0) {
        if (errno != ENOENT)
            return QString::fromLocal8Bit(std::strerror(errno));
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
            missing = true;
            return QString::fromLocal8Bit(std::strerror(errno));
        }
        if (::lstat(native.constData(), &st) != 0)
            return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("it is a link");
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("it is not a folder");
    if (st.st_uid != ::geteuid())
        return QStringLiteral("it belongs to user %1").arg(st.st_uid);
    if ((st.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

} // namespace

PathMgr::PathMgr()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString home = QDir::homePath();
    const QString temp = QDir::tempPath();

    m_configDir = Utils::joinPath(home, QLatin1String(kHidden));
    m_adDir = Utils::joinPath(m_configDir, QStringLiteral("ad"));
    m_sliceProfileDir = Utils::joinPath(m_configDir, QStringLiteral("slice_profile"));
    m_supportProfileDir = Utils::joinPath(m_configDir, QStringLiteral("support_resolution"));
    m_dataDir = Utils::joinPath(appDir, QStringLiteral("data"));
    m_docDir = Utils::joinPath(appDir, QStringLiteral("doc"));
    m_engineDir = Utils::joinPath(appDir, QStringLiteral("engine"));
    m_exampleDir = Utils::joinPath(appDir, QStringLiteral("example"));
    m_firmwareDir = Utils::joinPath(appDir, QStringLiteral("firmware"));
    m_userFirmwareDir = Utils::joinPath(m_configDir, QStringLiteral("firmware") + QStringLiteral("2.00"));
    m_homeDir = home;
    m_tempDir = Utils::joinPath(temp, QLatin1String(kHidden));
    m_appDir = appDir;
    m_documentsDir = Utils::joinPath(home, QStringLiteral("Documents"), QStringLiteral("Lumivexaline"));
    m_kitPath = Utils::joinPath(appDir, QStringLiteral("libivmodule.so"));

    makeFolder(m_configDir);
    makeFolder(m_adDir);
    makeFolder(m_sliceProfileDir);
    makeFolder(m_supportProfileDir);
    makeFolder(m_userFirmwareDir);

    // The shared temporary folder holds the log, the transport logs and the
    // engine's inputs. When it is not ours, this user gets a folder of its
    // own beside it; nothing is written into, or removed from, another
    // user's folder.
    bool missing = false;
    const QString why = claimPrivateFolder(m_tempDir, missing);
    if (!why.isEmpty() && !missing) {
        const QString shared = m_tempDir;
        const QString own = shared + QStringLiteral("-%1").arg(::geteuid());
        QString whyOwn = claimPrivateFolder(own, missing);
        m_tempDir = own;
        if (!whyOwn.isEmpty() && !missing) {
            // Even the per-user name is taken by someone else: a fresh
            // private folder with a name nobody can guess.
            QByteArray pattern = QFile::encodeName(own + QStringLiteral("-XXXXXX"));
            if (::mkdtemp(pattern.data()))
                m_tempDir = QFile::decodeName(pattern);
        }
        m_tempDirNote = QStringLiteral("Temporary folder %1 is not used (%2); using %3")
                            .arg(shared, why, m_tempDir);
        std::printf("%s\n", m_tempDirNote.toLocal8Bit().constData());
        std::fflush(stdout);
    }

    makeFolder(m_documentsDir);
}
