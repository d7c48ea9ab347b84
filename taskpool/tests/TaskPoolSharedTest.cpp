// The pool's workers are one set for the process: handles share it, a run
// asked for inside a run's task (on any thread, the caller's included) or
// while another thread's run is on is serial, and the set is remade only
// between runs.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Workers.h"
#include "taskpool/Ranges.h"
#include "taskpool/TaskPool.h"

using taskpool::TaskPool;

namespace {

// The setting and the thread starter outlive a test, so the destructor puts both back even when an
// ASSERT returns early or an exception leaves the test.
struct RestoreSetting {
    ~RestoreSetting()
    {
        taskpool::detail::setThreadStart(nullptr);
        taskpool::setThreadSetting(0);
    }
};

// The process's threads as the kernel counts them.
int processThreads()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // "Threads:" is 8 characters, so substr(8) leaves the blanks and the number, and stoi skips
    // the blanks.
    while (std::getline(status, line))
        if (line.rfind("Threads:", 0) == 0)
            return std::stoi(line.substr(8));
    // Without such a line the result is -1, which the caller must rule out: two failed counts
    // would compare equal.
    return -1;
}

// Distinct threads seen, and the most at once.
struct Threads {
    std::mutex mutex;
    std::set<std::thread::id> seen;
    int now = 0;
    int peak = 0;
    void enter()
    {
        std::lock_guard<std::mutex> lock(mutex);
        seen.insert(std::this_thread::get_id());
        // The count goes up and is compared with the peak under one lock, so no overlap of tasks
        // is missed.
        peak = std::max(peak, ++now);
    }
    void leave()
    {
        std::lock_guard<std::mutex> lock(mutex);
        --now;
    }
};

// Keeps a task open for at least 300 microseconds, so that one thread does not drain a run before
// the others take part.
void nap()
{
    std::this_thread::sleep_for(std::chrono::microseconds(300));
}

} // namespace

TEST(TaskPoolShared, RunsInsideTasksAreSerialOnTheCallerToo)
{
    RestoreSetting restore;
    taskpool::setThreadSetting(4);
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> onCaller{0};
    std::atomic<int> wrong{0};
    Threads threads;
    EXPECT_FALSE(TaskPool::onWorker());
    TaskPool(0).run(40, [&](size_t) {
        threads.enter();
        if (std::this_thread::get_id() == caller)
            onCaller.fetch_add(1);
        // The mark is expected on the caller's thread as well, for as long as it works a task of
        // the run.
        if (!TaskPool::onWorker())
            wrong.fetch_add(1);
        // Every kind of parallel work asked for here stays on this thread.
        TaskPool inner(0);
        // The setting is 4, yet a handle made inside a task has one thread, and so has the current
        // pool.
        if (inner.threads() != 1 || TaskPool::current().threads() != 1)
            wrong.fetch_add(1);
        const std::thread::id self = std::this_thread::get_id();
        inner.run(8, [&](size_t) {
            if (std::this_thread::get_id() != self)
                wrong.fetch_add(1);
        });
        TaskPool::current().run(8, [&](size_t) {
            if (std::this_thread::get_id() != self)
                wrong.fetch_add(1);
        });
        // A plain int is enough, since the ranges must stay on this thread. Outside a task, 100000
        // items at 10 or more each would be split in 4; here one call gets 0 to 100000.
        int ranges = 0;
        taskpool::runRanges(100000, 10, [&](size_t begin, size_t end) {
            ++ranges;
            if (begin != 0 || end != 100000 || std::this_thread::get_id() != self)
                wrong.fetch_add(1);
        });
        if (ranges != 1)
            wrong.fetch_add(1);
        nap();
        threads.leave();
    });
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GT(onCaller.load(), 0) << "the caller works tasks too";
    EXPECT_LE(threads.peak, 4);
    EXPECT_LE(threads.seen.size(), 4u);
    EXPECT_FALSE(TaskPool::onWorker()) << "the mark ends with the run";
}

