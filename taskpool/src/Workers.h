#pragma once
// The process's one set of worker threads, shared by every TaskPool handle.
// One run at a time owns it (claim); a run asked for meanwhile, from a task
// or from another thread, runs serially on its own thread. The set is made
// on the first parallel run and remade, only while no run owns it, when the
// thread-count rule changes or a handle asks for more threads than it has.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A run wakes no more workers than the processors beside the caller.
#include "Processors.h"

namespace taskpool {
namespace detail {

struct Batch;

// Starts one worker thread; throws std::system_error when none is to be had.
using ThreadStart = std::thread (*)(std::function<void()> body);
// Tests only: replaces how workers are started (nullptr restores the
// default). Takes effect when the set is next remade.
void setThreadStart(ThreadStart start);

// Marks the calling thread as working a run's tasks for its lifetime, so that
// a run asked for inside them runs serially.
class Working {
public:
    Working();
    ~Working();
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;
    static bool on();
};

class Workers {
public:
    // Made on first use, never deleted: workers may still wait at exit.
    static Workers& instance();

    // True when this caller now owns the set; false while another run does.
    bool claim();
    void release();
    // With the set claimed: makes it fit a run of `threads` threads (the
    // caller counted) and returns how many workers that run may use. What
    // it throws (no memory) comes after the claim was released.
    size_t prepare(int threads);

    // Publishes batch to workers 1 .. wake (none beyond the run's share), the
    // only ones to take part: the caller wakes the first few, each woken
    // worker the next few.
    void start(Batch& batch, size_t wake);
    // Takes the batch back once every worker has left it; the mutex is held.
    void finish() { m_batch = nullptr; }
    // Wakes the caller waiting on `finished` for a change made without the
    // mutex (an atomic of the batch).
    void wakeCaller();

    std::mutex mutex;
    // A task or pipeline item finished, or a worker left a run.
    std::condition_variable finished;

private:
    struct Worker;
    Workers() = default;
    size_t fit(int threads);
    void remake(size_t count);
    void loop(Worker& self, unsigned index, size_t seen);
    // Wakes the workers that worker `index` (0: the caller) passes the run on to.
    void wakeAfter(const Batch& batch, size_t index);

    std::vector<std::unique_ptr<Worker>> m_workers; // changed only while claimed
    size_t m_target = 0;   // the count the set was made for
    int m_rule = 0;        // threadCount() when it was made
    bool m_made = false;
    Batch* m_batch = nullptr; // guarded by mutex
    size_t m_generation = 0;  // guarded by mutex
    bool m_claimed = false;   // guarded by mutex
};

} // namespace detail
} // namespace taskpool
