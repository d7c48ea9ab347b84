#include "JxgLayerEncoder.h"

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

constexpr uint64_t kTopBits = 0x8080808080808080ull;

inline int threshold(uint8_t v) { return v >= 128 ? 255 : 0; }

// First index in [from, to) whose pixel's top bit differs from the target
// (255: set, 0: clear), eight pixels per step.
size_t scanRun(const uint8_t* p, size_t from, size_t to, int target)
{
    size_t k = from;
    const uint64_t want = target ? kTopBits : 0;
    while (k + 8 <= to) {
        uint64_t word;
        std::memcpy(&word, p + k, 8);
        const uint64_t diff = (word & kTopBits) ^ want;
        if (diff)
            return k + size_t(__builtin_ctzll(diff) >> 3); // little-endian byte order
        k += 8;
    }
    while (k < to && threshold(p[k]) == target)
        ++k;
    return k;
}

} // namespace

long encodeJxgLayer(const uint8_t* p, int width, int height, uint8_t* out, size_t capacity)
{
    if (!p || !out || width < 1 || height < 1)
        return -1;
    const size_t w = size_t(width);
    const size_t total = w * size_t(height);
    if (capacity < jxgEncodeBound(total))
        return -1;
    const size_t half = w / 2;
    size_t pos = 0;
    out[pos++] = p[0] < 128 ? 0x80 : 0x00;
    int current = p[0]; // the first pixel is compared unthresholded, as the coder does
    size_t pending = 0;
    size_t j = 1;
    size_t rowStart = 0, col = 1;
    if (w == 1) {
        col = 0;
        rowStart = 1;
    }
    while (j < total) {
        const int f = threshold(p[j]);
        if (col == 0 || col == half || std::abs(current - f) > 2) {
            if (pending > 0)
                out[pos++] = uint8_t(pending);
            out[pos++] = uint8_t(0x80 | (f * 124 / 255));
            current = f;
            pending = 0;
            ++j;
        } else {
            // Pixels that join the current value, up to the next forced column.
            const size_t segEnd = rowStart + (col < half ? half : w);
            const int target = current >= 253 ? 255 : 0;
            const size_t k = scanRun(p, j, segEnd, target);
            pending += k - j;
            while (pending >= 125) {
                out[pos++] = 125;
                pending -= 125;
            }
            j = k;
        }
        col = j - rowStart;
        if (col >= w) {
            rowStart += w;
            col -= w;
        }
    }
    out[pos++] = uint8_t(pending); // the final run byte, also when 0
    return long(pos);
}

} // namespace engine
