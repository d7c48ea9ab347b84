#include "TaskPool.h"

#include <algorithm>
#include <atomic>

namespace support {

struct TaskPool::Batch {
    size_t count = 0;
    const std::function<void(size_t)>* task = nullptr;
    std::atomic<size_t> next{0};
    std::vector<std::atomic<bool>> finished;
    std::vector<std::exception_ptr> errors;
    bool ordered = false; // the caller reports each finished index
    size_t remaining = 0; // guarded by the pool's mutex
    int active = 0;       // workers inside work(), guarded by the mutex
};

TaskPool::TaskPool(int threads)
{
    const int workers = std::max(0, threads - 1);
    m_workers.reserve(size_t(workers));
    for (int i = 0; i < workers; ++i)
        m_workers.emplace_back([this] { workerLoop(); });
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

int TaskPool::hardwareThreads()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : int(n);
}

void TaskPool::work(Batch& batch)
{
    for (;;) {
        const size_t i = batch.next.fetch_add(1);
        if (i >= batch.count)
            return;
        try {
            (*batch.task)(i);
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

void TaskPool::workerLoop()
{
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
        work(*batch);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --batch->active;
        }
        m_finished.notify_all();
    }
}

void TaskPool::run(size_t n, const std::function<void(size_t)>& task)
{
    runOrdered(n, task, nullptr);
}

void TaskPool::runOrdered(size_t n, const std::function<void(size_t)>& task,
                          const std::function<void(size_t)>& done)
{
    if (n == 0)
        return;
    Batch batch;
    batch.count = n;
    batch.task = &task;
    batch.finished = std::vector<std::atomic<bool>>(n);
    batch.errors.resize(n);
    batch.remaining = n;
    batch.ordered = bool(done);
    // A task of this pool that asks for a run again gets it serially.
    if (m_workers.empty() || n == 1 || m_running) {
        // Serial: the same tasks in index order on this thread.
        for (size_t i = 0; i < n; ++i) {
            task(i);
            if (done)
                done(i);
        }
        return;
    }
    m_running = true;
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
            task(i);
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
            if (batch.remaining == 0 && batch.active == 0) {
                continue; // report what is left
            }
            m_finished.wait(lock);
        }
        m_batch = nullptr;
    }
    m_running = false;
    // A serial run would have stopped at the report that threw, before any
    // later task's failure.
    if (doneError)
        std::rethrow_exception(doneError);
    for (const std::exception_ptr& e : batch.errors)
        if (e)
            std::rethrow_exception(e);
}

namespace {
thread_local TaskPool* t_current = nullptr;
} // namespace

TaskPool& TaskPool::current()
{
    if (t_current)
        return *t_current;
    // No workers: it runs every task on the asking thread.
    thread_local TaskPool serial(1);
    return serial;
}

TaskPool::Scope::Scope(TaskPool& pool) : m_previous(t_current)
{
    t_current = &pool;
}

TaskPool::Scope::~Scope()
{
    t_current = m_previous;
}

} // namespace support
