#pragma once
// Bounds-checked little-endian reading of a byte buffer: file headers, records
// and peer replies. A read past the end yields zero, sets the failed flag and
// moves nothing, so a parser checks ok() once after a group of reads.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace binio {

class ByteReader {
public:
    ByteReader(const void* data, std::size_t size) : m_data(static_cast<const uint8_t*>(data)), m_size(size) {}

    std::size_t size() const { return m_size; }
    std::size_t pos() const { return m_pos; }
    std::size_t remaining() const { return m_size - m_pos; }
    bool ok() const { return !m_failed; }

    // Moves to an absolute offset; an offset beyond the end fails.
    bool seek(std::size_t pos)
    {
        if (pos > m_size)
            return fail();
        m_pos = pos;
        return true;
    }
    bool skip(std::size_t n) { return n <= remaining() ? (m_pos += n, true) : fail(); }

    uint8_t u8() { return static_cast<uint8_t>(le(1)); }
    uint16_t u16() { return static_cast<uint16_t>(le(2)); }
    uint32_t u32() { return static_cast<uint32_t>(le(4)); }
    uint64_t u64() { return le(8); }
    int16_t i16() { return static_cast<int16_t>(u16()); }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    int64_t i64() { return static_cast<int64_t>(u64()); }
    float f32()
    {
        const uint32_t b = u32();
        float f;
        std::memcpy(&f, &b, 4);
        return f;
    }
    double f64()
    {
        const uint64_t b = u64();
        double d;
        std::memcpy(&d, &b, 8);
        return d;
    }
    // Copies n bytes out; fails (and copies nothing) when fewer remain.
    bool bytes(void* out, std::size_t n)
    {
        if (n > remaining())
            return fail();
        if (n)
            std::memcpy(out, m_data + m_pos, n);
        m_pos += n;
        return true;
    }
    // n bytes as a string, cut at the first NUL (fixed-size text fields).
    std::string text(std::size_t n)
    {
        if (n > remaining()) {
            fail();
            return {};
        }
        const char* p = reinterpret_cast<const char*>(m_data + m_pos);
        m_pos += n;
        const void* nul = std::memchr(p, 0, n);
        return std::string(p, nul ? static_cast<const char*>(nul) - p : n);
    }

    // Fixed-offset reads that do not move the position.
    uint16_t u16At(std::size_t off) const { return static_cast<uint16_t>(leAt(off, 2)); }
    uint32_t u32At(std::size_t off) const { return static_cast<uint32_t>(leAt(off, 4)); }
    uint64_t u64At(std::size_t off) const { return leAt(off, 8); }
    float f32At(std::size_t off) const
    {
        const uint32_t b = u32At(off);
        float f;
        std::memcpy(&f, &b, 4);
        return f;
    }
    // True when off..off+len lies inside the buffer (no overflow).
    bool holds(uint64_t off, uint64_t len) const { return off <= m_size && len <= m_size - off; }

private:
    bool fail()
    {
        m_failed = true;
        return false;
    }
    uint64_t le(std::size_t n)
    {
        if (n > remaining()) {
            fail();
            return 0;
        }
        const uint64_t v = leAt(m_pos, n);
        m_pos += n;
        return v;
    }
    uint64_t leAt(std::size_t off, std::size_t n) const
    {
        if (!holds(off, n))
            return 0;
        uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i)
            v |= static_cast<uint64_t>(m_data[off + i]) << (8 * i);
        return v;
    }

    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    bool m_failed = false;
};

} // namespace binio
