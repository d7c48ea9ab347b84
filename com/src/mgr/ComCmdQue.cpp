/*
 * Holds the commands waiting for the printer thread, lowest priority number first and in order of
 * arrival within one number. Any thread may push, and one mutex guards the list. Commands are
 * shared pointers, so the queue keeps them alive until they are popped or cleared.
 */
#include "com/ComCmdQue.h"

#include <QMutexLocker>

void ComCmdQue::pushBack(QSharedPointer<ComCmd> cmd, int priority, bool unique)
{
    QMutexLocker lock(&m_mutex);
    if (unique) {
        for (const auto& entry : m_entries) {
            if (cmd->isSame(entry.first.data())) {
                lock.unlock();
                return;  // the duplicate goes with the last reference, outside the lock
            }
        }
    }
    // Walks back from the end past every entry with a higher number and stops behind an equal one.
    // A 3 pushed into 0, 3, 5 lands between the old 3 and the 5.
    auto after = m_entries.end();
    while (after != m_entries.begin()) {
        auto previous = std::prev(after);
        if (previous->second <= priority)
            break;
        after = previous;
    }
    m_entries.insert(after, {std::move(cmd), priority});
    m_pushed.wakeOne();
}

QSharedPointer<ComCmd> ComCmdQue::popFront(unsigned long ms)
{
    QMutexLocker lock(&m_mutex);
    // Waits even if entries are already queued, and only a push during the wait ends it early. The
    // mutex is released meanwhile, so pushes can get in. A null result means that nothing was
    // queued by then.
    m_pushed.wait(&m_mutex, ms);
    if (m_entries.empty())
        return {};
    QSharedPointer<ComCmd> front = std::move(m_entries.front().first);
    m_entries.pop_front();
    return front;
}

void ComCmdQue::clear()
{
    std::list<std::pair<QSharedPointer<ComCmd>, int>> dropped;
    {
        QMutexLocker lock(&m_mutex);
        dropped.swap(m_entries);
    }
    // Commands are deleted here, outside the lock: a print start reports
    // from its destructor.
    dropped.clear();
}

int ComCmdQue::size() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_entries.size());
}
