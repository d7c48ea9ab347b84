// The thread pool's indexed shape: every task runs once, completions are
// reported in index order on the calling thread, and a task's exception comes
// back to the caller instead of ending the process.
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "taskpool/TaskPool.h"

using taskpool::TaskPool;

TEST(TaskPool, RunsEveryTaskAndReportsInOrder)
{
    // 0 is the processors the process may use.
    for (int threads : {0, 1, 2, 8}) {
        TaskPool pool(threads);
        EXPECT_EQ(pool.threads(), threads == 0 ? taskpool::hardwareThreads() : threads);
        for (size_t n : {size_t(0), size_t(1), size_t(7), size_t(500)}) {
            std::vector<std::atomic<int>> runs(n);
            std::vector<size_t> done;
            const std::thread::id caller = std::this_thread::get_id();
            bool doneOnCaller = true;
            pool.runOrdered(
                n, [&](size_t i) { runs[i].fetch_add(1); },
                [&](size_t i) {
                    doneOnCaller = doneOnCaller && std::this_thread::get_id() == caller;
                    // Everything up to i has run when i is reported.
                    for (size_t k = 0; k <= i; ++k)
                        EXPECT_EQ(runs[k].load(), 1);
                    done.push_back(i);
                });
            for (size_t i = 0; i < n; ++i)
                EXPECT_EQ(runs[i].load(), 1) << threads << " " << i;
            ASSERT_EQ(done.size(), n);
            for (size_t i = 0; i < n; ++i)
                EXPECT_EQ(done[i], i);
            EXPECT_TRUE(doneOnCaller);
        }
    }
}

TEST(TaskPool, ExceptionsReachTheCaller)
{
    for (int threads : {1, 4}) {
        TaskPool pool(threads);
        std::atomic<int> ran{0};
        try {
            pool.run(100, [&](size_t i) {
                ran.fetch_add(1);
                if (i == 40 || i == 70)
                    throw std::runtime_error(i == 40 ? "forty" : "seventy");
            });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "forty") << "the lowest index wins";
        }
        if (threads > 1) {
            EXPECT_EQ(ran.load(), 100) << "the other tasks still ran";
        }
        // The pool stays usable.
        std::atomic<int> again{0};
        pool.run(10, [&](size_t) { again.fetch_add(1); });
        EXPECT_EQ(again.load(), 10);
    }
}

// A report that throws (a progress callback ending the run) reaches the
// caller only after every task has ended: the tasks use the caller's frame.
TEST(TaskPool, AThrowingReportWaitsForTheTasks)
{
    TaskPool pool(4);
    std::atomic<int> active{0};
    std::atomic<int> ran{0};
    try {
        pool.runOrdered(
            64,
            [&](size_t) {
                active.fetch_add(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ran.fetch_add(1);
                active.fetch_sub(1);
            },
            [&](size_t i) {
                if (i == 2)
                    throw std::runtime_error("stop");
            });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "stop");
        EXPECT_EQ(active.load(), 0) << "a task still ran when the caller got the exception";
    }
    EXPECT_EQ(ran.load(), 64);
    std::atomic<int> again{0};
    pool.run(10, [&](size_t) { again.fetch_add(1); });
    EXPECT_EQ(again.load(), 10);
}

TEST(TaskPool, NestedRunsAreSerial)
{
    TaskPool pool(4);
    TaskPool::Scope scope(pool);
    EXPECT_EQ(&TaskPool::current(), &pool);
    std::atomic<int> inner{0};
    pool.run(20, [&](size_t) {
        // Workers get the serial pool, the caller's share this pool while
        // busy: either way the inner run completes on the asking thread.
        TaskPool::current().run(5, [&](size_t) { inner.fetch_add(1); });
    });
    EXPECT_EQ(inner.load(), 100);

    // A pool a task makes for itself on a worker gets no workers of its own.
    std::atomic<int> made{0};
    std::atomic<int> threads{0};
    pool.run(50, [&](size_t) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (!TaskPool::onWorker())
            return;
        made.fetch_add(1);
        threads.fetch_add(TaskPool(4).threads());
    });
    EXPECT_GT(made.load(), 0) << "no task ran on a worker";
    EXPECT_EQ(threads.load(), made.load());
    EXPECT_FALSE(TaskPool::onWorker());
}

TEST(TaskPool, WorkersAreNumberedBelowTheThreadCountAndTheCallerIsZero)
{
    for (int threads : {1, 4}) {
        TaskPool pool(threads);
        const std::thread::id caller = std::this_thread::get_id();
        std::vector<unsigned> worker(200, 99);
        std::vector<char> onCaller(200, 0);
        pool.run(worker.size(), [&](size_t i, unsigned w) {
            worker[i] = w;
            onCaller[i] = std::this_thread::get_id() == caller;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        });
        for (size_t i = 0; i < worker.size(); ++i) {
            EXPECT_LT(worker[i], unsigned(threads));
            EXPECT_EQ(worker[i] == 0, bool(onCaller[i])) << i;
        }
    }
}

// The caller's own work runs while the workers parse; its exception wins over
// the tasks' and comes only once they have all ended.
TEST(TaskPool, AlongsideRunsOnTheCallerAndItsExceptionWins)
{
    for (int threads : {1, 4}) {
        TaskPool pool(threads);
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<int> ran{0};
        bool alongsideOnCaller = false;
        pool.runAlongside(
            50, [&](size_t) { ran.fetch_add(1); },
            [&] { alongsideOnCaller = std::this_thread::get_id() == caller; });
        EXPECT_EQ(ran.load(), 50);
        EXPECT_TRUE(alongsideOnCaller);

        ran = 0;
        try {
            pool.runAlongside(
                50,
                [&](size_t i) {
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                    ran.fetch_add(1);
                    if (i == 3)
                        throw std::runtime_error("task");
                },
                [] { throw std::runtime_error("alongside"); });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "alongside");
        }
        if (threads > 1) {
            EXPECT_EQ(ran.load(), 50) << "every task ended first";
        }
    }
}

TEST(TaskPool, ThreadCountRule)
{
    struct Restore {
        ~Restore() { taskpool::setThreadSetting(0); }
    } restore;
    EXPECT_GE(taskpool::hardwareThreads(), 1);
    EXPECT_EQ(taskpool::threadCount(3), 3) << "a run's own setting wins";
    EXPECT_EQ(taskpool::threadCount(0), taskpool::hardwareThreads());
    taskpool::setThreadSetting(2);
    EXPECT_EQ(taskpool::threadCount(0), 2) << "then the process's";
    EXPECT_EQ(taskpool::threadCount(5), 5);
    EXPECT_EQ(TaskPool(0).threads(), 2);
    taskpool::setThreadSetting(-4);
    EXPECT_EQ(taskpool::threadSetting(), 0);
    EXPECT_EQ(taskpool::threadCount(0), taskpool::hardwareThreads()) << "else the processors the process may use";
}
