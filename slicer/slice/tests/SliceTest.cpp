#include <gtest/gtest.h>

#include <random>

#include "MeshFixtures.h"
#include "qvslicer/OptData.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/ProgressMgr.h"
#include "qvslicer/Slice.h"
#include "qvslicer/SliceLayout.h"

using namespace qvslicer;
using namespace qvslicer::fixtures;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

struct SliceRun {
    std::vector<int32_t> thicknesses;
    std::vector<int32_t> heights;
    slice_data_t data;
};

// Slices the meshes with the configuration, one general model per mesh.
void sliceMeshes(std::vector<TriMesh>& meshes, SliceRun& run, unsigned threads = 0)
{
    const auto box = SliceLayout::getAAbb(meshes, {});
    SliceLayout::getSliceHeights(run.data.config, static_cast<float>(box.second.z), run.thicknesses, run.heights);
    std::vector<opt_model_t> models(meshes.size());
    Slice slice(run.thicknesses, run.heights);
    slice.setThreadCount(threads);
    slice.doCraft(meshes, models, run.data);
}

SliceRun sliceSoup(std::vector<Point3i32> soup, const slicer_config_t& config = slicer_config_t(), unsigned threads = 0)
{
    std::vector<TriMesh> meshes;
    meshes.emplace_back(std::move(soup));
    SliceRun run;
    run.data.config = config;
    sliceMeshes(meshes, run, threads);
    return run;
}

slicer_config_t config(float layerHeight)
{
    slicer_config_t c;
    c.layerHeight = layerHeight;
    return c;
}

// The outline of the only part of volume 0 in layer l.
const Paths& outline(const SliceRun& run, size_t l)
{
    const auto& parts = run.data.layers.at(l).volumes.at(0).parts;
    EXPECT_EQ(parts.size(), 1u);
    return parts.at(0).polygons.at(PART_POLYGON_OUTLINE);
}

void expectSquareEveryLayer(const SliceRun& run, double side)
{
    ASSERT_FALSE(run.data.layers.empty());
    for (size_t l = 0; l < run.data.layers.size(); ++l) {
        SCOPED_TRACE(l);
        const Paths& o = outline(run, l);
        ASSERT_EQ(o.size(), 1u);
        EXPECT_EQ(o[0].size(), 4u);
        EXPECT_NEAR(Polygon::area(o[0]), side * side, 1.0); // counter-clockwise
    }
}

} // namespace

TEST(SliceLayoutTest, HeightsTable)
{
    struct Case {
        float layerHeight;
        float topZ;
        std::vector<int32_t> heights;
    };
    const Case cases[] = {
        {0.1f, 149, {50}},
        {0.1f, 150, {50, 150}},
        {0.1f, 49, {}},                 // top below half a layer: no layer
        {0.1f, -500, {}},               // nothing loaded or below the platform
        {0.01f, 30, {5, 15, 25}},       // 0.01 mm is 10 um
        {0.13f, 260, {65, 195}},        // 0.13 mm is 130 um in single precision
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layerHeight);
        std::vector<int32_t> t, h;
        SliceLayout::getSliceHeights(config(c.layerHeight), c.topZ, t, h);
        EXPECT_EQ(h, c.heights);
        ASSERT_EQ(t.size(), h.size());
        for (int32_t v : t)
            EXPECT_EQ(v, static_cast<int32_t>(c.layerHeight * 1000.0f));
    }
}

TEST(SliceTest, CutTableCutsABoxOnlyAboveItsBottom)
{
    // A box from z 50 to 150 with planes at 50 and 150: the plane at its
    // bottom gives nothing (bottom face in the plane, sides touching from
    // above); the plane at its top cuts the sides along their top edges.
    TriMesh mesh(boxSoup(0, 0, 50, 1000, 1000, 150));
    const std::vector<int32_t> thick = {100, 100};
    const std::vector<int32_t> heights = {50, 150};
    Slice slice(thick, heights);
    std::vector<Slice::segments_t> slots(2);
    for (int32_t f = 0; f < static_cast<int32_t>(mesh.m_faces.size()); ++f) {
        const size_t before = slots[0].size() + slots[1].size();
        slice.instrectFace(mesh.m_vertices, mesh.m_faces, f, 0, 2, slots);
        const tri_face_t& face = mesh.m_faces[f];
        const bool horizontal = mesh.m_vertices[face.vertex[0]].z == mesh.m_vertices[face.vertex[1]].z
            && mesh.m_vertices[face.vertex[1]].z == mesh.m_vertices[face.vertex[2]].z;
        if (horizontal) {
            EXPECT_EQ(slots[0].size() + slots[1].size(), before) << "face " << f;
        }
    }
    EXPECT_TRUE(slots[0].empty());
    ASSERT_EQ(slots[1].size(), 8u); // two per side face
    for (const Slice::segment_t& s : slots[1]) {
        // On the top edges: every end on the square's boundary.
        for (int32_t v : {s.startX, s.startY, s.endX, s.endY})
            EXPECT_TRUE(v >= 0 && v <= 1000);
        EXPECT_TRUE(s.startX == 0 || s.startX == 1000 || s.startY == 0 || s.startY == 1000);
    }
}

