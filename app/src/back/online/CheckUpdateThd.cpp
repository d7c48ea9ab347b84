#include "back/online/CheckUpdateThd.h"

#include "base/PathMgr.h"
#include "back/online/UrlMgr.h"
#include "base/Utils.h"
#include "back/online/WebRequest.h"

#include <QDir>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QTemporaryFile>

#include <climits>
#include <cstdio>

const char* const _CheckUpdateThd::kAppVersion = "2.3.0";
const char* const _CheckUpdateThd::kVerKey = "linux64Ver";
const char* const _CheckUpdateThd::kUrlKey = "linux64Url";
const char* const _CheckUpdateThd::kIntroKey = "introUrl";

namespace {

const QByteArray kIntroPrefix = QByteArray("\xEF\xBB\xBF") + "APP_INTRO:";

} // namespace

_CheckUpdateThd::_CheckUpdateThd()
{
    moveToThread(this);
    start(QThread::InheritPriority);
}

void _CheckUpdateThd::startCheck(const QString& language, bool automatic, const QString& skipVer)
{
    {
        QMutexLocker guard(&m_lock);
        m_language = language;
        m_automatic = automatic;
        m_skipVer = skipVer;
    }
    m_wake.set(true);
}

bool _CheckUpdateThd::exit(int ms)
{
    m_stop = true;
    m_wake.set(true);
    return wait(static_cast<unsigned long>(ms < 0 ? 0 : ms));
}

QString _CheckUpdateThd::pageUrl() const
{
    QMutexLocker guard(&m_lock);
    return m_pageUrl;
}

QString _CheckUpdateThd::notes() const
{
    QMutexLocker guard(&m_lock);
    return m_notes;
}

void _CheckUpdateThd::run()
{
    const QString url = UrlMgr::getAndWait(UrlAppInfo);
    QNetworkAccessManager manager;
    while (!m_stop) {
        m_wake.waitTrue(ULONG_MAX);
        if (m_stop)
            break;
        QString serverVer;
        bool isNew = false;
        bool failed = true;
        const WebReply reply = WebRequest::get(manager, url, 0, kMaxInfoBytes);
        if (!reply.ok) {
            std::printf("update check: %s: %s\n", qPrintable(url.left(200)), qPrintable(reply.error));
        } else if (readData(reply.body, &serverVer)) {
            isNew = !pageUrl().isEmpty();
            failed = false;
        }
        // The requests made during this check are answered by it. The wake is
        // taken back before the answer goes out: a request made once the
        // answer is out (the receiver's next one, on its own thread) must
        // start the next check, not be cleared after it.
        m_wake.set(false);
        emit checkDone(isNew, failed, reply.ok ? serverVer : QString());
    }
}

bool _CheckUpdateThd::readData(const QByteArray& answer, QString* serverVer)
{
    // The INI reader wants a file: a unique one in the program's own
    // temporary folder, removed on return.
    QTemporaryFile file(QDir(PathMgr::inst()->tempDir()).filePath("appInfo-XXXXXX"));
    if (!file.open() || file.write(answer) != answer.size() || !file.flush()) {
        std::printf("update check: cannot write the answer to %s\n", qPrintable(file.fileName()));
        return false;
    }
    file.close();
    QSettings ini(file.fileName(), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError || !ini.contains(kVerKey) || !ini.contains(kUrlKey) ||
        !ini.contains(kIntroKey))
        return false;
    const QString version = ini.value(kVerKey).toString();
    *serverVer = version;

    QString reference = kAppVersion;
    bool automatic;
    QString skipVer;
    {
        QMutexLocker guard(&m_lock);
        automatic = m_automatic;
        skipVer = m_skipVer;
    }
    if (automatic && isNewVersion(skipVer, reference))
        reference = skipVer;

    if (isNewVersion(version, reference)) {
        // A list value of the INI form would be split at commas; the page
        // URL is one text.
        const QVariant page = ini.value(kUrlKey);
        const QString pageUrl =
            page.type() == QVariant::StringList ? page.toStringList().join(",") : page.toString();
        // Only a web page is ever opened; anything else makes the answer unreadable.
        if (!pageUrl.isEmpty() && !WebRequest::isWebUrl(pageUrl)) {
            std::printf("update check: the download page is no web URL; ignored\n");
            return false;
        }
        {
            QMutexLocker guard(&m_lock);
            m_pageUrl = pageUrl;
        }
        return readIntro(ini.value(kIntroKey).toStringList(), version + "_");
    }
    QMutexLocker guard(&m_lock);
    m_pageUrl.clear();
    m_notes.clear();
    return true;
}

bool _CheckUpdateThd::isNewVersion(const QString& first, const QString& second)
{
    const QStringList a = first.split('.', Qt::KeepEmptyParts);
    const QStringList b = second.split('.', Qt::KeepEmptyParts);
    // An empty text has no parts (split keeps one empty part for it).
    if (first.isEmpty())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (i >= b.size())
            return true;
        const qlonglong x = a[i].toLongLong();
        const qlonglong y = b[i].toLongLong();
        if (x > y)
            return true;
        if (x < y)
            return false;
    }
    return false;
}

bool _CheckUpdateThd::readIntro(const QStringList& urls, const QString& prefix)
{
    QString language;
    {
        QMutexLocker guard(&m_lock);
        language = m_language;
    }
    const QString url = Utils::matchLanStr(urls, "Lumivexaline_" + prefix, language, ".intro");
    if (url.isEmpty() || !WebRequest::isWebUrl(url))
        return false;
    QNetworkAccessManager manager;
    const WebReply reply = WebRequest::get(manager, url, 0, kMaxIntroBytes);
    if (!reply.ok) {
        std::printf("update check: %s: %s\n", qPrintable(url.left(200)), qPrintable(reply.error));
        return false;
    }
    if (!reply.body.startsWith(kIntroPrefix))
        return false;
    QByteArray text = reply.body.mid(kIntroPrefix.size());
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    QMutexLocker guard(&m_lock);
    m_notes = QString::fromUtf8(text);
    return true;
}
