#include "StlAscii.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "binio/LineBlocks.h"

#include "LoaderCommon.h"

namespace qvslicer {
namespace stlascii {

namespace {

constexpr const char* kReadFailed = "read stl failed!";
constexpr const char* kBadCoord = "invalid stl coordinate!";
constexpr size_t kLineMax = 1023; // longer lines are skipped, as a 1024-byte line buffer does

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// A number as scanf's %f would take it, always in the C locale.
inline bool parseFloat(const char*& p, const char* end, float& out)
{
    while (p < end && isBlank(*p)) ++p;
    if (p < end && *p == '+') ++p;
    const auto res = std::from_chars(p, end, out, std::chars_format::general);
    if (res.ec != std::errc()) return false;
    p = res.ptr;
    return true;
}

using binio::LineBlocks;

struct Piece {
    std::vector<Point3i32> pts;
    size_t vertexLines = 0;
    size_t errorAt = 0;            // vertex line of the first failure, counted in the piece
    const char* error = nullptr;
    std::exception_ptr thrown;
};

void parsePiece(const char* b, const char* e, bool keep, Piece& out)
{
    try {
        while (b < e) {
            const char* nl = static_cast<const char*>(std::memchr(b, '\n', size_t(e - b)));
            const char* le = nl ? nl : e;
            if (size_t(le - b) <= kLineMax) {
                float v[3];
                const LineKind kind = parseLine(b, le, v);
                if (kind != LineKind::Other) {
                    if (keep && !out.error) {
                        if (kind == LineKind::BadNumber) {
                            out.error = kReadFailed;
                        } else if (!loader::validCoord(v[0]) || !loader::validCoord(v[1]) ||
                                   !loader::validCoord(v[2])) {
                            out.error = kBadCoord;
                        } else {
                            out.pts.push_back(Point3i32{loader::meshCoord(v[0], kBadCoord),
                                                        loader::meshCoord(v[1], kBadCoord),
                                                        loader::meshCoord(v[2], kBadCoord)});
                        }
                        if (out.error) out.errorAt = out.vertexLines;
                    }
                    ++out.vertexLines;
                }
            }
            if (!nl) break;
            b = nl + 1;
        }
    } catch (...) {
        out.thrown = std::current_exception();
    }
}

// A fixed crew of threads for the whole read: each round runs job(i) for
// every i below the crew's size, the calling thread taking 0, and returns
// when all are done. Starting threads once keeps their cost out of every block.
class Crew {
public:
    explicit Crew(unsigned size) : m_size(size)
    {
        for (unsigned i = 1; i < size; ++i)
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

    unsigned size() const { return m_size; }

    // job must not throw.
    void run(const std::function<void(unsigned)>& job)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_job = &job;
            m_busy = m_size - 1;
            ++m_round;
        }
        m_wake.notify_all();
        job(0);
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
    if (sizeHint < options.parallelFrom) return 1;
    unsigned n = options.threads ? options.threads : std::thread::hardware_concurrency();
    return std::clamp(n, 1u, 16u);
}

} // namespace

LineKind parseLine(const char* b, const char* e, float v[3])
{
    // The line counts up to a zero byte, as a C string would. No search is
    // needed for that: a zero byte is neither a blank, nor a letter of the
    // word, nor part of a number, so every scan below stops at it anyway.
    const char* p = b;
    while (p < e && isBlank(*p)) ++p;
    static const char kWord[] = "vertex";
    constexpr size_t kLen = sizeof kWord - 1;
    if (size_t(e - p) < kLen || std::memcmp(p, kWord, kLen) != 0) return LineKind::Other;
    p += kLen;
    if (p < e && *p != '\0' && !isBlank(*p)) return LineKind::Other;
    for (int k = 0; k < 3; ++k)
        if (!parseFloat(p, e, v[k])) return LineKind::BadNumber;
    return LineKind::Vertex;
}

Result parse(const ReadFn& read, size_t limit, size_t sizeHint, const Options& options)
{
    const unsigned threads = threadCount(options, sizeHint);
    const bool keep = limit > 0;
    Result result;
    LineBlocks blocks(read, options.blockBytes, sizeHint, kLineMax);
    const char* b = nullptr;
    const char* e = nullptr;
    bool have = blocks.next(b, e);
    std::vector<Piece> pieces;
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
        // Room for the vertices a piece of this size holds at most in usual
        // files (a vertex line has some 30 bytes or more), kept across blocks.
        for (size_t i = 0; keep && i < ranges.size(); ++i)
            pieces[i].pts.reserve(size_t(ranges[i].second - ranges[i].first) / 32);
        for (Piece& piece : pieces) {
            piece.pts.clear();
            piece.vertexLines = 0;
            piece.error = nullptr;
            piece.thrown = nullptr;
        }
        crew.run([&](unsigned i) {
            if (i < ranges.size())
                parsePiece(ranges[i].first, ranges[i].second, keep, pieces[i]);
        });
        // Joined in file order: the vertices and the first failure as one
        // reading from the start would meet them.
        for (Piece& piece : pieces) {
            if (piece.thrown)
                std::rethrow_exception(piece.thrown);
            const size_t before = result.vertexLines;
            result.vertexLines += piece.vertexLines;
            if (!keep || result.error || result.soup.size() >= limit)
                continue;
            const size_t take = std::min(limit - result.soup.size(), piece.pts.size());
            result.soup.insert(result.soup.end(), piece.pts.begin(), piece.pts.begin() + long(take));
            if (piece.error && before + piece.errorAt < limit)
                result.error = piece.error;
        }
        // Room for the rest of the output, estimated from the share read so
        // far (at most eight times what was found, so a misleading start
        // costs little), instead of doubling step by step.
        bytesDone += size_t(e - b);
        ++blocksDone;
        std::vector<Point3i32>& out = result.soup;
        const size_t perBlock = out.size() / blocksDone + 1;
        if (bytesDone < sizeHint && out.capacity() - out.size() < perBlock) {
            const double share = double(sizeHint) / double(bytesDone);
            const size_t estimate = size_t(double(out.size()) * share * 1.05);
            out.reserve(std::max(out.size() + perBlock, std::min(estimate, out.size() * 8)));
        }
        have = threads > 1 ? ahead.get() : blocks.next(nb, ne);
        b = nb;
        e = ne;
    }
    return result;
}

} // namespace stlascii
} // namespace qvslicer
