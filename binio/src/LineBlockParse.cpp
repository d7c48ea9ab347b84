#include "binio/LineBlockParse.h"

#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <thread>

namespace binio {

namespace {

// A fixed crew of threads for the whole read: each round runs job(i) for
// every i below the crew's size on the crew's threads, between start() and
// wait(), so the calling thread is free for other work meanwhile. A crew of
// one runs its job in start(). Starting threads once keeps their cost out of
// every block.
class Crew {
public:
    explicit Crew(unsigned size) : m_size(size)
    {
        for (unsigned i = 0; size > 1 && i < size; ++i)
            m_threads.emplace_back([this, i] { work(i); });
    }

    ~Crew()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }

    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    // job must not throw, and must live until wait() returns.
    void start(const std::function<void(unsigned)>& job)
    {
        if (m_threads.empty()) {
            job(0);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_job = &job;
            m_busy = m_size;
            ++m_round;
        }
        m_wake.notify_all();
    }

    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [this] { return m_busy == 0; });
        m_job = nullptr;
    }

private:
    void work(unsigned index)
    {
        unsigned seen = 0;
        for (;;) {
            const std::function<void(unsigned)>* job = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stop || m_round != seen; });
                if (m_stop)
                    return;
                seen = m_round;
                job = m_job;
            }
            (*job)(index);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                --m_busy;
            }
            m_done.notify_one();
        }
    }

    const unsigned m_size;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(unsigned)>* m_job = nullptr;
    unsigned m_busy = 0;
    unsigned m_round = 0;
    bool m_stop = false;
};

// Cuts [b, e) into up to n pieces that start at line starts.
void split(const char* b, const char* e, unsigned n, std::vector<LineRange>& pieces)
{
    pieces.clear();
    const size_t len = size_t(e - b);
    const char* from = b;
    for (unsigned i = 1; i <= n && from < e; ++i) {
        const char* to = e;
        if (i < n) {
            to = std::max(from, b + len / n * i);
            const char* nl = static_cast<const char*>(std::memchr(to, '\n', size_t(e - to)));
            to = nl ? nl + 1 : e;
        }
        pieces.emplace_back(from, to);
        from = to;
    }
}

} // namespace

unsigned lineParseThreads(const LineParseOptions& options, size_t sizeHint)
{
    if (sizeHint < options.parallelFrom)
        return 1;
    const unsigned n = options.threads ? options.threads : std::thread::hardware_concurrency();
    return std::clamp(n, 1u, 16u);
}

void parseLineBlocks(const LineBlocks::ReadFn& read, size_t sizeHint, size_t lineMax,
                     const LineParseOptions& options, const LineBlockJob& job)
{
    const unsigned threads = lineParseThreads(options, sizeHint);
    LineBlocks blocks(read, options.blockBytes, sizeHint, lineMax);
    const char* b = nullptr;
    const char* e = nullptr;
    bool have = blocks.next(b, e);
    std::vector<LineRange> ranges;
    std::vector<std::exception_ptr> thrown;
    size_t bytesDone = 0;
    size_t blocksDone = 0;
    Crew crew(threads);
    while (have) {
        const char* nb = nullptr;
        const char* ne = nullptr;
        std::future<bool> ahead;
        if (threads > 1)
            ahead = std::async(std::launch::async, [&blocks, &nb, &ne] { return blocks.next(nb, ne); });
        split(b, e, threads, ranges);
        thrown.assign(ranges.size(), nullptr);
        if (job.prepare)
            job.prepare(ranges);
        const std::function<void(unsigned)> parse = [&](unsigned i) {
            if (i >= ranges.size())
                return;
            try {
                job.parsePiece(i, ranges[i].first, ranges[i].second);
            } catch (...) {
                thrown[i] = std::current_exception();
            }
        };
        crew.start(parse);
        if (job.meanwhile) {
            try {
                job.meanwhile(bytesDone);
            } catch (...) {
                crew.wait(); // the crew still reads this block's ranges
                throw;
            }
        }
        crew.wait();
        for (const std::exception_ptr& t : thrown)
            if (t)
                std::rethrow_exception(t);
        bytesDone += size_t(e - b);
        ++blocksDone;
        if (job.join)
            job.join(bytesDone, blocksDone);
        have = threads > 1 ? ahead.get() : blocks.next(nb, ne);
        b = nb;
        e = ne;
    }
}

} // namespace binio
