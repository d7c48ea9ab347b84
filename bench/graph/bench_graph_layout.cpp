// Automatic layout: every layout type, getOptimalPos and the one-by-one
// high-centre placing on 50, 200 and 1,000 seeded random footprints of 5 to
// 40 mm on a 192 x 120 platform. Reports the time per layout and "cover",
// the share of the arrangement's bounding box the footprints fill.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

#include "graph/Model.h"
#include "graph/ModelLayout.h"

namespace {

// A box footprint with no mesh: the layout reads boxes only.
class BoxModel : public graph::Model {
public:
    BoxModel(const qvmesh::Vector3& size, const qvmesh::Vector3& at)
        : m_local{qvmesh::Vector3(0, 0, 0), size}
    {
        // The position goes in as a translation while m_local stays at the origin. aabb() rebuilds
        // its stored box only when m_boxStale is set, so a move has to mark the box stale or the
        // old one is returned.
        translate(at, false);
        needUpdateAABB();
    }
    // This override and the two picks fill in the model interface. Nothing is drawn and a pick
    // never hits.
    void render(graph::ModelRenderMode, const qvmesh::AABB&, float, float) override {}
    bool pointPick(graph::PickInfo&, const qvmesh::Ray&, float) override { return false; }
    bool rectanglePick(const qvmesh::Vector2&, const qvmesh::Vector2&, const qvmesh::Matrix4&,
                       const double*, const int*) override
    {
        return false;
    }
    qvmesh::Vector3 modelCenter() override { return m_local.getCenter(); }
    qvmesh::AABB aabb() override
    {
        if (m_boxStale) {
            qvmesh::AABB box = m_local;
            box.translate(m_translation);
            storeBox(box);
        }
        return m_box;
    }

private:
    qvmesh::AABB m_local;
};

// The same seed and count give the same set, so different layout types are timed on equal input.
// The starting boxes may overlap.
graph::ModelPtrs footprints(size_t count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> size(5.0f, 40.0f);
    std::uniform_real_distribution<float> place(-80.0f, 80.0f);
    graph::ModelPtrs models;
    for (size_t i = 0; i < count; ++i) {
        const qvmesh::Vector3 s(size(rng), size(rng), size(rng));
        models.push_back(std::make_shared<BoxModel>(s, qvmesh::Vector3(place(rng), place(rng), 0)));
    }
    return models;
}

// Sums the footprint areas and divides by the area of the box around them all once moved. Two 10 x
// 10 footprints with a 3 mm gap give 200 / (23 * 10) = 0.87. A list without exactly one offset per
// model gives 0.
double cover(const graph::ModelPtrs& models, const graph::ModelLayout::Offsets& offsets)
{
    if (offsets.size() != models.size() || models.empty())
        return 0.0;
    double area = 0.0;
    qvmesh::AABB all = qvmesh::AABB::invalid;
    for (size_t i = 0; i < models.size(); ++i) {
        // A copy, so moving it by the offset leaves the model where it was.
        qvmesh::AABB box = models[i]->allAABB();
        const qvmesh::Vector3 size = box.getSize();
        area += double(size.x) * size.y;
        box.translate(offsets[i]);
        all.merge(box);
    }
    const qvmesh::Vector3 size = all.getSize();
    return area / (double(size.x) * size.y);
}

// Types 0, 1, 3 and 4 through makeLayout; 5 is makeHighCenterLayout2.
void BM_Layout(benchmark::State& state)
{
    // The first argument is the layout type, the second the number of footprints.
    const graph::LayoutType type = static_cast<graph::LayoutType>(state.range(0));
    const graph::ModelPtrs models = footprints(static_cast<size_t>(state.range(1)), 7);
    graph::ModelLayout::Offsets offsets;
    for (auto _ : state) {
        graph::ModelLayout layout(192, 120);
        // Each pass starts from an empty list and the models are not moved here, so the passes do
        // equal work. The last pass's offsets stay for cover, which runs outside the timed loop.
        offsets.clear();
        if (type == 5)
            layout.makeHighCenterLayout2(offsets, models, 3);
        else
            layout.makeLayout(offsets, models, type, 3);
        benchmark::DoNotOptimize(offsets.data());
    }
    state.counters["cover"] = cover(models, offsets);
}
BENCHMARK(BM_Layout)
    ->ArgsProduct({{0, 1, 3, 4, 5}, {50, 200, 1000}})
    ->Unit(benchmark::kMillisecond);

// One group of three placed among the others, laid out first.
void BM_OptimalPos(benchmark::State& state)
{
    graph::ModelPtrs others = footprints(static_cast<size_t>(state.range(0)), 11);
    graph::ModelLayout layout(192, 120);
    graph::ModelLayout::Offsets offsets;
    layout.makeLayout(offsets, others, 0, 3);
    // Moves the others to their places before the timing starts, so the search below runs against
    // a finished arrangement.
    for (size_t i = 0; i < others.size(); ++i)
        others[i]->translate(offsets[i], false);
    const graph::ModelPtrs group = footprints(3, 13);
    qvmesh::Vector3 offset;
    // The offset found is not applied to the group, so every pass asks for the same placing.
    for (auto _ : state) {
        layout.getOptimalPos(offset, others, group, 3);
        benchmark::DoNotOptimize(offset);
    }
}
BENCHMARK(BM_OptimalPos)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
