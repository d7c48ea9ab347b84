// The thread pool's ordered producer -> consumer shape: items are fed and
// reported on the calling thread in order, never more than the window apart,
// and a failure stops the run only once every item in work has ended.
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "taskpool/TaskPool.h"

using taskpool::TaskPool;

namespace {

void pause(size_t i)
{
    // Uneven work, so later items often finish before earlier ones.
    std::this_thread::sleep_for(std::chrono::microseconds(20 * ((i * 7) % 5)));
}

} // namespace

TEST(TaskPoolPipeline, FeedsAndReportsInOrderWithinTheWindow)
{
    for (int threads : {0, 1, 3, 8}) {
        for (size_t window : {size_t(1), size_t(4)}) {
            TaskPool pool(threads);
            const std::thread::id caller = std::this_thread::get_id();
            const size_t n = 300;
            std::vector<size_t> slots(window, size_t(-1)); // the caller's slots
            std::vector<size_t> results(window, 0);
            std::vector<size_t> fed, done;
            bool onCaller = true;
            bool clash = false;
            const bool ok = pool.pipeline(
                n, window,
                [&](size_t i) {
                    onCaller = onCaller && std::this_thread::get_id() == caller;
                    // The slot's last item has been reported.
                    clash = clash || (i >= window && done.size() < i - window + 1);
                    slots[i % window] = i;
                    fed.push_back(i);
                    return true;
                },
                [&](size_t i, unsigned worker) {
                    EXPECT_LT(worker, unsigned(pool.threads()));
                    pause(i);
                    results[i % window] = slots[i % window] * 2;
                },
                [&](size_t i) {
                    onCaller = onCaller && std::this_thread::get_id() == caller;
                    EXPECT_EQ(results[i % window], i * 2);
                    done.push_back(i);
                    return true;
                });
            EXPECT_TRUE(ok);
            ASSERT_EQ(fed.size(), n);
            ASSERT_EQ(done.size(), n);
            for (size_t i = 0; i < n; ++i) {
                EXPECT_EQ(fed[i], i);
                EXPECT_EQ(done[i], i);
            }
            EXPECT_TRUE(onCaller);
            EXPECT_FALSE(clash) << "an item was fed before its slot was free";
        }
    }
}

TEST(TaskPoolPipeline, TheLowestFailingItemIsRethrownAfterEveryItemEnded)
{
    for (int threads : {1, 4}) {
        TaskPool pool(threads);
        std::atomic<int> active{0};
        std::vector<size_t> done;
        try {
            pool.pipeline(
                100, 8, nullptr,
                [&](size_t i, unsigned) {
                    active.fetch_add(1);
                    // The later failure ends first.
                    std::this_thread::sleep_for(std::chrono::milliseconds(i == 20 ? 5 : 1));
                    active.fetch_sub(1);
                    if (i == 20 || i == 22)
                        throw std::runtime_error(i == 20 ? "twenty" : "twenty-two");
                },
                [&](size_t i) {
                    done.push_back(i);
                    return true;
                });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "twenty");
            EXPECT_EQ(active.load(), 0) << "an item was still in work";
        }
        ASSERT_EQ(done.size(), 20u) << "the items before the failure were reported";
        // The pool stays usable.
        std::atomic<int> again{0};
        EXPECT_TRUE(pool.pipeline(
            10, 2, nullptr, [&](size_t, unsigned) { again.fetch_add(1); },
            [](size_t) { return true; }));
        EXPECT_EQ(again.load(), 10);
    }
}

// A feed that finds no more input (or a cancel), a report that cannot write,
// a report that throws: each ends the run where it happens.
TEST(TaskPoolPipeline, FeedOrReportEndsTheRun)
{
    enum class Stop { FeedFalse, DoneFalse, DoneThrows };
    for (int threads : {1, 4}) {
        for (Stop stop : {Stop::FeedFalse, Stop::DoneFalse, Stop::DoneThrows}) {
            TaskPool pool(threads);
            std::atomic<int> active{0};
            size_t fed = 0, done = 0;
            bool result = true;
            bool threw = false;
            try {
                result = pool.pipeline(
                    50, 4,
                    [&](size_t i) {
                        if (stop == Stop::FeedFalse && i == 10)
                            return false;
                        ++fed;
                        return true;
                    },
                    [&](size_t i, unsigned) {
                        active.fetch_add(1);
                        pause(i);
                        active.fetch_sub(1);
                    },
                    [&](size_t i) {
                        if (stop == Stop::DoneThrows && i == 10)
                            throw std::runtime_error("write");
                        ++done;
                        return !(stop == Stop::DoneFalse && i == 9);
                    });
            } catch (const std::runtime_error&) {
                threw = true;
            }
            EXPECT_EQ(active.load(), 0);
            EXPECT_EQ(threw, stop == Stop::DoneThrows);
            if (!threw) {
                EXPECT_FALSE(result);
            }
            EXPECT_LE(fed, 14u) << "no more than the window fed past the stop";
            if (stop == Stop::FeedFalse) {
                // What was fed and not yet reported is dropped.
                EXPECT_EQ(fed, 10u);
                EXPECT_LE(done, 10u);
            } else {
                EXPECT_EQ(done, 10u);
            }
        }
    }
}

TEST(TaskPoolPipeline, NestedRunsAreSerial)
{
    TaskPool pool(4);
    TaskPool::Scope scope(pool);
    std::atomic<int> inner{0};
    std::vector<int> counts(30, 0);
    EXPECT_TRUE(pool.pipeline(
        counts.size(), 4, nullptr,
        [&](size_t i, unsigned) {
            // On a worker the current pool is the serial one; on the caller
            // this pool, busy, runs the inner run serially too.
            int mine = 0;
            TaskPool::current().run(5, [&](size_t) {
                ++mine; // not atomic: a parallel inner run would race here
                inner.fetch_add(1);
            });
            counts[i] = mine;
        },
        [](size_t) { return true; }));
    EXPECT_EQ(inner.load(), 150);
    for (int c : counts)
        EXPECT_EQ(c, 5);
}

// With a worker for every slot, a slot's items stay on one worker (the
// print-file converters keep a full image per slot).
TEST(TaskPoolPipeline, EachSlotStaysOnItsWorkerWhenThereIsOneForEverySlot)
{
    TaskPool pool(5);
    const size_t window = 4;
    std::vector<unsigned> worker(120, 99);
    EXPECT_TRUE(pool.pipeline(
        worker.size(), window, nullptr,
        [&](size_t i, unsigned w) {
            pause(i);
            worker[i] = w;
        },
        [](size_t) { return true; }));
    for (size_t i = 0; i < worker.size(); ++i) {
        EXPECT_NE(worker[i], 0u) << "the caller feeds and reports only";
        EXPECT_EQ(worker[i], worker[i % window]) << i;
    }
}
