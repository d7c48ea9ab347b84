// Feeds arbitrary bytes as a print file through the reader's calling order.
#include <KmtSDKFormat/KmtSDKFormat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/fuzz_kmt_reader-" + std::to_string(getpid()) + ".kmt";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  } else {
    return 0;
  }
  VANTORIX::KmtSDKFormatReader reader;
  VANTORIX::FileHead head;
  std::vector<VANTORIX::PrevImageData> previews;
  if (!reader.open(path)) return 0;
  reader.pretreatment(head);
  reader.preview(previews);
  // Bounded: a damaged count must not make one input run for long.
  for (uint32_t i = 0; i < head.totalLayerCount && i < 64; ++i) {
    VANTORIX::LayerData layer(i);
    reader.sliceLayer(layer);
  }
  return 0;
}
