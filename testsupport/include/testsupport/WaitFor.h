// The tests' one way to wait for what the program does on its own time (the
// screen, another thread, a peer): the event loop runs until the state holds
// and the wait returns at once then, as QTRY_VERIFY_WITH_TIMEOUT does; only a
// state that never comes meets the limit. A busy machine makes every step
// slower, so no test counts event passes or sleeps a fixed time before it
// looks. Needs Qt5::Test in the test program.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QTest>
#include <QThread>

namespace lumitest {

// The limit of a wait: far past what a loaded machine takes, as a passing
// test never waits it out.
constexpr int kWaitMs = 30000;

// True once holds() is; false when it still does not after ms.
template <typename Holds>
bool waitFor(Holds holds, int ms = kWaitMs)
{
    return QTest::qWaitFor(holds, ms);
}

// True once every event posted to this thread before the call has been
// handled, and (on the GUI thread) what those posted in turn: a marker posted
// behind them ran, and nothing but the marker (and timers' ticks) was
// delivered meanwhile. A check that something does not happen looks after
// this sign that the event which would cause it was processed.
inline bool waitForPosted(int ms = kWaitMs)
{
    // Counts what the GUI thread delivers other than timers' ticks.
    struct Deliveries : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::Timer)
                ++count;
            return false;
        }
    } seen;
    // The application's filter sees the GUI thread only; elsewhere the
    // marker alone is the sign.
    QCoreApplication* app = QCoreApplication::instance();
    const bool gui = app->thread() == QThread::currentThread();
    if (gui)
        app->installEventFilter(&seen);
    QDeadlineTimer deadline(ms);
    bool quiet = false;
    while (!quiet && !deadline.hasExpired()) {
        seen.count = 0;
        bool ran = false;
        // The marker's call dies with it when the wait gives up.
        QObject marker;
        QMetaObject::invokeMethod(&marker, [&ran] { ran = true; }, Qt::QueuedConnection);
        if (!waitFor([&ran] { return ran; }, int(deadline.remainingTime())))
            break;
        quiet = seen.count <= 1; // the marker's own call
    }
    if (gui)
        app->removeEventFilter(&seen);
    return quiet;
}

} // namespace lumitest
