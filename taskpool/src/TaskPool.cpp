#include "taskpool/TaskPool.h"

#include <algorithm>

#include "TaskPoolBatch.h"
#include "Workers.h"

namespace taskpool {

namespace {
thread_local TaskPool* t_current = nullptr;
} // namespace

namespace detail {

void workBatch(Workers& set, Batch& batch, unsigned worker)
{
    for (;;) {
        const size_t i = batch.next.fetch_add(1);
        if (i >= batch.count)
            return;
        try {
            (*batch.task)(i, worker);
        } catch (...) {
            batch.errors[i] = std::current_exception();
        }
        // Sequentially consistent with the caller's announcing its wait: one
        // of the two sees the other.
        batch.finished[i].store(true);
        const bool last = batch.remaining.fetch_sub(1) == 1;
        // The caller waits for each index in turn when it reports in order,
        // otherwise only for the last one.
        if ((last || batch.ordered) && batch.callerWaits.load())
            set.wakeCaller();
    }
}

} // namespace detail

TaskPool::TaskPool(int threads)
    // A pool made by a task of a run is serial: no nested parallel runs.
    : m_threads(detail::Working::on() ? 1 : std::max(1, threads == 0 ? threadCount() : threads))
{
}

void TaskPool::run(size_t n, const Task& task)
{
    const WorkerTask each = [&task](size_t i, unsigned) { task(i); };
    runBatch(n, each, nullptr, nullptr);
}

void TaskPool::run(size_t n, const WorkerTask& task)
{
    runBatch(n, task, nullptr, nullptr);
}

void TaskPool::runOrdered(size_t n, const Task& task, const Report& done)
{
    const WorkerTask each = [&task](size_t i, unsigned) { task(i); };
    runBatch(n, each, done, nullptr);
}

void TaskPool::runOrdered(size_t n, const WorkerTask& task, const Report& done)
{
    runBatch(n, task, done, nullptr);
}

void TaskPool::runAlongside(size_t n, const Task& task, const std::function<void()>& alongside)
{
    const WorkerTask each = [&task](size_t i, unsigned) { task(i); };
    runBatch(n, each, nullptr, &alongside);
}

void TaskPool::runBatch(size_t n, const WorkerTask& task, const Report& done,
                        const std::function<void()>* alongside)
{
    const bool hasAlongside = alongside && *alongside;
    // A run asked for while one is on (by a task, or on another thread) gets
    // it serially; so does a run asked for on a thread working tasks.
    const bool nested = detail::Working::on();
    const detail::Working working;
    detail::Workers& set = detail::Workers::instance();
    const bool owned = m_threads > 1 && n > 1 && !nested && set.claim();
    const size_t workers = owned ? set.prepare(m_threads) : 0;
    if (owned && workers == 0)
        set.release();
    if (workers == 0) {
        // The same tasks in index order on this thread.
        std::exception_ptr taskError;
        try {
            for (size_t i = 0; i < n; ++i) {
                task(i, 0);
                if (done)
                    done(i);
            }
        } catch (...) {
            if (!hasAlongside)
                throw;
            taskError = std::current_exception();
        }
        if (hasAlongside) {
            (*alongside)();
            if (taskError)
                std::rethrow_exception(taskError);
        }
        return;
    }
    // From here on this thread owns the workers until it returns.
    const detail::Release release{set};
    detail::Batch batch;
    batch.count = n;
    batch.task = &task;
    batch.finished = std::vector<std::atomic<bool>>(n);
    batch.errors.resize(n);
    batch.remaining = n;
    batch.ordered = bool(done);
    // Wake no more workers than there are tasks beside the caller's own, nor
    // than processors beside its own: more would only take turns with it
    // there (on one processor the caller works every task, in the same run).
    set.start(batch, std::min({workers, n - 1, detail::processorsAllowed() - 1}));

    std::exception_ptr alongsideError;
    if (hasAlongside) {
        try {
            (*alongside)();
        } catch (...) {
            alongsideError = std::current_exception();
        }
    }

    size_t reported = 0;
    bool failed = false;
    // A throwing report must not leave this frame while workers still use the
    // batch: it ends the reports and is rethrown once every task has ended.
    std::exception_ptr doneError;
    auto reportReady = [&] {
        while (reported < n && batch.finished[reported].load(std::memory_order_acquire)) {
            if (batch.errors[reported])
                failed = true;
            if (done && !failed) {
                try {
                    done(reported);
                } catch (...) {
                    doneError = std::current_exception();
                    failed = true;
                }
            }
            ++reported;
        }
    };
    // The caller works too, one task at a time, reporting between tasks.
    for (;;) {
        const size_t i = batch.next.fetch_add(1);
        if (i >= n)
            break;
        try {
            task(i, 0);
        } catch (...) {
            batch.errors[i] = std::current_exception();
        }
        batch.finished[i].store(true, std::memory_order_release);
        batch.remaining.fetch_sub(1);
        reportReady();
    }
    const auto over = [&] { return batch.remaining.load() == 0 && batch.active.load() == 0; };
    // The tasks still in work often end within microseconds: waiting awake
    // for a moment spares the caller falling asleep and being woken.
    detail::spinWhile([&] {
        reportReady();
        return !over();
    });
    {
        std::unique_lock<std::mutex> lock(set.mutex);
        for (;;) {
            lock.unlock();
            reportReady();
            lock.lock();
            if (over() && reported == n)
                break;
            if (over())
                continue; // report what is left
            // Announced before the last look, so a task ending meanwhile
            // either is seen here or wakes this thread.
            batch.callerWaits.store(true);
            if (!over() && !(reported < n && batch.finished[reported].load()))
                set.finished.wait(lock);
            batch.callerWaits.store(false);
        }
        set.finish();
    }
    if (alongsideError)
        std::rethrow_exception(alongsideError);
    // A serial run would have stopped at the report that threw, before any
    // later task's failure.
    if (doneError)
        std::rethrow_exception(doneError);
    for (const std::exception_ptr& e : batch.errors)
        if (e)
            std::rethrow_exception(e);
}

TaskPool& TaskPool::current()
{
    if (t_current)
        return *t_current;
    // One handle per thread, so that no other thread's call changes it.
    thread_local TaskPool serial(1);
    thread_local TaskPool process(1);
    if (detail::Working::on())
        return serial;
    process.m_threads = threadCount();
    return process;
}

bool TaskPool::onWorker()
{
    return detail::Working::on();
}

TaskPool::Scope::Scope(TaskPool& pool) : m_previous(t_current)
{
    t_current = &pool;
}

TaskPool::Scope::~Scope()
{
    t_current = m_previous;
}

} // namespace taskpool
