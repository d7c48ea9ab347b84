#include "base/WaitEvent.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <climits>
#include <thread>

namespace {

const unsigned long kForever = static_cast<unsigned long>(-1);

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Polls until the condition holds, with a bound far above any normal delay.
template <class Pred>
bool eventually(Pred pred)
{
    for (int i = 0; i < 5000 && !pred(); ++i)
        pause(1);
    return pred();
}

} // namespace

TEST(WaitEvent, OneSetReleasesEveryWaiter)
{
    WaitEvent ev(false);
    std::atomic<int> released{0};
    std::thread a([&] { if (ev.waitTrue(kForever)) ++released; });
    std::thread b([&] { if (ev.waitTrue(kForever)) ++released; });
    pause(30);
    EXPECT_EQ(released.load(), 0);
    ev.set(true);
    a.join();
    b.join();
    EXPECT_EQ(released.load(), 2);
    // It stays true: later waits return at once.
    EXPECT_TRUE(ev.waitTrue(0));
}

TEST(WaitEvent, ZeroTimeNeverBlocksAndTimeOutsAreHonoured)
{
    WaitEvent off(false);
    EXPECT_FALSE(off.waitTrue(0));
    WaitEvent on(true);
    EXPECT_TRUE(on.waitTrue(0));

    // A wait that runs out returns false, and not before its time.
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(off.waitTrue(40));
    EXPECT_GE(clock.elapsed(), 40);

    // A change to false, or a store of the same value, releases nobody.
    std::atomic<bool> done{false};
    std::thread t([&] { off.waitTrue(kForever); done = true; });
    off.set(false);
    pause(30);
    EXPECT_FALSE(done.load());
    off.set(true);
    t.join();
    EXPECT_TRUE(done.load());
}

TEST(DblEvent, EachWaitIsReleasedOnlyByItsOwnValue)
{
    DblEvent ev(false);
    std::atomic<int> stage{0};
    std::thread t([&] {
        ev.waitTrue(kForever);
        stage = 1;
        ev.waitFlse(kForever); // not released by the change to true
        stage = 2;
    });
    pause(30);
    EXPECT_EQ(stage.load(), 0);
    ev.set(true);
    EXPECT_TRUE(eventually([&] { return stage.load() == 1; }));
    ev.set(true); // the same value wakes nobody
    pause(20);
    EXPECT_EQ(stage.load(), 1);
    ev.set(false);
    t.join();
    EXPECT_EQ(stage.load(), 2);

    // Waits for the value already held return at once; a timed-out wait
    // leaves the value as it was.
    ev.waitFlse(kForever);
    ev.set(true);
    ev.waitTrue(kForever);
    ev.waitFlse(10);
    EXPECT_TRUE(ev.get());
}
