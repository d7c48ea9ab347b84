#pragma once
// Text lines of a stream read one at a time into a fixed buffer, never
// reading past the line (callers may share the stream or seek between
// lines). A line longer than the limit is reported as too long with its
// head in the buffer and its rest skipped, so no line needs more memory.
#include <cstddef>
#include <istream>
#include <limits>
#include <vector>

namespace binio {

class LineReader {
public:
    enum Status { Line, TooLong, End, Error };
    static constexpr size_t kMaxLine = 1023; // as a 1024-byte line buffer holds

    struct Options {
        size_t maxLine = kMaxLine;
        bool stripCR = false; // a carriage return before the line feed is dropped
    };

    explicit LineReader(std::istream& in) : LineReader(in, Options()) {}
    LineReader(std::istream& in, Options options)
        : m_in(in), m_options(options), m_buf(options.maxLine + 1, '\0')
    {
    }

    // On Line the buffer holds the zero-terminated line without its line
    // feed; on TooLong it holds the line's first maxLine bytes.
    Status next()
    {
        m_length = 0;
        m_taken = 0;
        m_buf[0] = '\0';
        if (m_in.bad())
            return Error;
        if (m_in.eof())
            return End;
        m_in.getline(m_buf.data(), static_cast<std::streamsize>(m_buf.size()));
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
        if (m_options.stripCR && m_length > 0 && m_buf[m_length - 1] == '\r')
            m_buf[--m_length] = '\0';
        return Line;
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

    char* buffer() { return m_buf.data(); }
    // Bytes in the buffer (a line may hold zero bytes of its own).
    size_t length() const { return m_length; }
    // Bytes the last next() took from the stream: the line, its line feed
    // and the skipped rest of a too long line.
    size_t taken() const { return m_taken; }

private:
    std::istream& m_in;
    Options m_options;
    std::vector<char> m_buf;
    size_t m_length = 0;
    size_t m_taken = 0;
    Status m_status = Line;
};

} // namespace binio
