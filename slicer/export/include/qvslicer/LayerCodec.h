#pragma once
// Byte-level coding of jxs layer images: the grey-level quantiser and the
// run-length coder (pairs of grey value and run length - 1, runs of 1 to 256).
#include <array>
#include <cstdint>
#include <vector>

#include "jxs/JxsRle.h"

namespace qvslicer {

// Lookup table of the quantiser for grayLevel steps (2 to 256): v becomes
// round(round(v x g / 255) x 255 / g) with g = grayLevel - 1, in single
// precision, half away from zero. 256 gives the identity.
std::array<uint8_t, 256> gray_level_table(int grayLevel);

// Applies the table in place to len bytes.
void apply_gray_table(const std::array<uint8_t, 256>& table, uint8_t* data, uint64_t len);

// The run-length coder of the file format.
using jxs::RleCoder;
using jxs::rle_encode;

} // namespace qvslicer
