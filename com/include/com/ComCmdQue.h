#pragma once

#include "com/ComCmd.h"

#include <QMutex>
#include <QSharedPointer>
#include <QWaitCondition>

#include <list>
#include <utility>

// The printer thread's pending commands, sorted by priority (smaller first),
// first in first out among equals.
class ComCmdQue {
public:
    // With unique, a command of a type already queued is dropped (deleted)
    // and the queued one keeps its place.
    void pushBack(QSharedPointer<ComCmd> cmd, int priority, bool unique);
    // Always waits first, until a push wakes it or the time has passed; then
    // takes the front entry, or null.
    QSharedPointer<ComCmd> popFront(unsigned long ms);
    void clear();
    int size() const;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_pushed;
    std::list<std::pair<QSharedPointer<ComCmd>, int>> m_entries;
};
