#include "STLAscii.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "binio/LineBlocks.h"

#include "CNumber.h"

namespace qvmesh {
namespace stlascii {

namespace {

constexpr size_t kLineMax = 1023; // longer lines are skipped, as a 1024-byte line buffer does

// The C library's white space among the characters 1 to 127.
inline bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

bool equalsUpper(const char* b, const char* e, const char* word)
{
    for (; b < e && *word; ++b, ++word)
        if (upper(*b) != *word)
            return false;
    return b == e && *word == '\0';
}

using binio::LineBlocks;

struct Piece {
    std::vector<Vector3> corners;
    size_t facets = 0;
    bool stopped = false;  // met an "endsolid" line of four or more words
    std::exception_ptr thrown;
};

// One line without its line feed; it ends at a zero byte, as a C string would.
void parseLine(const char* b, const char* e, Piece& out)
{
    const char* p = b;
    while (p < e && isBlank(*p))
        ++p;
    // A zero byte is no letter, so it never passes for one of "FACET".
    if (e - p >= 5 && upper(p[0]) == 'F' && upper(p[1]) == 'A' && upper(p[2]) == 'C' && upper(p[3]) == 'E'
        && upper(p[4]) == 'T')
        ++out.facets;
    if (out.stopped)
        return;
    // Only lines starting with the word "vertex" or "endsolid" matter; most
    // lines are told apart by their first word alone.
    const char* w = p;
    while (w < e && !isBlank(*w) && *w != '\0')
        ++w;
    const bool vertex = equalsUpper(p, w, "VERTEX");
    if (!vertex && !equalsUpper(p, w, "ENDSOLID"))
        return;
    if (const void* zero = std::memchr(w, 0, size_t(e - w)))
        e = static_cast<const char*>(zero);
    // The next three words; a line of fewer than four words is not looked at.
    // A number is read from its word's start: it never runs past a blank, so
    // reading up to the line's end gives what reading the word alone gives.
    Vector3 v;
    p = w;
    for (int k = 0; k < 3; ++k) {
        while (p < e && isBlank(*p))
            ++p;
        if (p == e)
            return;
        if (vertex) {
            const char* stop = p;
            v[k] = cnum::parseFloat(p, e, &stop);
            p = stop > p ? stop : p;
        }
        while (p < e && !isBlank(*p))
            ++p;
    }
    if (vertex)
        out.corners.push_back(v);
    else
        out.stopped = true;
}

void parsePiece(const char* b, const char* e, Piece& out)
{
    try {
        while (b < e) {
            const char* nl = static_cast<const char*>(std::memchr(b, '\n', size_t(e - b)));
            const char* le = nl ? nl : e;
            if (size_t(le - b) <= kLineMax)
                parseLine(b, le, out);
            if (!nl)
                break;
            b = nl + 1;
        }
    } catch (...) {
        out.thrown = std::current_exception();
    }
}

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
std::vector<std::pair<const char*, const char*>> split(const char* b, const char* e, unsigned n)
{
    std::vector<std::pair<const char*, const char*>> pieces;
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
    return pieces;
}

unsigned threadCount(const Options& options, size_t sizeHint)
{
    if (sizeHint < options.parallelFrom)
        return 1;
    const unsigned n = options.threads ? options.threads : std::thread::hardware_concurrency();
    return std::clamp(n, 1u, 16u);
}

} // namespace

Result parse(const ReadFn& read, size_t sizeHint, const Options& options, const CornerSink& sink)
{
    const unsigned threads = threadCount(options, sizeHint);
    Result result;
    bool stopped = false;
    LineBlocks blocks(read, options.blockBytes, sizeHint, kLineMax);
    const char* b = nullptr;
    const char* e = nullptr;
    bool have = blocks.next(b, e);
    std::vector<Piece> pieces;
    // The corners of the block parsed last, waiting for the sink.
    std::vector<Vector3> pending;
    size_t bytesDone = 0;
    size_t blocksDone = 0;
    Crew crew(threads);
    while (have) {
        const char* nb = nullptr;
        const char* ne = nullptr;
        // The next block is read while this one is parsed.
        std::future<bool> ahead;
        if (threads > 1)
            ahead = std::async(std::launch::async, [&blocks, &nb, &ne] { return blocks.next(nb, ne); });
        const auto ranges = split(b, e, threads);
        pieces.resize(ranges.size());
        // Room for the corners a piece of this size holds at most in usual
        // files (a vertex line has some 30 bytes or more), kept across blocks.
        // Past the stopping line only the facets are counted.
        for (size_t i = 0; i < ranges.size(); ++i) {
            Piece& piece = pieces[i];
            piece.corners.clear();
            piece.corners.reserve(size_t(ranges[i].second - ranges[i].first) / 32);
            piece.facets = 0;
            piece.stopped = stopped;
            piece.thrown = nullptr;
        }
        const std::function<void(unsigned)> job = [&](unsigned i) {
            if (i < ranges.size())
                parsePiece(ranges[i].first, ranges[i].second, pieces[i]);
        };
        crew.start(job);
        // The sink takes the previous block while the crew parses this one.
        if (sink && !pending.empty() && !result.stopped) {
            bool go = false;
            try {
                go = sink(pending.data(), pending.size(), bytesDone);
            } catch (...) {
                crew.wait(); // the crew still reads this block's ranges
                throw;
            }
            if (!go) {
                // Only the facets are still counted from here on.
                result.stopped = true;
                stopped = true;
            }
        }
        pending.clear();
        crew.wait();
        // Joined in file order; corners after the first stopping line are dropped.
        std::vector<Vector3>& out = sink ? pending : result.corners;
        for (Piece& piece : pieces) {
            if (piece.thrown)
                std::rethrow_exception(piece.thrown);
            result.facets += piece.facets;
            if (stopped)
                continue;
            out.insert(out.end(), piece.corners.begin(), piece.corners.end());
            stopped = piece.stopped;
        }
        bytesDone += size_t(e - b);
        ++blocksDone;
        // Room for the rest of the output, estimated from the share read so
        // far (at most eight times what was found, so a misleading start
        // costs little), instead of doubling step by step.
        const size_t perBlock = out.size() / blocksDone + 1;
        if (!sink && bytesDone < sizeHint && out.capacity() - out.size() < perBlock) {
            const double share = double(sizeHint) / double(bytesDone);
            const size_t estimate = size_t(double(out.size()) * share * 1.05);
            out.reserve(std::max(out.size() + perBlock, std::min(estimate, out.size() * 8)));
        }
        have = threads > 1 ? ahead.get() : blocks.next(nb, ne);
        b = nb;
        e = ne;
    }
    if (sink && !pending.empty() && !result.stopped && !sink(pending.data(), pending.size(), bytesDone))
        result.stopped = true;
    return result;
}

} // namespace stlascii
} // namespace qvmesh
