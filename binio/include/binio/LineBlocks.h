#pragma once
// Whole lines of an input read one block at a time, in two alternating
// buffers: the block handed out last stays untouched while the next one is
// read into the other buffer, so reading and parsing overlap. A partial line
// at the end of a block is carried into the next; one that is already longer
// than the line limit is dropped up to its line feed, so no line ever needs
// more than the carry space. Used by the line-based model readers.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>

#include <string.h>

namespace binio {

class LineBlocks {
public:
    // Blocks of blockBytes, smaller for a smaller input (sizeHint is only a
    // hint: a longer input takes more blocks).
    using ReadFn = std::function<size_t(char* dst, size_t n)>;

    // lineMax: longer lines are skipped whole.
    LineBlocks(const ReadFn& read, size_t blockBytes, size_t sizeHint, size_t lineMax)
        : m_read(read), m_block(std::max<size_t>(sizeHint < blockBytes ? sizeHint + 1 : blockBytes, 4096)),
          m_lineMax(lineMax)
    {
    }

    // The next run of whole lines (the input's last line may lack its line
    // feed); false at the end of the input. The run stays valid until the
    // call after this one.
    bool next(const char*& b, const char*& e)
    {
        if (m_eof)
            return false;
        const int t = 1 - m_cur;
        // Left uninitialised: every byte handed out was read first.
        if (!m_buf[t])
            m_buf[t].reset(new char[m_block + m_lineMax + 1]);
        char* const buf = m_buf[t].get();
        size_t n = m_carryLen;
        if (n)
            std::memcpy(buf, m_buf[m_cur].get() + m_carryPos, n);
        m_carryLen = 0;
        m_cur = t;
        for (;;) {
            const size_t got = fill(buf + n);
            if (got == 0) {
                m_eof = true;
                if (n == 0)
                    return false;
                b = buf;
                e = b + n;
                return true;
            }
            char* start = buf;
            char* const stop = start + n + got;
            if (m_skipping) { // n is 0 here
                char* nl = static_cast<char*>(std::memchr(start, '\n', got));
                if (!nl)
                    continue;
                m_skipping = false;
                start = nl + 1;
            }
            char* last = start < stop ? static_cast<char*>(memrchr(start, '\n', size_t(stop - start))) : nullptr;
            if (!last) { // part of one line only: keep it at the front
                n = size_t(stop - start);
                if (n > m_lineMax) {
                    m_skipping = true;
                    n = 0;
                } else {
                    std::memmove(buf, start, n);
                }
                continue;
            }
            m_carryPos = size_t(last + 1 - buf);
            m_carryLen = size_t(stop - (last + 1));
            if (m_carryLen > m_lineMax) { // too long already: skip the rest of it
                m_skipping = true;
                m_carryLen = 0;
            }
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

    const ReadFn& m_read;
    const size_t m_block;
    const size_t m_lineMax;
    std::unique_ptr<char[]> m_buf[2];
    int m_cur = 0;
    size_t m_carryPos = 0;
    size_t m_carryLen = 0;
    bool m_skipping = false;
    bool m_eof = false;
};

} // namespace binio