TEST(SliceTest, CrossingsAreInterpolatedFromTheLowerEnd)
{
    // The same edge seen from both sides gives the same point, truncated.
    Slice::segment_t a, b;
    const Point3i32 lo{0, 0, 0}, hi{1000, 333, 300}, other{0, 1000, 300};
    Slice::instrectZ(lo, hi, other, 100, a);
    EXPECT_EQ(a.startX, 333);
    EXPECT_EQ(a.startY, 111);
    EXPECT_EQ(a.endX, 0);
    EXPECT_EQ(a.endY, 333);
    // Lone vertex above: start on B-A, end on C-A, both from the lower ends.
    const Point3i32 top{0, 0, 300}, b0{1000, 333, 0}, c0{-1000, 0, 0};
    Slice::instrectZ(top, b0, c0, 200, b);
    EXPECT_EQ(b.startX, 1000 - 666);
    EXPECT_EQ(b.startY, 333 - 222);
    EXPECT_EQ(b.endX, -1000 + 666);
    EXPECT_EQ(b.endY, 0);
}

TEST(SliceTest, ClosedCubeGivesOneCounterClockwiseSquarePerLayer)
{
    const SliceRun run = sliceSoup(boxSoup(-5000, -5000, 0, 5000, 5000, 2000), config(0.1f));
    ASSERT_EQ(run.data.layers.size(), 20u);
    expectSquareEveryLayer(run, 10000);
    for (const layer_data_t& layer : run.data.layers) {
        EXPECT_EQ(layer.thickness, 100);
        ASSERT_EQ(layer.volumes.size(), 1u);
        EXPECT_EQ(layer.volumes[0].type, VOLUME_TYPE_GENERAL);
        EXPECT_EQ(layer.volumes[0].parts[0].flags, 0);
    }
}

TEST(SliceTest, TubeGivesOuterContourAndClockwiseHole)
{
    const SliceRun run = sliceSoup(prismSoup(square(0, 0, 10000, 10000), square(3000, 3000, 7000, 7000, true), 0, 1000),
                              config(0.1f));
    ASSERT_EQ(run.data.layers.size(), 10u);
    for (size_t l = 0; l < run.data.layers.size(); ++l) {
        const Paths& o = outline(run, l);
        ASSERT_EQ(o.size(), 2u);
        EXPECT_NEAR(Polygon::area(o[0]), 1.0e8, 1);
        EXPECT_NEAR(Polygon::area(o[1]), -1.6e7, 1);
    }
}

TEST(SliceTest, OpenCubeIsClosedOnlyWithRepairOn)
{
    // Drop one triangle of a side wall.
    std::vector<Point3i32> soup = boxSoup(0, 0, 0, 10000, 10000, 1000);
    soup.erase(soup.begin(), soup.begin() + 3);

    slicer_config_t on = config(0.1f);
    const SliceRun repaired = sliceSoup(soup, on);
    expectSquareEveryLayer(repaired, 10000);

    slicer_config_t off = on;
    off.fixOpenPoly.enable = false;
    const SliceRun lost = sliceSoup(soup, off);
    ASSERT_EQ(lost.data.layers.size(), 10u);
    for (const layer_data_t& layer : lost.data.layers) {
        ASSERT_EQ(layer.volumes.size(), 1u); // the volume is there, without parts
        EXPECT_TRUE(layer.volumes[0].parts.empty());
    }

    // A gap wider than the allowed one stays open.
    slicer_config_t narrow = on;
    narrow.fixOpenPoly.maxGapDist = 0.001f;
    const SliceRun open = sliceSoup(soup, narrow);
    for (const layer_data_t& layer : open.data.layers)
        EXPECT_TRUE(layer.volumes[0].parts.empty());
}

TEST(SliceTest, FlippedFacesGiveTheSameSquares)
{
    // Every face flipped: chains close but run clockwise; the union of part
    // generation turns them round.
    std::vector<Point3i32> all = boxSoup(0, 0, 0, 10000, 10000, 1000);
    flipFaces(all, [](size_t) { return true; });
    expectSquareEveryLayer(sliceSoup(all, config(0.1f)), 10000);

    // Every second face flipped: no chain continues through adjacency, the
    // first linking pass joins the coinciding ends.
    std::vector<Point3i32> half = boxSoup(0, 0, 0, 10000, 10000, 1000);
    flipFaces(half, [](size_t t) { return t % 2 == 1; });
    expectSquareEveryLayer(sliceSoup(half, config(0.1f)), 10000);
}

