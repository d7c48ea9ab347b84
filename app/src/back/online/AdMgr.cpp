/*
 * Keeps one current advertisement and refreshes it from the server on a worker thread. doProcess
 * reads the installed description, offers it to the window and starts run, whose cycles go through
 * runCycle: fetch the description, check its version, id and period, fetch the pictures, then
 * replace the installed files. After an installation onDownloadReady is queued back to the thread
 * the manager belongs to, where the files are read again and may be shown. Both threads use
 * m_current, under m_lock; m_pending and m_startMs have no lock and stay with the GUI-side
 * methods.
 */
#include "back/online/AdMgr.h"

#include "base/PathMgr.h"
#include "back/online/UrlMgr.h"
#include "back/online/WebRequest.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QMetaType>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// A value as written: the INI reader splits unquoted commas into a list.
QString text(const QSettings& ini, const QString& key)
{
    const QVariant v = ini.value(key);
    return v.type() == QVariant::StringList ? v.toStringList().join(",") : v.toString();
}

QDateTime timeOf(const QSettings& ini, const char* key)
{
    return QDateTime::fromString(text(ini, key), Qt::ISODate);
}

} // namespace

AdMgr::AdMgr() : AdMgr(PathMgr::inst()->adDir(), PathMgr::inst()->tempDir()) {}

AdMgr::AdMgr(const QString& adDir, const QString& tempDir) : m_adDir(adDir), m_tempDir(tempDir)
{
    qRegisterMetaType<AdDlgPtr>("AdDlgPtr");
}

AdMgr::~AdMgr()
{
    // Only tests end a manager; the program's lives to the end.
    exit(0);
    // exit(0) merely asks for the stop; this wait has no limit, because a QThread must not be
    // destroyed while it runs and a download may still be under way.
    wait();
}

QString AdMgr::installedPath() const
{
    return QDir(m_adDir).filePath("adInfo");
}

AdInfo AdMgr::current() const
{
    QMutexLocker guard(&m_lock);
    return m_current;
}

void AdMgr::doProcess(AdDlgPtr window)
{
    m_startMs = QDateTime::currentMSecsSinceEpoch();
    readAdInfo();
    if (!window || !window->exec(current()))
        m_pending = window;
    // Started after readAdInfo: runCycle compares the server's id with m_current, and without the
    // installed id it would fetch the same advertisement again.
    start(QThread::InheritPriority);
}

void AdMgr::forget(AdDlgPtr window)
{
    if (m_pending == window)
        m_pending = nullptr;
}

void AdMgr::onDownloadReady()
{
    readAdInfo();
    // An installation 800 ms after doProcess is shown now; one after 1500 ms waits for the next
    // start.
    if (m_pending && QDateTime::currentMSecsSinceEpoch() - m_startMs <= kShowAtOnceMs) {
        AdDlgPtr window = m_pending;
        m_pending = nullptr;
        window->exec(current());
    }
}

bool AdMgr::exit(int ms)
{
    // The flag goes first: a thread woken before it was set would clear the wake and sleep for
    // another cycle.
    m_stop = true;
    m_wake.set(true);
    // A negative ms would turn into a huge unsigned wait, so it counts as 0.
    return wait(static_cast<unsigned long>(ms < 0 ? 0 : ms));
}

void AdMgr::readAdInfo()
{
    QSettings ini(installedPath(), QSettings::IniFormat);
    if (text(ini, "version") != "1.0")
        return;
    AdInfo info;
    info.id = text(ini, "id");
    info.beginTime = timeOf(ini, "beginTime");
    info.endTime = timeOf(ini, "endTime");
    ini.beginGroup("item0");
    for (const QString& key : ini.childKeys()) {
        if (key.startsWith("url_"))
            info.urls.insert(key, text(ini, key));
        else if (key.startsWith("img_"))
            info.images.insert(key, text(ini, key));
    }
    ini.endGroup();
    // Replaced whole: an entry of an earlier advertisement never shows under
    // a new one.
    QMutexLocker guard(&m_lock);
    m_current = info;
}

void AdMgr::run()
{
    while (!m_stop) {
        // The event starts out true, so the first cycle runs at once; clearing it makes the next
        // one wait the full hour unless exit wakes it.
        if (m_wake.waitTrue(kCycleMs))
            m_wake.set(false);
        if (m_stop)
            return;
        const bool installed = runCycle();
        if (installed)
            QMetaObject::invokeMethod(this, "onDownloadReady", Qt::QueuedConnection);
        emit cycleEnded(installed);
    }
}

