#pragma once
// Packing straight into a caller's buffer, for the record encoders.
#include <cstddef>

#include "KmtSDKFormat/KmtSDKExport.h"

namespace VANTORIX {
namespace detail {

// Bytes layerDataCompression would produce for these runs.
std::size_t layerPackedSize(const LayerRun* runs, std::size_t count);
// Writes exactly layerPackedSize(runs, count) bytes at dst.
void layerPackInto(const LayerRun* runs, std::size_t count, unsigned char* dst);

}  // namespace detail
}  // namespace VANTORIX
