#pragma once
// The state of one run of a TaskPool, shared by its workers.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "taskpool/TaskPool.h"

namespace taskpool {

struct TaskPool::Batch {
    size_t count = 0;
    const WorkerTask* task = nullptr;
    std::atomic<size_t> next{0};
    std::vector<std::atomic<bool>> finished;
    std::vector<std::exception_ptr> errors;
    bool ordered = false; // the caller reports each finished index
    size_t remaining = 0; // guarded by the pool's mutex
    int active = 0;       // workers inside the run, guarded by the mutex
    Pipe* pipe = nullptr; // a pipeline: the workers take fed items only
};

// A pipeline's items, all guarded by the pool's mutex.
struct TaskPool::Pipe {
    size_t window = 1;
    size_t fed = 0;     // items fed so far
    size_t claimed = 0; // items taken by a thread so far
    size_t inWork = 0;  // taken and not finished
    size_t idle = 0;    // workers waiting for an item
    bool closed = false; // no more items are taken
    // Slot s is always worked by worker s + 1 (its buffers stay in that
    // core's caches), when there are as many workers as slots or more.
    bool pinned = false;
    std::vector<size_t> pending; // pinned: per slot the fed item + 1, 0 if none
    std::unique_ptr<std::condition_variable[]> slotFed; // pinned: per slot
    size_t awaited = 0; // the item the caller reports next: only its end wakes it
    std::vector<char> ready;                // per slot: its item finished
    std::vector<std::exception_ptr> errors; // per slot: what its item threw
    std::condition_variable fedCv;
};

} // namespace taskpool
