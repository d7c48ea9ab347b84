// Slicing for supports, layer preparation and the occupancy grid: the first
// 10 % of automatic supports and all of entering support mode.
#include <benchmark/benchmark.h>

#include <map>

#include "BenchScenes.h"
#include "support/ModelSliceData.h"
#include "support/SupportPolygonGrid.h"

using namespace support;
using namespace support::bench;

namespace {

// 50 mm tall spheres of about segments^2 facets: 500 layers of 0.1 mm.
const ModelInfo& sphereScene(int segments)
{
    // Four benchmarks use the 224-segment sphere and share one mesh through this map. References
    // to map elements survive later insertions, so a scene handed out earlier stays valid.
    static std::map<int, ModelInfo> scenes;
    auto it = scenes.find(segments);
    if (it == scenes.end())
        it = scenes.emplace(segments, sceneOf(sphereMesh(25.0f, segments, {0, 0, 25}))).first;
    return it->second;
}

void sliceModel(benchmark::State& state)
{
    const ModelInfo& info = sphereScene(int(state.range(0)));
    const SupportParam param = standardParam();
    size_t layers = 0;
    for (auto _ : state) {
        // A new cache in each iteration forces a full slicing; a kept one would measure what
        // sliceAgainUnchanged does.
        ModelSliceData cache;
        cache.sliceModel(info, param, nullptr, nullptr, 0, 98);
        layers = cache.layerCount();
        benchmark::DoNotOptimize(layers);
    }
    // The count comes from the mesh, as segments squared is approximate: 317 segments give 159
    // rings and 2 * 317 * 158 + 2 * 315 = 100,802 facets.
    state.counters["facets"] = double(info.meshes[0].mesh->indices().size() / 3);
    state.counters["layers"] = double(layers);
    // Printed as time per layer.
    state.counters["per_layer"] = benchmark::Counter(
        double(layers), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // A peak for the whole process, so a run after the 1000-segment sphere cannot show less than
    // that one reached.
    state.counters["peak_MB"] = peakRssMb();
}
BENCHMARK(sliceModel)->Arg(317)->Arg(1000)->Unit(benchmark::kMillisecond);

// The aim's scene: OpenSCAD's sphere(r = 20, $fn = 700) raised 5 mm.
void sliceSphere40(benchmark::State& state)
{
    static const ModelInfo info = sceneOf(sphereMesh(20.0f, 700, {0, 0, 25}));
    const SupportParam param = standardParam();
    for (auto _ : state) {
        ModelSliceData cache;
        cache.sliceModel(info, param, nullptr, nullptr, 0, 98);
        benchmark::DoNotOptimize(cache.layerCount());
    }
    // 350 rings of 700 points give 2 * 700 * 349 side facets and 2 * 698 in the caps, 489,996 in
    // all.
    state.counters["facets"] = double(info.meshes[0].mesh->indices().size() / 3);
    state.counters["peak_MB"] = peakRssMb();
}
BENCHMARK(sliceSphere40)->Unit(benchmark::kMillisecond);

void sliceAgainUnchanged(benchmark::State& state)
{
    const ModelInfo& info = sphereScene(224);
    const SupportParam param = standardParam();
    ModelSliceData cache;
    // The first slicing is done before the loop, so the loop times repeated calls with the same
    // scene and parameters.
    cache.sliceModel(info, param, nullptr, nullptr, 0, 98);
    for (auto _ : state)
        cache.sliceModel(info, param, nullptr, nullptr, 0, 98);
}
BENCHMARK(sliceAgainUnchanged)->Unit(benchmark::kMicrosecond);

// A post-size change on the GUI thread: the layers are prepared again.
void optimizeAfterPostSizeChange(benchmark::State& state)
{
    const ModelInfo& info = sphereScene(224);
    SupportParam param = standardParam();
    ModelSliceData cache;
    cache.sliceModel(info, param, nullptr, nullptr, 0, 98);
    bool flip = false;
    for (auto _ : state) {
        // Alternating between 1.5 and 2.0 makes each pass differ from the one before; with a fixed
        // value the later passes would bring no change of size.
        param.structureParam.postSize = flip ? 2.0f : 1.5f;
        flip = !flip;
        cache.optimizeData(param, nullptr, nullptr, 99, 100);
    }
}
BENCHMARK(optimizeAfterPostSizeChange)->Unit(benchmark::kMillisecond);

void createGrid(benchmark::State& state)
{
    const ModelInfo& info = sphereScene(224);
    const SupportParam param = standardParam();
    // The library may call this function several times, for each argument and while settling the
    // iteration count. Being static, the cache outlives those calls, and its preparation stays
    // outside the timed loop.
    static ModelSliceData cache;
    cache.sliceModel(info, param, nullptr, nullptr, 0, 98);
    cache.optimizeData(param, nullptr, nullptr, 99, 100);
    SupportPolygonGrid grid;
    for (auto _ : state)
        benchmark::DoNotOptimize(grid.createGrid(&cache, int(state.range(0)), param));
    // The product is formed in double, so a large grid cannot overflow an integer.
    const double cells = double(grid.columns()) * grid.rows() * double(grid.layerCount());
    state.counters["cells"] = cells;
    // A constant written here, not a measurement.
    state.counters["bytes_per_cell"] = 1.0;
}
BENCHMARK(createGrid)->Arg(2500)->Arg(4000)->Unit(benchmark::kMillisecond);

// Summaries as the router asks for them: climbing layer by layer, the base
// summary and the cache keep each request short.
void summaries(benchmark::State& state)
{
    const ModelInfo& info = sphereScene(224);
    const SupportParam param = standardParam();
    static ModelSliceData cache;
    cache.sliceModel(info, param, nullptr, nullptr, 0, 98);
    cache.optimizeData(param, nullptr, nullptr, 99, 100);
    SupportPolygonGrid grid;
    // The grid is built once before the loop and takes its layers from the cache, so slicing and
    // optimizeData have to come first.
    grid.createGrid(&cache, 4000, param);
    SupportPolygonGrid::Summary s;
    for (auto _ : state) {
        // Steps through layers 500, 497 and so on to 2: 167 layers, each asked for twice, so one
        // iteration times 334 requests. The order runs from the top down, and changing it could
        // change how much each request can reuse.
        for (int layer = 500; layer >= 0; layer -= 3) {
            grid.getXYGrid(layer, s);
            grid.getXYGrid(layer, s); // a cache hit
        }
    }
}
BENCHMARK(summaries)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
