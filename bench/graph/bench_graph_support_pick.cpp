// Support picks in the 3D view on a scene of 500 pillars (25 x 20 at 3 mm,
// 10 mm tall, ball tips) under a raised sphere of a million triangles, seen
// from the default view: the support pick on a support, over empty platform
// and along a hover sweep across the field; and the two picks of support
// editing, each of which picks the model too: the hover of the support tool
// (model, then supports) and the pick of a support under the pointer
// (supports, then the model in front). No display: picking is free of GL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "graph/MeshModel.h"
#include "graph/PickInfo.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/Support.h"
#include "qvmesh/Simple3DObject.h"
#include "support/SupportGenerator.h"

using namespace graph;

namespace {

constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr float kSpacing = 3.0f;

Scene& scene() { return *Singleton<Scene>::instance(); }

std::shared_ptr<MeshModel> s_sphere;

qvmesh::Vector3 columnTop(int i, int j)
{
    return qvmesh::Vector3((float(i) - kColumns / 2.0f) * kSpacing, (float(j) - kRows / 2.0f) * kSpacing, 10.0f);
}

void setUpScene()
{
    Scene& s = scene();
    s.initialize(qvmesh::Vector3(200, 200, 200), {});
    s.setViewPort(0, 0, 800, 600);
    // 708 x 708 segments: 1,001,112 triangles, the bottom at z = 10.
    s_sphere = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeSphere(50.0f, 708, 708));
    s_sphere->setTranslation(qvmesh::Vector3(0, 0, 60), false);
    s.addModel(s_sphere);
    support::SupportStructureParam param;
    param.tipType = 1;
    support::SupportGenerator generator;
    for (int j = 0; j < kRows; ++j) {
        for (int i = 0; i < kColumns; ++i) {
            const qvmesh::Vector3 top = columnTop(i, j);
            support::SupportStructure st;
            st.data.hasTip = true;
            st.data.points = {top, top - qvmesh::Vector3(0, 0, 2), qvmesh::Vector3(top.x, top.y, 0)};
            st.meshes = generator.getSupportMeshInfo(support::SupportType::Pillar, st.data, param);
            auto support = std::make_shared<Support>(st, support::SupportType::Pillar, param);
            support->setParentModel(s_sphere);
            s_sphere->addSupport(support);
        }
    }
    s.setView(0);
}

qvmesh::Vector2 windowPoint(const qvmesh::Vector3& p)
{
    const qvmesh::Vector3 w = scene().sceneToViewport(p);
    return qvmesh::Vector2(w.x, w.y);
}

// The support pick at one window point: half way down a post near the
// middle of the field (argument 0), or over platform well outside it (1).
void BM_PickSupport(benchmark::State& state)
{
    const qvmesh::Vector2 at = windowPoint(state.range(0) == 0 ? columnTop(12, 10) - qvmesh::Vector3(0, 0, 5)
                                                               : qvmesh::Vector3(-90, -90, 0));
    bool hit = false;
    for (auto _ : state) {
        PickInfo info;
        hit = scene().pointPickSupport(info, at);
        benchmark::DoNotOptimize(info);
    }
    state.counters["hit"] = hit ? 1 : 0;
    state.counters["supports"] = double(s_sphere->supports().size());
}
BENCHMARK(BM_PickSupport)->ArgName("offField")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One support pick per mouse move, along a diagonal of the field at mid
// height: hits and gaps between the posts.
void BM_HoverSweep(benchmark::State& state)
{
    std::vector<qvmesh::Vector2> path;
    for (int k = 0; k < 64; ++k) {
        const float t = float(k) / 63.0f;
        path.push_back(windowPoint(columnTop(0, 0) * (1 - t) + columnTop(kColumns - 1, kRows - 1) * t
                                   - qvmesh::Vector3(0, 0, 4)));
    }
    size_t k = 0;
    int hits = 0;
    for (auto _ : state) {
        PickInfo info;
        hits += scene().pointPickSupport(info, path[k]) ? 1 : 0;
        benchmark::DoNotOptimize(info);
        k = (k + 1) % path.size();
    }
    state.counters["hitShare"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_HoverSweep)->Unit(benchmark::kMillisecond);

// The hover of the support tool: the model under the pointer, then the
// supports (the preview's placement is the support engine's).
void BM_AddToolHover(benchmark::State& state)
{
    const qvmesh::Vector2 at = windowPoint(columnTop(5, 5) - qvmesh::Vector3(0, 0, 3));
    for (auto _ : state) {
        PickInfo model, support;
        benchmark::DoNotOptimize(scene().pointPickModel(model, at));
        benchmark::DoNotOptimize(scene().pointPickSupport(support, at));
    }
}
BENCHMARK(BM_AddToolHover)->Unit(benchmark::kMillisecond);

// Hover or click on a support in support editing: the supports, then the
// model that might hide the one hit.
void BM_SupportUnderPointer(benchmark::State& state)
{
    const qvmesh::Vector2 at = windowPoint(columnTop(20, 3) - qvmesh::Vector3(0, 0, 6));
    bool hit = false;
    for (auto _ : state) {
        PickInfo support, model;
        hit = scene().pointPickSupport(support, at);
        if (hit)
            benchmark::DoNotOptimize(scene().pointPickModel(model, at));
    }
    state.counters["hit"] = hit ? 1 : 0;
}
BENCHMARK(BM_SupportUnderPointer)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setUpScene();
    // The first model pick of a mesh builds its pick index.
    const auto t0 = std::chrono::steady_clock::now();
    PickInfo first;
    scene().pointPickModel(first, windowPoint(columnTop(5, 5)));
    std::printf("first model pick: %.1f ms\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
