// The hollowing and clearance stages next to the slice stage of the same run:
// a 100 x 100 x 50 mm box at 0.05 mm (defaults, and density 0.9 with 0.1 mm
// walls), and 1,000 posts around a 100 mm cylinder with a 0.3 mm clearance.
#include <benchmark/benchmark.h>

#include <cmath>
#include <iostream>
#include <streambuf>

#include "qvslicer/Infill.h"
#include "qvslicer/OptData.h"
#include "qvslicer/ProgressMgr.h"
#include "qvslicer/Slice.h"
#include "qvslicer/SliceLayout.h"
#include "qvslicer/Space.h"

using namespace qvslicer;

namespace {

// Discards what is written to it. It has no put area, so characters arrive at overflow, and
// returning the character reports success, which keeps the stream from entering a failed state.
struct NullBuf : std::streambuf {
    int overflow(int c) override { return c; }
};

// Appends 12 separate triangles, 36 points, and leaves what the soup already holds, so many boxes
// can share one mesh. Expects x0 < x1, y0 < y1 and z0 < z1; otherwise the winding turns inside
// out.
void addBox(std::vector<Point3i32>& soup, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t z0, int32_t z1)
{
    const Point3i32 p[8] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                            {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    // Corners 0 to 3 go around the bottom and 4 to 7 lie above them. Each triple is ordered to
    // face outwards: 0, 2, 1 runs clockwise seen from above, so the bottom faces down.
    const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                          {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    for (const auto& t : f)
        for (int k : t) soup.push_back(p[k]);
}

void addCylinder(std::vector<Point3i32>& soup, int32_t r, int32_t height, int sides)
{
    // The rounded rim points are computed once, so walls and caps use identical integer
    // coordinates and the mesh closes without gaps.
    std::vector<std::pair<int32_t, int32_t>> ring;
    for (int i = 0; i < sides; ++i) {
        const double a = 2.0 * 3.14159265358979323846 * i / sides;
        ring.emplace_back(static_cast<int32_t>(std::lround(r * std::cos(a))),
                          static_cast<int32_t>(std::lround(r * std::sin(a))));
    }
    auto add = [&](Point3i32 a, Point3i32 b, Point3i32 c) {
        soup.push_back(a);
        soup.push_back(b);
        soup.push_back(c);
    };
    for (int i = 0; i < sides; ++i) {
        // The remainder joins the last side back to point 0.
        const auto p = ring[i], q = ring[(i + 1) % sides];
        add({p.first, p.second, 0}, {q.first, q.second, 0}, {q.first, q.second, height});
        add({p.first, p.second, 0}, {q.first, q.second, height}, {p.first, p.second, height});
    }
    // Each cap is a fan from rim point 0 with sides - 2 triangles, 510 for 512 sides. The bottom
    // fan swaps its last two corners so that it faces down.
    for (int i = 1; i + 1 < sides; ++i) {
        add({ring[0].first, ring[0].second, height}, {ring[i].first, ring[i].second, height},
            {ring[i + 1].first, ring[i + 1].second, height});
        add({ring[0].first, ring[0].second, 0}, {ring[i + 1].first, ring[i + 1].second, 0},
            {ring[i].first, ring[i].second, 0});
    }
}

// The inputs of one slicing run. opt.models has one entry per mesh, in the same order, so both
// must be extended together.
struct Run {
    std::vector<TriMesh> meshes;
    opt_data_t opt;
    slicer_config_t config;
};

// The bounding box gives the top height, from which thicknesses and heights are filled. Both must
// be ready before Slice is built from them.
slice_data_t sliceRun(const Run& run)
{
    std::vector<int32_t> thicknesses, heights;
    const auto box = SliceLayout::getAAbb(run.meshes, {});
    SliceLayout::getSliceHeights(run.config, static_cast<float>(box.second.z), thicknesses, heights);
    slice_data_t data;
    data.config = run.config;
    Slice slice(thicknesses, heights);
    slice.doCraft(run.meshes, run.opt.models, data);
    return data;
}

Run boxRun(float density, float wall)
{
    Run run;
    std::vector<Point3i32> soup;
    // Mesh coordinates are in micrometres while the settings below are in millimetres: 50000 here
    // is 50 mm, and layerHeight 0.05 is 50 units.
    addBox(soup, -50000, -50000, 50000, 50000, 0, 50000);
    run.meshes.emplace_back(std::move(soup));
    run.opt.models.resize(1);
    run.config.layerHeight = 0.05f;
    run.config.infill.enable = true;
    run.config.infill.density = density;
    run.config.infill.infillThickness = wall;
    return run;
}

Run postsRun()
{
    Run run;
    std::vector<Point3i32> model, posts;
    addCylinder(model, 50000, 10000, 512);
    // 1,000 posts of 0.6 mm on a ring 0.2 mm outside the cylinder, 10 mm tall.
    for (int i = 0; i < 1000; ++i) {
        // Centres lie about 317 units apart on the circle and each post is 300 wide. Near 45
        // degrees neighbours differ by only about 224 in x and in y, so their footprints overlap
        // there.
        const double a = 2.0 * 3.14159265358979323846 * i / 1000;
        const int32_t cx = static_cast<int32_t>(std::lround(50500 * std::cos(a)));
        const int32_t cy = static_cast<int32_t>(std::lround(50500 * std::sin(a)));
        addBox(posts, cx - 150, cy - 150, cx + 150, cy + 150, 0, 10000);
    }
    run.meshes.emplace_back(std::move(model));
    run.meshes.emplace_back(std::move(posts));
    run.opt.models.resize(2);
    // Index 1 is the posts mesh, the second one added above. The cylinder at index 0 keeps the
    // default type.
    run.opt.models[1].type = OBJ_TYPE_POST_SUPPORT;
    run.config.layerHeight = 0.05f;
    run.config.supportSpace.space = 0.3f;
    return run;
}

// Stage needs a default constructor and a doCraft that accepts a slice_data_t.
template <class Stage>
void stageBench(benchmark::State& state, const Run& run)
{
    ProgressMgr::init(run.opt, run.config);
    NullBuf null;
    // The buffer is a local object, so std::cout has to get its old buffer back before this
    // function returns.
    std::streambuf* old = std::cout.rdbuf(&null);
    // Slicing happens once, ahead of the loop, so its cost stays out of the stage's figure.
    const slice_data_t sliced = sliceRun(run);
    for (auto _ : state) {
        // Each iteration works on a fresh copy of the sliced layers, so no run starts from the
        // result of the one before. The copying is not timed.
        state.PauseTiming();
        slice_data_t data = sliced;
        state.ResumeTiming();
        Stage stage;
        stage.doCraft(data);
        benchmark::DoNotOptimize(data);
    }
    std::cout.rdbuf(old);
    state.counters["layers"] = static_cast<double>(sliced.layers.size());
}

void sliceBench(benchmark::State& state, const Run& run)
{
    ProgressMgr::init(run.opt, run.config);
    NullBuf null;
    std::streambuf* old = std::cout.rdbuf(&null);
    // Here the slicing itself is measured, including the bounding box and the layer heights.
    for (auto _ : state) benchmark::DoNotOptimize(sliceRun(run));
    std::cout.rdbuf(old);
}

// Same box and settings as BM_InfillBoxDefaults, so the two times can be set side by side.
void BM_SliceBox(benchmark::State& s) { sliceBench(s, boxRun(0.2f, 1.0f)); }
void BM_InfillBoxDefaults(benchmark::State& s) { stageBench<Infill>(s, boxRun(0.2f, 1.0f)); }
void BM_InfillBoxDense(benchmark::State& s) { stageBench<Infill>(s, boxRun(0.9f, 0.1f)); }
void BM_SlicePosts(benchmark::State& s) { sliceBench(s, postsRun()); }
void BM_SpacePosts(benchmark::State& s) { stageBench<Space>(s, postsRun()); }

} // namespace

BENCHMARK(BM_SliceBox)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_InfillBoxDefaults)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_InfillBoxDense)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SlicePosts)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SpacePosts)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

BENCHMARK_MAIN();
