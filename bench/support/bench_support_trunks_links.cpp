// Trunk combination and cross links over 500, 2,000 and 5,000 pillars on
// the platform, in a prepared scene (a column far away gives the layers).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <random>
#include <vector>

#include "support/ModelSliceData.h"
#include "support/PathNode.h"
#include "support/Singleton.h"
#include "support/SupportCombination.h"
#include "support/SupportGenerator.h"
#include "support/SupportLink.h"

using namespace support;

namespace {

// Builds a closed box of 12 triangles. The bits of i choose each corner's coordinates: i = 5
// (binary 101) takes hi.x, lo.y and hi.z, which is (152, 150, 40). The index quads rely on that
// numbering.
std::shared_ptr<qvmesh::Mesh> column()
{
    auto mesh = std::make_shared<qvmesh::Mesh>("column");
    const qvmesh::Vector3 lo(150, 150, 0), hi(152, 152, 40);
    for (int i = 0; i < 8; ++i)
        mesh->vertices().emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    // Each quad runs round its face so that both triangles cut from it, 0-1-2 and 0-2-3, face
    // outwards. Reordering the corners turns the face inwards.
    const uint32_t quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& q : quads)
        mesh->indices().insert(mesh->indices().end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    // prepare() copies the box from aabb(), so it has to be brought up to date after the vertices
    // are in.
    mesh->updateBoundingBox();
    return mesh;
}

SupportParam param()
{
    SupportParam p;
    // At this height the 40-high column spans 400 layers, which covers the highest pillar point,
    // layer 350 + 20 = 370.
    p.layerHeight = 0.1f;
    p.reservedFlag = false;
    p.structureParam.postSize = 1.0f;
    return p;
}

void prepare()
{
    // The library enters a benchmark function many times, and both benchmarks call this one. The
    // flag builds the scene once per process, outside the timed loops.
    static bool done = false;
    if (done)
        return;
    ModelInfo info;
    MeshEntry e;
    e.mesh = column();
    e.matrix = qvmesh::Matrix4::identity;
    e.aabb = e.mesh->aabb();
    info.meshes.push_back(e);
    info.aabb = e.aabb;
    SupportGenerator().prepareForSupport(info, param(), nullptr, nullptr);
    done = true;
}

// Pillars on a jittered square grid of about 2.8 mm, tops between layers 200
// and 350.
std::vector<SupportPath> pillars(int n)
{
    // The fixed seed gives the same pillars on every call, so repeated runs of one size time the
    // same input.
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> top(200, 350);
    std::uniform_int_distribution<int> jitter(-3000, 3000);
    // The smallest square that holds n: 5000 gives side 71, with columns -35 to 35. That reaches
    // about 98.3 mm from the origin, still clear of the column at 150.
    const int side = static_cast<int>(std::ceil(std::sqrt(double(n))));
    std::vector<SupportPath> out;
    for (int i = 0; i < n; ++i) {
        SupportPath p;
        const long long x = (i % side - side / 2) * 28000LL + jitter(rng);
        const long long y = (i / side - side / 2) * 28000LL + jitter(rng);
        const int t = top(rng);
        SupportPoint a, b, c;
        // All three points share x and y, so the path is vertical, listed from the top down to
        // layer 0.
        a.pt = b.pt = c.pt = ClipperLib::IntPoint(x, y);
        a.layer = t + 20;
        b.layer = t;
        c.layer = 0;
        p.points = {a, b, c};
        p.modId = 0;
        out.push_back(p);
    }
    return out;
}

std::map<int64_t, double>& timings(const char* which)
{
    // Static because each size is a separate run, and growth() needs the times of earlier ones.
    static std::map<std::string, std::map<int64_t, double>> all;
    return all[which];
}

// Stores this size's time, then takes the slope between the smallest and largest sizes on a
// log-log scale. 10 ms at 500 and 1000 ms at 5000 give log(100) / log(10) = 2, quadratic growth.
// Sizes in between don't enter it, and the first size run has no counter.
void growth(benchmark::State& state, const char* which, double ms)
{
    auto& t = timings(which);
    // Assignment, not insertion, so a later, longer run of the same size replaces its trial runs.
    t[state.range(0)] = ms;
    if (t.size() >= 2) {
        const auto first = t.begin();
        const auto last = std::prev(t.end());
        if (last->first > first->first && first->second > 0.0)
            state.counters["growth_exponent"] = std::log(last->second / first->second)
                / std::log(double(last->first) / double(first->first));
    }
}

} // namespace

static void BM_CombinateSupports(benchmark::State& state)
{
    prepare();
    const std::vector<SupportPath> input = pillars(static_cast<int>(state.range(0)));
    std::size_t legs = 0, tests = 0;
    double total = 0.0;
    for (auto _ : state) {
        // Fresh copies and outputs each time, so no iteration starts from the results of the one
        // before.
        std::vector<SupportPath> paths = input, legPaths;
        CombinationNodes targets;
        SupportCombination comb(Singleton<ModelSliceData>::instance(), param());
        // This clock leaves out the copying and construction above, which the library's own
        // reported time includes. Only the inner time feeds the growth exponent.
        const auto t0 = std::chrono::steady_clock::now();
        comb.combinateSupports(paths, legPaths, 25.0f, targets, nullptr, nullptr, 0, 100);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                     .count();
        legs = legPaths.size();
        tests = comb.pointTests();
    }
    state.counters["legs"] = double(legs);
    state.counters["point_tests"] = double(tests);
    growth(state, "combinate", total / double(state.iterations()));
}
BENCHMARK(BM_CombinateSupports)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

static void BM_LinkSupports(benchmark::State& state)
{
    prepare();
    const std::vector<SupportPath> input = pillars(static_cast<int>(state.range(0)));
    std::size_t rods = 0, tests = 0;
    double total = 0.0;
    for (auto _ : state) {
        PathNodes nodes, out;
        // New nodes are made for each iteration, so links from an earlier pass can't carry over.
        for (const SupportPath& p : input)
            nodes.push_back(std::make_shared<PathNode>(p));
        // Declared after both lists, so it is destroyed before them at the end of each iteration.
        NodeGraphGuard guard(nodes);
        guard.watch(out);
        SupportLink link;
        link.init(Singleton<ModelSliceData>::instance(), param());
        const auto t0 = std::chrono::steady_clock::now();
        link.linkSupports(nodes, out);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                     .count();
        // Counts the entries of out beyond one per pillar. The subtraction is unsigned and relies
        // on out being at least as long as nodes.
        rods = out.size() - nodes.size();
        tests = link.pointTests();
    }
    state.counters["rods"] = double(rods);
    state.counters["point_tests"] = double(tests);
    growth(state, "link", total / double(state.iterations()));
}
BENCHMARK(BM_LinkSupports)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
