// Latency of supports by hand after prepareForSupport on a 150 mm tall
// scene: twelve plates at heights 10 to 142 mm beside a 150 mm column, so
// that picks cycle through more layers than the grid keeps summaries for.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "support/SupportGenerator.h"

using namespace support;
using Clock = std::chrono::steady_clock;

namespace {

// Appends a box to whatever the mesh already holds. The indices are offset by the vertex count
// before the call, so the second box uses 8 to 15. lo must be below hi on every axis, or the faces
// can turn inside out.
void addBox(qvmesh::Mesh& mesh, qvmesh::Vector3 lo, qvmesh::Vector3 hi)
{
    const uint32_t base = uint32_t(mesh.vertices().size());
    for (int i = 0; i < 8; ++i)
        mesh.vertices().emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    const uint32_t quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& q : quads)
        for (uint32_t i : {q[0], q[1], q[2], q[0], q[2], q[3]})
            mesh.indices().push_back(base + i);
}

const ModelInfo& scene()
{
    static const ModelInfo info = [] {
        auto mesh = std::make_shared<qvmesh::Mesh>("plates");
        // The column sets the height of the scene: 150 mm is 1500 layers of 0.1 mm.
        addBox(*mesh, {40, 40, 0}, {44, 44, 150});
        for (int k = 0; k < 12; ++k) {
            // Plates are 4 mm wide at a 5 mm pitch, so none lies above another and each has a free
            // drop to the platform. The last one, k = 11, spans x = 25 to 29 and z = 142 to 143,
            // clear of the column at x = 40.
            const float x = -30.0f + 5.0f * float(k);
            addBox(*mesh, {x, -10, 10.0f + 12.0f * float(k)}, {x + 4.0f, 10, 11.0f + 12.0f * float(k)});
        }
        mesh->updateBoundingBox();
        ModelInfo m;
        MeshEntry e;
        e.mesh = mesh;
        e.matrix = qvmesh::Matrix4::identity;
        e.aabb = mesh->aabb();
        m.meshes.push_back(e);
        m.aabb = e.aabb;
        return m;
    }();
    return info;
}

SupportParam param()
{
    SupportParam p;
    p.layerHeight = 0.1f;
    p.reservedFlag = false;
    p.linkPosts = true;
    return p;
}

struct Stats {
    std::vector<double> ms;
    void add(Clock::time_point t0) { ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count()); }
    void report(benchmark::State& state, const char* name)
    {
        // Sorts in place, so the order of the calls is lost here. At least one sample is needed,
        // because both the quantile index and back() read an element.
        std::sort(ms.begin(), ms.end());
        // Picks a measured sample without interpolating: for 120 samples, q = 0.95 gives index
        // 114, the 115th smallest. The min keeps the index within the list for q = 1.
        auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size())))]; };
        state.counters[std::string(name) + "_p50_ms"] = at(0.5);
        state.counters[std::string(name) + "_p95_ms"] = at(0.95);
        state.counters[std::string(name) + "_max_ms"] = ms.back();
    }
};

// The pick under plate k at a given offset along it.
qvmesh::Vector3 pick(int k, float t)
{
    // With t from 0 to 1 the pick moves diagonally over the underside, staying 0.5 mm from the
    // long edges and 1 mm from the ends. For k = 0 it runs from (-29.5, -9, 10) to (-26.5, 9, 10).
    return {-30.0f + 5.0f * float(k) + 0.5f + 3.0f * t, -9.0f + 18.0f * t, 10.0f + 12.0f * float(k)};
}

} // namespace

static void BM_ManualLatency(benchmark::State& state)
{
    const ModelInfo& info = scene();
    for (auto _ : state) {
        SupportGenerator gen;
        gen.clearup();
        SupportParam p = param();
        gen.prepareForSupport(info, p, nullptr, nullptr);
        // A fixed seed repeats the same picks in each run, so latencies can be compared.
        std::mt19937 rng(1);
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        Stats place, between, sphere, post;
        std::vector<SupportData> placed;
        // Going round the plates moves each pick 12 mm, or 120 layers, up from the last one until
        // it wraps. The list of earlier supports grows to at most 40, so the later calls work
        // against a steady number.
        for (int i = 0; i < 120; ++i) {
            const auto t0 = Clock::now();
            const SupportStructures out =
                gen.generateSinglePillarSupport_1(info, placed, pick(i % 12, u(rng)), {0, 0, -1}, p, false);
            place.add(t0);
            if (!out.empty() && placed.size() < 40)
                placed.push_back(out[0]->data);
        }
        int made = 0, dragged = 0;
        for (int i = 0; i < 60; ++i) {
            const qvmesh::Vector3 a = pick(i % 12, u(rng));
            const auto t0 = Clock::now();
            // The result is turned into 0 or 1, so this counts the pairs that gave a support.
            made += bool(gen.generateSinglePillarSupport_2(info, a, {0, 0, -1},
                                                           {a.x + 1.0f, a.y, 0.0f}, {0, 0, -1},
                                                           true, false, p));
            between.add(t0);
        }
        state.counters["between_made"] = made;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            // The drags work on a copy of the support, and both drags below share that copy.
            SupportData d = placed[i];
            // With more than two points, point 1 is neither the first nor the last, so there is an
            // inner joint to drag.
            if (d.points.size() > 2) {
                qvmesh::Vector3 z(d.points[1].x, d.points[1].y, d.points[1].z - 0.5f);
                const auto t0 = Clock::now();
                dragged += !gen.generateForDragSupportSphere(z, 1, info, d, placed, p, i % 2 == 0)
                                .empty();
                sphere.add(t0);
            }
            qvmesh::Vector2 xy(d.points.front().x + 1.0f, d.points.front().y);
            const auto t0 = Clock::now();
            gen.generateForDragPillarSupport(xy, info, d, placed, {}, p, i % 2 == 0);
            post.add(t0);
        }
        state.counters["sphere_drags_made"] = dragged;
        state.counters["placed"] = double(placed.size());
        place.report(state, "place");
        between.report(state, "between");
        // No sample exists if every placed support had two points or fewer, and report() cannot
        // take an empty list.
        if (!sphere.ms.empty())
            sphere.report(state, "sphere_drag");
        post.report(state, "post_drag");
        // The first call after a change of the post size prepares the layers anew.
        p.structureParam.postSize = 1.5f;
        const auto t0 = Clock::now();
        gen.generateSinglePillarSupport_1(info, placed, pick(3, 0.5f), {0, 0, -1}, p, false);
        state.counters["place_after_post_change_ms"] =
            std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        gen.clearup();
    }
}
// The time of the benchmark itself covers the whole session, preparation included; the latencies
// are in the counters.
BENCHMARK(BM_ManualLatency)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
