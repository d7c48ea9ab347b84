#include "Workers.h"

#include <algorithm>
#include <atomic>
#include <system_error>

#include "TaskPoolBatch.h"
#include "taskpool/ThreadCount.h"

namespace taskpool {
namespace detail {

namespace {

thread_local int t_working = 0;

std::thread startThread(std::function<void()> body)
{
    return std::thread(std::move(body));
}

std::atomic<ThreadStart> s_start{&startThread};

} // namespace

void setThreadStart(ThreadStart start)
{
    s_start.store(start ? start : &startThread);
}

Working::Working()
{
    ++t_working;
}

Working::~Working()
{
    --t_working;
}

bool Working::on()
{
    return t_working > 0;
}

struct Workers::Worker {
    std::thread thread;
    std::condition_variable wake; // a batch for this worker, or stop
    bool stop = false;            // guarded by the set's mutex
};

Workers& Workers::instance()
{
    static Workers* set = new Workers;
    return *set;
}

bool Workers::claim()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (m_claimed)
        return false;
    m_claimed = true;
    return true;
}

Release::~Release()
{
    set.release();
}

void Workers::release()
{
    std::lock_guard<std::mutex> lock(mutex);
    m_claimed = false;
}

size_t Workers::prepare(int threads)
{
    try {
        return fit(threads);
    } catch (...) {
        // Out of memory while remaking: the claim goes back before the caller
        // hears of it, so later runs still get the workers.
        release();
        throw;
    }
}

size_t Workers::fit(int threads)
{
    // Counts come from settings and files: the set stays within a bound
    // however many threads one asks for (the handle's numbering stands).
    constexpr size_t kMostWorkers = 255;
    const int rule = threadCount();
    const size_t wanted = std::min(size_t(std::max(1, threads) - 1), kMostWorkers);
    // A handle asking for more than the rule grows the set; a new rule
    // remakes it at its own count (or the handle's, if larger).
    if (!m_made || rule != m_rule || wanted > m_target) {
        const size_t target =
            std::max(std::min(size_t(std::max(1, rule) - 1), kMostWorkers), wanted);
        if (!m_made || target != m_target)
            remake(target);
        m_rule = rule;
        m_target = target;
        m_made = true;
    }
    return std::min(wanted, m_workers.size());
}

void Workers::remake(size_t count)
{
    // Only while claimed: no run uses the workers, so they all wait idle.
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (std::unique_ptr<Worker>& w : m_workers) {
            w->stop = true;
            w->wake.notify_one();
        }
    }
    for (std::unique_ptr<Worker>& w : m_workers)
        w->thread.join();
    m_workers.clear();
    m_workers.reserve(count);
    const ThreadStart start = s_start.load();
    // A new worker has seen every run so far; read here, not on the thread,
    // which may first look after the next run was published.
    size_t seen;
    {
        std::lock_guard<std::mutex> lock(mutex);
        seen = m_generation;
    }
    for (size_t i = 0; i < count; ++i) {
        auto w = std::make_unique<Worker>();
        Worker& self = *w;
        const unsigned index = unsigned(i + 1);
        try {
            w->thread = start([this, &self, index, seen] { loop(self, index, seen); });
        } catch (const std::system_error&) {
            break; // no more threads to be had: the started ones share the work
        }
        m_workers.push_back(std::move(w));
    }
}

void Workers::start(Batch& batch, size_t wake)
{
    batch.wake = std::min(wake, m_workers.size());
    {
        std::lock_guard<std::mutex> lock(mutex);
        m_batch = &batch;
        ++m_generation;
    }
    wakeAfter(batch, 0);
}

void Workers::wakeAfter(const Batch& batch, size_t index)
{
    // Waking a sleeping thread is a system call that costs as much as a small
    // task: the caller wakes three workers and each woken one three more, so
    // the caller's share stays small and the last worker is up after a few
    // steps. An indexed run with every task taken needs no more helpers.
    constexpr size_t kFanOut = 3;
    const size_t first = kFanOut * index + 1;
    for (size_t child = first; child < first + kFanOut && child <= batch.wake; ++child) {
        if (!batch.pipe && batch.next.load(std::memory_order_relaxed) >= batch.count)
            return;
        m_workers[child - 1]->wake.notify_one();
    }
}

void Workers::wakeCaller()
{
    // Passing through the lock orders this after the caller's last look at
    // the run's state, so the caller is either still to look or asleep.
    {
        std::lock_guard<std::mutex> lock(mutex);
    }
    finished.notify_all();
}

void Workers::loop(Worker& self, unsigned index, size_t seen)
{
    // A worker only ever works tasks: runs asked for on it are serial.
    Working working;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        // Only a worker the run wakes takes part: one still on its way back
        // from the last run must not slip into a narrower one unwoken.
        self.wake.wait(lock, [&] {
            return self.stop || (m_batch && m_generation != seen && index <= m_batch->wake);
        });
        if (self.stop)
            return;
        seen = m_generation;
        Batch& batch = *m_batch;
        ++batch.active;
        lock.unlock();
        wakeAfter(batch, index);
        if (batch.pipe)
            workPipe(*this, batch, index);
        else
            workBatch(*this, batch, index);
        // Only the last one out can be what the caller waits for.
        if (batch.active.fetch_sub(1) == 1)
            wakeCaller();
        lock.lock();
    }
}

} // namespace detail
} // namespace taskpool
