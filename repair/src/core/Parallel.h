#pragma once

// Splits an index range over a few threads for steps whose items are
// independent (each writes only its own record), so the result is the same
// as one loop in order.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace qvrepair {

// Calls fn(begin, end) over [0, count) in contiguous chunks; ranges below
// minPerThread items per thread run on the calling thread. The first
// exception of any chunk is rethrown here after every thread has ended.
template <typename Fn>
void parallelRanges(size_t count, size_t minPerThread, Fn fn)
{
    const size_t hw = std::max<size_t>(1, std::thread::hardware_concurrency());
    // A few threads only: the machine is shared and the steps are memory bound.
    const size_t wanted = std::min<size_t>({hw, 4, count / std::max<size_t>(1, minPerThread)});
    if (wanted <= 1) {
        fn(size_t(0), count);
        return;
    }
    std::vector<std::exception_ptr> errors(wanted);
    std::vector<std::thread> threads;
    threads.reserve(wanted - 1);
    const size_t chunk = (count + wanted - 1) / wanted;
    auto run = [&](size_t t) {
        try {
            const size_t begin = std::min(count, t * chunk);
            fn(begin, std::min(count, begin + chunk));
        } catch (...) {
            errors[t] = std::current_exception();
        }
    };
    try {
        for (size_t t = 1; t < wanted; ++t)
            threads.emplace_back(run, t);
    } catch (...) {
        // No thread to spare: the rest runs here.
        for (size_t t = threads.size() + 1; t < wanted; ++t)
            run(t);
    }
    run(0);
    for (std::thread& th : threads)
        th.join();
    for (const std::exception_ptr& e : errors)
        if (e)
            std::rethrow_exception(e);
}

} // namespace qvrepair