TEST(TaskPoolShared, CurrentIsTheProcessPoolOutsideAScope)
{
    RestoreSetting restore;
    taskpool::setThreadSetting(3);
    EXPECT_EQ(TaskPool::current().threads(), 3);
    Threads threads;
    TaskPool::current().run(60, [&](size_t) {
        threads.enter();
        nap();
        threads.leave();
    });
    // With a single processor the caller may work the whole run alone, so a second thread is asked
    // for only when there are more.
    if (taskpool::detail::processorsAllowed() > 1) {
        EXPECT_GT(threads.seen.size(), 1u) << "no Scope, yet the run is parallel";
    }
    EXPECT_LE(threads.seen.size(), 3u);
    taskpool::setThreadSetting(5);
    EXPECT_EQ(TaskPool::current().threads(), 5) << "it follows the rule";

    TaskPool mine(2);
    TaskPool::Scope scope(mine);
    EXPECT_EQ(&TaskPool::current(), &mine) << "a Scope still wins";
}

// Handles made and run again and again start no threads after the first.
TEST(TaskPoolShared, HandlesShareOneSetOfWorkers)
{
    RestoreSetting restore;
    taskpool::setThreadSetting(6);
    std::atomic<int> ran{0};
    std::atomic<size_t> covered{0};
    // The first run makes the workers, so the count taken after it is the one that the later runs
    // must leave unchanged.
    TaskPool(0).run(12, [&](size_t) { ran.fetch_add(1); });
    const int before = processThreads();
    ASSERT_GT(before, 0);
    for (int k = 0; k < 30; ++k) {
        // Even rounds ask for 4 threads and odd ones follow the setting of 6: a differing count
        // must not remake the set either.
        TaskPool pool(k % 2 ? 0 : 4);
        pool.run(12, [&](size_t) { ran.fetch_add(1); });
        taskpool::runRanges(1000, 10, [&](size_t b, size_t e) { covered.fetch_add(e - b); });
    }
    EXPECT_EQ(processThreads(), before);
    // One run before the loop and 30 in it, 12 tasks each: 372.
    EXPECT_EQ(ran.load(), 31 * 12);
    EXPECT_EQ(covered.load(), 30u * 1000u);
}

TEST(TaskPoolShared, TwoThreadsStartRunsAtOnce)
{
    RestoreSetting restore;
    taskpool::setThreadSetting(4);
    Threads threads;
    // Both threads use this lambda and share `threads`, so the peak counts the tasks of the two
    // runs together, while each thread has its own vector of sums and needs no lock for it.
    auto runs = [&](int rounds, std::vector<int>& sums) {
        for (int r = 0; r < rounds; ++r) {
            std::vector<int> slot(200, 0);
            TaskPool(0).runOrdered(
                slot.size(),
                [&](size_t i, unsigned worker) {
                    threads.enter();
                    // A worker number of 4 or more adds 1000000 and a task left out leaves its 0,
                    // so either one spoils the sum, which is otherwise 0 + 1 + ... + 199 = 19900.
                    slot[i] = int(i) + int(worker < 4 ? 0 : 1000000);
                    threads.leave();
                },
                [&](size_t) {});
            int sum = 0;
            for (int v : slot)
                sum += v;
            sums.push_back(sum);
        }
    };
    std::vector<int> a, b;
    std::thread other([&] { runs(200, b); });
    runs(200, a);
    other.join();
    const int expected = 199 * 200 / 2;
    for (int s : a)
        EXPECT_EQ(s, expected);
    for (int s : b)
        EXPECT_EQ(s, expected);
    // One run has the three workers, the other runs on its own thread.
    EXPECT_LE(threads.peak, 5);
}

// A new rule while a run is on changes nothing under it: the set is remade
// at the next run that has it to itself.
TEST(TaskPoolShared, TheRuleChangesWhileARunIsOn)
{
    RestoreSetting restore;
    taskpool::setThreadSetting(4);
    std::atomic<bool> started{false};
    std::atomic<bool> otherDone{false};
    std::atomic<int> wrong{0};
    std::thread longRun([&] {
        TaskPool(0).run(40, [&](size_t, unsigned worker) {
            started = true;
            if (worker >= 4)
                wrong.fetch_add(1);
            // Each task holds until the flag is set, so the long run is surely still on while the
            // setting changes and the second run is worked.
            while (!otherDone)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        });
    });
    while (!started)
        std::this_thread::yield();
    taskpool::setThreadSetting(2);
    const std::thread::id self = std::this_thread::get_id();
    TaskPool(0).run(20, [&](size_t, unsigned worker) {
        if (worker != 0 || std::this_thread::get_id() != self)
            wrong.fetch_add(1);
    });
    // Must come before the join: the long run's tasks wait for this flag and would never end.
    otherDone = true;
    longRun.join();
    EXPECT_EQ(wrong.load(), 0);

    std::set<unsigned> workers;
    std::mutex mutex;
    TaskPool(0).run(100, [&](size_t, unsigned worker) {
        nap();
        std::lock_guard<std::mutex> lock(mutex);
        workers.insert(worker);
    });
    // The set is ordered, so its last element is the highest number used. With a count of 2 only
    // 0, the caller, and 1 may appear.
    EXPECT_LE(*workers.rbegin(), 1u) << "the new rule's count";
}

