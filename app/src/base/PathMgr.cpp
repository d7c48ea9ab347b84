#include "base/PathMgr.h"

#include "base/Utils.h"

#include "binio/LargeTempFolder.h"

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

// The folder to use for the hidden folder shared in a shared temporary
// folder: shared itself when it is ours (or cannot be made: its users meet
// that), else a folder of this user's own beside it; nothing is written into,
// or removed from, another user's folder. note gets the log line of a
// replacement.
QString ownTempFolder(const QString& shared, QString& note)
{
    bool missing = false;
    const QString why = claimPrivateFolder(shared, missing);
    if (why.isEmpty() || missing)
        return shared;
    const QString own = shared + QStringLiteral("-%1").arg(::geteuid());
    QString chosen = own;
    const QString whyOwn = claimPrivateFolder(own, missing);
    if (!whyOwn.isEmpty() && !missing) {
        // Even the per-user name is taken by someone else: a fresh
        // private folder with a name nobody can guess.
        QByteArray pattern = QFile::encodeName(own + QStringLiteral("-XXXXXX"));
        if (::mkdtemp(pattern.data()))
            chosen = QFile::decodeName(pattern);
    }
    note = QStringLiteral("Temporary folder %1 is not used (%2); using %3").arg(shared, why, chosen);
    std::printf("%s\n", note.toLocal8Bit().constData());
    std::fflush(stdout);
    return chosen;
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

    // The shared temporary folder holds the log and the transport logs; the
    // slicing runs' models and outputs are large and go to the folder for
    // large temporaries, which is the same folder where $TMPDIR is set.
    m_tempDir = ownTempFolder(m_tempDir, m_tempDirNote);
    const QString large = QFile::decodeName(QByteArray::fromStdString(binio::largeTempFolder()));
    m_runDir = m_tempDir;
    if (QDir::cleanPath(large) != QDir::cleanPath(temp)) {
        QString note;
        m_runDir = ownTempFolder(Utils::joinPath(large, QLatin1String(kHidden)), note);
        if (!note.isEmpty())
            m_tempDirNote += (m_tempDirNote.isEmpty() ? QString() : QStringLiteral("\n")) + note;
    }

    makeFolder(m_documentsDir);
}
