// Export of a sphere-like print (800 layers of a 40 mm disc, 700 points per
// ring) to a jxs file at 3840 x 2400: the layer images dominate the run.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "qvslicer/DiskFile.h"
#include "qvslicer/ExportJxs.h"
#include "qvslicer/LayerImageEncoder.h"

using namespace qvslicer;

namespace {

constexpr int kLayers = 800;
constexpr int kRingPoints = 700;

// Points run counterclockwise from (radiusUm, 0), truncated to whole units. The last point does
// not repeat the first, so the closing edge is implied.
ClipperLib::Path ring(double radiusUm)
{
    ClipperLib::Path p;
    for (int i = 0; i < kRingPoints; ++i) {
        const double a = 2.0 * M_PI * i / kRingPoints;
        p.push_back({static_cast<ClipperLib::cInt>(radiusUm * std::cos(a)),
                     static_cast<ClipperLib::cInt>(radiusUm * std::sin(a))});
    }
    return p;
}

slice_data_t sphere_layers()
{
    slice_data_t d;
    d.config.layerHeight = 0.05f;
    d.config.poly2img.pixelX = 3840;
    d.config.poly2img.pixelY = 2400;
    for (int i = 0; i < kLayers; ++i) {
        // Height of the layer's middle relative to the sphere's centre, in micrometres: layer 0
        // gives 25 - 20000 = -19975 and layer 799 gives 19975.
        const double z = (i + 0.5) * 50.0 - 20000.0;
        layer_data_t l;
        l.thickness = 50;
        volume_data_t v;
        part_data_t part;
        // The sphere's radius at height z by Pythagoras: about 1000 at layer 0 and nearly 20000 at
        // the middle layers. The clamp keeps a negative value out of the square root.
        part.polygons[PART_POLYGON_OUTLINE] = {ring(std::sqrt(std::max(0.0, 20000.0 * 20000.0 - z * z)))};
        v.parts.push_back(std::move(part));
        l.volumes.push_back(std::move(v));
        d.layers.push_back(std::move(l));
    }
    return d;
}

std::string temp_file(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

void BM_ExportSphereJxs(benchmark::State& state)
{
    slice_data_t data = sphere_layers();
    const std::string thumb = temp_file("bench_export_thumb.png");
    // Filler bytes, not an image, stand in for both preview files. The unnamed stream is destroyed
    // at the end of this statement, so the file is written out and closed before an export opens
    // it.
    std::ofstream(thumb, std::ios::binary) << std::string(20000, 'p');
    const std::string out = temp_file("bench_export.jxs");
    for (auto _ : state) {
        // A new writer per iteration, all writing to the same path. Its construction and setup are
        // part of the measured time.
        ExportJxs writer(std::make_shared<DiskFile>(out), std::make_shared<DiskFile>(thumb),
                         std::make_shared<DiskFile>(thumb), "bench");
        writer.setThreadCount(static_cast<int>(state.range(0)));
        writer.init_vals(data.config);
        writer.do_export(data);
    }
    // The counter holds the layers of all iterations together, and kIsRate divides that by the
    // elapsed time, which is wall time because of UseRealTime.
    state.counters["layers/s"] = benchmark::Counter(static_cast<double>(kLayers) * state.iterations(),
                                                    benchmark::Counter::kIsRate);
    std::remove(out.c_str());
    std::remove(thumb.c_str());
}
// 0: as many threads as the cores and the memory budget allow.
BENCHMARK(BM_ExportSphereJxs)->Arg(1)->Arg(4)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodeOneLayer(benchmark::State& state)
{
    config_poly2img_t p;
    p.pixelX = 3840;
    p.pixelY = 2400;
    LayerImageEncoder enc(layer_image_geometry_t::from_config(p));
    // One group with a single ring of the full 20 mm radius, the size of the widest layers in the
    // export benchmark.
    const std::vector<ClipperLib::Paths> groups = {{ring(20000.0)}};
    uint32_t coded = 0;
    // Declared outside the loop so that its storage can be reused from one iteration to the next.
    std::vector<uint8_t> z;
    for (auto _ : state) {
        enc.encode(groups, coded, z);
        benchmark::DoNotOptimize(z.data());
    }
}
BENCHMARK(BM_EncodeOneLayer)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
