#pragma once
// A small pool of worker threads for the support engine's independent
// steps (per layer, per layer pair, per part). The calling thread takes
// part in the work; results stay identical to a serial run because every
// task writes only its own slot and the caller merges in index order.
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace support {

class TaskPool {
public:
    // threads counts the caller: 1 (or less) runs everything on the caller.
    explicit TaskPool(int threads);
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    int threads() const { return int(m_workers.size()) + 1; }

    // Runs task(i) for every i in [0, n) and returns when all are done. When
    // tasks throw, the first exception (lowest index) is rethrown here after
    // every task has ended, so nothing escapes a worker thread.
    void run(size_t n, const std::function<void(size_t)>& task);
    // As run, and calls done(i) on the calling thread for i = 0, 1, ... as
    // soon as tasks 0 .. i have all finished (progress reports keep their
    // serial order and values). done is not called after a task threw.
    void runOrdered(size_t n, const std::function<void(size_t)>& task,
                    const std::function<void(size_t)>& done);

    // The machine's hardware threads, at least 1.
    static int hardwareThreads();

    // The pool installed on this thread by a Scope, or a serial one: the
    // stages ask for it, and tasks running on workers always get the serial
    // one (no nested parallel runs).
    static TaskPool& current();
    class Scope {
    public:
        explicit Scope(TaskPool& pool);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TaskPool* m_previous;
    };

private:
    struct Batch;
    void workerLoop();
    void work(Batch& batch);

    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    Batch* m_batch = nullptr;
    size_t m_generation = 0;
    bool m_stop = false;
    bool m_running = false; // read and written by the calling thread only
};


} // namespace support