TEST(SliceTest, ThreadsGiveTheSameLayersAsOneThread)
{
    // Enough faces for several face chunks, some flipped so that linking runs.
    const std::vector<Pt2> outer = circle(20000, 1500);
    const std::vector<Pt2> inner = reversedRing(circle(8000, 1500));
    std::vector<Point3i32> soup = prismSoup(outer, inner, 0, 3000, 4);
    std::mt19937 rng(7);
    flipFaces(soup, [&rng](size_t) { return rng() % 3 == 0; });

    // The progress lines too: weights of one mesh model, as in a run.
    opt_data_t opt;
    opt.models.resize(1);
    ProgressMgr::init(opt, config(0.05f));
    ProgressMgr::s_preOutput = 0;
    testing::internal::CaptureStdout();
    const SliceRun one = sliceSoup(soup, config(0.05f), 1);
    const std::string oneLines = testing::internal::GetCapturedStdout();
    ProgressMgr::init(opt, config(0.05f));
    ProgressMgr::s_preOutput = 0;
    testing::internal::CaptureStdout();
    const SliceRun many = sliceSoup(soup, config(0.05f), 8);
    const std::string manyLines = testing::internal::GetCapturedStdout();
    EXPECT_EQ(manyLines, oneLines);
    EXPECT_GT(oneLines.size(), 100u);
    ASSERT_EQ(one.data.layers.size(), 60u);
    ASSERT_EQ(many.data.layers.size(), one.data.layers.size());
    for (size_t l = 0; l < one.data.layers.size(); ++l) {
        const auto& a = one.data.layers[l].volumes.at(0).parts;
        const auto& b = many.data.layers[l].volumes.at(0).parts;
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), a.size());
        EXPECT_EQ(a[0].polygons, b[0].polygons) << "layer " << l;
        EXPECT_EQ(a[0].polygons.at(PART_POLYGON_OUTLINE).size(), 2u); // ring and hole
    }
}

TEST(SliceTest, DimensionOffsets)
{
    // Tube 10 mm with a 4 mm square hole.
    const auto soup = prismSoup(square(0, 0, 10000, 10000), square(3000, 3000, 7000, 7000, true), 0, 300);
    struct Case {
        float inner, outer;
        double outerArea, holeArea;
    };
    const Case cases[] = {
        {0.2f, -0.2f, 9800.0 * 9800.0, 4200.0 * 4200.0}, // one offset by -100 um
        {0.2f, 0.0f, 1.0e8, 4200.0 * 4200.0},            // holes grow 0.1 mm a side
        {0.0f, 0.4f, 10400.0 * 10400.0, 1.6e7},          // outer grows 0.2 mm a side
        {0.001f, 0.0f, 1.0e8, 1.6e7},                    // trunc(1) / 2 = 0: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner);
        SCOPED_TRACE(c.outer);
        slicer_config_t cfg = config(0.1f);
        cfg.dimension.enable = true;
        cfg.dimension.innerOfs = c.inner;
        cfg.dimension.outerOfs = c.outer;
        const SliceRun run = sliceSoup(soup, cfg);
        const Paths& o = outline(run, 0);
        ASSERT_EQ(o.size(), 2u);
        EXPECT_NEAR(Polygon::area(o[0]), c.outerArea, 1);
        EXPECT_NEAR(Polygon::area(o[1]), -c.holeArea, 1);
    }

    // A hole grown into the outer contour cuts it open: one C-shaped part.
    slicer_config_t cfg = config(0.1f);
    cfg.dimension.enable = true;
    cfg.dimension.innerOfs = 6.2f;
    const SliceRun cut = sliceSoup(soup, cfg);
    const auto& parts = cut.data.layers.at(0).volumes.at(0).parts;
    double total = 0;
    for (const part_data_t& p : parts)
        total += Polygon::area(p.polygons.at(PART_POLYGON_OUTLINE));
    EXPECT_LT(total, 1.0e8 - 1.6e7);
    for (const part_data_t& p : parts)
        EXPECT_EQ(p.polygons.at(PART_POLYGON_OUTLINE).size(), 1u); // no hole left inside
}

TEST(SliceTest, BadModelTypeIsAnError)
{
    std::vector<TriMesh> meshes;
    meshes.emplace_back(boxSoup(0, 0, 0, 1000, 1000, 1000));
    std::vector<opt_model_t> models(1);
    models[0].type = static_cast<obj_type_t>(6);
    SliceRun run;
    const auto box = SliceLayout::getAAbb(meshes, {});
    SliceLayout::getSliceHeights(run.data.config, static_cast<float>(box.second.z), run.thicknesses, run.heights);
    Slice slice(run.thicknesses, run.heights);
    try {
        slice.doCraft(meshes, models, run.data);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "invalid part_type_t.");
    }
}
