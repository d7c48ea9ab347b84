#include "LayerCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qvslicer {

std::array<uint8_t, 256> gray_level_table(int grayLevel)
{
    std::array<uint8_t, 256> table{};
    const int levels = std::clamp(grayLevel, 2, 256);
    const float g = static_cast<float>(levels - 1);
    for (int v = 0; v < 256; ++v) {
        if (levels == 256) {
            table[v] = static_cast<uint8_t>(v);
            continue;
        }
        const float step = std::round(static_cast<float>(v) * g / 255.0f);
        const float out = std::round(step * 255.0f / g);
        table[v] = static_cast<uint8_t>(std::clamp(out, 0.0f, 255.0f));
    }
    return table;
}

void apply_gray_table(const std::array<uint8_t, 256>& table, uint8_t* data, uint64_t len)
{
    for (uint64_t i = 0; i < len; ++i)
        data[i] = table[data[i]];
}

namespace {

// First index at or after from whose byte differs from v (len when none).
// Compares eight bytes at a time: the images are mostly long black runs.
uint64_t run_end(const uint8_t* data, uint64_t from, uint64_t len, uint8_t v)
{
    uint64_t q = from;
    const uint64_t pattern = 0x0101010101010101ull * v;
    while (q + 8 <= len) {
        uint64_t word;
        std::memcpy(&word, data + q, 8);
        if (word != pattern)
            break;
        q += 8;
    }
    while (q < len && data[q] == v)
        ++q;
    return q;
}

} // namespace

uint64_t rle_encode(std::vector<uint8_t>& out, const uint8_t* data, uint64_t len)
{
    // Grow the output on demand instead of reserving 2 x len up front: a
    // typical layer codes to a small fraction of its size.
    uint64_t used = 0;
    auto ensure = [&out, &used](uint64_t extra) {
        if (used + extra > out.size())
            out.resize(std::max<uint64_t>(used + extra, std::max<uint64_t>(out.size() * 2, 4096)));
    };
    uint64_t p = 0;
    while (p < len) {
        const uint8_t v = data[p];
        uint64_t n = run_end(data, p + 1, len, v) - p;
        p += n;
        // A run of n bytes is n / 256 full pairs and one pair for the rest.
        const uint64_t full = n / 256;
        const uint64_t rest = n % 256;
        ensure(2 * (full + 1));
        for (uint64_t k = 0; k < full; ++k) {
            out[used++] = v;
            out[used++] = 255;
        }
        if (rest != 0) {
            out[used++] = v;
            out[used++] = static_cast<uint8_t>(rest - 1);
        }
    }
    out.resize(used);
    return used;
}

} // namespace qvslicer
