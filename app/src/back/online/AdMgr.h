#pragma once
// The advertisement thread. At the first show of the main window it shows
// the installed advertisement (if current and not refused), then fetches the
// server's description at once and every hour; a new current advertisement
// is installed in the advertisement folder with its pictures and shown at
// the next start, or at once when the download was quick and nothing was
// shown. Every download has the installation's time limit and a size bound;
// nothing the server names can be written outside the advertisement folder.
#include "back/online/AdInfo.h"
#include "base/Singleton.h"
#include "base/WaitEvent.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

class QFile;
class QSettings;
class QTemporaryFile;

using AdDlgPtr = AdWindow*;

class AdMgr : public QThread, public Singleton<AdMgr>
{
    Q_OBJECT
public:
    static constexpr unsigned long kCycleMs = 3600000;
    static constexpr qint64 kShowAtOnceMs = 1000;
    static constexpr qint64 kMaxInfoBytes = 64 * 1024;
    static constexpr qint64 kMaxImageBytes = 16 * 1024 * 1024;

    // The program's folders (PathMgr); tests give their own.
    AdMgr();
    AdMgr(const QString& adDir, const QString& tempDir);
    ~AdMgr() override;

    // GUI thread, once: shows the installed advertisement or keeps the window
    // for a late show, then starts the thread.
    Q_INVOKABLE void doProcess(AdDlgPtr window);
    // GUI thread: a window about to go is no longer kept for a late show.
    void forget(AdDlgPtr window);
    // GUI thread, queued from the thread after an installation.
    Q_INVOKABLE void onDownloadReady();
    // Stops the thread at its next wake; waits at most ms. A download under
    // way is not interrupted. True when the thread has ended.
    bool exit(int ms);

    // Reads the installed copy; a description of version 1.0 replaces the
    // current advertisement whole.
    void readAdInfo();
    AdInfo current() const;

    bool downloadFile(QFile& file, const QString& url, qint64 maxBytes);
    bool downloadImgs(QStringList& names, std::vector<std::unique_ptr<QTemporaryFile>>& temps, QSettings& ini);
    bool copyFiles(const QStringList& names, const std::vector<std::unique_ptr<QTemporaryFile>>& temps,
                   const QString& downloadFile);

signals:
    // After every cycle: whether it installed a new advertisement.
    void cycleEnded(bool installed);

protected:
    void run() override;

private:
    bool runCycle();
    QString installedPath() const;

    QString m_adDir;
    QString m_tempDir;
    mutable QMutex m_lock; // the current advertisement
    AdInfo m_current;
    WaitEvent m_wake{true};
    qint64 m_startMs = 0;
    AdDlgPtr m_pending = nullptr;
    std::atomic_bool m_stop{false};
};
