#pragma once
// Layer-by-layer work of a stage spread over threads. Each layer's work must
// touch only that layer's parts (and read what no other layer's work writes),
// so results are the same as with one thread; the per-layer follow-up (the
// progress report) runs on the calling thread in layer order, so the progress
// lines are the same too.
#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace qvslicer {

class LayerParallel {
public:
    // 0 uses every hardware thread; 1 runs everything on the calling thread.
    static void set_thread_count(unsigned threads) { s_threads.store(threads); }
    static unsigned thread_count()
    {
        const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
        const unsigned n = s_threads.load();
        return n == 0 ? std::min(hw, 16u) : n;
    }

    // work(layer, worker) for every layer in [begin, end), worker < thread_count();
    // done(layer) after it, in layer order on this thread. The exception of the
    // lowest failing layer is rethrown once the threads have stopped.
    template <class Work, class Done>
    static void run(int begin, int end, Work&& work, Done&& done)
    {
        const unsigned threads = thread_count();
        if (threads <= 1 || end - begin <= 1) {
            for (int i = begin; i < end; ++i) {
                work(i, 0u);
                done(i);
            }
            return;
        }
        // Chunks keep the progress lines coming while the layers are cut.
        const int chunk = static_cast<int>(threads) * 4;
        for (int first = begin; first < end; first += chunk) {
            const int last = std::min(end, first + chunk);
            std::vector<std::exception_ptr> errors(static_cast<size_t>(last - first));
            std::atomic<int> next{first};
            auto loop = [&](unsigned worker) {
                for (int i = next.fetch_add(1); i < last; i = next.fetch_add(1)) {
                    try {
                        work(i, worker);
                    } catch (...) {
                        errors[static_cast<size_t>(i - first)] = std::current_exception();
                    }
                }
            };
            std::vector<std::thread> pool;
            const unsigned wanted = std::min<unsigned>(threads, static_cast<unsigned>(last - first));
            for (unsigned w = 1; w < wanted; ++w) {
                try {
                    pool.emplace_back(loop, w);
                } catch (const std::system_error&) {
                    break; // the started threads share the work
                }
            }
            loop(0);
            for (std::thread& t : pool) t.join();
            for (int i = first; i < last; ++i) {
                if (errors[static_cast<size_t>(i - first)]) std::rethrow_exception(errors[static_cast<size_t>(i - first)]);
                done(i);
            }
        }
    }

private:
    static inline std::atomic<unsigned> s_threads{0};
};

} // namespace qvslicer
