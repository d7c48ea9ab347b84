#pragma once
// Reads text lines into a fixed 1024-byte buffer, the way the model readers
// expect: a longer line is reported as too long and its rest is skipped.
#include <istream>
#include <limits>

namespace qvmesh {

class LineReader {
public:
    enum Status { Line, TooLong, End, Error };
    static constexpr int kBufSize = 1024;

    explicit LineReader(std::istream& in) : m_in(in) {}

    // On Line the buffer holds the zero-terminated line without its line feed.
    Status next()
    {
        if (m_in.bad())
            return Error;
        if (m_in.eof())
            return End;
        m_in.getline(m_buf, kBufSize);
        if (m_in.bad())
            return Error;
        if (m_in.fail()) {
            if (m_in.gcount() == 0 && m_in.eof())
                return End;
            if (m_in.gcount() == 0) {
                m_in.clear();
                return Error;
            }
            // The line did not fit: skip its rest.
            m_in.clear();
            m_in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return m_in.bad() ? Error : TooLong;
        }
        return Line;
    }
    char* buffer() { return m_buf; }

private:
    std::istream& m_in;
    char m_buf[kBufSize];
};

} // namespace qvmesh
