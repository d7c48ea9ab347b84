// The ordered producer -> consumer shape of the pool.
#include "taskpool/TaskPool.h"

#include <algorithm>

#include "TaskPoolBatch.h"

namespace taskpool {

void TaskPool::workPipe(Batch& batch, unsigned worker)
{
    Pipe& pipe = *batch.pipe;
    std::unique_lock<std::mutex> lock(m_mutex);
    const size_t slot = size_t(worker) - 1;
    if (pipe.pinned && slot >= pipe.window) {
        pipe.fedCv.wait(lock, [&] { return pipe.closed; }); // no slot of its own
        return;
    }
    std::condition_variable& fed = pipe.pinned ? pipe.slotFed[slot] : pipe.fedCv;
    for (;;) {
        ++pipe.idle;
        fed.wait(lock, [&] {
            return pipe.closed || (pipe.pinned ? pipe.pending[slot] != 0 : pipe.claimed < pipe.fed);
        });
        --pipe.idle;
        if (pipe.closed)
            return;
        size_t i;
        if (pipe.pinned) {
            i = pipe.pending[slot] - 1;
            pipe.pending[slot] = 0;
        } else {
            i = pipe.claimed++;
        }
        ++pipe.inWork;
        lock.unlock();
        std::exception_ptr error;
        try {
            (*batch.task)(i, worker);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        pipe.errors[i % pipe.window] = error;
        pipe.ready[i % pipe.window] = 1;
        --pipe.inWork;
        if (i == pipe.awaited || pipe.closed)
            m_finished.notify_all();
    }
}

bool TaskPool::pipeline(size_t n, size_t window, const std::function<bool(size_t)>& feed,
                        const WorkerTask& work, const std::function<bool(size_t)>& done)
{
    if (n == 0)
        return true;
    window = std::max<size_t>(1, window);
    if (m_workers.empty() || m_running.exchange(true)) {
        for (size_t i = 0; i < n; ++i) {
            if (feed && !feed(i))
                return false;
            work(i, 0);
            if (!done(i))
                return false;
        }
        return true;
    }
    struct Release {
        std::atomic<bool>& running;
        ~Release() { running = false; }
    } release{m_running};
    Pipe pipe;
    pipe.window = window;
    pipe.ready.assign(window, 0);
    pipe.errors.resize(window);
    pipe.pinned = window <= m_workers.size();
    if (pipe.pinned) {
        pipe.pending.assign(window, 0);
        pipe.slotFed.reset(new std::condition_variable[window]);
    }
    Batch batch;
    batch.count = n;
    batch.task = &work;
    batch.pipe = &pipe;

    std::unique_lock<std::mutex> lock(m_mutex);
    m_batch = &batch;
    ++m_generation;
    m_wake.notify_all();

    size_t fed = 0;
    size_t reported = 0;
    bool complete = true;
    std::exception_ptr error;
    while (reported < n) {
        // Feed while there is room, so the workers never wait for the caller
        // when it could have fed them.
        if (fed < n && fed < reported + window) {
            lock.unlock();
            bool more = true;
            try {
                more = !feed || feed(fed);
            } catch (...) {
                error = std::current_exception();
                more = false;
            }
            lock.lock();
            if (!more) {
                complete = false;
                break;
            }
            std::condition_variable& wake = pipe.pinned ? pipe.slotFed[fed % window] : pipe.fedCv;
            if (pipe.pinned)
                pipe.pending[fed % window] = fed + 1;
            pipe.fed = ++fed;
            // The woken worker needs the lock: let it go first.
            lock.unlock();
            wake.notify_one();
            lock.lock();
            continue;
        }
        const size_t slot = reported % window;
        if (pipe.ready[slot]) {
            pipe.ready[slot] = 0;
            if (pipe.errors[slot]) {
                error = pipe.errors[slot];
                complete = false;
                break;
            }
            lock.unlock();
            bool more = true;
            try {
                more = done(reported);
            } catch (...) {
                error = std::current_exception();
                more = false;
            }
            lock.lock();
            pipe.awaited = ++reported;
            if (!more) {
                complete = false;
                break;
            }
            continue;
        }
        // Nothing to feed or report, and every worker busy: the caller works
        // a fed item itself. While a worker is free to take it the caller
        // stays ready to feed and report, which are the serial steps.
        if (!pipe.pinned && pipe.claimed < pipe.fed && pipe.idle == 0) {
            const size_t i = pipe.claimed++;
            ++pipe.inWork;
            lock.unlock();
            std::exception_ptr workError;
            try {
                work(i, 0);
            } catch (...) {
                workError = std::current_exception();
            }
            lock.lock();
            pipe.errors[i % window] = workError;
            pipe.ready[i % window] = 1;
            --pipe.inWork;
            continue;
        }
        m_finished.wait(lock);
    }
    // The items in work use the caller's frame: wait for them on every way out.
    pipe.closed = true;
    pipe.fedCv.notify_all();
    for (size_t k = 0; pipe.pinned && k < window; ++k)
        pipe.slotFed[k].notify_all();
    m_finished.wait(lock, [&] { return pipe.inWork == 0 && batch.active == 0; });
    m_batch = nullptr;
    lock.unlock();
    if (error)
        std::rethrow_exception(error);
    return complete;
}

} // namespace taskpool
