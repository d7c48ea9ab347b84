#pragma once
// The state of one run of a TaskPool, shared by its workers.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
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
    bool closed = false; // no more items are taken
    std::vector<char> ready;                // per slot: its item finished
    std::vector<std::exception_ptr> errors; // per slot: what its item threw
    std::condition_variable fedCv;
};

} // namespace taskpool
