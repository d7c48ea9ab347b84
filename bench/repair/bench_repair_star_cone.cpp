// The repair road on a crowded vertex and on a long hole: a star of loose
// triangles meeting at one corner, and an open cone whose rim is one hole.
// Seconds per step, and for the cone whether it came back closed.
#include "BenchMeshes.h"

#include "qvrepair/RepairModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <utility>

using namespace qvrepair;
using namespace qvrepair::bench;

namespace {

// Edges not shared by exactly two faces running along them in opposite ways.
size_t unsoundEdges(const _s_mesh_data& m)
{
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
        for (int k = 0; k < 3; ++k)
            ++directed[{m.indices[i + k], m.indices[i + (k + 1) % 3]}];
    size_t bad = 0;
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        if (count != 1 || back == directed.end() || back->second != 1)
            ++bad;
    }
    return bad;
}

void runRoad(benchmark::State& state, const _s_mesh_data& mesh, bool checkClosed)
{
    StepTimes steps;
    double total = 0;
    size_t facesOut = 0;
    _s_mesh_data out;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        out = _s_mesh_data();
        {
            QuietStdout quiet;
            RepairModel model(mesh);
            steps.last = Clock::now();
            steps.seconds[0] += std::chrono::duration<double>(steps.last - t0).count();
            model.repairAuto(out, &onProgress, &steps);
        }
        total += std::chrono::duration<double>(Clock::now() - t0).count();
        facesOut = out.indices.size() / 3;
    }
    const double n = double(state.iterations());
    state.counters["faces_in"] = double(mesh.indices.size() / 3);
    state.counters["faces_out"] = double(facesOut);
    const char* labels[] = {"s_build", "s_isolate", "s_err4", "s_err3", "s_err2", "s_hang", "s_findHole", "s_fillHole"};
    const int values[] = {0, 10, 20, 30, 40, 50, 60, 100};
    for (int i = 0; i < 8; ++i)
        state.counters[labels[i]] = steps.seconds[values[i]] / n;
    state.counters["s_total"] = total / n;
    if (checkClosed)
        state.counters["unsound_edges"] = double(unsoundEdges(out));
}

void BM_Star(benchmark::State& state) { runRoad(state, makeStar(state.range(0)), false); }

// Closed, the cone of n faces has n + (n - 2) faces.
void BM_OpenCone(benchmark::State& state) { runRoad(state, makeCone(state.range(0)), true); }

} // namespace

BENCHMARK(BM_Star)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenCone)->Arg(30000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
