/*
 * Reduces 8-bit grey values to a given number of evenly spread levels, through a 256-entry table
 * that is built once and then applied to a buffer in place.
 */
#include "qvslicer/LayerCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>


namespace qvslicer {

std::array<uint8_t, 256> gray_level_table(int grayLevel)
{
    std::array<uint8_t, 256> table{};
    // At least 2 levels, so g is never zero. With 4 levels, 100 becomes step 1 and then 85.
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

} // namespace qvslicer
