/*
 * Each worker has its own mutex, condition variable and single task slot, and busy marks that slot
 * as taken from submit until the task has returned. Submitters, waiters and the worker all sleep
 * on the same condition variable.
 */
#include "OrderedPool.h"

namespace engine {

OrderedPool::OrderedPool(int workers)
{
    for (int i = 0; i < (workers < 1 ? 1 : workers); ++i) {
        // Held by pointer because the thread keeps a reference to its Worker while the vector
        // grows.
        m_workers.push_back(std::make_unique<Worker>());
        Worker& w = *m_workers.back();
        w.thread = std::thread([&w] { run(w); });
    }
}

OrderedPool::~OrderedPool()
{
    for (auto& w : m_workers) {
        {
            std::unique_lock<std::mutex> lock(w->mutex);
            w->cv.wait(lock, [&] { return !w->busy; });
            w->quit = true;
        }
        w->cv.notify_all();
        w->thread.join();
    }
}

// The index must lie in [0, size()); it is not wrapped here.
void OrderedPool::submit(int index, std::function<void()> task)
{
    Worker& w = *m_workers[size_t(index)];
    {
        std::unique_lock<std::mutex> lock(w.mutex);
        w.cv.wait(lock, [&] { return !w.busy; });
        w.task = std::move(task);
        w.busy = true;
    }
    w.cv.notify_all();
}

void OrderedPool::wait(int index)
{
    Worker& w = *m_workers[size_t(index)];
    std::unique_lock<std::mutex> lock(w.mutex);
    w.cv.wait(lock, [&] { return !w.busy; });
}

void OrderedPool::run(Worker& w)
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(w.mutex);
            // busy is looked at before quit, so a task already handed over still runs.
            w.cv.wait(lock, [&] { return w.busy || w.quit; });
            if (!w.busy)
                return;
            task = std::move(w.task);
        }
        // Run with the mutex released.
        task(); // tasks catch their own errors
        {
            std::lock_guard<std::mutex> lock(w.mutex);
            w.busy = false;
            w.task = nullptr;
        }
        w.cv.notify_all();
    }
}

} // namespace engine
