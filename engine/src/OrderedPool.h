#pragma once
// A few worker threads, each running one task at a time. The caller hands
// task n to worker n % size() and collects results in the same order, so at
// most size() tasks are in flight and their results come back in order.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class OrderedPool {
public:
    explicit OrderedPool(int workers);
    ~OrderedPool(); // waits for running tasks, then ends the threads
    OrderedPool(const OrderedPool&) = delete;
    OrderedPool& operator=(const OrderedPool&) = delete;

    int size() const { return int(m_workers.size()); }
    // Waits until worker w is idle, then gives it the task.
    void submit(int w, std::function<void()> task);
    // Waits until worker w has finished its task.
    void wait(int w);

private:
    struct Worker {
        std::mutex mutex;
        std::condition_variable cv;
        std::function<void()> task;
        bool busy = false;
        bool quit = false;
        std::thread thread;
    };
    static void run(Worker& w);

    std::vector<std::unique_ptr<Worker>> m_workers;
};

} // namespace engine
