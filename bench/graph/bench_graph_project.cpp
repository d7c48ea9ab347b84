// Saving and opening a project that holds a 1M-triangle mesh and 200
// supports, with a warm disk cache; the counters give the file size and
// the rate in MB/s. No display: the models' display lists stay uncompiled.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "graph/MeshModel.h"
#include "graph/ProjectManagerImpl.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/Support.h"
#include "support/SupportGenerator.h"

namespace {

// A 708 x 708 grid of quads: 1,002,528 triangles over 502,681 vertices.
std::shared_ptr<qvmesh::Mesh> gridMesh()
{
    // 709 points on a side make 708 quads.
    constexpr uint32_t n = 709;
    auto mesh = std::make_shared<qvmesh::Mesh>("grid.stl");
    mesh->vertices().reserve(size_t(n) * n);
    // Vertices go in row by row, so point (x, y) has index y * n + x, which the triangles below
    // rely on. Heights run from 5.0 to 5.1: x = 1, y = 1 gives 10 % 11 = 10, so 5.1.
    for (uint32_t y = 0; y < n; ++y)
        for (uint32_t x = 0; x < n; ++x)
            mesh->vertices().emplace_back(float(x) * 0.1f, float(y) * 0.1f,
                                          5.0f + 0.01f * float((x * 7 + y * 3) % 11));
    // Both loops stop one short of the last point, because a quad reaches to a + n + 1.
    for (uint32_t y = 0; y + 1 < n; ++y)
        for (uint32_t x = 0; x + 1 < n; ++x) {
            const uint32_t a = y * n + x;
            // The first quad gives triangles 0, 1, 710 and 0, 710, 709. They share a diagonal and
            // turn the same way, so both face up.
            mesh->indices().insert(mesh->indices().end(), {a, a + 1, a + n + 1, a, a + n + 1, a + n});
        }
    // Normals and box are derived from the vertices and triangles, so both lists must be complete
    // by now.
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

struct Fixture {
    Fixture()
    {
        model = std::make_shared<graph::MeshModel>(gridMesh());
        support::SupportGenerator generator;
        support::SupportStructureParam param;
        for (int i = 0; i < 200; ++i) {
            support::SupportStructure s;
            // Twenty columns by ten rows, 3 mm apart: support 45 stands at x = 15, y = 6. The
            // field ends at 57 x 27 mm, inside the 70.8 mm grid.
            const qvmesh::Vector3 top(float(i % 20) * 3.0f, float(i / 20) * 3.0f, 5.0f);
            s.data.hasTip = true;
            // From the tip at z = 5 to a point 2 mm below it, then straight down to the platform.
            // The meshes are made from this data, so it has to be filled in first.
            s.data.points = {top, top - qvmesh::Vector3(0, 0, 2), qvmesh::Vector3(top.x, top.y, 0)};
            s.meshes = generator.getSupportMeshInfo(support::SupportType::Pillar, s.data, param);
            auto sup = std::make_shared<graph::Support>(s, support::SupportType::Pillar, param);
            sup->setParentModel(model);
            model->addSupport(sup);
        }
        graph::Scene& scene = *graph::Singleton<graph::Scene>::instance();
        // saveProject is given no model, so the shared scene is cleared and then holds just this
        // one.
        scene.clearScaffolds();
        scene.addModel(model);
        path = (std::filesystem::temp_directory_path() / ("bench-project-" + std::to_string(::getpid()) + ".jxd"))
                   .string();
    }
    ~Fixture() { std::filesystem::remove(path); }

    std::shared_ptr<graph::MeshModel> model;
    std::string path;
};

// Built on the first call and kept until the process ends, when the file is removed. The library
// may call a benchmark function several times to find its iteration count, and the mesh and
// supports are not rebuilt for that.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_SaveProject(benchmark::State& state)
{
    Fixture& f = fixture();
    graph::ProjectManagerImpl manager;
    const QImage thumb(200, 150, QImage::Format_ARGB32);
    for (auto _ : state) {
        if (manager.saveProject(QString::fromStdString(f.path), thumb, QImage(), nullptr, nullptr) != 0)
            state.SkipWithError("save failed");
    }
    const double mb = double(std::filesystem::file_size(f.path)) / (1 << 20);
    state.counters["file_MB"] = mb;
    // kIsRate divides the total by the measured time: 10 saves of a 50 MB file in 2 s give 250
    // MB/s.
    state.counters["MB_per_s"] = benchmark::Counter(mb * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_OpenProject(benchmark::State& state)
{
    Fixture& f = fixture();
    graph::ProjectManagerImpl manager;
    // The save benchmark normally leaves the file behind. If a filter runs only this one, it is
    // written here, outside the timing.
    if (!std::filesystem::exists(f.path))
        manager.saveProject(QString::fromStdString(f.path), QImage(), QImage(), nullptr, nullptr);
    for (auto _ : state) {
        // Declared inside the loop, so letting go of the opened project counts towards each pass.
        graph::ProjectPtr project;
        if (manager.openProject(project, QString::fromStdString(f.path), nullptr, nullptr) != 0)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(project);
    }
    const double mb = double(std::filesystem::file_size(f.path)) / (1 << 20);
    state.counters["file_MB"] = mb;
    state.counters["MB_per_s"] = benchmark::Counter(mb * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
