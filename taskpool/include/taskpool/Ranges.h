#pragma once
// Steps whose items are independent (each writes only its own record), cut
// into contiguous ranges over the pool's threads, so the result is the same
// as one loop in order.
#include <algorithm>
#include <cstddef>

#include "taskpool/TaskPool.h"

namespace taskpool {

// Calls fn(begin, end) over [0, count) in contiguous ranges, at most one per
// thread of threadCount(threads) and none shorter than minPerRange items;
// what is too short for two, and a call from a pool's worker (no nested
// parallel runs), runs on the calling thread. The exception of the first
// range that threw is rethrown here after every range has ended.
template <typename Fn>
void runRanges(size_t count, size_t minPerRange, Fn fn, int threads = 0)
{
    const size_t byCount = count / std::max<size_t>(1, minPerRange);
    const size_t wanted =
        TaskPool::onWorker() ? 1 : std::min<size_t>(size_t(threadCount(threads)), byCount);
    if (wanted <= 1) {
        fn(size_t(0), count);
        return;
    }
    TaskPool pool(static_cast<int>(wanted));
    const size_t ranges = size_t(pool.threads());
    const size_t chunk = (count + ranges - 1) / ranges;
    pool.run(ranges, [&](size_t t) {
        const size_t begin = std::min(count, t * chunk);
        fn(begin, std::min(count, begin + chunk));
    });
}

} // namespace taskpool
