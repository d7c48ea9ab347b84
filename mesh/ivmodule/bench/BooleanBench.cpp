// Difference of two closed 200,000-triangle meshes through the binding and the
// project's kit: the time the caller's task thread waits for one hole cut.
#include "qvmesh/MeshBoolean.h"
#include "qvmesh/Simple3DObject.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace qvmesh;

namespace {

void BM_Difference200k(benchmark::State& state)
{
    if (!MeshBoolean::init(IVMODULE_PATH)) {
        state.SkipWithError("kit not found");
        return;
    }
    // 2 * segments * (rings - 1) = 200,000 triangles each.
    auto a = Simple3DObject::makeSphere(20, 400, 251);
    auto b = Simple3DObject::makeSphere(15, 400, 251);
    const Matrix4 offset(1, 0, 0, 9.3f, 0, 1, 0, 4.1f, 0, 0, 1, 2.7f, 0, 0, 0, 1);
    size_t triangles = 0;
    for (auto _ : state) {
        MeshBoolean boolean;
        auto out = std::make_shared<Mesh>();
        if (!boolean.addMesh({a, Matrix4::identity}, BOOLEAN_CHANNEL_0) ||
            !boolean.addMesh({b, offset}, BOOLEAN_CHANNEL_1) || !boolean.doBoolean(BOOLEAN_DIFFERENCE) ||
            !boolean.getMesh(out)) {
            state.SkipWithError("boolean failed");
            break;
        }
        triangles = out->triangleCount();
        benchmark::DoNotOptimize(out);
    }
    state.counters["input_triangles"] = double(a->triangleCount());
    state.counters["result_triangles"] = double(triangles);
    MeshBoolean::uninit();
}
BENCHMARK(BM_Difference200k)->Unit(benchmark::kSecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
