// The automatic repair road on generated meshes: seconds per step and peak
// memory. With LUMI_REPAIR_BENCH_STL_DIR set, the input meshes are also
// written there as binary STL files for comparisons with other tools
// (compare_admesh.sh). The peak is exact for the first benchmark of a
// process only: memory an earlier run freed stays with the allocator's
// thread arenas and is reused unseen.
#include "BenchMeshes.h"

#include "qvrepair/RepairModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

using namespace qvrepair;
using namespace qvrepair::bench;

namespace {

std::map<std::string, double> g_totals;

void runRoad(benchmark::State& state, const _s_mesh_data& mesh, const std::string& name)
{
    if (const char* dir = std::getenv("LUMI_REPAIR_BENCH_STL_DIR"))
        writeBinaryStl(std::string(dir) + "/" + name + ".stl", mesh);
    StepTimes steps;
    double build = 0, total = 0, peakMb = 0;
    long iterations = 0;
    size_t facesOut = 0;
    for (auto _ : state) {
        resetPeakRss();
        const long before = currentRssKb();
        const auto t0 = Clock::now();
        _s_mesh_data out;
        {
            QuietStdout quiet;
            RepairModel model(mesh);
            steps.last = Clock::now();
            build += std::chrono::duration<double>(steps.last - t0).count();
            model.repairAuto(out, &onProgress, &steps);
        }
        total += std::chrono::duration<double>(Clock::now() - t0).count();
        facesOut = out.indices.size() / 3;
        peakMb = std::max(peakMb, double(peakRssKb() - before) / 1024.0);
        ++iterations;
    }
    const double n = double(iterations);
    g_totals[name] = total / n;
    state.counters["faces_in"] = double(mesh.indices.size() / 3);
    state.counters["faces_out"] = double(facesOut);
    state.counters["peak_added_MB"] = peakMb;
    state.counters["s_build"] = build / n;
    const char* labels[] = {"s_isolate", "s_err4", "s_err3", "s_err2", "s_hang", "s_findHole", "s_fillHole"};
    const int values[] = {10, 20, 30, 40, 50, 60, 100};
    for (int i = 0; i < 7; ++i)
        state.counters[labels[i]] = steps.seconds[values[i]] / n;
    state.counters["s_total"] = total / n;
    state.counters["s_road"] = (total - build) / n; // repairAuto alone
}

void BM_CleanSphere(benchmark::State& state)
{
    const long faces = state.range(0);
    runRoad(state, makeSphere(segmentsFor(faces)), "sphere_" + std::to_string(faces));
}

void BM_SphereWithHolesAndFins(benchmark::State& state)
{
    // 5,000 holes (half of one face, half of two) and 1,000 fins.
    runRoad(state, damage(makeSphere(segmentsFor(1000000)), 2500, 2500, 1000), "sphere_holes_fins");
}

void BM_SphereMissingFaces(benchmark::State& state)
{
    // 2,000 faces taken out one by one: 2,000 three-vertex holes.
    runRoad(state, damage(makeSphere(segmentsFor(1000000)), 2000, 0, 0), "sphere_2000_removed");
}

void BM_OpenHeightField(benchmark::State& state)
{
    runRoad(state, makeHeightField(1000, 500), "heightfield");
}

} // namespace

BENCHMARK(BM_CleanSphere)->Arg(1000000)->Arg(4000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SphereWithHolesAndFins)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SphereMissingFaces)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenHeightField)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (g_totals.count("sphere_1000000") && g_totals.count("sphere_4000000"))
        std::printf("repair time ratio 4M/1M: %.2f\n", g_totals["sphere_4000000"] / g_totals["sphere_1000000"]);
    benchmark::Shutdown();
    return 0;
}
