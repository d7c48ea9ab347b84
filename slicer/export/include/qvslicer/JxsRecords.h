#pragma once
// The two parameter records of the jxs print file, kept as their exact
// little-endian byte images so that the file layout never depends on struct
// packing. Offsets are those of the file format.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "jxs/JxsLayout.h"

namespace qvslicer {

template <std::size_t N>
class JxsBlock {
public:
    static constexpr std::size_t kSize = N;

    JxsBlock() { m_bytes.fill(0); }

    void fill(uint8_t v) { m_bytes.fill(v); }
    void fillRange(std::size_t off, std::size_t len, uint8_t v)
    {
        std::memset(m_bytes.data() + checked(off, len), v, len);
    }
    void setU16(std::size_t off, uint16_t v) { putLe(off, v, 2); }
    void setU32(std::size_t off, uint32_t v) { putLe(off, v, 4); }
    void setF32(std::size_t off, float v)
    {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        putLe(off, bits, 4);
    }
    void setBytes(std::size_t off, const void* src, std::size_t len)
    {
        std::memcpy(m_bytes.data() + checked(off, len), src, len);
    }

    uint8_t u8(std::size_t off) const { return m_bytes[checked(off, 1)]; }
    uint16_t u16(std::size_t off) const { return static_cast<uint16_t>(getLe(off, 2)); }
    uint32_t u32(std::size_t off) const { return static_cast<uint32_t>(getLe(off, 4)); }
    float f32(std::size_t off) const
    {
        const uint32_t bits = u32(off);
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }

    const uint8_t* data() const { return m_bytes.data(); }
    static constexpr std::size_t size() { return N; }

private:
    static std::size_t checked(std::size_t off, std::size_t len)
    {
        // Offsets are compile-time constants of the format; a wrong one is a
        // programming error.
        if (off > N || len > N - off)
            std::abort();
        return off;
    }
    void putLe(std::size_t off, uint64_t v, std::size_t len)
    {
        checked(off, len);
        for (std::size_t i = 0; i < len; ++i)
            m_bytes[off + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    uint64_t getLe(std::size_t off, std::size_t len) const
    {
        checked(off, len);
        uint64_t v = 0;
        for (std::size_t i = 0; i < len; ++i)
            v |= static_cast<uint64_t>(m_bytes[off + i]) << (8 * i);
        return v;
    }

    std::array<uint8_t, N> m_bytes;
};

// General print block; its field offsets are jxs::general.
struct GeneralData : JxsBlock<jxs::general::kSize> {};

// Per-layer special record; its field offsets are jxs::special.
struct SpecialLayerBaseData : JxsBlock<jxs::special::kSize> {};

} // namespace qvslicer
