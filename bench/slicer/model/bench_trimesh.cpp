// TriMesh construction (welding and adjacency) from a 2-million-triangle soup:
// a planar grid, where a plain coordinate-sum hash would collide badly.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "qvslicer/TriMesh.h"

using namespace qvslicer;

namespace {

constexpr int kGrid = 1000; // 1000 x 1000 squares, two triangles each

std::vector<Point3i32> gridSoup()
{
    std::vector<Point3i32> soup;
    soup.reserve(static_cast<size_t>(kGrid) * kGrid * 6);
    auto p = [](int i, int j) { return Point3i32{i * 100, j * 100, 0}; };
    for (int j = 0; j < kGrid; ++j) {
        for (int i = 0; i < kGrid; ++i) {
            soup.push_back(p(i, j));
            soup.push_back(p(i + 1, j));
            soup.push_back(p(i + 1, j + 1));
            soup.push_back(p(i, j));
            soup.push_back(p(i + 1, j + 1));
            soup.push_back(p(i, j + 1));
        }
    }
    return soup;
}

double maxRssMb()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

void BM_TriMeshFromSoup(benchmark::State& state)
{
    const double before = maxRssMb();
    double soupMb = 0, peakMb = 0;
    size_t faces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Point3i32> soup = gridSoup();
        soupMb = static_cast<double>(soup.size() * sizeof(Point3i32)) / (1024.0 * 1024.0);
        state.ResumeTiming();
        TriMesh mesh(std::move(soup));
        benchmark::DoNotOptimize(mesh.m_faces.data());
        faces = mesh.m_faces.size();
        state.PauseTiming();
        peakMb = maxRssMb() - before;
        state.ResumeTiming();
    }
    state.counters["triangles"] = static_cast<double>(faces);
    state.counters["soup_MB"] = soupMb;
    // Peak resident growth of the whole run (soup included) over the start.
    state.counters["peak_MB"] = peakMb;
    state.counters["peak_over_soup"] = peakMb / soupMb;
}

} // namespace

BENCHMARK(BM_TriMeshFromSoup)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
