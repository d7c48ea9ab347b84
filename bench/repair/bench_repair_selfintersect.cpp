// Self-intersection removal on a clean sphere and on one pierced by long
// slivers that span the model: seconds and spatial-hash entries.
#include "BenchMeshes.h"

#include "qvrepair/ModelRepairData.h"
#include "core/SpatialHash.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace qvrepair;
using namespace qvrepair::bench;

namespace {

// Adds `count` slivers, each standing on an edge of the sphere and reaching
// through the model to beyond the opposite side.
_s_mesh_data withSlivers(const _s_mesh_data& clean, int count)
{
    _s_mesh_data m = clean;
    const size_t faces = clean.indices.size() / 3;
    for (int s = 0; s < count; ++s) {
        // The stride scatters the slivers over the face list: s = 0 takes face 13 and s = 1 face
        // 7932. The remainder wraps larger values back into range.
        const size_t f = (size_t(s) * 7919 + 13) % faces;
        const uint32_t a = clean.indices[3 * f], b = clean.indices[3 * f + 1];
        // Read before the three pushes below, so it is the index the new tip vertex will get.
        const uint32_t v = uint32_t(m.vertices.size() / 3);
        // Negating corner a and scaling it by 1.2 puts the tip across the origin from the edge it
        // stands on. The offsets 0, 0.01 and 0.02 on x, y and z shift it slightly.
        for (int k = 0; k < 3; ++k)
            m.vertices.push_back(-1.2f * clean.vertices[3 * a + k] + 0.01f * float(k));
        m.indices.insert(m.indices.end(), {a, b, v});
        // One zero normal per added face keeps normals at three floats per triangle, in step with
        // indices.
        m.normals.insert(m.normals.end(), {0.0f, 0.0f, 0.0f});
    }
    return m;
}

// Entries a grid would hold if every face went into every cell its box covers.
double unboundedEntries(const SpatialHash& grid, const std::vector<Face*>& faces)
{
    double total = 0;
    for (const Face* f : faces) {
        const Box3 b = SpatialHash::faceBox(f);
        if (b.isEmpty())
            continue;
        double cells = 1;
        for (int k = 0; k < 3; ++k) {
            // Turns a coordinate on axis k into a cell number, clamped to 0 .. count - 1 so that
            // points outside the grid count in its border cells.
            auto idx = [&](float v) {
                double c = (double(v) - grid.m_bbox.min[k]) / grid.m_cellSize[k];
                // Written as a negated test so that NaN, which fails every comparison, also
                // becomes 0.
                if (!(c >= 0)) c = 0;
                if (c > grid.m_cellCounts[k] - 1) c = grid.m_cellCounts[k] - 1;
                return double(int64_t(c));
            };
            // Both end cells count, hence the + 1: a box from cell 3 to cell 5 covers 3 cells, and
            // 3 x 1 x 2 cells make 6 entries.
            cells *= idx(b.max[k]) - idx(b.min[k]) + 1;
        }
        total += cells;
    }
    return total;
}

void run(benchmark::State& state, const _s_mesh_data& mesh)
{
    double seconds = 0;
    uint32_t removed = 0;
    double entries = 0, unbounded = 0, large = 0;
    for (auto _ : state) {
        QuietStdout quiet;
        ModelRepairData data(mesh);
        // Done before the grid is built and the clock starts, so the entry counts and the timing
        // both concern the faces left after this step.
        data.removeIsolateFace(10);
        SpatialHash grid;
        grid.set(data.m_faces, Box3());
        entries = double(grid.entryCount());
        large = double(grid.largeFaceCount());
        unbounded = unboundedEntries(grid, data.m_faces);
        // The clock brackets the removal call alone. Google Benchmark's own time for the iteration
        // also includes building the data and the counting grid.
        const auto t0 = std::chrono::steady_clock::now();
        removed = data.removeSelfInterSectFace();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["faces"] = double(mesh.indices.size() / 3);
    state.counters["removed"] = removed;
    state.counters["s_selfIntersect"] = seconds;
    state.counters["cell_entries"] = entries;
    state.counters["large_faces"] = large;
    state.counters["entries_unbounded"] = unbounded;
}

void BM_SelfIntersectCleanSphere(benchmark::State& state) { run(state, makeSphere(segmentsFor(1000000))); }

void BM_SelfIntersectSlivers(benchmark::State& state)
{
    run(state, withSlivers(makeSphere(segmentsFor(1000000)), 1000));
}

} // namespace

BENCHMARK(BM_SelfIntersectCleanSphere)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SelfIntersectSlivers)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
