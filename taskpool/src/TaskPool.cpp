#include "taskpool/TaskPool.h"

#include <algorithm>
#include <system_error>

#include "TaskPoolBatch.h"

namespace taskpool {

namespace {
thread_local TaskPool* t_current = nullptr;
thread_local bool t_onWorker = false;
} // namespace

TaskPool::TaskPool(int threads)
{
    // A pool made by a task of another pool is serial: no nested parallel runs.
    const int workers = t_onWorker ? 0 : std::max(0, (threads == 0 ? threadCount() : threads) - 1);
    m_workers.reserve(size_t(workers));
    for (int i = 0; i < workers; ++i) {
        try {
            m_workers.emplace_back([this, i] { workerLoop(unsigned(i + 1)); });
        } catch (const std::system_error&) {
            break; // no more threads to be had: the started ones share the work
        }
    }
}

TaskPool::~TaskPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_workers)
        t.join();
}

void TaskPool::work(Batch& batch, unsigned worker)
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
        batch.finished[i].store(true, std::memory_order_release);
        bool last;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            last = --batch.remaining == 0;
        }
        // The caller waits for each index in turn when it reports in order,
        // otherwise only for the last one.
        if (last || batch.ordered)
            m_finished.notify_all();
    }
}

void TaskPool::workerLoop(unsigned worker)
{
    t_onWorker = true;
    size_t seen = 0;
    for (;;) {
        Batch* batch = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stop || (m_batch && m_generation != seen); });
            if (m_stop)
                return;
            seen = m_generation;
            batch = m_batch;
            ++batch->active;
        }
        if (batch->pipe)
            workPipe(*batch, worker);
        else
            work(*batch, worker);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --batch->active;
        }
        m_finished.notify_all();
    }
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
    // A run asked for while one is on (by a task of this pool) gets it serially.
    const bool serial = m_workers.empty() || n <= 1 || m_running.exchange(true);
    if (serial) {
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
    // From here on this thread owns the run until it returns.
    struct Release {
        std::atomic<bool>& running;
        ~Release() { running = false; }
    } release{m_running};
    Batch batch;
    batch.count = n;
    batch.task = &task;
    batch.finished = std::vector<std::atomic<bool>>(n);
    batch.errors.resize(n);
    batch.remaining = n;
    batch.ordered = bool(done);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_batch = &batch;
        ++m_generation;
    }
    // Wake no more workers than there are tasks beside the caller's own.
    if (n - 1 < m_workers.size()) {
        for (size_t k = 0; k + 1 < n; ++k)
            m_wake.notify_one();
    } else {
        m_wake.notify_all();
    }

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
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --batch.remaining;
        }
        reportReady();
    }
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            lock.unlock();
            reportReady();
            lock.lock();
            if (batch.remaining == 0 && batch.active == 0 && reported == n)
                break;
            if (batch.remaining == 0 && batch.active == 0)
                continue; // report what is left
            m_finished.wait(lock);
        }
        m_batch = nullptr;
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
    // No workers: it runs every task on the asking thread.
    thread_local TaskPool serial(1);
    return serial;
}

bool TaskPool::onWorker()
{
    return t_onWorker;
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