namespace {

std::atomic<int> s_started{0};

// Two workers start, the third finds no thread.
std::thread twoThenFail(std::function<void()> body)
{
    // fetch_add gives the value before the addition: calls 0 and 1 start a thread, call 2 throws.
    // Failed calls are counted too.
    if (s_started.fetch_add(1) >= 2)
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::thread(std::move(body));
}

} // namespace

TEST(TaskPoolShared, AWorkerThatFailsToStartLeavesTheOthersTheWork)
{
    RestoreSetting restore;
    s_started = 0;
    taskpool::detail::setThreadStart(&twoThenFail);
    taskpool::setThreadSetting(7); // a new count: the set is remade
    for (int round = 0; round < 3; ++round) {
        std::vector<int> ran(300, 0);
        std::set<unsigned> workers;
        std::mutex mutex;
        TaskPool(0).runOrdered(
            ran.size(),
            [&](size_t i, unsigned worker) {
                // No lock is needed, as each task touches only its own element; the set of workers
                // below is shared and needs one.
                ++ran[i];
                nap();
                std::lock_guard<std::mutex> lock(mutex);
                workers.insert(worker);
            },
            [](size_t) {});
        EXPECT_EQ(std::count(ran.begin(), ran.end(), 1), 300);
        // The caller is 0 and the two started workers are 1 and 2.
        EXPECT_LE(*workers.rbegin(), 2u);
        if (taskpool::detail::processorsAllowed() > 1) {
            EXPECT_GT(workers.size(), 1u) << "the started workers still help";
        }
    }
    // A count of 7 needs six workers, but the starts end at the third, failed one, and rounds two
    // and three add none.
    EXPECT_EQ(s_started.load(), 3) << "the same count tries no new start";
}

TEST(TaskPoolShared, RunRangesCoversTheCountInContiguousRanges)
{
    RestoreSetting restore;
    taskpool::setThreadSetting(4);
    struct Case {
        size_t count, minPerRange;
        int threads;
        size_t ranges;
    };
    // With threads at 0 the setting of 4 is the limit: 19 items at 10 or more make one range, 20
    // make two, 1000 stop at four. A count given in the call replaces the setting, as in 8 ranges
    // for 1001. A count of 0 still gets one call, with an empty range.
    for (const Case& c : {Case{0, 10, 0, 1}, Case{19, 10, 0, 1}, Case{20, 10, 0, 2},
                          Case{1000, 10, 0, 4}, Case{1000, 10, 1, 1}, Case{1000, 0, 3, 3},
                          Case{1001, 10, 8, 8}}) {
        std::vector<int> hits(c.count, 0);
        std::vector<std::pair<size_t, size_t>> got;
        std::mutex mutex;
        taskpool::runRanges(
            c.count, c.minPerRange,
            [&](size_t begin, size_t end) {
                // Ranges must not overlap, so the elements are raised without a lock; an item
                // covered twice or not at all fails the count of ones below.
                for (size_t i = begin; i < end; ++i)
                    ++hits[i];
                std::lock_guard<std::mutex> lock(mutex);
                if (begin < end || c.count == 0)
                    got.emplace_back(begin, end);
            },
            c.threads);
        EXPECT_EQ(size_t(std::count(hits.begin(), hits.end(), 1)), c.count) << c.count;
        // Ranges may end in any order, so they are sorted before each begin is compared with the
        // end before it.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got.size(), c.ranges) << c.count << " " << c.minPerRange;
        for (size_t k = 1; k < got.size(); ++k)
            EXPECT_EQ(got[k].first, got[k - 1].second);
    }
    try {
        taskpool::runRanges(1000, 10, [](size_t begin, size_t) {
            // 1000 items in 4 ranges begin at 0, 250, 500 and 750. The last three throw, and the
            // lowest, 250, must come back.
            if (begin > 0)
                throw std::runtime_error(std::to_string(begin));
        });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "250") << "the first range that threw";
    }
}
