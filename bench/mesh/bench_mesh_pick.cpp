// Ray-triangle tests and a full pick over a mesh of about a million triangles.
#include <benchmark/benchmark.h>

#include <random>

#include "qvmesh/base/Maths.h"
#include "qvmesh/Simple3DObject.h"

using namespace qvmesh;

namespace {
const std::shared_ptr<Mesh>& bigSphere()
{
    // 708 x 708 segments: 2 * 708 * 707 = 1,001,112 triangles.
    static const std::shared_ptr<Mesh> mesh = Simple3DObject::makeSphere(50.0f, 708, 708);
    return mesh;
}
} // namespace

static void BM_RayTriangle(benchmark::State& state)
{
    // The fixed seed gives the same triangles on every run, so timings can be compared.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<Vector3> pts(3 * 1024);
    for (auto& p : pts)
        p = Vector3(u(rng), u(rng), u(rng));
    const Ray ray(Vector3(0, 0, 5), Vector3(0, 0, -1));
    size_t i = 0;
    for (auto _ : state) {
        const auto r = Math::intersects(ray, pts[i], pts[i + 1], pts[i + 2]);
        benchmark::DoNotOptimize(r);
        // Steps through 1024 triangles and wraps: after i = 3069 comes 3072 % 3072 = 0. As the
        // size is a multiple of 3, i + 2 stays in range.
        i = (i + 3) % pts.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RayTriangle);

// The picking loop of the scene: box test, then every triangle, nearest t > 0.
static void BM_PickMillionTriangles(benchmark::State& state)
{
    const Mesh& m = *bigSphere();
    const auto& v = m.vertices();
    const auto& ix = m.indices();
    const Ray ray(Vector3(-200, 0.3f, 0.2f), Vector3(1, 0, 0));
    for (auto _ : state) {
        // Just below the largest float, so any ordinary hit replaces it; it remains when nothing
        // is hit.
        float best = 3.4e38f;
        if (Math::intersects(ray, m.aabb()).first) {
            for (size_t t = 0; t < ix.size(); t += 3) {
                const auto r = Math::intersects(ray, v[ix[t]], v[ix[t + 1]], v[ix[t + 2]]);
                // The distance counts only when the hit flag is set; hits at or behind the origin
                // are dropped.
                if (r.first && r.second > 0.0f && r.second < best)
                    best = r.second;
            }
        }
        benchmark::DoNotOptimize(best);
    }
    const double tris = double(m.triangleCount());
    state.counters["triangles"] = tris;
    // The value is in seconds, and the console adds the SI prefix: 5 ms of CPU time per pick over
    // 1,001,112 triangles shows as about 5n.
    state.counters["ns_per_triangle"] = benchmark::Counter(
        tris * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PickMillionTriangles)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
