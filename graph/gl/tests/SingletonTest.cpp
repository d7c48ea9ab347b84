/*
 * Eight threads race for the first instance() of one type; a counter in its constructor shows that
 * a single object was built and that all of them received it.
 */
#include "graph/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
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

// The opening checks need a process in which instance() has not yet run for Counted, as its count
// is never reset.
TEST(Singleton, CreatedOnceOnFirstUseFromManyThreads)
{
    EXPECT_EQ(graph::Singleton<Untouched>::s_instance, nullptr);
    EXPECT_EQ(g_constructed.load(), 0);

    std::vector<std::thread> threads;
    std::vector<Counted*> seen(8, nullptr);
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = graph::Singleton<Counted>::instance(); });
    for (auto& t : threads)
        t.join();

    EXPECT_EQ(g_constructed.load(), 1);
    for (Counted* p : seen)
        EXPECT_EQ(p, graph::Singleton<Counted>::s_instance);
    EXPECT_EQ(graph::Singleton<Counted>::instance()->value, 7);
    // A different type has its own storage, still untouched.
    EXPECT_EQ(graph::Singleton<Untouched>::s_instance, nullptr);
}
