// The contact-point layout: the part graph (total and per layer), the
// layout stages from their progress marks (graph 11-37, old supports at 37,
// traction 37-66, placement 66-84) with the points made, and the medial
// axis per ring segment. Scenes: a 120 x 68 mm plate, OpenSCAD's 40 mm
// sphere ($fn = 700) and the bunny shape Debian's prusa-slicer ships.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>

#include "BenchScenes.h"
#include "qvmesh/MeshLoader.h"
#include "support/MedialAxis.h"
#include "support/ModelSliceData.h"
#include "support/SupportCreateGraph.h"
#include "support/SupportLayoutProj.h"

using namespace support;
using namespace support::bench;
using Clock = std::chrono::steady_clock;

namespace {

// Bits 0, 1 and 2 of the corner index choose the x, y and z side, so corner 5 (binary 101) is (60,
// -34, 7). The face table below depends on this numbering.
std::shared_ptr<qvmesh::Mesh> plateMesh()
{
    auto m = std::make_shared<qvmesh::Mesh>("plate");
    auto& v = m->vertices();
    for (int i = 0; i < 8; ++i)
        v.emplace_back(i & 1 ? 60.0f : -60.0f, i & 2 ? 34.0f : -34.0f, i & 4 ? 7.0f : 5.0f);
    // Each face lists its corners counter-clockwise seen from outside, and the loop splits it
    // along the diagonal from its first to its third corner. Reordering a row would turn its
    // normals inwards.
    const uint32_t q[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                              {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : q)
        m->indices().insert(m->indices().end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    m->updateBoundingBox();
    return m;
}

// The bunny centred on the platform and raised 5 mm; empty when not installed.
std::shared_ptr<qvmesh::Mesh> bunnyMesh()
{
    auto m = qvmesh::MeshLoader::loadMesh("/usr/share/PrusaSlicer/shapes/bunny.stl", nullptr,
                                          nullptr);
    // The null pointer passes through to sliced(), which then leaves the slice data empty, and the
    // benchmarks skip the scene.
    if (!m)
        return m;
    m->updateBoundingBox();
    // The old box is copied before the vertices move. A box from x = 10 to 30 gives a shift of
    // -20, so the result spans -10 to 10; in z the lowest point lands on 5.
    const qvmesh::AABB b = m->aabb();
    for (qvmesh::Vector3& p : m->vertices()) {
        p.x -= (b.min.x + b.max.x) * 0.5f;
        p.y -= (b.min.y + b.max.y) * 0.5f;
        p.z += 5.0f - b.min.z;
    }
    // The vertices were edited in place, so the box has to be computed again before sceneOf()
    // copies it.
    m->updateBoundingBox();
    return m;
}

// Slices a scene on its first request and keeps it for the whole process, so createGraph and
// makeLayout share one slicing. The calls come before the timed loops, which keeps that cost out
// of the results. The static map owns the data, so the returned pointer stays valid.
const ModelSliceData* sliced(int scene)
{
    static std::map<int, std::unique_ptr<ModelSliceData>> caches;
    auto& c = caches[scene];
    if (!c) {
        std::shared_ptr<qvmesh::Mesh> mesh = scene == 0 ? plateMesh()
            : scene == 1                                 ? sphereMesh(20.0f, 700, {0, 0, 25})
                                                         : bunnyMesh();
        // The entry is filled before the mesh is checked, so a missing bunny is not looked for
        // again on the next call.
        c = std::make_unique<ModelSliceData>();
        if (mesh)
            c->sliceModel(sceneOf(mesh), standardParam(), nullptr, nullptr, 0, 98);
    }
    return c.get();
}

// The order must match the scene numbers in sliced(), as the benchmark argument indexes both.
const char* const kNames[] = {"plate", "sphere40", "bunny"};

void createGraph(benchmark::State& state)
{
    const ModelSliceData* s = sliced(int(state.range(0)));
    // No layers means the mesh could not be loaded. The return has to come before the loop, since
    // a skipped benchmark must not go on to run it.
    if (s->layerCount() == 0) {
        state.SkipWithError("scene not available");
        return;
    }
    state.SetLabel(kNames[state.range(0)]);
    for (auto _ : state) {
        SupportCreateGraph builder;
        builder.initVals(standardParam(), 250, 50, SupportLayoutProj::getBottomLayer(s->sliceData()));
        support_part_garph_t graph;
        builder.createGraphOMP(s->sliceData(), graph);
        benchmark::DoNotOptimize(graph.layers.size());
    }
    // The rate counts all layers in each iteration and the inversion turns it into time per layer:
    // 500 layers in 0.5 s show as 1 ms.
    state.counters["per_layer"] = benchmark::Counter(
        double(s->layerCount()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(createGraph)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

struct Marks {
    Clock::time_point start;
    std::map<int, double> firstAt;
    static void record(int percent, void* context)
    {
        auto* m = static_cast<Marks*>(context);
        // emplace leaves an existing key alone, so a percentage that is reported repeatedly keeps
        // its first time.
        m->firstAt.emplace(percent,
                           std::chrono::duration<double, std::milli>(Clock::now() - m->start).count());
    }
    double at(int percent) const
    {
        // Takes the first mark at or above the percentage, so a skipped value still works: with
        // marks at 36 and 39, at(37) gives the time of 39. Past the last mark it returns the
        // latest time, and with no marks 0.
        auto it = firstAt.lower_bound(percent);
        return it == firstAt.end() ? (firstAt.empty() ? 0.0 : firstAt.rbegin()->second) : it->second;
    }
};

void makeLayout(benchmark::State& state)
{
    const ModelSliceData* s = sliced(int(state.range(0)));
    if (s->layerCount() == 0) {
        state.SkipWithError("scene not available");
        return;
    }
    state.SetLabel(kNames[state.range(0)]);
    Marks marks;
    size_t points = 0;
    for (auto _ : state) {
        SupportLayoutProj layout;
        marks = Marks();
        marks.start = Clock::now();
        // The range 11 to 84 puts the marks on the same scale as the percentages read below.
        layout.setProgressCallback(&Marks::record, &marks, 11, 84, false);
        std::vector<SupportPath> out;
        layout.makeLayout(s->sliceData(), standardParam(), {s->modelInfo().meshes[0].aabb}, out, {},
                          {});
        // Added by hand just above the callback's range, so the placement stage ends when
        // makeLayout returns and not at its last progress report.
        Marks::record(85, &marks);
        points = out.size();
    }
    state.counters["points"] = double(points);
    // Counted from the start and not from mark 11, so it includes whatever runs before the first
    // report.
    state.counters["graph_ms"] = marks.at(37);
    state.counters["traction_ms"] = marks.at(66) - marks.at(37);
    state.counters["placement_ms"] = marks.at(85) - marks.at(66);
}
BENCHMARK(makeLayout)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

// A ring 1 mm wide around a 20 mm hole, both of n segments.
void medialAxis(benchmark::State& state)
{
    const int n = int(state.range(0));
    Paths ring(2);
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * M_PI * i / n;
        ring[0].emplace_back(ClipperLib::cInt(110000 * std::cos(a)), ClipperLib::cInt(110000 * std::sin(a)));
        // The negated angle runs the inner circle the opposite way round, which marks it as a
        // hole. At a quarter turn the outer point is at (0, 110000) and the inner one at (0,
        // -100000).
        ring[1].emplace_back(ClipperLib::cInt(100000 * std::cos(-a)), ClipperLib::cInt(100000 * std::sin(-a)));
    }
    for (auto _ : state) {
        MedialAxis axis;
        Paths out;
        axis.construct(ring, 5000, out);
        benchmark::DoNotOptimize(out.size());
    }
    // Both circles count, so n = 256 is divided over 512 segments.
    state.counters["per_segment"] = benchmark::Counter(
        double(2 * n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(medialAxis)->Arg(256)->Arg(4096)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
