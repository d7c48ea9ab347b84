// Inner shells for hollowing with a 2 mm wall: a 40 mm sphere of about
// 490,000 facets and a 50 mm cube, at precisions 0.2, 0.1 and 0.05 mm. The
// per-layer steps use one thread per hardware thread (the threads counter).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <thread>

#include "qvmesh/Simple3DObject.h"
#include "support/SupportGenerator.h"

using namespace support;

namespace {

// The box is rebuilt from the transformed vertices, since the matrix shifts the mesh and its own
// box would stay at the untransformed position. It starts from the invalid box so that the first
// merged vertex sets it. With a single mesh, the scene's box equals the entry's.
ModelInfo sceneOf(const std::shared_ptr<qvmesh::Mesh>& mesh, const qvmesh::Matrix4& m)
{
    ModelInfo info;
    MeshEntry e;
    e.mesh = mesh;
    e.matrix = m;
    e.aabb = qvmesh::AABB::invalid;
    for (const auto& v : mesh->vertices())
        e.aabb.merge(m * v);
    info.meshes.push_back(e);
    info.aabb = e.aabb;
    return info;
}

const ModelInfo& sphere()
{
    // 700 segments and 350 rings: 2 * 700 * 349 = 488,600 facets.
    static const ModelInfo info =
        sceneOf(qvmesh::Simple3DObject::makeSphere(20.0f, 700, 350),
                qvmesh::Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 20, 0, 0, 0, 1));
    return info;
}

const ModelInfo& cube()
{
    static const ModelInfo info =
        sceneOf(qvmesh::Simple3DObject::makeCube(50.0f),
                qvmesh::Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 25, 0, 0, 0, 1));
    return info;
}

void run(benchmark::State& state, const ModelInfo& info)
{
    // The argument is in thousandths of a millimetre because benchmark arguments are integers: 50
    // becomes 0.05 mm.
    const float precision = static_cast<float>(state.range(0)) / 1000.0f;
    std::size_t triangles = 0, vertices = 0;
    for (auto _ : state) {
        // Construction, shell and clearup all fall inside the timed loop, and a new generator each
        // time keeps one pass from reusing the state of another.
        ShellResult result;
        SupportGenerator gen;
        gen.makeInteriorShell(info, result, SimpleHollowParam{precision, 2.0f}, nullptr, nullptr,
                              0, 100);
        gen.clearup();
        triangles = result.first->indices().size() / 3;
        vertices = result.first->vertices().size();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["precision_mm"] = precision;
    state.counters["triangles"] = double(triangles);
    state.counters["vertices"] = double(vertices);
    // On Linux ru_maxrss is in kilobytes and is the highest value since the process started. It
    // cannot fall between runs, so the cube's figure still includes the peak of sphere runs made
    // earlier in the same process.
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
    // This is what the machine reports, not a count of threads seen running, and it may be 0 if
    // unknown.
    state.counters["threads"] = double(std::thread::hardware_concurrency());
}

} // namespace

static void BM_ShellSphere40(benchmark::State& state)
{
    run(state, sphere());
}
BENCHMARK(BM_ShellSphere40)->Arg(200)->Arg(100)->Arg(50)->Unit(benchmark::kSecond)->Iterations(1);

static void BM_ShellCube50(benchmark::State& state)
{
    run(state, cube());
}
BENCHMARK(BM_ShellCube50)->Arg(200)->Arg(100)->Arg(50)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
