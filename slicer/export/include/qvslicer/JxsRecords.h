#pragma once
// The two parameter records of the jxs print file, kept as their exact
// little-endian byte images so that the file layout never depends on struct
// packing. Offsets are those of the file format.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

// General print block (436 bytes).
struct GeneralData : JxsBlock<436> {
    static constexpr std::size_t kWidth = 0;
    static constexpr std::size_t kHeight = 4;
    static constexpr std::size_t kRangeMin = 8;       // 3 x f32
    static constexpr std::size_t kRangeMax = 20;      // 3 x f32
    static constexpr std::size_t kPlatformSize = 32;  // 3 x f32
    static constexpr std::size_t kOne1 = 44;
    static constexpr std::size_t kOne2 = 48;
    static constexpr std::size_t kMaterialName = 52;
    static constexpr std::size_t kMaterialNameLen = 255;
    static constexpr std::size_t kVolume = 308;
    static constexpr std::size_t kZero312 = 312;
    static constexpr std::size_t kLayerHeight = 336;
    static constexpr std::size_t kAttachLiftSpeed = 340;
    static constexpr std::size_t kAttachTime = 344;
    static constexpr std::size_t kAttachLight = 346;
    static constexpr std::size_t kAttachLayerCnt = 348;
    static constexpr std::size_t kGradualLayerCnt = 352;
    static constexpr std::size_t kLayerCount = 356;
    static constexpr std::size_t kMotion = 360;       // 16 x u16
    static constexpr std::size_t kBaseLiftSpeed = 362; // the lift I speed slot
    static constexpr std::size_t kLightOnDelay = 392;
    static constexpr std::size_t kLightOffDelay = 394;
    static constexpr std::size_t kBaseTime = 404;
    static constexpr std::size_t kBaseLight = 406;
    static constexpr std::size_t kPrintMode = 416;
};

// Per-layer special record (60 bytes).
struct SpecialLayerBaseData : JxsBlock<60> {
    static constexpr std::size_t kLayerHeight = 0;
    static constexpr std::size_t kMotion = 4;        // 16 x u16
    static constexpr std::size_t kLiftISpeed = 6;    // motion slot 1
    static constexpr std::size_t kTime = 36;
    static constexpr std::size_t kLight = 38;
    static constexpr std::size_t kLightOnDelay = 48;
    static constexpr std::size_t kLightOffDelay = 50; // gradual intensity in dlpExt
};

} // namespace qvslicer
