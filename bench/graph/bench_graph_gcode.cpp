// The G-code preview of a large file: a generated file of 1 million G1 moves
// in 200 layers (about 40 MB), read with loadGcode and built with
// setCommands (segments, box, estimate), beside the time to read its lines
// alone; and the same file without layer marks, split by height. The peak
// resident memory of the process is reported with each.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graph/GcodeModel.h"
#include "graph/GcodeParser.h"

namespace {

constexpr int kLayers = 200;
constexpr int kMovesPerLayer = 5000;

std::string makeFile(bool layerMarks)
{
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("bench-gcode-" + std::to_string(::getpid()) + (layerMarks ? "-marks" : "-plain") +
                               ".gcode"))
                                 .string();
    FILE* f = std::fopen(path.c_str(), "w");
    double e = 0;
    std::fprintf(f, "G28\nG90\nM104 S200\n");
    for (int layer = 0; layer < kLayers; ++layer) {
        const double z = 0.2 * (layer + 1);
        if (layerMarks)
            std::fprintf(f, ";layer:0.2\n");
        std::fprintf(f, "G1 Z%.3f F1800\n", z);
        for (int i = 0; i < kMovesPerLayer; ++i) {
            // A zig-zag over 100 x 100 mm.
            const double x = 10.0 + (i % 100) * 0.9;
            const double y = 10.0 + ((i / 100) % 2 ? 99 - (i % 100) : (i % 100)) * 0.9 + (i / 200) * 0.01;
            e += 0.03;
            std::fprintf(f, "G1 X%.3f Y%.3f E%.5f F1800\n", x, y, e);
        }
    }
    std::fclose(f);
    return path;
}

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void buildPreview(benchmark::State& state, bool layerMarks)
{
    const std::string path = makeFile(layerMarks);
    state.counters["file_MB"] = double(std::filesystem::file_size(path)) / (1 << 20);
    for (auto _ : state) {
        graph::GcodeParser parser;
        std::vector<graph::LayerCommand> layers;
        if (parser.loadGcode(path, layers, nullptr, nullptr) != 0) {
            state.SkipWithError("load failed");
            break;
        }
        graph::GcodeModel model(path);
        model.setCommands(layers, true, 0, 0, 0);
        state.counters["layers"] = double(model.layerCount());
        benchmark::DoNotOptimize(model.getTimeConsume());
    }
    state.counters["peak_MB"] = double(peakMegabytes());
    std::filesystem::remove(path);
}

void BM_GcodePreviewWithLayerMarks(benchmark::State& state) { buildPreview(state, true); }
void BM_GcodePreviewSplitByHeight(benchmark::State& state) { buildPreview(state, false); }

void BM_GcodeReadLinesOnly(benchmark::State& state)
{
    const std::string path = makeFile(true);
    for (auto _ : state) {
        std::ifstream in(path);
        std::string line;
        size_t n = 0;
        while (std::getline(in, line))
            ++n;
        benchmark::DoNotOptimize(n);
    }
    std::filesystem::remove(path);
}

} // namespace

BENCHMARK(BM_GcodeReadLinesOnly)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GcodePreviewWithLayerMarks)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GcodePreviewSplitByHeight)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
