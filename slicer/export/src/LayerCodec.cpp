#include "qvslicer/LayerCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// Compares sixteen bytes at a time: the images are mostly long runs.
uint64_t run_end(const uint8_t* data, uint64_t from, uint64_t len, uint8_t v)
{
    uint64_t q = from;
#if defined(__SSE2__)
    const __m128i pattern = _mm_set1_epi8(static_cast<char>(v));
    while (q + 16 <= len) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + q));
        const unsigned same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, pattern)));
        if (same != 0xFFFFu)
            return q + static_cast<uint64_t>(__builtin_ctz(~same & 0xFFFFu));
        q += 16;
    }
#endif
    while (q < len && data[q] == v)
        ++q;
    return q;
}

} // namespace

RleCoder::RleCoder(std::vector<uint8_t>& out) : m_out(out) {}

void RleCoder::add_run(uint8_t v, uint64_t n)
{
    if (n == 0)
        return;
    if (m_count != 0 && v != m_value)
        flush_run();
    m_value = v;
    m_count += n;
}

void RleCoder::add_bytes(const uint8_t* data, uint64_t len)
{
    uint64_t p = 0;
    while (p < len) {
        const uint8_t v = data[p];
        const uint64_t q = run_end(data, p + 1, len, v);
        add_run(v, q - p);
        p = q;
    }
}

void RleCoder::flush_run()
{
    // A run of n bytes is n / 256 full pairs and one pair for the rest.
    const uint64_t full = m_count / 256;
    const uint64_t rest = m_count % 256;
    const uint64_t need = m_used + 2 * (full + 1);
    // Grow on demand instead of reserving 2 x len up front: a typical layer
    // codes to a small fraction of its size.
    if (need > m_out.size())
        m_out.resize(std::max<uint64_t>(need, std::max<uint64_t>(m_out.size() * 2, 4096)));
    uint8_t* o = m_out.data() + m_used;
    for (uint64_t k = 0; k < full; ++k) {
        *o++ = m_value;
        *o++ = 255;
    }
    if (rest != 0) {
        *o++ = m_value;
        *o++ = static_cast<uint8_t>(rest - 1);
    }
    m_used = static_cast<uint64_t>(o - m_out.data());
    m_count = 0;
}

uint64_t RleCoder::finish()
{
    if (m_count != 0)
        flush_run();
    m_out.resize(m_used);
    return m_used;
}

uint64_t rle_encode(std::vector<uint8_t>& out, const uint8_t* data, uint64_t len)
{
    RleCoder coder(out);
    coder.add_bytes(data, len);
    return coder.finish();
}

} // namespace qvslicer
