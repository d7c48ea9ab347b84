// Lay-flat search (the half-edge build plus the plane search, as a load runs
// them) on a non-convex mesh of a million triangles, and a plane cut of a
// closed mesh of a million triangles through its middle.
#include <benchmark/benchmark.h>

#include "qvmesh/HalfEdgeMesh.h"
#include "qvmesh/MeshLevel.h"
#include "qvmesh/PlaneCut.h"
#include "qvmesh/Simple3DObject.h"

using namespace qvmesh;

namespace {
// A torus (non-convex, 500 x 1000 cells = 1,000,000 triangles) on a stepped
// base of boxes: flat regions of several sizes besides the curved surface.
std::shared_ptr<Mesh> nonConvex()
{
    auto torus = Simple3DObject::makeTorus(40, 10, 500, 1000);
    for (int k = 0; k < 4; ++k) {
        auto box = Simple3DObject::makeCube(30.0f - 5.0f * float(k));
        const uint32_t base = uint32_t(torus->vertices().size());
        for (const Vector3& v : box->vertices())
            torus->vertices().push_back(v + Vector3(0, 0, -40.0f + 5.0f * float(k)));
        for (uint32_t i : box->indices())
            torus->indices().push_back(base + i);
    }
    torus->generateNormal();
    return torus;
}
} // namespace

static void BM_LayFlat1M(benchmark::State& state)
{
    const auto mesh = nonConvex();
    bool found = false;
    for (auto _ : state) {
        HalfEdgeMesh hem(mesh->vertices(), mesh->indices());
        Plane plane;
        found = MeshLevel::getLevelPlane(hem, mesh->normals(), plane);
        benchmark::DoNotOptimize(plane);
    }
    state.counters["triangles"] = double(mesh->triangleCount());
    state.counters["found"] = found ? 1 : 0;
}
BENCHMARK(BM_LayFlat1M)->Unit(benchmark::kMillisecond)->Iterations(3);

// A cylinder of 250,000 segments: two fans of 250,000 triangles each around
// the cap centres, where pairing half-edges by a scan of the centre's list
// would be quadratic.
static void BM_HalfEdgeFan1M(benchmark::State& state)
{
    const auto disc = Simple3DObject::makeCylinder(10.0f, 1.0f, 250000);
    bool closed = false;
    for (auto _ : state) {
        HalfEdgeMesh hem(disc->vertices(), disc->indices());
        closed = hem.isClosedAndOriented();
        benchmark::DoNotOptimize(closed);
    }
    state.counters["triangles"] = double(disc->triangleCount());
    state.counters["closed"] = closed ? 1 : 0;
}
BENCHMARK(BM_HalfEdgeFan1M)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_PlaneCut1M(benchmark::State& state)
{
    const auto sphere = Simple3DObject::makeSphere(50.0f, 708, 708); // 1,001,112 triangles
    size_t pieces = 0;
    for (auto _ : state) {
        Mesh upper, lower;
        graph::PlaneCut cut;
        cut.cutMesh(*sphere, Vector3(0, 0, 0.01f), Vector3(0.1f, 0.2f, 1.0f), upper, lower);
        pieces = upper.triangleCount() + lower.triangleCount();
        benchmark::DoNotOptimize(pieces);
    }
    state.counters["triangles"] = double(sphere->triangleCount());
    state.counters["result_triangles"] = double(pieces);
}
BENCHMARK(BM_PlaneCut1M)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same sphere with three vertices of its own per triangle (as some OBJ
// exporters write it): no triangle has neighbours, every cut segment is an
// open path joined by index.
static void BM_PlaneCutSoup1M(benchmark::State& state)
{
    const auto sphere = Simple3DObject::makeSphere(50.0f, 708, 708);
    Mesh soup;
    for (uint32_t i : sphere->indices()) {
        soup.indices().push_back(uint32_t(soup.vertices().size()));
        soup.vertices().push_back(sphere->vertices()[i]);
    }
    size_t pieces = 0;
    for (auto _ : state) {
        Mesh upper, lower;
        graph::PlaneCut cut;
        cut.cutMesh(soup, Vector3(0, 0, 0.01f), Vector3(0.1f, 0.2f, 1.0f), upper, lower);
        pieces = upper.triangleCount() + lower.triangleCount();
        benchmark::DoNotOptimize(pieces);
    }
    state.counters["triangles"] = double(soup.triangleCount());
    state.counters["result_triangles"] = double(pieces);
}
BENCHMARK(BM_PlaneCutSoup1M)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
