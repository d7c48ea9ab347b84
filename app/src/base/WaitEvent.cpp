#include "base/WaitEvent.h"

#include <QDeadlineTimer>

#include <climits>

namespace {

// The deadline is measured on the monotonic clock, so a change of the wall
// clock neither shortens nor stretches a wait.
QDeadlineTimer deadlineAfter(unsigned long ms)
{
    if (ms == ULONG_MAX || ms > static_cast<unsigned long>(LLONG_MAX))
        return QDeadlineTimer(QDeadlineTimer::Forever);
    return QDeadlineTimer(static_cast<qint64>(ms), Qt::PreciseTimer);
}

// Waits with the read lock held until the value equals `wanted` or the
// deadline passes; returns whether it does.
bool waitFor(const bool& value, bool wanted, QReadWriteLock& lock,
             QWaitCondition& cond, unsigned long ms)
{
    QReadLocker locker(&lock);
    if (value == wanted)
        return true;
    const QDeadlineTimer deadline = deadlineAfter(ms);
    while (value != wanted) {
        if (deadline.hasExpired())
            return false;
        cond.wait(&lock, deadline);
    }
    return true;
}

} // namespace

WaitEvent::WaitEvent(bool value) : m_value(value) {}

bool WaitEvent::get() const
{
    QReadLocker locker(&m_lock);
    return m_value;
}

void WaitEvent::set(bool value)
{
    QWriteLocker locker(&m_lock);
    const bool rose = value && !m_value;
    m_value = value;
    if (rose)
        m_becameTrue.wakeAll();
}

bool WaitEvent::waitTrue(unsigned long ms)
{
    return waitFor(m_value, true, m_lock, m_becameTrue, ms);
}

DblEvent::DblEvent(bool value) : m_value(value) {}

bool DblEvent::get() const
{
    QReadLocker locker(&m_lock);
    return m_value;
}

void DblEvent::set(bool value)
{
    QWriteLocker locker(&m_lock);
    if (value == m_value)
        return;
    m_value = value;
    if (value)
        m_becameTrue.wakeAll();
    else
        m_becameFalse.wakeAll();
}

void DblEvent::waitTrue(unsigned long ms)
{
    waitFor(m_value, true, m_lock, m_becameTrue, ms);
}

void DblEvent::waitFlse(unsigned long ms)
{
    waitFor(m_value, false, m_lock, m_becameFalse, ms);
}
