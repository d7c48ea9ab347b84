#pragma once
// The thread pool of the whole process, in two shapes. run/runOrdered run
// task(i) for every index of a range (the indexed parallel-for); pipeline
// feeds items in order on the calling thread, works them on the pool and
// hands the results back in order (the ordered producer -> consumer).
// Results stay identical to a serial run because every task writes only its
// own slot and the caller takes the results in index order. No exception
// leaves a worker thread: what a task throws comes back to the caller once
// every task has ended.
//
// A TaskPool is a cheap handle: the workers are one set for the whole
// process, made on the first parallel run and kept. One run at a time has
// them, the calling thread working beside them; a run asked for meanwhile
// (from a task, or from another thread) runs serially on its own thread.
#include <cstddef>
#include <functional>
// Callers have long had these through this header.
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "taskpool/ThreadCount.h"

namespace taskpool {

class TaskPool {
public:
    using Task = std::function<void(size_t i)>;
    // worker is below threads(); the calling thread is worker 0, and so is
    // every task of a serial run.
    using WorkerTask = std::function<void(size_t i, unsigned worker)>;
    using Report = std::function<void(size_t i)>;

    // threads counts the caller: 0 takes threadCount()'s rule, 1 runs
    // everything on the calling thread, and so does a pool made on a thread
    // working a run's tasks (onWorker()).
    explicit TaskPool(int threads = 0);
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    // The most threads a run of this handle uses, the caller counted: every
    // task's worker number is below it. A run may get fewer (the process
    // could not start as many, or another run has them).
    int threads() const { return m_threads; }

    // Runs task(i) for every i in [0, n) and returns when all are done. When
    // tasks throw, the first exception (lowest index) is rethrown here after
    // every task has ended. A serial run stops at the first throwing task.
    void run(size_t n, const Task& task);
    void run(size_t n, const WorkerTask& task);
    // As run, and calls done(i) on the calling thread for i = 0, 1, ... as
    // soon as tasks 0 .. i have all finished (progress reports keep their
    // serial order and values). done is not called after a task threw; a
    // throwing done ends the reports and is rethrown after every task ended.
    void runOrdered(size_t n, const Task& task, const Report& done);
    void runOrdered(size_t n, const WorkerTask& task, const Report& done);
    // As run, with alongside() on the calling thread while the workers start
    // on the tasks (a serial run calls it after the tasks). What alongside
    // throws wins over the tasks' exceptions, again after every task ended.
    void runAlongside(size_t n, const Task& task, const std::function<void()>& alongside);

    // For i = 0, 1, ... in order: feed(i) on the calling thread prepares item
    // i (feed may be empty), work(i, worker) works it on any thread of the
    // pool, done(i) on the calling thread takes its result. At most `window`
    // items are between feed and done, so a caller's slot i % window is free
    // again once done(i - window) has returned. feed or done returning false
    // stops the run: items in work end, none is fed or reported any more, and
    // false comes back. What work throws is rethrown at the item's turn to be
    // reported (so the lowest failing item's); what feed or done throws, at
    // once; both only after every item in work has ended. With a worker for
    // every slot, a slot's items are always worked by the same worker (its
    // buffers stay warm); with fewer, the caller works items too whenever
    // every worker is busy and it has nothing to feed or report.
    bool pipeline(size_t n, size_t window, const std::function<bool(size_t)>& feed,
                  const WorkerTask& work, const std::function<bool(size_t)>& done);

    // The pool installed on this thread by a Scope, else the process's pool
    // at threadCount()'s rule; a serial one on a thread working a run's
    // tasks (no nested parallel runs).
    static TaskPool& current();
    // True on every thread while it works a run's tasks: the workers, and the
    // calling thread during its run.
    static bool onWorker();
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
    void runBatch(size_t n, const WorkerTask& task, const Report& done,
                  const std::function<void()>* alongside);

    int m_threads = 1;
};

} // namespace taskpool
