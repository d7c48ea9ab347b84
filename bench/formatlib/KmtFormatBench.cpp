// Print-file speed: one layer of a 5760 x 3600 job with a few thousand runs
// per row written and read back (seconds per layer), the run codecs, and
// AES-256-CBC throughput of the shared cipher.
#include <KmtSDKFormat/KmtSDKFormat.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

using namespace VANTORIX;

namespace {

constexpr uint32_t kResX = 5760, kResY = 3600, kRunsPerRow = 2000, kLayers = 2000;

// Builds the runs of a whole layer, row after row, with no run crossing a row end: the lengths of
// each row add up to kResX. The same seed gives the same runs, so results can be compared between
// program starts.
std::vector<LayerRun> makeLayerRuns(uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<LayerRun> runs;
  runs.reserve(size_t(kResY) * kRunsPerRow);
  for (uint32_t y = 0; y < kResY; ++y) {
    uint32_t left = kResX;
    for (uint32_t k = 0; k < kRunsPerRow && left > 0; ++k) {
      const uint32_t remaining = kRunsPerRow - k;
      // 2 * 5760 / 2000 is 5 in integers, so a run is 1 to 5 pixels long, cut to what is left of
      // the row. If the row reaches its last allowed run, that one takes all remaining pixels so
      // that the sum still holds.
      const uint32_t c = remaining == 1 ? left : std::min<uint32_t>(left, 1 + rng() % (2 * kResX / kRunsPerRow));
      const unsigned char grey = static_cast<unsigned char>(rng() & 0x7F);
      // The grey has seven bits; the top bit marks a run of two or more pixels. Grey 0x25 is
      // stored as 0xA5 for a run of 3 and as 0x25 for a single pixel.
      runs.emplace_back(c, c >= 2 ? (grey | 0x80) : grey);
      left -= c;
    }
  }
  return runs;
}

// The process id keeps two bench programs running at once from writing to the same file.
std::string benchPath() { return "/tmp/bench_kmt_format-" + std::to_string(getpid()) + ".kmt"; }

// Opens the file, then passes the head, which has to carry the resolution that makeLayerRuns
// fills. It announces kLayers layers, although the benchmarks write far fewer.
void openJob(KmtSDKFormatWriter& w, const std::string& path) {
  FileHead head;
  head.resolutionX = kResX;
  head.resolutionY = kResY;
  head.totalLayerCount = kLayers;
  w.open(path);
  w.pretreatment(head);
}

void BM_WriteLayer(benchmark::State& state) {
  const std::vector<LayerRun> runs = makeLayerRuns(1);
  const std::string path = benchPath();
  auto writer = std::make_unique<KmtSDKFormatWriter>();
  openJob(*writer, path);
  uint32_t index = 0;
  uint64_t bytes = 0;
  LayerData layer(0);
  layer.runs = runs;  // reused: the copy of the run list is not what is measured
  for (auto _ : state) {
    if (index == 16) {  // keep the file small: start a new job now and then
      state.PauseTiming();
      // The assignment destroys the old writer before openJob opens the same path again. With 32
      // iterations this happens once, giving two jobs of 16 layers.
      writer = std::make_unique<KmtSDKFormatWriter>();
      openJob(*writer, path);
      index = 0;
      state.ResumeTiming();
    }
    layer.index = index++;
    if (!writer->sliceLayer(layer)) state.SkipWithError("write failed");
  }
  // Finishes the last job outside the timed loop, so fileMB describes that job only and not
  // everything written.
  writer->postProcess();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f) {
    std::fseek(f, 0, SEEK_END);
    bytes = static_cast<uint64_t>(std::ftell(f));
    std::fclose(f);
  }
  std::remove(path.c_str());
  state.counters["runs"] = double(runs.size());
  state.counters["fileMB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_WriteLayer)->Unit(benchmark::kMillisecond)->Iterations(32);

void BM_ReadLayer(benchmark::State& state) {
  const std::vector<LayerRun> runs = makeLayerRuns(2);
  const std::string path = benchPath();
  {
    // The scope ends the writer's life before the reader opens the file.
    KmtSDKFormatWriter w;
    openJob(w, path);
    for (uint32_t i = 0; i < 16; ++i) {
      LayerData layer(i);
      layer.runs = runs;
      w.sliceLayer(layer);
    }
    w.postProcess();
  }
  KmtSDKFormatReader reader;
  FileHead head;
  if (!reader.open(path) || !reader.pretreatment(head)) state.SkipWithError("open failed");
  uint32_t index = 0;
  for (auto _ : state) {
    // The index wraps at the 16 layers written above, so 32 iterations read each layer twice.
    LayerData layer(index++ % 16);  // layers 0 and 8 are AES-encrypted, the rest scrambled only
    // Compares the number of runs only, not their contents.
    if (!reader.sliceLayer(layer) || layer.runs.size() != runs.size()) state.SkipWithError("read failed");
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadLayer)->Unit(benchmark::kMillisecond)->Iterations(32);

void BM_LayerPack(benchmark::State& state) {
  const std::vector<LayerRun> runs = makeLayerRuns(3);
  ByteArray out;
  for (auto _ : state) {
    layerDataCompression(runs, out);
    benchmark::DoNotOptimize(out.data());
  }
  // Items are runs, so the rate reads as runs packed per second.
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(runs.size()));
}
BENCHMARK(BM_LayerPack)->Unit(benchmark::kMillisecond);

void BM_LayerUnpack(benchmark::State& state) {
  ByteArray packed;
  layerDataCompression(makeLayerRuns(4), packed);
  std::vector<LayerRun> runs;
  for (auto _ : state) {
    layerDataUnPack(packed, runs);
    benchmark::DoNotOptimize(runs.data());
  }
  // Counts packed input bytes, not the size of the unpacked runs.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(packed.size()));
}
BENCHMARK(BM_LayerUnpack)->Unit(benchmark::kMillisecond);

void BM_AesCbcEncrypt(benchmark::State& state) {
  ByteArray data(size_t(state.range(0)), 0x3C);
  uint32_t off = 0, len = 0;
  for (auto _ : state) {
    AesEncrypt::getInstance().encByteArray(data, AesLayer, off, len);
    benchmark::DoNotOptimize(data.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
// From a single 16-byte AES block, where the cost per call weighs most, up to 16 MiB, where the
// cipher itself does.
BENCHMARK(BM_AesCbcEncrypt)->Arg(16)->Arg(1024)->Arg(8192)->Arg(16 << 20);

void BM_AesCbcDecrypt(benchmark::State& state) {
  ByteArray data(size_t(state.range(0)), 0x3C);
  // The length starts as the whole buffer here, whereas the encryption benchmark starts it at 0.
  uint32_t off = 0, len = static_cast<uint32_t>(data.size());
  for (auto _ : state) {
    AesEncrypt::getInstance().decByteArray(data, AesLayer, off, len);
    benchmark::DoNotOptimize(data.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AesCbcDecrypt)->Arg(16 << 20);

}  // namespace

BENCHMARK_MAIN();
