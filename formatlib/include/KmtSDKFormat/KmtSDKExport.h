#pragma once
// Symbols of libKmtSDKFormat are hidden unless marked for export.
#if defined(_WIN32)
#  ifdef KMTSDK_BUILDING
#    define KMTSDK_API __declspec(dllexport)
#  else
#    define KMTSDK_API __declspec(dllimport)
#  endif
#else
#  define KMTSDK_API __attribute__((visibility("default")))
#endif

#include <cstdint>
#include <utility>
#include <vector>

namespace VANTORIX {
using ByteArray = std::vector<unsigned char>;
// One layer run: pixel count and value byte (7-bit grey, bit 7 set for counts of 2 or more).
using LayerRun = std::pair<unsigned, unsigned char>;
// One preview run: count and 16-bit pixel (count 1 is one pixel, k >= 2 is k + 1 pixels).
using PreviewRun = std::pair<unsigned, unsigned>;
}  // namespace VANTORIX
