#pragma once
// Run-length packing of layers and previews, and the layer scrambler.
#include <vector>

#include "KmtSDKExport.h"

namespace VANTORIX {

// Largest count one packed layer entry holds; longer runs are split.
constexpr uint32_t kMaxLayerRunCount = 0x0FFFFFFF;
// Largest stored preview count (the run then covers 4096 pixels).
constexpr uint32_t kMaxPreviewRunCount = 4095;

// Packs layer runs. Runs of count 0 are skipped; bit 7 of the value byte is
// set exactly when the count is 2 or more. Replaces `out`.
KMTSDK_API void layerDataCompression(const std::vector<LayerRun>& runs, ByteArray& out);
KMTSDK_API void layerDataCompression(const LayerRun* runs, std::size_t count, ByteArray& out);
// Unpacks layer bytes into runs; an entry cut off by the end of the input is dropped.
KMTSDK_API void layerDataUnPack(const ByteArray& in, std::vector<LayerRun>& runs);
KMTSDK_API void layerDataUnPack(const unsigned char* in, std::size_t size, std::vector<LayerRun>& runs);

// Packs preview runs: (1, c) is one pixel, (k >= 2, c) is k + 1 pixels,
// count 0 is skipped; runs longer than one word can hold are split.
KMTSDK_API void prevImageCompression(const std::vector<PreviewRun>& runs, ByteArray& out);
// Unpacks preview words: a flagged word gives (count, word) with bit 0x20 kept.
KMTSDK_API void prevImageUnPack(const ByteArray& in, std::vector<PreviewRun>& runs);
// Number of pixels one unpacked preview run paints.
inline uint64_t previewRunPixels(const PreviewRun& r) {
  return (r.second & 0x20u) ? uint64_t(r.first) + 1 : (r.first >= 2 ? uint64_t(r.first) + 1 : r.first);
}

// XORs the bytes with the keystream of (key, layer index); applying it twice restores them.
KMTSDK_API void layerDataXorOperation(ByteArray& data, uint32_t key, uint32_t layerIndex);
KMTSDK_API void layerDataXorOperation(unsigned char* data, std::size_t size, uint32_t key, uint32_t layerIndex);

}  // namespace VANTORIX
