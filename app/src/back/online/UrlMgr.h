#pragma once
// The choice of the update server. Once per run, one small test request goes
// to each configured server in parallel; the first that answers gives the
// URLs of every online service. Callers ask by id and are held until the
// choice is made; when no server answers (or none is configured) every URL
// is "error", and the services' requests simply fail.
#include "base/Singleton.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

struct OnlineConfig;

enum UrlId { UrlBase = 0, UrlAdInfo = 1, UrlAppInfo = 2, UrlFirmwareInfo = 3, UrlIdCount = 4 };

// One test request: GET base + "hello" within its time limit; reports the
// base on an answer without a network error, an empty text otherwise.
class SpeedTestThd : public QThread
{
    Q_OBJECT
public:
    static constexpr int kTestMs = 10000;

    explicit SpeedTestThd(const QString& base, int timeoutMs = kTestMs);
    QString base() const { return m_base; }

signals:
    void testFinished(QString base);

protected:
    void run() override;

private:
    QString m_base;
    QString m_testUrl;
    int m_timeoutMs;
};

class UrlMgr : public QObject, public Singleton<UrlMgr>
{
    Q_OBJECT
public:
    // The servers of the installation configuration.
    UrlMgr();
    // Given bases (each ending with '/'); tests use their own.
    explicit UrlMgr(const QStringList& bases, int testMs = SpeedTestThd::kTestMs);
    ~UrlMgr() override;

    // From a worker thread: the URL of the id, waiting for the choice when it
    // is not made yet. Never empty once made: a URL or "error".
    static QString getAndWait(UrlId id);
    QString waitFor(UrlId id);

    // The bases of the configured hosts: "http://" + host + the fixed path;
    // host 2 without a port gets 20080. Hosts that do not form a plain
    // host[:port] are left out.
    static QStringList basesOf(const OnlineConfig& config);
    static const char* const kBasePath;

    int failures() const;
    // False when no server is configured (the default): the online services
    // then do not run at all, and say so when asked.
    bool hasServers() const { return !m_threads.isEmpty(); }

signals:
    void urlSetted();

public slots:
    void onTestFinished(QString base);

private:
    void startTest();

    QList<SpeedTestThd*> m_threads;
    int m_failed = 0;
    QVector<QString> m_table;
    mutable QMutex m_mutex;
};
