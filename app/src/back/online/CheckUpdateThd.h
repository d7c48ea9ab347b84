#pragma once
// The update check's worker: asks the chosen update server for the newest
// version of this platform, compares it with the program's own (or, in an
// automatic check, with the version the user skipped) and, when it is newer,
// fetches its release notes. One checkDone answers each check; requests made
// while one runs are answered by it. Every request has the installation's
// time limit, so a silent server ends as a failed check.
#include "base/WaitEvent.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class _CheckUpdateThd : public QThread
{
    Q_OBJECT
public:
    static const char* const kAppVersion;  // "2.3.0"
    // The keys of the server's answer for this platform.
    static const char* const kVerKey;      // "linux64Ver"
    static const char* const kUrlKey;      // "linux64Url"
    static const char* const kIntroKey;    // "introUrl"
    static constexpr qint64 kMaxInfoBytes = 64 * 1024;
    static constexpr qint64 kMaxIntroBytes = 1024 * 1024;

    // The object lives in its own thread, which starts at once.
    _CheckUpdateThd();

    // GUI thread. skipVer: the version the user skipped (read by automatic
    // checks only).
    void startCheck(const QString& language, bool automatic, const QString& skipVer = QString());
    // Stops the thread at its next wake; waits at most ms for it. A request
    // under way is not interrupted. True when the thread has ended.
    bool exit(int ms);

    // Set before checkDone is sent; read on the GUI thread after it.
    QString pageUrl() const;
    QString notes() const;

    // The answer (an INI text) is readable, and when it announces a newer
    // version, its notes were fetched.
    bool readData(const QByteArray& answer, QString* serverVer);
    // First newer than second, dotted integers (non-numbers count 0).
    static bool isNewVersion(const QString& first, const QString& second);
    bool readIntro(const QStringList& urls, const QString& prefix);

signals:
    void checkDone(bool isNew, bool failed, QString serverVer);

protected:
    void run() override;

private:
    mutable QMutex m_lock; // the request fields and the results
    QString m_pageUrl;
    QString m_notes;
    QString m_language;
    QString m_skipVer;
    bool m_automatic = false;
    WaitEvent m_wake{false};
    std::atomic_bool m_stop{false};
};
