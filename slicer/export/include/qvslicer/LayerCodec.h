#pragma once
// Byte-level coding of jxs layer images: the grey-level quantiser and the
// run-length coder (pairs of grey value and run length - 1, runs of 1 to 256).
#include <array>
#include <cstdint>
#include <vector>

namespace qvslicer {

// Lookup table of the quantiser for grayLevel steps (2 to 256): v becomes
// round(round(v x g / 255) x 255 / g) with g = grayLevel - 1, in single
// precision, half away from zero. 256 gives the identity.
std::array<uint8_t, 256> gray_level_table(int grayLevel);

// Applies the table in place to len bytes.
void apply_gray_table(const std::array<uint8_t, 256>& table, uint8_t* data, uint64_t len);

// Streaming form of the run-length coder: runs and byte ranges added one
// after the other code exactly like their concatenation coded at once.
class RleCoder {
public:
    explicit RleCoder(std::vector<uint8_t>& out);
    void add_run(uint8_t v, uint64_t n);
    void add_bytes(const uint8_t* data, uint64_t len);
    // Emits the last run, sizes out to the coded length and returns it.
    uint64_t finish();

private:
    void flush_run();

    std::vector<uint8_t>& m_out;
    uint64_t m_used = 0;
    uint64_t m_count = 0;
    uint8_t m_value = 0;
};

// Run-length codes len bytes into out (resized to the coded length, which
// never exceeds 2 x len) and returns the coded length. len 0 gives 0.
uint64_t rle_encode(std::vector<uint8_t>& out, const uint8_t* data, uint64_t len);

} // namespace qvslicer
