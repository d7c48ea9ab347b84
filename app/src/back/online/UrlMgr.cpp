#include "back/online/UrlMgr.h"

#include "base/InstallConfig.h"
#include "back/online/WebRequest.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QUrl>

#include <cstdio>

const char* const UrlMgr::kBasePath = "/3dapp/public/Lumivexaline-kq/";

namespace {

// The body of the test answer is not looked at; this only bounds it.
constexpr qint64 kTestBodyMax = 1 << 20;

} // namespace

SpeedTestThd::SpeedTestThd(const QString& base, int timeoutMs)
    : m_base(base), m_testUrl(base + "hello"), m_timeoutMs(timeoutMs)
{
}

void SpeedTestThd::run()
{
    QNetworkAccessManager manager;
    const WebReply reply = WebRequest::get(manager, m_testUrl, m_timeoutMs, kTestBodyMax);
    emit testFinished(reply.ok ? m_base : QString());
}

QStringList UrlMgr::basesOf(const OnlineConfig& config)
{
    QStringList bases;
    const QString hosts[2] = {config.host1, config.host2};
    for (int i = 0; i < 2; ++i) {
        QString host = hosts[i].trimmed();
        if (host.isEmpty())
            continue;
        // The second server listens on 20080 unless its entry names a port.
        if (i == 1 && !host.contains(':'))
            host += ":20080";
        const QString base = "http://" + host + kBasePath;
        const QUrl url(base, QUrl::StrictMode);
        if (!WebRequest::isWebUrl(url) || url.path() != kBasePath || !url.userInfo().isEmpty() ||
            url.authority() != host) {
            std::printf("UrlMgr: host%d \"%s\" of the installation file is no host[:port]; ignored\n", i + 1,
                        qPrintable(host.left(100)));
            continue;
        }
        bases << base;
    }
    return bases;
}

UrlMgr::UrlMgr() : UrlMgr(basesOf(InstallConfig::inst()->online())) {}

UrlMgr::UrlMgr(const QStringList& bases, int testMs) : m_table(UrlIdCount)
{
    for (const QString& base : bases)
        m_threads << new SpeedTestThd(base, testMs);
    if (m_threads.isEmpty()) {
        // No server configured: the choice has failed already.
        for (QString& url : m_table)
            url = "error";
        return;
    }
    startTest();
}

UrlMgr::~UrlMgr()
{
    // Only tests destroy a manager; the program's lives to the end.
    for (SpeedTestThd* thread : m_threads) {
        disconnect(thread, nullptr, this, nullptr);
        // Told again until it ends: a test started after the first exit()
        // would otherwise run to its time limit.
        do
            thread->exit(0);
        while (!thread->wait(50));
        delete thread;
    }
}

void UrlMgr::startTest()
{
    for (SpeedTestThd* thread : m_threads) {
        connect(thread, &SpeedTestThd::testFinished, this, &UrlMgr::onTestFinished);
        thread->start(QThread::InheritPriority);
    }
}

void UrlMgr::onTestFinished(QString base)
{
    if (!base.isEmpty()) {
        for (SpeedTestThd* thread : m_threads) {
            if (thread->isRunning()) {
                disconnect(thread, &SpeedTestThd::testFinished, this, &UrlMgr::onTestFinished);
                thread->exit(0);
            }
        }
        {
            QMutexLocker guard(&m_mutex);
            m_table[UrlBase] = base;
            m_table[UrlAdInfo] = base + "adInfo";
            m_table[UrlFirmwareInfo] = base + "firmwareInfo";
            m_table[UrlAppInfo] = base + "appInfo";
        }
        emit urlSetted();
        return;
    }
    ++m_failed;
    if (m_failed < m_threads.size())
        return;
    {
        QMutexLocker guard(&m_mutex);
        for (QString& url : m_table)
            url = "error";
    }
    emit urlSetted();
}

int UrlMgr::failures() const
{
    return m_failed;
}

QString UrlMgr::getAndWait(UrlId id)
{
    return inst()->waitFor(id);
}

QString UrlMgr::waitFor(UrlId id)
{
    if (id < 0 || id >= UrlIdCount)
        return "error";
    {
        QMutexLocker guard(&m_mutex);
        if (!m_table[id].isEmpty())
            return m_table[id];
    }
    QEventLoop loop;
    // Connected before the second look, so a choice made in between still
    // ends the wait.
    connect(this, &UrlMgr::urlSetted, &loop, &QEventLoop::quit);
    {
        QMutexLocker guard(&m_mutex);
        if (!m_table[id].isEmpty())
            return m_table[id];
    }
    loop.exec();
    QMutexLocker guard(&m_mutex);
    // Empty only when this thread was told to leave its loops first.
    return m_table[id].isEmpty() ? QString("error") : m_table[id];
}
