// How a run wakes the workers and is woken by them: no more workers than the
// process has processors beside the caller, and no end of a task lost however
// short the runs, in order or not.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Workers.h"
#include "taskpool/ThreadCount.h"
#include "taskpool/TaskPool.h"
#include "testsupport/PinnedProcessors.h"

using taskpool::TaskPool;

namespace {

struct RestoreSetting {
    ~RestoreSetting() { taskpool::setThreadSetting(0); }
};

} // namespace

TEST(TaskPoolWake, OnOneProcessorTheCallerWorksEveryTaskOfTheRun)
{
    RestoreSetting restore;
    taskpool::setThreadSetting(4);
    TaskPool(0).run(8, [](size_t) {}); // the set exists before the pin
    lumitest::PinnedProcessors pin(1);
    if (!pin.pinned())
        GTEST_SKIP() << "the affinity cannot be set here";
    EXPECT_EQ(taskpool::detail::processorsAllowed(), 1u);
    const std::thread::id self = std::this_thread::get_id();
    std::atomic<int> elsewhere{0};
    std::vector<unsigned> workerOf(50, 99);
    std::vector<size_t> reported;
    TaskPool pool(0);
    EXPECT_EQ(pool.threads(), 4) << "the tasks' numbering stands";
    pool.runOrdered(
        workerOf.size(),
        [&](size_t i, unsigned worker) {
            workerOf[i] = worker;
            if (std::this_thread::get_id() != self)
                elsewhere.fetch_add(1);
        },
        [&](size_t i) { reported.push_back(i); });
    EXPECT_EQ(elsewhere.load(), 0);
    EXPECT_EQ(std::count(workerOf.begin(), workerOf.end(), 0u), 50);
    ASSERT_EQ(reported.size(), 50u);
    for (size_t i = 0; i < reported.size(); ++i)
        EXPECT_EQ(reported[i], i);

    // Still a parallel run in what it promises: every task runs, and the
    // first failure by index comes back after all of them.
    std::vector<int> ran(30, 0);
    try {
        pool.run(ran.size(), [&](size_t i) {
            ++ran[i];
            if (i == 7 || i == 20)
                throw std::runtime_error(std::to_string(i));
        });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "7");
    }
    EXPECT_EQ(std::count(ran.begin(), ran.end(), 1), 30);
}

// Runs of every small size back to back, the tasks too short for the caller
// to sleep before they end or long enough for it to sleep: a lost wake-up
// hangs here, a lost task or report shows in the counts.
TEST(TaskPoolWake, ShortRunsBackToBackLoseNoTaskNorReport)
{
    RestoreSetting restore;
    taskpool::setThreadSetting(6);
    TaskPool pool(0);
    for (int round = 0; round < 3000; ++round) {
        const size_t n = size_t(1 + round % 40);
        std::vector<int> ran(n, 0);
        std::vector<size_t> reported;
        const bool slow = round % 7 == 0;
        auto task = [&](size_t i) {
            ++ran[i];
            if (slow && i % 3 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        };
        if (round % 2)
            pool.runOrdered(n, task, [&](size_t i) { reported.push_back(i); });
        else
            pool.run(n, task);
        ASSERT_EQ(size_t(std::count(ran.begin(), ran.end(), 1)), n) << "round " << round;
        if (round % 2) {
            ASSERT_EQ(reported.size(), n) << "round " << round;
            for (size_t i = 0; i < n; ++i)
                ASSERT_EQ(reported[i], i) << "round " << round;
        }
    }
}

// A worker still on its way back from a wide run must not slip into the next,
// narrower one: a run of two tasks has the caller and worker 1 only.
TEST(TaskPoolWake, AWorkerBackFromTheLastRunTakesNoPartInANarrowerOne)
{
    RestoreSetting restore;
    taskpool::setThreadSetting(4);
    TaskPool pool(0);
    std::vector<int> wide(64, 0);
    unsigned highest = 0;
    for (int round = 0; round < 2000 && highest <= 1; ++round) {
        pool.run(wide.size(), [&](size_t i) { ++wide[i]; });
        std::atomic<unsigned> most{0};
        pool.run(2, [&](size_t, unsigned worker) {
            unsigned seen = most.load();
            while (worker > seen && !most.compare_exchange_weak(seen, worker)) {
            }
        });
        highest = most.load();
    }
    EXPECT_LE(highest, 1u);
}
