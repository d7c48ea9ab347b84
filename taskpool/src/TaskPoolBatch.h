#pragma once
// The state of one run, shared by the caller and the workers taking part.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "taskpool/TaskPool.h"

namespace taskpool {
namespace detail {

class Workers;
struct Pipe;

struct Batch {
    size_t count = 0;
    const TaskPool::WorkerTask* task = nullptr;
    size_t wake = 0; // workers 1 .. wake are woken for it; no other takes part
    std::atomic<size_t> next{0};
    std::vector<std::atomic<bool>> finished;
    std::vector<std::exception_ptr> errors;
    bool ordered = false; // the caller reports each finished index
    // Tasks not finished. A task's end takes no lock: it wakes the caller
    // only when the caller sleeps (callerWaits) and needs that end.
    std::atomic<size_t> remaining{0};
    std::atomic<bool> callerWaits{false};
    // Workers inside the run; one enters under the set's mutex, and the last
    // to leave wakes the caller.
    std::atomic<int> active{0};
    Pipe* pipe = nullptr; // a pipeline: the workers take fed items only
};

// A pipeline's items, all guarded by the set's mutex.
struct Pipe {
    size_t window = 1;
    size_t fed = 0;     // items fed so far
    size_t claimed = 0; // items taken by a thread so far
    size_t inWork = 0;  // taken and not finished
    size_t idle = 0;    // workers waiting for an item
    bool closed = false; // no more items are taken
    // Slot s is always worked by worker s + 1 (its buffers stay in that
    // core's caches), when the run has as many workers as slots or more.
    bool pinned = false;
    std::vector<size_t> pending; // pinned: per slot the fed item + 1, 0 if none
    std::unique_ptr<std::condition_variable[]> slotFed; // pinned: per slot
    size_t awaited = 0; // the item the caller reports next: only its end wakes it
    std::vector<char> ready;                // per slot: its item finished
    std::vector<std::exception_ptr> errors; // per slot: what its item threw
    std::condition_variable fedCv;
};

// Calls busy() until it returns false or a few microseconds have passed:
// waiting for work that ends that soon costs less awake than asleep.
template <typename Busy>
void spinWhile(Busy busy)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::microseconds(20);
    for (unsigned k = 1; busy(); ++k) {
        if (k % 16 == 0 && Clock::now() >= until)
            return;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#else
        std::this_thread::yield();
#endif
    }
}

// Hands the process's workers back on every way out of a run.
struct Release {
    Workers& set;
    ~Release();
};

// A worker's share of an indexed run and of a pipeline.
void workBatch(Workers& set, Batch& batch, unsigned worker);
void workPipe(Workers& set, Batch& batch, unsigned worker);

} // namespace detail
} // namespace taskpool
