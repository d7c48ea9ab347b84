#pragma once
// Reads a text stream line by line through a large buffer. Lines of
// kMaxLine bytes or more (the newline not counted) are skipped whole, as the
// tool-path readers' fixed line buffer does; memory stays at one buffer.
#include <cstring>
#include <istream>
#include <vector>

namespace graph {

class LineReader {
public:
    enum class Result { Line, End, Error };
    static constexpr size_t kMaxLine = 1023;

    explicit LineReader(std::istream& in) : m_in(in), m_buffer(kBlock + kMaxLine + 2) {}

    // The next line that fits, without its newline (and a carriage return
    // before it), zero-terminated in the reader's buffer.
    Result next(char*& line, size_t& length)
    {
        for (;;) {
            char* start = m_buffer.data() + m_pos;
            char* nl = static_cast<char*>(std::memchr(start, '\n', m_end - m_pos));
            if (!nl) {
                if (m_eof) {
                    if (m_pos == m_end)
                        return Result::End;
                    nl = m_buffer.data() + m_end;  // a last line without newline
                } else if (!refill()) {
                    return Result::Error;
                } else {
                    continue;
                }
            }
            const size_t len = static_cast<size_t>(nl - start);
            m_pos = static_cast<size_t>(nl - m_buffer.data()) + (m_pos + len < m_end ? 1 : 0);
            if (m_skipping) {
                m_skipping = false;  // the end of an over-long line
                continue;
            }
            if (len > kMaxLine)
                continue;
            *nl = '\0';
            line = start;
            length = len;
            if (length > 0 && line[length - 1] == '\r')
                line[--length] = '\0';
            return Result::Line;
        }
    }

private:
    static constexpr size_t kBlock = 1 << 20;

    // Moves the unread rest to the front and reads more; a rest that is
    // longer than any line that fits is dropped and its line skipped.
    bool refill()
    {
        size_t rest = m_end - m_pos;
        if (rest > kMaxLine) {
            m_skipping = true;
            rest = 0;
        } else if (m_skipping) {
            rest = 0;
        }
        if (rest > 0)
            std::memmove(m_buffer.data(), m_buffer.data() + m_pos, rest);
        m_pos = 0;
        m_end = rest;
        m_in.read(m_buffer.data() + m_end, static_cast<std::streamsize>(kBlock));
        if (m_in.bad())
            return false;
        const auto got = static_cast<size_t>(m_in.gcount());
        m_end += got;
        if (got < kBlock)
            m_eof = true;
        m_buffer[m_end] = '\0';
        return true;
    }

    std::istream& m_in;
    std::vector<char> m_buffer;
    size_t m_pos = 0;
    size_t m_end = 0;
    bool m_eof = false;
    bool m_skipping = false;
};

} // namespace graph
