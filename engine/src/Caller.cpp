#include "engine/Caller.h"

#include <QProcessEnvironment>

namespace engine {

namespace {
// Longest output line taken in one read; the rest follows as further lines.
constexpr qint64 kMaxLine = 64 * 1024;
constexpr int kStartTimeoutMs = 30000;
constexpr int kReadWaitMs = 1000;
constexpr int kReapTimeoutMs = 10000;
} // namespace

Caller::Caller()
{
    // Standard error goes straight to this program's own standard error: it
    // is never collected in memory, and a flood cannot block the child.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

Caller::~Caller()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kReapTimeoutMs);
    }
}

int Caller::start(const QString& arg, const SliceProfile& profile)
{
    m_profile = profile;
    return launch(getCommandParameter(arg));
}

int Caller::launch(const QStringList& args)
{
    m_process.start(m_profile.exePath, args, QIODevice::ReadWrite);
    if (!m_process.waitForStarted(kStartTimeoutMs))
        return -1;
    beginParseProgress();
    return 0;
}

int Caller::terminal()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        // Reap the child so that no zombie is left behind.
        m_process.waitForFinished(kReapTimeoutMs);
    }
    return 0;
}

int Caller::wait()
{
    m_process.waitForFinished(-1);
    return 0;
}

int Caller::pause() { return 0; }
int Caller::resume() { return 0; }

bool Caller::isRunning(float& progress)
{
    if (m_process.state() != QProcess::Running)
        return false;
    if (!m_process.canReadLine())
        m_process.waitForReadyRead(kReadWaitMs);
    QByteArray line;
    if (m_process.canReadLine())
        line = m_process.readLine(kMaxLine);
    else
        line = m_process.read(kMaxLine);
    parseProgress(line);
    progress = m_progress;
    return true;
}

bool Caller::isNormalExit()
{
    return m_process.state() == QProcess::NotRunning &&
           m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QStringList Caller::getCommandParameter(const QString& arg) { return QStringList{arg}; }

void Caller::beginParseProgress() { m_progress = 0.0f; }

void Caller::parseProgress(const QByteArray&) {}

} // namespace engine
