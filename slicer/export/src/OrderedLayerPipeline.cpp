/*
 * Encodes layers on several threads and hands them to the consumer in order, on the calling
 * thread. Workers claim rising layer numbers and leave results in a ring of window slots; the
 * caller waits for each layer's slot in turn, consumes it and frees it. One mutex guards the
 * counters, the slots' state and the abort flag, and one condition variable signals every change.
 * encode runs concurrently, but a given worker number belongs to one thread.
 */
#include "qvslicer/OrderedLayerPipeline.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace qvslicer {

namespace {

// Layer images of all workers together stay below this.
constexpr int64_t kImageBudget = int64_t(1) << 30;

struct slot_t {
    // Layers i, i + window and so on share a slot, so ready alone does not tell whose result it
    // holds.
    int index = -1;
    bool ready = false;
    encoded_layer_t rec;
    std::exception_ptr error;
};

} // namespace

int OrderedLayerPipeline::worker_count(int64_t imageBytes, int count)
{
    const int cores = std::max(1u, std::thread::hardware_concurrency());
    // Each worker holds an image, its run-length buffer and its compressed copy.
    const int64_t perWorker = std::max<int64_t>(1, imageBytes) * 2;
    // An image of 100,000,000 bytes counts as 200,000,000 per worker, which allows 5 workers. One
    // is granted even when a single image exceeds the budget.
    const int64_t byMemory = std::max<int64_t>(1, kImageBudget / perWorker);
    return static_cast<int>(std::max<int64_t>(1, std::min<int64_t>({cores, byMemory, std::max(count, 1)})));
}

void OrderedLayerPipeline::run(int count, int workers, int window, const encode_fn_t& encode,
                               const consume_fn_t& consume)
{
    if (count <= 0)
        return;
    workers = std::clamp(workers, 1, count);
    window = std::max(window, workers);

    std::mutex mutex;
    std::condition_variable cv;
    std::vector<slot_t> slots(static_cast<size_t>(window));
    int next = 0;      // next layer to claim
    int consumed = 0;  // layers handed to the consumer
    bool abort = false;

    auto workerLoop = [&](int worker) {
        for (;;) {
            int i;
            encoded_layer_t rec;
            {
                std::unique_lock<std::mutex> lock(mutex);
                // Keeps a claimed layer's slot free: with window 4 and 3 layers consumed, 3 to 6
                // may be claimed, while 7 waits because it shares slot 3 with layer 3.
                cv.wait(lock, [&] { return abort || next >= count || next < consumed + window; });
                if (abort || next >= count)
                    return;
                i = next++;
                // The slot's previous layer has been consumed: reuse its buffer.
                rec.data.swap(slots[static_cast<size_t>(i % window)].rec.data);
            }
            std::exception_ptr error;
            try {
                encode(i, worker, rec);
            } catch (...) {
                error = std::current_exception();
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                slot_t& s = slots[static_cast<size_t>(i % window)];
                s.index = i;
                s.rec = std::move(rec);
                s.error = error;
                s.ready = true;
                if (error)
                    abort = true;
            }
            cv.notify_all();
            if (error)
                return;
        }
    };

    // Declared before the joiner and so destroyed after it; destroying a thread that is still
    // joinable would end the program.
    std::vector<std::thread> threads;
    // Stops and joins the workers on every way out of this function.
    struct joiner_t {
        std::vector<std::thread>& threads;
        std::mutex& mutex;
        std::condition_variable& cv;
        bool& abort;
        ~joiner_t()
        {
            {
                std::lock_guard<std::mutex> lock(mutex);
                abort = true;
            }
            cv.notify_all();
            for (std::thread& t : threads)
                if (t.joinable())
                    t.join();
        }
    } joiner{threads, mutex, cv, abort};

    threads.reserve(static_cast<size_t>(workers));
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(workerLoop, w);

    for (int i = 0; i < count; ++i) {
        slot_t* s = &slots[static_cast<size_t>(i % window)];
        {
            std::unique_lock<std::mutex> lock(mutex);
            // A finished layer is still consumed after an abort. Only when layer i is not there
            // does the loop below look for the error of another layer.
            cv.wait(lock, [&] { return (s->ready && s->index == i) || abort; });
            // A failed layer stops the run; report its error.
            if (s->ready && s->index == i && s->error)
                std::rethrow_exception(s->error);
            if (!(s->ready && s->index == i)) {
                for (slot_t& other : slots)
                    if (other.error)
                        std::rethrow_exception(other.error);
                throw std::logic_error("layer pipeline stopped");
            }
        }
        // Runs without the lock, so workers go on meanwhile. The slot cannot be claimed again
        // until consumed is raised below.
        consume(i, s->rec);
        {
            std::lock_guard<std::mutex> lock(mutex);
            s->ready = false;
            ++consumed;
        }
        cv.notify_all();
    }
}

} // namespace qvslicer
