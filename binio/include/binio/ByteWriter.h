#pragma once
// Little-endian writing into a growing byte buffer, with fixed-offset patches
// for sizes and offsets known only once later parts are written.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace binio {

class ByteWriter {
public:
    std::vector<uint8_t>& buffer() { return m_buf; }
    const std::vector<uint8_t>& buffer() const { return m_buf; }
    std::size_t size() const { return m_buf.size(); }

    ByteWriter& u8(uint8_t v) { return le(v, 1); }
    ByteWriter& u16(uint16_t v) { return le(v, 2); }
    ByteWriter& u32(uint32_t v) { return le(v, 4); }
    ByteWriter& u64(uint64_t v) { return le(v, 8); }
    ByteWriter& i32(int32_t v) { return le(static_cast<uint32_t>(v), 4); }
    ByteWriter& i64(int64_t v) { return le(static_cast<uint64_t>(v), 8); }
    ByteWriter& f32(float f)
    {
        uint32_t b;
        std::memcpy(&b, &f, 4);
        return u32(b);
    }
    ByteWriter& f64(double d)
    {
        uint64_t b;
        std::memcpy(&b, &d, 8);
        return u64(b);
    }
    ByteWriter& bytes(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const uint8_t*>(p);
        m_buf.insert(m_buf.end(), b, b + n);
        return *this;
    }
    ByteWriter& zeros(std::size_t n)
    {
        m_buf.insert(m_buf.end(), n, 0);
        return *this;
    }
    // Text in a fixed field of n bytes: cut to n, the rest NUL.
    ByteWriter& text(const std::string& s, std::size_t n)
    {
        const std::size_t k = s.size() < n ? s.size() : n;
        bytes(s.data(), k);
        return zeros(n - k);
    }
    // Overwrites already written bytes; false (and nothing written) when the
    // range is not inside the buffer.
    bool patchU16(std::size_t off, uint16_t v) { return patch(off, v, 2); }
    bool patchU32(std::size_t off, uint32_t v) { return patch(off, v, 4); }
    bool patchU64(std::size_t off, uint64_t v) { return patch(off, v, 8); }

private:
    ByteWriter& le(uint64_t v, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            m_buf.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    bool patch(std::size_t off, uint64_t v, std::size_t n)
    {
        if (off > m_buf.size() || n > m_buf.size() - off)
            return false;
        for (std::size_t i = 0; i < n; ++i)
            m_buf[off + i] = static_cast<uint8_t>(v >> (8 * i));
        return true;
    }

    std::vector<uint8_t> m_buf;
};

} // namespace binio
