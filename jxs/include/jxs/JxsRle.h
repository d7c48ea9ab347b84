#pragma once
// The run-length code of jxs layer images: pairs of (grey value, run length
// - 1), runs of 1 to 256 bytes. The coder is the engine's; the expander is the
// reader's. Both stream: input may arrive in pieces of any size.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace jxs {

namespace detail {

// First index at or after from whose byte differs from v (len when none).
// Compares sixteen bytes at a time: the images are mostly long runs.
inline uint64_t runEnd(const uint8_t* data, uint64_t from, uint64_t len, uint8_t v)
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

} // namespace detail

// Runs and byte ranges added one after the other code exactly like their
// concatenation coded at once.
class RleCoder {
public:
    explicit RleCoder(std::vector<uint8_t>& out) : m_out(out) {}

    void add_run(uint8_t v, uint64_t n)
    {
        if (n == 0)
            return;
        if (m_count != 0 && v != m_value)
            flush_run();
        m_value = v;
        m_count += n;
    }

    void add_bytes(const uint8_t* data, uint64_t len)
    {
        uint64_t p = 0;
        while (p < len) {
            const uint8_t v = data[p];
            const uint64_t q = detail::runEnd(data, p + 1, len, v);
            add_run(v, q - p);
            p = q;
        }
    }

    // Emits the last run, sizes out to the coded length and returns it.
    uint64_t finish()
    {
        if (m_count != 0)
            flush_run();
        m_out.resize(m_used);
        return m_used;
    }

private:
    void flush_run()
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

    std::vector<uint8_t>& m_out;
    uint64_t m_used = 0;
    uint64_t m_count = 0;
    uint8_t m_value = 0;
};

// Run-length codes len bytes into out (resized to the coded length, which
// never exceeds 2 x len) and returns the coded length. len 0 gives 0.
inline uint64_t rle_encode(std::vector<uint8_t>& out, const uint8_t* data, uint64_t len)
{
    RleCoder coder(out);
    coder.add_bytes(data, len);
    return coder.finish();
}

// Expands pairs into a fixed output buffer. A run that would overflow the
// output is damage: feed() then answers false and writes nothing more.
class RleExpander {
public:
    RleExpander(uint8_t* output, std::size_t outLen) : m_out(output), m_len(outLen) {}

    // Expands the pairs of data; an odd last byte waits for the next piece.
    bool feed(const uint8_t* data, std::size_t n)
    {
        if (m_failed)
            return false;
        std::size_t i = 0;
        if (m_hasCarry && n > 0) {
            if (!put(m_carry, data[0]))
                return false;
            m_hasCarry = false;
            i = 1;
        }
        for (; i + 1 < n; i += 2) {
            if (!put(data[i], data[i + 1]))
                return false;
        }
        if (i < n) {
            m_carry = data[i];
            m_hasCarry = true;
        }
        return true;
    }

    std::size_t written() const { return m_written; }
    // True when the output is exactly full and no half pair is left.
    bool complete() const { return !m_failed && !m_hasCarry && m_written == m_len; }

private:
    bool put(uint8_t value, uint8_t runMinus1)
    {
        const std::size_t run = std::size_t(runMinus1) + 1;
        const std::size_t room = m_len - m_written;
        if (run > room) {
            m_failed = true;
            return false;
        }
        if (run <= 16 && room >= 16) {
            // Short runs dominate detailed layers: one fixed 16-byte store, of
            // which the next pairs overwrite what lies beyond.
            std::memset(m_out + m_written, value, 16);
        } else {
            std::memset(m_out + m_written, value, run);
        }
        m_written += run;
        return true;
    }

    uint8_t* m_out;
    std::size_t m_len;
    std::size_t m_written = 0;
    uint8_t m_carry = 0;
    bool m_hasCarry = false;
    bool m_failed = false;
};

} // namespace jxs
