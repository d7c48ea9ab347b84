#pragma once

#include <QReadWriteLock>
#include <QWaitCondition>

// A boolean one thread waits on until another sets it true. Waiting loops on
// the value until it is true or the time is up, so a wake-up without a change
// (or a change undone before the waiter runs again) never ends a wait early.
// A time of -1 (the largest unsigned long) waits without limit.
class WaitEvent
{
public:
    explicit WaitEvent(bool value);
    WaitEvent(const WaitEvent&) = delete;
    WaitEvent& operator=(const WaitEvent&) = delete;

    bool get() const;
    // Wakes every waiter when the value changes to true; nothing otherwise.
    void set(bool value);
    // True once the value is true, false when the time ran out first.
    bool waitTrue(unsigned long ms);

private:
    bool m_value;
    mutable QReadWriteLock m_lock;
    QWaitCondition m_becameTrue;
};

// A boolean whose every change wakes the threads waiting for the new value.
class DblEvent
{
public:
    explicit DblEvent(bool value);
    DblEvent(const DblEvent&) = delete;
    DblEvent& operator=(const DblEvent&) = delete;

    bool get() const;
    // Wakes the waiters of the new value when the value changes.
    void set(bool value);
    // Return once the value is true (false) or the time ran out; callers that
    // need to know which read get() afterwards.
    void waitTrue(unsigned long ms);
    void waitFlse(unsigned long ms); // name kept as the interface gives it

private:
    bool m_value;
    mutable QReadWriteLock m_lock;
    QWaitCondition m_becameTrue;
    QWaitCondition m_becameFalse;
};
