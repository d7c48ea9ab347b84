/*
 * Checks the singleton on a racing first use and on a first use that fails. An object once made
 * stays for the rest of the process, so each test has types and counters of its own; sharing a
 * type would let one test's object spoil the other's starting checks.
 */
#include "singleton/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_constructed{0};

struct Counted {
    Counted() { ++g_constructed; }
    int value = 7;
};

struct Untouched {};

} // namespace

TEST(Singleton, CreatedOnceOnFirstUseFromManyThreads)
{
    EXPECT_EQ(singleton::Singleton<Untouched>::existing(), nullptr);
    EXPECT_EQ(g_constructed.load(), 0);

    std::vector<std::thread> threads;
    // Each thread writes only its own slot, and the slots are read after the joins, so no lock is
    // needed.
    std::vector<Counted*> seen(8, nullptr);
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = singleton::Singleton<Counted>::instance(); });
    for (auto& t : threads)
        t.join();

    EXPECT_EQ(g_constructed.load(), 1);
    for (Counted* p : seen)
        EXPECT_EQ(p, singleton::Singleton<Counted>::existing());
    EXPECT_EQ(singleton::Singleton<Counted>::instance()->value, 7);
    // A different type has its own storage, still untouched.
    EXPECT_EQ(singleton::Singleton<Untouched>::existing(), nullptr);
}

namespace {

std::atomic<int> g_attempts{0};

struct FailsFirst {
    FailsFirst()
    {
        // Counts before throwing: the first attempt sees 1 and fails, the second sees 2 and
        // succeeds.
        if (++g_attempts == 1)
            throw std::runtime_error("first start fails");
    }
};

} // namespace

TEST(Singleton, ThrowingConstructorStoresNothingAndTheNextCallTriesAgain)
{
    EXPECT_THROW(singleton::Singleton<FailsFirst>::instance(), std::runtime_error);
    EXPECT_EQ(singleton::Singleton<FailsFirst>::existing(), nullptr);
    FailsFirst* p = singleton::Singleton<FailsFirst>::instance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(singleton::Singleton<FailsFirst>::existing(), p);
    EXPECT_EQ(g_attempts.load(), 2);
}
