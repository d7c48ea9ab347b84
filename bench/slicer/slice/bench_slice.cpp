// The slice stage on a closed mesh of about a million triangles, 200 mm tall,
// at 0.05 mm (4000 layers): as is, and with every second face flipped (no
// chain continues through adjacency, so every layer goes through linking).
// Reports wall seconds and the process's peak resident memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <iostream>
#include <streambuf>
#include <thread>

#include "qvslicer/OptData.h"
#include "qvslicer/ProgressMgr.h"
#include "qvslicer/Slice.h"
#include "qvslicer/SliceLayout.h"

using namespace qvslicer;

namespace {

// Swallows the progress output: without a put area characters reach overflow, which reports
// success by returning them.
struct NullBuf : std::streambuf {
    int overflow(int c) override { return c; }
};

// A cylinder of radius 40 mm: `sides` wall columns in `bands` bands of height.
std::vector<Point3i32> cylinderSoup(int sides, int bands, int32_t height, bool flipHalf)
{
    std::vector<Point3i32> soup;
    // Each wall square takes 6 points, and the two caps take 6 * (sides - 2) together, so this is
    // 12 points more than needed. With 2500 sides and 200 bands the soup has 1,004,996 triangles.
    soup.reserve(static_cast<size_t>(sides) * bands * 6 + static_cast<size_t>(sides) * 6);
    std::vector<std::pair<int32_t, int32_t>> ring;
    for (int i = 0; i < sides; ++i) {
        const double a = 2.0 * 3.14159265358979323846 * i / sides;
        ring.emplace_back(static_cast<int32_t>(std::lround(40000 * std::cos(a))),
                          static_cast<int32_t>(std::lround(40000 * std::sin(a))));
    }
    size_t tri = 0;
    auto add = [&](Point3i32 a, Point3i32 b, Point3i32 c) {
        // Swapping two corners reverses the winding but leaves the triangle in place. Triangles
        // are added in pairs, so this flips the second triangle of every wall square and all of
        // the bottom cap.
        if (flipHalf && tri % 2 == 1)
            std::swap(b, c);
        soup.push_back(a);
        soup.push_back(b);
        soup.push_back(c);
        ++tri;
    };
    for (int b = 0; b < bands; ++b) {
        // The product is widened to 64 bits so that tall meshes with many bands do not overflow.
        // One band's z1 uses the same formula as the next band's z0, so they meet exactly; 200000
        // over 200 bands gives 1000 each.
        const int32_t z0 = static_cast<int32_t>(static_cast<int64_t>(height) * b / bands);
        const int32_t z1 = static_cast<int32_t>(static_cast<int64_t>(height) * (b + 1) / bands);
        for (int i = 0; i < sides; ++i) {
            const auto p = ring[i];
            const auto q = ring[(i + 1) % sides];
            add({p.first, p.second, z0}, {q.first, q.second, z0}, {q.first, q.second, z1});
            add({p.first, p.second, z0}, {q.first, q.second, z1}, {p.first, p.second, z1});
        }
    }
    // Fans from rim point 0 close the top and the bottom, with opposite corner order so that both
    // face outwards before any flipping.
    for (int i = 1; i + 1 < sides; ++i) {
        add({ring[0].first, ring[0].second, height}, {ring[i].first, ring[i].second, height},
            {ring[i + 1].first, ring[i + 1].second, height});
        add({ring[0].first, ring[0].second, 0}, {ring[i + 1].first, ring[i + 1].second, 0},
            {ring[i].first, ring[i].second, 0});
    }
    return soup;
}

void BM_SliceStage(benchmark::State& state)
{
    const bool flipHalf = state.range(0) != 0;
    const unsigned threads = static_cast<unsigned>(state.range(1));
    std::vector<TriMesh> meshes;
    // Built before the loop, so welding and adjacency are not in the measured time, though their
    // memory does count in the peak.
    meshes.emplace_back(cylinderSoup(2500, 200, 200000, flipHalf));
    std::vector<opt_model_t> models(1);
    opt_data_t opt;
    opt.models = models;
    slicer_config_t config;
    config.layerHeight = 0.05f;
    ProgressMgr::init(opt, config);

    NullBuf null;
    // Redirected until after the loop. The old buffer must be put back before null goes out of
    // scope.
    std::streambuf* old = std::cout.rdbuf(&null);
    size_t layers = 0;
    for (auto _ : state) {
        // Layout and output are made anew in each iteration, so computing the layer heights is
        // part of the measured time.
        std::vector<int32_t> thicknesses, heights;
        const auto box = SliceLayout::getAAbb(meshes, {});
        SliceLayout::getSliceHeights(config, static_cast<float>(box.second.z), thicknesses, heights);
        slice_data_t data;
        data.config = config;
        Slice slice(thicknesses, heights);
        slice.setThreadCount(threads);
        slice.doCraft(meshes, models, data);
        layers = data.layers.size();
        benchmark::DoNotOptimize(data);
    }
    std::cout.rdbuf(old);
    rusage usage{};
    // The peak is a high-water mark of the whole process and never falls, so a later run reports
    // at least the peak of the runs before it. Linux gives it in KiB, hence the division by 1024.
    getrusage(RUSAGE_SELF, &usage);
    state.counters["faces"] = static_cast<double>(meshes[0].m_faces.size());
    state.counters["layers"] = static_cast<double>(layers);
    state.counters["threads"] = threads;
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void threadArgs(benchmark::internal::Benchmark* b)
{
    // hardware_concurrency may return 0 when the count is unknown; the maximum turns that into one
    // thread.
    const long hw = std::max(1u, std::thread::hardware_concurrency());
    for (long flip : {0, 1}) {
        b->Args({flip, 1});
        // With 16 hardware threads each mesh variant runs on 1, 8 and 16 threads; with 4 it runs
        // on 1 and 4.
        if (hw >= 8)
            b->Args({flip, 8});
        b->Args({flip, hw});
    }
}

} // namespace

BENCHMARK(BM_SliceStage)->Apply(threadArgs)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
