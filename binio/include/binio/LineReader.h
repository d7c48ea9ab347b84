#pragma once
// Text lines of a stream read one at a time. A line longer than the limit
// is reported as too long and skipped, so no line needs more memory.
//
// Two ways of reading: line by line (the default), which never reads past
// the line, so callers may share the stream or seek between lines and the
// head of a too long line is kept; or with read-ahead in large blocks, for a
// reader that owns the stream until it is done with it, which is faster on
// files of millions of short lines.
#include <cstddef>
#include <cstring>
#include <istream>
#include <limits>
#include <vector>

namespace binio {

class LineReader {
public:
    enum Status { Line, TooLong, End, Error };
    static constexpr size_t kMaxLine = 1023; // as a 1024-byte line buffer holds
    static constexpr size_t kReadAhead = size_t(1) << 20;

    struct Options {
        size_t maxLine = kMaxLine;
        bool stripCR = false;   // a carriage return before the line feed is dropped
        size_t readAhead = 0;   // block size of the read-ahead; 0 reads line by line
    };

    explicit LineReader(std::istream& in) : LineReader(in, Options()) {}
    LineReader(std::istream& in, Options options)
        : m_in(in), m_options(options),
          m_buf(options.readAhead ? options.readAhead + options.maxLine + 2 : options.maxLine + 1, '\0'),
          m_line(m_buf.data())
    {
    }

    // On Line the buffer holds the zero-terminated line without its line
    // feed. On TooLong, read line by line, it holds the line's first maxLine
    // bytes; with read-ahead it holds nothing of it.
    Status next()
    {
        m_length = 0;
        m_taken = 0;
        return m_options.readAhead ? nextAhead() : nextLine();
    }

    // The next line that fits, skipping too long ones; false at the end or
    // on a read error (error() tells which).
    bool nextFitting()
    {
        for (;;) {
            m_status = next();
            if (m_status == Line)
                return true;
            if (m_status != TooLong)
                return false;
        }
    }
    bool error() const { return m_status == Error; }

    char* buffer() { return m_line; }
    // Bytes in the buffer (a line may hold zero bytes of its own).
    size_t length() const { return m_length; }
    // Read line by line: the bytes the last next() took from the stream (the
    // line, its line feed and the skipped rest of a too long line).
    size_t taken() const { return m_taken; }

private:
    Status nextLine()
    {
        m_line = m_buf.data();
        m_line[0] = '\0';
        if (m_in.bad())
            return Error;
        if (m_in.eof())
            return End;
        m_in.getline(m_line, static_cast<std::streamsize>(m_buf.size()));
        if (m_in.bad())
            return Error;
        const size_t got = static_cast<size_t>(m_in.gcount());
        m_taken = got;
        if (m_in.fail()) {
            if (got == 0 && m_in.eof())
                return End;
            if (got == 0) {
                m_in.clear();
                return Error;
            }
            // The line did not fit: skip its rest.
            m_length = got;
            m_in.clear();
            m_in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            m_taken += static_cast<size_t>(m_in.gcount());
            return m_in.bad() ? Error : TooLong;
        }
        // gcount counts the line feed taken, if any.
        m_length = got > 0 && !m_in.eof() ? got - 1 : got;
        stripCR();
        return Line;
    }

    Status nextAhead()
    {
        for (;;) {
            char* start = m_buf.data() + m_pos;
            char* nl = static_cast<char*>(std::memchr(start, '\n', m_end - m_pos));
            if (!nl) {
                if (m_eof) {
                    if (m_pos == m_end)
                        return End;
                    nl = m_buf.data() + m_end; // a last line without line feed
                } else if (!refill()) {
                    return Error;
                } else {
                    continue;
                }
            }
            const size_t len = static_cast<size_t>(nl - start);
            m_pos = static_cast<size_t>(nl - m_buf.data()) + (m_pos + len < m_end ? 1 : 0);
            if (m_skipping) {
                m_skipping = false; // the end of a too long line
                return TooLong;
            }
            if (len > m_options.maxLine)
                return TooLong;
            *nl = '\0';
            m_line = start;
            m_length = len;
            stripCR();
            return Line;
        }
    }

    // Moves the unread rest to the front and reads a block more; a rest that
    // is longer than any line that fits is dropped and its line skipped.
    bool refill()
    {
        size_t rest = m_end - m_pos;
        if (rest > m_options.maxLine) {
            m_skipping = true;
            rest = 0;
        } else if (m_skipping) {
            rest = 0;
        }
        if (rest > 0)
            std::memmove(m_buf.data(), m_buf.data() + m_pos, rest);
        m_pos = 0;
        m_end = rest;
        m_in.read(m_buf.data() + m_end, static_cast<std::streamsize>(m_options.readAhead));
        if (m_in.bad())
            return false;
        const auto got = static_cast<size_t>(m_in.gcount());
        m_end += got;
        if (got < m_options.readAhead)
            m_eof = true;
        m_buf[m_end] = '\0';
        return true;
    }

    void stripCR()
    {
        if (m_options.stripCR && m_length > 0 && m_line[m_length - 1] == '\r')
            m_line[--m_length] = '\0';
    }

    std::istream& m_in;
    Options m_options;
    std::vector<char> m_buf;
    char* m_line;
    size_t m_length = 0;
    size_t m_taken = 0;
    Status m_status = Line;
    // Read-ahead: the unread part of the buffer is [m_pos, m_end).
    size_t m_pos = 0;
    size_t m_end = 0;
    bool m_eof = false;
    bool m_skipping = false;
};

} // namespace binio
