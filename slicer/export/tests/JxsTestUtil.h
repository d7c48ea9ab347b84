#pragma once
// Helpers of the export tests: an independent run-length decoder and
// little-endian readers over a byte string.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <zlib.h>

namespace qvtest {

// Decodes (value, count - 1) pairs.
inline std::vector<uint8_t> rle_decode(const uint8_t* data, size_t len)
{
    if (len % 2 != 0)
        throw std::runtime_error("odd run-length data");
    std::vector<uint8_t> out;
    for (size_t i = 0; i < len; i += 2)
        out.insert(out.end(), static_cast<size_t>(data[i + 1]) + 1, data[i]);
    return out;
}

inline uint64_t le(const std::string& b, size_t off, int bytes)
{
    if (bytes < 0 || bytes > 8 || off + bytes > b.size())
        throw std::out_of_range("read past the end");
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<uint64_t>(static_cast<uint8_t>(b[off + i])) << (8 * i);
    return v;
}

inline float lef(const std::string& b, size_t off)
{
    const uint32_t bits = static_cast<uint32_t>(le(b, off, 4));
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// Inflates an image record (u32 coded length + zlib stream) and decodes it.
inline std::vector<uint8_t> decode_image_record(const std::string& file, uint64_t off, uint64_t size)
{
    const uint32_t coded = static_cast<uint32_t>(le(file, off, 4));
    std::vector<uint8_t> rle(coded);
    uLongf outLen = coded;
    if (uncompress(rle.data(), &outLen, reinterpret_cast<const Bytef*>(file.data() + off + 4),
                   static_cast<uLong>(size - 4)) != Z_OK || outLen != coded)
        throw std::runtime_error("bad zlib stream");
    return rle_decode(rle.data(), rle.size());
}

} // namespace qvtest
