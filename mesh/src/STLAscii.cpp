#include "STLAscii.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <thread>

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
            if (m_eof)
                return false;
            std::memmove(m_buf.data(), m_buf.data() + m_carryPos, m_carryLen);
            size_t n = m_carryLen;
            const size_t got = fill(m_buf.data() + n);
            if (got == 0) {
                m_eof = true;
                if (m_carryLen == 0)
                    return false;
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
            if (r == 0)
                break;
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
    std::vector<Vector3> corners;
    size_t facets = 0;
    bool stopped = false;  // met an "endsolid" line of four or more words
    std::exception_ptr thrown;
};

// One line without its line feed; it ends at a zero byte, as a C string would.
void parseLine(const char* b, const char* e, Piece& out)
{
    if (const void* zero = std::memchr(b, 0, size_t(e - b)))
        e = static_cast<const char*>(zero);
    const char* p = b;
    while (p < e && isBlank(*p))
        ++p;
    if (e - p >= 5 && upper(p[0]) == 'F' && upper(p[1]) == 'A' && upper(p[2]) == 'C' && upper(p[3]) == 'E'
        && upper(p[4]) == 'T')
        ++out.facets;
    if (out.stopped)
        return;
    // The first four words; lines of fewer are not looked at.
    const char* tok[4];
    const char* end[4];
    int n = 0;
    while (p < e && n < 4) {
        while (p < e && isBlank(*p))
            ++p;
        if (p == e)
            break;
        tok[n] = p;
        while (p < e && !isBlank(*p))
            ++p;
        end[n] = p;
        ++n;
    }
    if (n < 4)
        return;
    if (equalsUpper(tok[0], end[0], "VERTEX")) {
        Vector3 v;
        for (int k = 0; k < 3; ++k)
            v[k] = cnum::parseFloat(tok[k + 1], end[k + 1]);
        out.corners.push_back(v);
    } else if (equalsUpper(tok[0], end[0], "ENDSOLID")) {
        out.stopped = true;
    }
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

Result parse(const ReadFn& read, size_t sizeHint, const Options& options)
{
    const unsigned threads = threadCount(options, sizeHint);
    Result result;
    bool stopped = false;
    LineBlocks blocks(read, options.blockBytes);
    const char* b = nullptr;
    const char* e = nullptr;
    std::vector<Piece> pieces;
    while (blocks.next(b, e)) {
        const auto ranges = split(b, e, threads);
        pieces.assign(ranges.size(), Piece());
        // Past the stopping line only the facets are counted.
        for (Piece& piece : pieces)
            piece.stopped = stopped;
        std::vector<std::thread> workers;
        for (size_t i = 1; i < ranges.size(); ++i)
            workers.emplace_back(parsePiece, ranges[i].first, ranges[i].second, std::ref(pieces[i]));
        parsePiece(ranges[0].first, ranges[0].second, pieces[0]);
        for (std::thread& t : workers)
            t.join();
        // Joined in file order; corners after the first stopping line are dropped.
        for (Piece& piece : pieces) {
            if (piece.thrown)
                std::rethrow_exception(piece.thrown);
            result.facets += piece.facets;
            if (stopped)
                continue;
            result.corners.insert(result.corners.end(), piece.corners.begin(), piece.corners.end());
            stopped = piece.stopped;
        }
    }
    return result;
}

} // namespace stlascii
} // namespace qvmesh
