// The ordered producer -> consumer shape of the pool.
#include "taskpool/TaskPool.h"

#include <algorithm>

#include "TaskPoolBatch.h"
#include "Workers.h"

namespace taskpool {

namespace detail {

void workPipe(Workers& set, Batch& batch, unsigned worker)
{
    Pipe& pipe = *batch.pipe;
    std::unique_lock<std::mutex> lock(set.mutex);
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
            set.finished.notify_all();
    }
}

} // namespace detail

bool TaskPool::pipeline(size_t n, size_t window, const std::function<bool(size_t)>& feed,
                        const WorkerTask& work, const std::function<bool(size_t)>& done)
{
    if (n == 0)
        return true;
    window = std::max<size_t>(1, window);
    // As an indexed run: serial when another run has the workers, and on a
    // thread working tasks; feed and done count as the caller's tasks.
    const bool nested = detail::Working::on();
    const detail::Working working;
    detail::Workers& set = detail::Workers::instance();
    const bool owned = m_threads > 1 && !nested && set.claim();
    const size_t workers = owned ? set.prepare(m_threads) : 0;
    if (owned && workers == 0)
        set.release();
    if (workers == 0) {
        for (size_t i = 0; i < n; ++i) {
            if (feed && !feed(i))
                return false;
            work(i, 0);
            if (!done(i))
                return false;
        }
        return true;
    }
    const detail::Release release{set};
    detail::Pipe pipe;
    pipe.window = window;
    pipe.ready.assign(window, 0);
    pipe.errors.resize(window);
    pipe.pinned = window <= workers;
    if (pipe.pinned) {
        pipe.pending.assign(window, 0);
        pipe.slotFed.reset(new std::condition_variable[window]);
    }
    detail::Batch batch;
    batch.count = n;
    batch.task = &work;
    batch.pipe = &pipe;

    // Pinned, a worker beyond the window would only wait for the end. Not held
    // to the processors as an indexed run is: a pinned slot's items wait for
    // that slot's own worker.
    set.start(batch, pipe.pinned ? window : workers);
    std::unique_lock<std::mutex> lock(set.mutex);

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
        set.finished.wait(lock);
    }
    // The items in work use the caller's frame: wait for them on every way out.
    pipe.closed = true;
    pipe.fedCv.notify_all();
    for (size_t k = 0; pipe.pinned && k < window; ++k)
        pipe.slotFed[k].notify_all();
    set.finished.wait(lock, [&] { return pipe.inWork == 0 && batch.active == 0; });
    set.finish();
    lock.unlock();
    if (error)
        std::rethrow_exception(error);
    return complete;
}

} // namespace taskpool
