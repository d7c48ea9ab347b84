#pragma once
// Little-endian reading over a standard input stream with the byte count kept
// by hand: the engine's stream buffer answers positions of the file itself,
// not of the stream, and drops its read-ahead on every seek.
#include <cstdint>
#include <istream>

namespace qvslicer {

class LoaderStream {
public:
    // Measures the stream's size (seek to the end) and goes back to offset 0.
    explicit LoaderStream(std::istream& is);

    std::istream& stream() { return m_is; }
    int64_t size() const { return m_size; }
    int64_t pos() const { return m_pos; }
    int64_t left() const { return m_size - m_pos; }

    // Reads exactly n bytes or raises the stream's error (std::ios_base::failure).
    void read(void* dst, size_t n);
    // Reads up to n bytes, answering the count read; never raises.
    size_t readSome(void* dst, size_t n);
    uint8_t u8();
    uint32_t u32();
    float f32();
    void skip(size_t n);
    void seek(int64_t offset);
    // Raises the stream's error unless `bytes` are left: counts read from the
    // file are checked before anything is allocated for them.
    void require(uint64_t count, uint64_t bytesEach);
    // One line of at most max - 1 characters into buf (terminated); answers
    // false at the end of the file. A longer line is skipped: *tooLong is set.
    bool getline(char* buf, size_t max, bool* tooLong);

    [[noreturn]] void fail();

private:
    std::istream& m_is;
    int64_t m_size = 0;
    int64_t m_pos = 0;
};

} // namespace qvslicer
