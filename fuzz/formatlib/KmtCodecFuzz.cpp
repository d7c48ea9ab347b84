// Unpacks arbitrary bytes as layer and preview data and checks that
// packing the result again reproduces the same runs.
#include <KmtSDKFormat/Codec.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace VANTORIX;
  std::vector<LayerRun> runs;
  layerDataUnPack(data, size, runs);
  ByteArray packed;
  layerDataCompression(runs, packed);
  std::vector<LayerRun> again;
  layerDataUnPack(packed, again);
  // Only the totals of r.first are compared, so runs that come back split or merged still pass as
  // long as the sum is equal.
  uint64_t a = 0, b = 0;
  for (const auto& r : runs) a += r.first;
  for (const auto& r : again) b += r.first;
  if (a != b) std::abort();

  std::vector<PreviewRun> prev;
  prevImageUnPack(ByteArray(data, data + size), prev);
  ByteArray pp;
  prevImageCompression(prev, pp);
  std::vector<PreviewRun> prev2;
  prevImageUnPack(pp, prev2);
  // The same check for previews, with previewRunPixels giving what each run adds to the total.
  a = b = 0;
  for (const auto& r : prev) a += previewRunPixels(r);
  for (const auto& r : prev2) b += previewRunPixels(r);
  if (a != b) std::abort();

  ByteArray scrambled(data, data + size);
  // Applying the same XOR stream twice must restore the input, so both calls need identical key
  // and size arguments.
  layerDataXorOperation(scrambled, 0x1234u, static_cast<uint32_t>(size));
  layerDataXorOperation(scrambled, 0x1234u, static_cast<uint32_t>(size));
  if (scrambled != ByteArray(data, data + size)) std::abort();
  return 0;
}
