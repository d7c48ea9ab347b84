// Tip normals: 2,000 contact points under a sphere of about a million faces.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "qvmesh/Simple3DObject.h"
#include "support/SupportNormal.h"

using namespace support;

namespace {

// The last entry of the matrix's third row is the lift in z, so the centre is at z = 60.
// contacts() uses the same centre and radius, and the two must be changed together.
const ModelInfo& scene()
{
    static const ModelInfo info = [] {
        ModelInfo m;
        MeshEntry e;
        // 708 x 708 segments: about 1,000,000 triangles, radius 50 mm,
        // lifted so that its bottom is at 10 mm.
        e.mesh = qvmesh::Simple3DObject::makeSphere(50.0f, 708, 708);
        e.matrix = qvmesh::Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 60, 0, 0, 0, 1);
        m.meshes.push_back(e);
        return m;
    }();
    return info;
}

std::vector<SupportPath> contacts(int n)
{
    // The fixed seed gives the same contacts in every run.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> a(0.0, 6.283185307179586);
    // Stopping at 40 mm keeps the square root below well defined for the 50 mm radius. At d = 40
    // it is 30, which gives z = 30.03 and layer 300; at d = 0, z is 10.03 and the layer 100.
    std::uniform_real_distribution<double> r(0.0, 40.0);
    std::vector<SupportPath> paths;
    for (int i = 0; i < n; ++i) {
        const double t = a(rng), d = r(rng);
        const double x = d * std::cos(t), y = d * std::sin(t);
        const double z = 60.0 - std::sqrt(2500.0 - d * d) + 0.03; // just above the surface
        SupportPath p;
        SupportPoint pt;
        // Plan coordinates are integers at 10000 units per millimetre, so x = 3.25 becomes 32500.
        pt.pt = ClipperLib::IntPoint(std::llround(x * 10000), std::llround(y * 10000));
        pt.layer = static_cast<int>(z / 0.1);
        p.points.push_back(pt);
        p.modId = 0;
        paths.push_back(p);
    }
    return paths;
}

} // namespace

static void BM_GeneratePathNormal(benchmark::State& state)
{
    const ModelInfo& info = scene();
    SupportParam param;
    param.layerHeight = 0.1f;
    const std::vector<SupportPath> input = contacts(static_cast<int>(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The call writes the normals into the paths, so each iteration starts from a fresh copy,
        // made while the clock is stopped.
        std::vector<SupportPath> paths = input;
        state.ResumeTiming();
        SupportNormal().generatePathNormal(paths, info, param);
        found = 0;
        // A normal of zero length counts as not found. The total is reset in each iteration, so
        // the counter shows the last one.
        for (const SupportPath& p : paths)
            found += p.normal.lengthSquared() > 0.0f;
    }
    state.counters["paths"] = double(input.size());
    state.counters["normals_found"] = double(found);
    state.counters["faces"] = double(info.meshes[0].mesh->indices().size() / 3);
}
BENCHMARK(BM_GeneratePathNormal)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The plain face walk of one pick, for comparison.
static void BM_PointPickOneContact(benchmark::State& state)
{
    const ModelInfo& info = scene();
    // The vertices are transformed once, outside the timing. They keep the mesh's order, since its
    // face indices are used to look them up.
    std::vector<qvmesh::Vector3> world;
    for (const auto& v : info.meshes[0].mesh->vertices())
        world.push_back(info.meshes[0].matrix * v);
    const SupportNormal normal;
    qvmesh::Vector3 hit, n;
    for (auto _ : state) {
        // The point is 5 mm off the axis, where the sphere's surface is at about z = 10.25, so the
        // pick starts some 0.25 mm above it.
        const bool ok = normal.pointPick(qvmesh::Vector3(3, 4, 10.5f), info.meshes[0].mesh, world,
                                         1.0f, hit, n);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_PointPickOneContact)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
