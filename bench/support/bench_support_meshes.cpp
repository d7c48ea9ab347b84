// Render pieces of supports as a project file brings them in: 10,000
// supports of 4 to 6 points, rebuilt on the GUI thread one by one.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "support/Singleton.h"
#include "support/SupportGenerator.h"
#include "support/SupportMesh.h"

using namespace support;

namespace {

struct Loaded {
    std::vector<SupportData> data;
    std::vector<SupportStructureParam> params;
};

// Routed supports with a tip, a bend or two and a foot on the platform; three
// profiles and some scaled-down supports, as a saved scene holds them.
const Loaded& project()
{
    static const Loaded loaded = [] {
        Loaded l;
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> xy(-60.0f, 60.0f);
        std::uniform_real_distribution<float> lean(-1.5f, 1.5f);
        std::uniform_int_distribution<int> count(4, 6);
        const float posts[] = {1.0f, 1.5f, 2.0f};
        for (int i = 0; i < 10000; ++i) {
            SupportData d;
            d.hasTip = true;
            d.bottomOnModel = true;
            d.scale = i % 10 == 0 ? 0.5f : 1.0f;
            const int n = count(rng);
            qvmesh::Vector3 p(xy(rng), xy(rng), 20.0f + lean(rng));
            for (int k = 0; k < n - 1; ++k) {
                d.points.push_back(p);
                p = qvmesh::Vector3(p.x + (k == 0 ? lean(rng) : 0.0f),
                                    p.y + (k == 1 ? lean(rng) : 0.0f),
                                    p.z - (k == n - 3 ? p.z - 0.4f : 2.0f));
            }
            d.points.push_back(qvmesh::Vector3(p.x, p.y, 0.0f));
            SupportStructureParam s;
            s.postSize = posts[i % 3];
            s.tipType = i % 2 ? 1 : 2;
            l.data.push_back(d);
            l.params.push_back(s);
        }
        return l;
    }();
    return loaded;
}

// Frustum radii a support of this project asks for, to count the keys.
void collectKeys(const std::vector<MeshTypeInfo>& pieces,
                 std::vector<SupportMesh::FrustumKey>& keys)
{
    for (const MeshTypeInfo& p : pieces) {
        const int kind = static_cast<int>(p.type);
        if (kind != 0 && kind != 2 && kind != 3)
            continue;
        const SupportMesh::FrustumKey key{p.mesh->vertices()[1].x, p.mesh->vertices()[18].x};
        bool known = false;
        for (const auto& k : keys)
            known = known || k.sameAs(key);
        if (!known)
            keys.push_back(key);
    }
}

} // namespace

static void BM_GetSupportMeshInfo(benchmark::State& state)
{
    const Loaded& l = project();
    SupportGenerator gen;
    gen.clearup();
    std::vector<SupportMesh::FrustumKey> keys;
    std::size_t pieces = 0;
    for (std::size_t i = 0; i < l.data.size(); ++i) {
        const auto out = gen.getSupportMeshInfo(SupportType::Pillar, l.data[i], l.params[i]);
        pieces += out.size();
        collectKeys(out, keys);
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < l.data.size(); ++i) {
            auto out = gen.getSupportMeshInfo(SupportType::Pillar, l.data[i], l.params[i]);
            benchmark::DoNotOptimize(out.data());
        }
    }
    const double calls = double(state.iterations()) * double(l.data.size());
    // Shown as a time per support (kInvert of a rate).
    state.counters["time_per_support"] = benchmark::Counter(
        calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
    state.counters["pieces_per_support"] = double(pieces) / double(l.data.size());
    state.counters["frustum_templates"] =
        double(Singleton<SupportMesh>::instance()->frustumCount());
    state.counters["distinct_radius_keys"] = double(keys.size());
    state.SetItemsProcessed(int64_t(calls));
}
BENCHMARK(BM_GetSupportMeshInfo)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
