// The repair road on faces crowding one edge: copies of one facet and a book
// of pages on one spine. Seconds and peak memory added by one run.
#include "BenchMeshes.h"

#include "qvrepair/RepairModel.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace qvrepair;
using namespace qvrepair::bench;

namespace {

void runRoad(benchmark::State& state, const _s_mesh_data& mesh)
{
    double seconds = 0, peakMb = 0;
    size_t facesOut = 0;
    for (auto _ : state) {
        // The reset must come before the reading below, since it also gives freed heap back; the
        // peak then starts from the same level as before.
        resetPeakRss();
        const long before = currentRssKb();
        const auto t0 = std::chrono::steady_clock::now();
        _s_mesh_data out;
        {
            // Declared before the model, so it is destroyed after it and output stays hidden
            // throughout. The block ends before the clock is read, so freeing the model is timed,
            // while out survives for the face count.
            QuietStdout quiet;
            RepairModel model(mesh);
            model.repairAuto(out, nullptr, nullptr);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        facesOut = out.indices.size() / 3;
        // Keeps the largest growth of all iterations, whereas s_total is their mean.
        peakMb = std::max(peakMb, double(peakRssKb() - before) / 1024.0);
    }
    state.counters["faces_in"] = double(mesh.indices.size() / 3);
    state.counters["faces_out"] = double(facesOut);
    state.counters["s_total"] = seconds / double(state.iterations());
    state.counters["peak_added_MB"] = peakMb;
}

// The mesh is built as an argument, before the timed loop and the memory baseline.
void BM_FacetCopies(benchmark::State& state) { runRoad(state, makeFacetCopies(state.range(0))); }

void BM_Book(benchmark::State& state) { runRoad(state, makeBook(state.range(0))); }

} // namespace

BENCHMARK(BM_FacetCopies)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Book)->Arg(4000)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
