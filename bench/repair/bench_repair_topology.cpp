// Construction and teardown of the repair topology on generated spheres.
#include "BenchMeshes.h"

#include "qvrepair/ModelRepairData.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace qvrepair;
using namespace qvrepair::bench;

namespace {

// Mean seconds per iteration, keyed by the requested size. The benchmark fills it and main reads
// it once all runs are over.
std::map<long, double> g_secondsPerSize;

void BM_BuildAndFree(benchmark::State& state)
{
    const _s_mesh_data mesh = makeSphere(segmentsFor(state.range(0)));
    const double faces = double(mesh.indices.size() / 3);
    double peakAddedMb = 0;
    double seconds = 0;
    long iterations = 0;
    for (auto _ : state) {
        // Reset in each iteration before the baseline is read, so that the peak minus the baseline
        // is the growth of this iteration and not of an earlier, larger one.
        resetPeakRss();
        const long before = currentRssKb();
        const auto t0 = std::chrono::steady_clock::now();
        {
            // The inner scope ends before t1 is taken, so the measured time includes the
            // destructor of data as well as its construction.
            QuietStdout quiet;
            ModelRepairData data(mesh);
            benchmark::DoNotOptimize(data.m_faces.data());
        }
        const auto t1 = std::chrono::steady_clock::now();
        seconds += std::chrono::duration<double>(t1 - t0).count();
        ++iterations;
        peakAddedMb = std::max(peakAddedMb, double(peakRssKb() - before) / 1024.0);
    }
    g_secondsPerSize[state.range(0)] = seconds / double(iterations);
    state.counters["faces"] = faces;
    state.counters["peak_added_MB"] = peakAddedMb;
    state.counters["MB_per_Mface"] = peakAddedMb / (faces / 1e6);
    state.counters["s_per_Mface"] = seconds / double(iterations) / (faces / 1e6);
}

} // namespace

BENCHMARK(BM_BuildAndFree)->Arg(250000)->Arg(1000000)->Arg(4000000)->Unit(benchmark::kMillisecond)
    ->Iterations(2);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // A benchmark filter can leave a size out. Checking with count avoids operator[] inserting a
    // zero and dividing by it. Cost that grows linearly gives a ratio near 4.
    if (g_secondsPerSize.count(1000000) && g_secondsPerSize.count(4000000))
        std::printf("build+free time ratio 4M/1M: %.2f\n",
                    g_secondsPerSize[4000000] / g_secondsPerSize[1000000]);
    benchmark::Shutdown();
    return 0;
}
