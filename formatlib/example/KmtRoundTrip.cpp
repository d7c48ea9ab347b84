// Writes a small print file in both header forms through libKmtSDKFormat and
// reads it back, using only the installed headers. Exit code 0 on success.
#include <KmtSDKFormat/KmtSDKFormat.h>

#include <cstdio>
#include <string>

using namespace VANTORIX;

static bool roundTrip(const std::string& path, uint32_t resX, uint32_t resY) {
  {
    // The inner scope destroys the writer, and with it its output stream, before the reader opens
    // the same path.
    KmtSDKFormatWriter writer;
    FileHead head;
    head.resolutionX = resX;
    head.resolutionY = resY;
    head.totalLayerCount = 3;
    std::vector<PrevImageData> previews(1);
    previews[0].width = 4;
    previews[0].height = 1;
    previews[0].runs = {{3, 0xF800}};  // 4 red pixels: stored count is length - 1
    // The chain keeps the required call order and stops at the first failure; ok then also keeps
    // the layer loop from starting.
    bool ok = writer.open(path) && writer.pretreatment(head) && writer.preview(previews);
    for (uint32_t i = 0; ok && i < head.totalLayerCount; ++i) {
      LayerData layer(i);
      layer.currZ = 0.05f * float(i + 1);
      // The two runs cover the whole image: at 1440x2560 they are 3686390 + 10 = 3686400 pixels.
      // Both stay below kMaxLayerRunCount, so neither is split and two runs are expected back.
      layer.runs = {{resX * resY - 10, 0x80}, {10, 0xFF}};
      ok = writer.sliceLayer(layer);
    }
    if (!ok || !writer.postProcess()) return false;
  }
  KmtSDKFormatReader reader;
  FileHead head;
  std::vector<PrevImageData> previews;
  if (!reader.open(path) || !reader.pretreatment(head) || !reader.preview(previews)) return false;
  if (head.totalLayerCount != 3 || head.resolutionX != resX || previews.size() != 1) return false;
  for (uint32_t i = 0; i < head.totalLayerCount; ++i) {
    LayerData layer(i);
    if (!reader.sliceLayer(layer) || layer.runs.size() != 2 || layer.runs[1].first != 10) return false;
  }
  std::printf("%s: %ux%u, %u layers, library %s\n", path.c_str(), resX, resY, head.totalLayerCount,
              Version::version().c_str());
  return true;
}

int main(int argc, char** argv) {
  const std::string base = argc > 1 ? argv[1] : "roundtrip";
  // Resolution picks the header form, not the extension: 1440x2560 satisfies usesPlainForm(),
  // while 5760 exceeds 4095. A failed first trip skips the second.
  const bool ok = roundTrip(base + ".wqrdlp", 1440, 2560) && roundTrip(base + ".kmt", 5760, 3600);
  return ok ? 0 : 1;
}
