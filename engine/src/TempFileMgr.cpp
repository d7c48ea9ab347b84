#include "engine/TempFileMgr.h"

#include "binio/OwnTempFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

QString pidText() { return QString::number(qint64(::getpid())); }

// A folder we may trust: a real folder (no link) owned by us, 0700.
bool ensurePrivateFolder(const QByteArray& path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    if ((st.st_mode & 0077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}

// Creates every missing folder of path with mode 0700; existing ones stay.
void makePath(const QString& folder)
{
    const QString abs = QDir::cleanPath(QDir(folder).absolutePath());
    const QStringList parts = abs.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString& part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        struct stat st {};
        if (::stat(native.constData(), &st) == 0)
            continue;
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return;
    }
}

bool isDecimal(const QString& text)
{
    if (text.isEmpty() || text.size() > 10)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

TempFileMgr::TempFileMgr() { lock(); }

TempFileMgr::TempFileMgr(const QString& folder)
{
    lock();
    setPath(folder);
}

TempFileMgr::~TempFileMgr()
{
    if (m_markFd >= 0)
        ::close(m_markFd); // drops the lock; the kernel does the same at any exit
}

QString TempFileMgr::markFolder()
{
    // The alive mark is a file locked with flock: the kernel drops the lock
    // when the process ends in any way, so a crash never leaves a live mark.
    return QDir::tempPath() + QStringLiteral("/.Lumivexaline-run-") +
           QString::number(qulonglong(::getuid()));
}

bool TempFileMgr::lock()
{
    if (m_markFd >= 0)
        return true;
    const QByteArray folder = QFile::encodeName(markFolder());
    if (!ensurePrivateFolder(folder))
        return false;
    const QByteArray file = folder + "/RZ_" + pidText().toLatin1();
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Another process probing a stale mark of the same id holds it for an
    // instant: try a few times before giving up.
    bool locked = false;
    for (int attempt = 0; attempt < 20 && !locked; ++attempt) {
        locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (!locked)
            ::usleep(1000);
    }
    if (!locked) {
        ::close(fd);
        return false;
    }
    m_markFd = fd;
    return true;
}

bool TempFileMgr::isLock(const QString& pid)
{
    // The text comes from file names: only a plain process id is probed.
    if (!isDecimal(pid))
        return false;
    const QByteArray file = QFile::encodeName(markFolder() + QStringLiteral("/RZ_") + pid);
    const int fd = ::open(file.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool alive = false;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        alive = (errno == EWOULDBLOCK);
    ::close(fd); // also releases the probe's own lock
    return alive;
}

void TempFileMgr::setPath(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        makePath(folder);
    m_folder = QDir(folder).absolutePath();
}

QString TempFileMgr::getTempFile(const QString& name) const
{
    const QString base = name.section(QLatin1Char('.'), 0, 0);
    const int lastDot = name.lastIndexOf(QLatin1Char('.'));
    QString result = m_folder + QLatin1Char('/') + base + QLatin1Char('_') + pidText();
    if (lastDot >= 0 && lastDot + 1 < name.size())
        result += QLatin1Char('.') + name.mid(lastDot + 1);
    return result;
}

void TempFileMgr::removeTempFiles(const QString& stem) const
{
    QDir dir(m_folder);
    const QStringList entries =
        dir.entryList({stem + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    const uid_t me = ::getuid();
    for (const QString& entry : entries) {
        const QString base = entry.section(QLatin1Char('.'), 0, 0);
        const int underscore = base.lastIndexOf(QLatin1Char('_'));
        const QString pid = underscore < 0 ? base : base.mid(underscore + 1);
        if (isLock(pid))
            continue;
        // A shared folder may hold other users' files: never touch those.
        const QString full = dir.filePath(entry);
        struct stat st {};
        if (::lstat(QFile::encodeName(full).constData(), &st) != 0 || st.st_uid != me)
            continue;
        QFile::remove(full);
    }
    // What a killed engine left beside its output there: temporary files of
    // ours only, and only those no running engine still writes.
    const std::string prefix = QFile::encodeName(stem).toStdString();
    binio::removeLeftOwnTemps(QFile::encodeName(m_folder).toStdString(), [&](const std::string& target) {
        return target.compare(0, prefix.size(), prefix) == 0;
    });
}

} // namespace engine
