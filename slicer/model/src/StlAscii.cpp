#include "StlAscii.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <thread>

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

// Whole lines of the input, one block at a time. A partial line at the end of
// a block is carried into the next; one that is already too long is dropped
// up to its line feed, so no line ever needs more than the carry space.
class LineBlocks {
public:
    LineBlocks(const ReadFn& read, size_t blockBytes)
        : m_read(read), m_block(std::max<size_t>(blockBytes, 4096)), m_buf(m_block + kLineMax + 1)
    {
    }

    // The next run of whole lines (the input's last line may lack its line
    // feed); false at the end of the input.
    bool next(const char*& b, const char*& e)
    {
        for (;;) {
            if (m_eof) return false;
            std::memmove(m_buf.data(), m_buf.data() + m_carryPos, m_carryLen);
            size_t n = m_carryLen;
            const size_t got = fill(m_buf.data() + n);
            if (got == 0) {
                m_eof = true;
                if (m_carryLen == 0) return false;
                b = m_buf.data();
                e = b + m_carryLen;
                m_carryLen = 0;
                return true;
            }
            char* start = m_buf.data();
            if (m_skipping) {
                char* nl = static_cast<char*>(std::memchr(start + n, '\n', got));
                if (!nl) {
                    m_carryLen = 0;
                    m_carryPos = 0;
                    continue;
                }
                m_skipping = false;
                start = nl + 1;
            }
            n += got;
            char* const stop = m_buf.data() + n;
            char* last = start < stop ? static_cast<char*>(memrchr(start, '\n', size_t(stop - start))) : nullptr;
            if (!last) {
                carry(start, stop);
                continue;
            }
            carry(last + 1, stop);
            b = start;
            e = last + 1;
            return true;
        }
    }

private:
    size_t fill(char* dst)
    {
        size_t got = 0;
        while (got < m_block) {
            const size_t r = m_read(dst + got, m_block - got);
            if (r == 0) break;
            got += r;
        }
        return got;
    }

    void carry(char* from, char* stop)
    {
        m_carryPos = size_t(from - m_buf.data());
        m_carryLen = size_t(stop - from);
        if (m_carryLen > kLineMax) { // too long already: skip the rest of it
            m_skipping = true;
            m_carryLen = 0;
            m_carryPos = 0;
        }
    }

    const ReadFn& m_read;
    const size_t m_block;
    std::vector<char> m_buf;
    size_t m_carryPos = 0;
    size_t m_carryLen = 0;
    bool m_skipping = false;
    bool m_eof = false;
};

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
    // The line ends at a zero byte, as a C string would.
    if (const void* zero = std::memchr(b, 0, size_t(e - b))) e = static_cast<const char*>(zero);
    const char* p = b;
    while (p < e && isBlank(*p)) ++p;
    static const char kWord[] = "vertex";
    constexpr size_t kLen = sizeof kWord - 1;
    if (size_t(e - p) < kLen || std::memcmp(p, kWord, kLen) != 0) return LineKind::Other;
    p += kLen;
    if (p < e && !isBlank(*p)) return LineKind::Other;
    for (int k = 0; k < 3; ++k)
        if (!parseFloat(p, e, v[k])) return LineKind::BadNumber;
    return LineKind::Vertex;
}

Result parse(const ReadFn& read, size_t limit, size_t sizeHint, const Options& options)
{
    const unsigned threads = threadCount(options, sizeHint);
    const bool keep = limit > 0;
    Result result;
    LineBlocks blocks(read, options.blockBytes);
    const char* b = nullptr;
    const char* e = nullptr;
    std::vector<Piece> pieces;
    while (blocks.next(b, e)) {
        const auto ranges = split(b, e, threads);
        pieces.assign(ranges.size(), Piece());
        std::vector<std::thread> workers;
        for (size_t i = 1; i < ranges.size(); ++i)
            workers.emplace_back(parsePiece, ranges[i].first, ranges[i].second, keep, std::ref(pieces[i]));
        parsePiece(ranges[0].first, ranges[0].second, keep, pieces[0]);
        for (std::thread& t : workers) t.join();
        // Joined in file order: the vertices and the first failure as one
        // reading from the start would meet them.
        for (Piece& piece : pieces) {
            if (piece.thrown) std::rethrow_exception(piece.thrown);
            const size_t before = result.vertexLines;
            result.vertexLines += piece.vertexLines;
            if (!keep || result.error || result.soup.size() >= limit) continue;
            const size_t room = limit - result.soup.size();
            const size_t take = std::min(room, piece.pts.size());
            result.soup.insert(result.soup.end(), piece.pts.begin(), piece.pts.begin() + long(take));
            if (piece.error && before + piece.errorAt < limit) result.error = piece.error;
        }
    }
    return result;
}

} // namespace stlascii
} // namespace qvslicer
