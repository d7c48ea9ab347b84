// Automatic supports end to end on one thread and on all of them: OpenSCAD's sphere(r = 20,
// $fn = 700) centred and raised 5 mm, standard parameters. Stage times come
// from the progress marks: slicing 0-8, preparation and grid 9-11, layout
// 11-84, tip normals 85-87, routing 88-99, conversion to 100. A second call
// on the unchanged scene does not slice again.
//
// QVSUPPORT_BENCH_STL=path reads the scene from a binary STL instead (the
// comparison script hands both programs the same file).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>

#include "BenchScenes.h"
#include "qvmesh/MeshLoader.h"
#include "support/SupportGenerator.h"

using namespace support;
using namespace support::bench;
using Clock = std::chrono::steady_clock;

namespace {

struct Marks {
    Clock::time_point start;
    std::map<int, double> firstAt; // percent -> ms since start
    static void record(int percent, void* context)
    {
        auto* m = static_cast<Marks*>(context);
        const double ms =
            std::chrono::duration<double, std::milli>(Clock::now() - m->start).count();
        m->firstAt.emplace(percent, ms);
    }
    double at(int percent) const
    {
        auto it = firstAt.lower_bound(percent);
        return it == firstAt.end() ? (firstAt.empty() ? 0.0 : firstAt.rbegin()->second) : it->second;
    }
};

const ModelInfo& scene()
{
    static const ModelInfo info = [] {
        std::shared_ptr<qvmesh::Mesh> mesh;
        if (const char* path = std::getenv("QVSUPPORT_BENCH_STL"))
            mesh = qvmesh::MeshLoader::loadMesh(path, nullptr, nullptr);
        if (!mesh)
            mesh = sphereMesh(20.0f, 700, {0, 0, 20});
        ModelInfo m = sceneOf(mesh);
        // Raised 5 mm as the graph layer lifts models for supports.
        m.meshes[0].matrix.m[2][3] = 5.0f;
        m.meshes[0].aabb = qvmesh::AABB::invalid;
        for (const qvmesh::Vector3& v : mesh->vertices())
            m.meshes[0].aabb.merge(m.meshes[0].matrix * v);
        m.aabb = m.meshes[0].aabb;
        return m;
    }();
    return info;
}

size_t countStructures(std::vector<SupportStructures>& result)
{
    size_t n = 0;
    for (SupportStructures& list : result) {
        n += list.size();
        for (const SupportStructurePtr& s : list) {
            s->connects.clear();
            s->adherings.clear();
        }
    }
    return n;
}

// Argument: the thread count (0: every hardware thread).
void generateSupport(benchmark::State& state)
{
    const ModelInfo& info = scene();
    const SupportParam param = standardParam();
    SupportGenerator gen;
    gen.setThreadCount(int(state.range(0)));
    Marks marks;
    size_t made = 0;
    for (auto _ : state) {
        gen.clearup(); // slice again every time
        marks = Marks();
        marks.start = Clock::now();
        std::vector<SupportStructures> result;
        gen.generateSupport(result, {0}, info, param, {}, &Marks::record, &marks);
        Marks::record(101, &marks);
        made = countStructures(result);
    }
    state.counters["structures"] = double(made);
    state.counters["slice_ms"] = marks.at(9);
    state.counters["prepare_grid_ms"] = marks.at(11) - marks.at(9);
    state.counters["layout_ms"] = marks.at(85) - marks.at(11);
    state.counters["graph_ms"] = marks.at(37) - marks.at(11);
    state.counters["traction_ms"] = marks.at(66) - marks.at(37);
    state.counters["placement_ms"] = marks.at(85) - marks.at(66);
    state.counters["normals_ms"] = marks.at(88) - marks.at(85);
    state.counters["routing_ms"] = marks.at(100) - marks.at(88);
    state.counters["convert_ms"] = marks.at(101) - marks.at(100);
    state.counters["peak_MB"] = peakRssMb();
}
BENCHMARK(generateSupport)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

void generateSupportUnchangedScene(benchmark::State& state)
{
    const ModelInfo& info = scene();
    const SupportParam param = standardParam();
    SupportGenerator gen;
    gen.setThreadCount(1);
    std::vector<SupportStructures> first;
    gen.generateSupport(first, {0}, info, param, {}, nullptr, nullptr);
    countStructures(first);
    for (auto _ : state) {
        std::vector<SupportStructures> result;
        gen.generateSupport(result, {0}, info, param, {}, nullptr, nullptr);
        countStructures(result);
    }
    gen.clearup();
}
BENCHMARK(generateSupportUnchangedScene)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
