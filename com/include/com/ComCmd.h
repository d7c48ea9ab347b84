#pragma once

#include "com/ComErrno.h"
#include "com/ComRet.h"

#include <QObject>
#include <QString>

#include <atomic>

namespace com {
class Com;
}

// A printer command: runs one exchange on the open transport and keeps the
// result record, whose pointer exec returns.
class ComCmd {
public:
    virtual ~ComCmd() = default;
    virtual ComRet* exec(com::Com* com) = 0;
    // Same dynamic type, compared through the run-time type names.
    virtual bool isSame(const ComCmd* other) const;

    // Reply time-out of every command but the print start and the reconnect,
    // in milliseconds. Written while no command runs and read by exec on the
    // printer thread, hence atomic.
    static std::atomic<int> defTimeout;
};

class ComAbortPrint : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComRet m_ret;
};

class ComContinuePrint : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComRet m_ret;
};

class ComPausePrint : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComRet m_ret;
};

class ComStopJog : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComRet m_ret;
};

class ComGetExtruderDist : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComExtruderDist m_ret;
};

class ComGetInfo : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComInfo m_ret;
};

class ComGetPos : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComPos m_ret;
};

class ComGetPrintInfo : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;
    // Percent from done and total, in single precision, truncated.
    static int progressOf(int done, int total);

private:
    ComPrintInfo m_ret;
};

class ComGetStatus : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;
    // The state from the machine status and move mode texts (exact,
    // case-sensitive).
    static int stateOf(const std::string& machineStatus, const std::string& moveMode);

private:
    ComStatus m_ret;
};

class ComGetTemp : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComTemp m_ret;
};

// Drops and re-opens the connection (TCP after repeated failures).
class ComReconnect : public QObject, public ComCmd {
    Q_OBJECT
public:
    explicit ComReconnect(int timeout);
    ComRet* exec(com::Com* com) override;

private:
    ComRet m_ret;
    int m_timeout;
};

// Uploads a print file and starts it, reporting the outcome in signals.
class ComStartPrint : public QObject, public ComCmd {
    Q_OBJECT
public:
    ComStartPrint(const QString& path, com::UploadProgressFn progress, void* context);
    // A command that never ran reports text 378 through execErrored.
    ~ComStartPrint() override;
    ComRet* exec(com::Com* com) override;

signals:
    void execAborted();
    void execErrored(QString text);
    void execStoped();  // name kept as the interface gives it

private:
    ComRet m_ret;
    QString m_path;
    com::UploadProgressFn m_progress;
    void* m_context;
    bool m_executed = false;
};

// The machine id whose type name equals the reported type byte for byte; the
// last match wins; -1 when there is none.
int matchMachineType(const std::string& type);
