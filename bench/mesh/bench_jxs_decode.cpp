// Decoding one 5760 x 3600 jxs layer image (what the preview does on every
// scroll step); the goal is under 20 ms per layer.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cmath>
#include <vector>

#include "qvmesh/JxsParser.h"

namespace {

constexpr int kW = 5760, kH = 3600;

// Image record as the engine writes it: u32 pair count in bytes, zlib of (grey, run - 1) pairs.
std::vector<unsigned char> record(const std::vector<unsigned char>& img)
{
    std::vector<unsigned char> pairs;
    for (size_t i = 0; i < img.size();) {
        size_t run = 1;
        while (i + run < img.size() && run < 256 && img[i + run] == img[i])
            ++run;
        pairs.push_back(img[i]);
        pairs.push_back(static_cast<unsigned char>(run - 1));
        i += run;
    }
    uLongf zlen = compressBound(pairs.size());
    std::vector<unsigned char> rec(4 + zlen);
    const uint32_t n = static_cast<uint32_t>(pairs.size());
    for (int b = 0; b < 4; ++b)
        rec[size_t(b)] = static_cast<unsigned char>(n >> (8 * b));
    compress(rec.data() + 4, &zlen, pairs.data(), pairs.size());
    rec.resize(4 + zlen);
    return rec;
}

// A plate of 24 round parts with antialiased edges (arg 0), or a dense
// pattern of 3-pixel stripes in every row (arg 1, the worst case).
std::vector<unsigned char> image(int kind)
{
    std::vector<unsigned char> img(size_t(kW) * kH, 0);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            unsigned char v = 0;
            if (kind == 1) {
                v = (x / 3 + y / 3) % 2 ? 255 : 0;
            } else {
                const int cx = (x / 960) * 960 + 480, cy = (y / 900) * 900 + 450;
                const double d = std::hypot(x - cx, y - cy);
                v = d < 380 ? 255 : d < 382 ? static_cast<unsigned char>((382 - d) * 127) : 0;
            }
            img[size_t(y) * kW + size_t(x)] = v;
        }
    }
    return img;
}

void BM_JxsDecodeLayer(benchmark::State& state)
{
    const auto rec = record(image(int(state.range(0))));
    std::vector<unsigned char> out(size_t(kW) * kH);
    for (auto _ : state) {
        if (!qvmesh::JxsParser::uncompressData(out.data(), out.size(), rec.data(), rec.size()))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["recordKB"] = double(rec.size()) / 1024.0;
}
BENCHMARK(BM_JxsDecodeLayer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
