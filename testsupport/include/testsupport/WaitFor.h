// The tests' one way to wait for what the program does on its own time (the
// screen, another thread, a peer): the event loop runs until the state holds
// and the wait returns at once then, as QTRY_VERIFY_WITH_TIMEOUT does; only a
// state that never comes meets the limit. A busy machine makes every step
// slower, so no test counts event passes or sleeps a fixed time before it
// looks. Needs Qt5::Test in the test program.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QTest>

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
// handled: a marker posted behind them has run. A check that something does
// not happen looks after this sign that the event which would cause it was
// processed.
inline bool waitForPosted(int ms = kWaitMs)
{
    bool ran = false;
    // The marker's call dies with it when the wait gives up.
    QObject marker;
    QMetaObject::invokeMethod(&marker, [&ran] { ran = true; }, Qt::QueuedConnection);
    return waitFor([&ran] { return ran; }, ms);
}

} // namespace lumitest