bool AdMgr::runCycle()
{
    if (!UrlMgr::inst()->hasServers())
        return false; // nothing configured: nothing to fetch, nothing to report
    QTemporaryFile download(QDir(m_tempDir).filePath("adInfo-XXXXXX"));
    if (!download.open()) {
        std::printf("advertisement: cannot make a file in %s\n", qPrintable(m_tempDir));
        return false;
    }
    // Closing keeps the file and its unique name; downloadFile opens it again for writing. The
    // object removes the file when it goes out of scope, on every return path.
    download.close();
    const QString url = UrlMgr::getAndWait(UrlAdInfo);
    if (!downloadFile(download, url, kMaxInfoBytes))
        return false;
    QSettings ini(download.fileName(), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError || text(ini, "version") != "1.0")
        return false;
    {
        QMutexLocker guard(&m_lock);
        // The id alone decides: a description changed under the same id is not installed again.
        if (text(ini, "id") == m_current.id)
            return false;
    }
    const QDateTime now = QDateTime::currentDateTime();
    // Same half-open period as isCurrent. An advertisement that has not begun is dropped here and
    // looked at afresh in the next cycle.
    if (now < timeOf(ini, "beginTime") || !(now < timeOf(ini, "endTime")))
        return false;
    QStringList names;
    std::vector<std::unique_ptr<QTemporaryFile>> temps;
    // Nothing installed is touched until every picture has arrived; temps must live until the
    // copies are made.
    return downloadImgs(names, temps, ini) && copyFiles(names, temps, download.fileName());
}

bool AdMgr::downloadFile(QFile& file, const QString& url, qint64 maxBytes)
{
    // Made here because a network manager has to be used in the thread that created it, and cycles
    // run on the worker.
    QNetworkAccessManager manager;
    const WebReply reply = WebRequest::get(manager, url, 0, maxBytes);
    if (!reply.ok) {
        std::printf("advertisement: %s: %s\n", qPrintable(url.left(200)), qPrintable(reply.error));
        return false;
    }
    if (reply.body.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The flush brings out errors of buffered data that write alone would not report.
    const bool written = file.write(reply.body) == reply.body.size() && file.flush();
    file.close();
    return written;
}

bool AdMgr::downloadImgs(QStringList& names, std::vector<std::unique_ptr<QTemporaryFile>>& temps, QSettings& ini)
{
    ini.beginGroup("item0");
    const QStringList keys = ini.childKeys();
    for (const QString& key : keys) {
        if (!key.startsWith("img_"))
            continue;
        const QString url = text(ini, key);
        const QString name = AdInfo::pictureName(url);
        if (name.isEmpty()) {
            std::printf("advertisement: picture URL %s names no plain file; the advertisement is ignored\n",
                        qPrintable(url.left(200)));
            ini.endGroup();
            return false;
        }
        // The description now names the local file instead of the URL; this edited copy is the one
        // that gets installed.
        ini.setValue(key, name);
        // Languages may share a picture: fetched and installed once.
        if (names.contains(name))
            continue;
        // names and temps grow together: names[i] is the target of temps[i] in copyFiles.
        names << name;
        temps.emplace_back(new QTemporaryFile(QDir(m_tempDir).filePath("adImg-XXXXXX")));
        QTemporaryFile& temp = *temps.back();
        if (!temp.open()) {
            ini.endGroup();
            return false;
        }
        temp.close();
        if (!downloadFile(temp, url, kMaxImageBytes)) {
            ini.endGroup();
            return false;
        }
    }
    ini.endGroup();
    // copyFiles copies the file from disk, so the replaced entries must be written out before it
    // runs.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool AdMgr::copyFiles(const QStringList& names, const std::vector<std::unique_ptr<QTemporaryFile>>& temps,
                      const QString& downloadFile)
{
    const QDir dir(m_adDir);
    if (names.size() != static_cast<int>(temps.size()) || !dir.exists())
        return false;
    // QFile::copy does not overwrite, so old files go first. The description goes before the
    // pictures: a removal that fails midway leaves no description pointing at deleted pictures.
    if (QFile::exists(installedPath()) && !QFile::remove(installedPath()))
        return false;
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        if (QFile::exists(path) && !QFile::remove(path))
            return false;
    }
    if (!QFile::copy(downloadFile, installedPath()))
        return false;
    for (int i = 0; i < names.size(); ++i) {
        if (!QFile::copy(temps[i]->fileName(), dir.filePath(names[i])))
            return false;
    }
    return true;
}
