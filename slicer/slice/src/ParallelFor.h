#pragma once
// Runs fn(index, worker) for every index below count on up to `threads`
// threads (the calling thread is one of them). Indexes are handed out one by
// one, so the work of one index must not depend on another's. The first
// exception thrown by fn is rethrown on the calling thread after all threads
// have stopped.
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace qvslicer {

template <class Fn>
void parallel_for(std::size_t count, unsigned threads, Fn&& fn)
{
    if (count == 0)
        return;
    if (threads <= 1 || count == 1) {
        for (std::size_t i = 0; i < count; ++i)
            fn(i, 0u);
        return;
    }
    if (threads > count)
        threads = static_cast<unsigned>(count);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorMutex;
    auto work = [&](unsigned worker) {
        for (;;) {
            if (failed.load(std::memory_order_relaxed))
                return;
            const std::size_t i = next.fetch_add(1);
            if (i >= count)
                return;
            try {
                fn(i, worker);
            } catch (...) {
                std::lock_guard<std::mutex> lock(errorMutex);
                if (!error)
                    error = std::current_exception();
                failed = true;
                return;
            }
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(threads - 1);
    for (unsigned w = 1; w < threads; ++w) {
        try {
            pool.emplace_back(work, w);
        } catch (const std::system_error&) {
            break; // no more threads to be had: the started ones share the work
        }
    }
    work(0);
    for (std::thread& t : pool)
        t.join();
    if (error)
        std::rethrow_exception(error);
}

} // namespace qvslicer
