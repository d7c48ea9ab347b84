/*
 * Checks that a Singleton is built once when several threads ask for it first at the same moment,
 * and that a failed construction can be repeated. Two small types count their constructor runs in
 * atomics: one is slow to build, the other throws the first time. Each type serves one test,
 * because the counts assume its first use in the process.
 */
#include "base/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_slowBuilds{0};
struct Slow : Singleton<Slow>
{
    Slow()
    {
        ++g_slowBuilds;
        // The pause keeps the object half built while other threads arrive. `ready` is set last,
        // so a thread let through early would read 0.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ready = 42;
    }
    int ready = 0;
};

std::atomic<int> g_flakyTries{0};
struct Flaky : Singleton<Flaky>
{
    Flaky()
    {
        if (++g_flakyTries == 1)
            throw std::runtime_error("first try fails");
    }
};

} // namespace

TEST(Singleton, EightThreadsAtOnceBuildItOnceAndSeeItComplete)
{
    // Holds the threads back until the loop has started them, so that their first calls to inst()
    // fall close together.
    std::atomic<bool> go{false};
    std::vector<Slow*> got(8, nullptr);
    // Sized up front and written at one index per thread, so no lock is needed; the joins make the
    // results visible here.
    std::vector<int> ready(8, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            while (!go.load())
                std::this_thread::yield();
            got[i] = Slow::inst();
            ready[i] = got[i]->ready;
        });
    go = true;
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(g_slowBuilds.load(), 1);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(got[i], got[0]);
        EXPECT_EQ(ready[i], 42) << "thread " << i << " saw a half-built object";
    }
}

TEST(Singleton, ThrowingConstructorIsTriedAgainOnNextUse)
{
    EXPECT_THROW(Flaky::inst(), std::runtime_error);
    Flaky* made = nullptr;
    EXPECT_NO_THROW(made = Flaky::inst());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Flaky::inst(), made);
    // The failed try and the good one; the later call reuses the object.
    EXPECT_EQ(g_flakyTries.load(), 2);
}
