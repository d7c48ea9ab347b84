#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "Slicer.h"
#include "StlSlicer.h"
#include "TestScenes.h"
#include "TriMesh.h"

using namespace support;
using namespace support::test;

namespace {

SliceData sliceMeshes(const std::vector<std::shared_ptr<qvmesh::Mesh>>& meshes,
                      const std::vector<SlcInfo>& slcs = {}, float layerHeight = 0.1f)
{
    std::vector<TriMesh> tri;
    for (size_t i = 0; i < meshes.size(); ++i)
        tri.emplace_back(TriMesh::Source(meshes[i], qvmesh::Matrix4::identity), int(i));
    SliceData data;
    Slicer slicer(250, 50);
    slicer.doSlice(tri, slcs, layerHeight, data);
    return data;
}

struct Reports {
    std::vector<int> values;
    static void record(int percent, void* context)
    {
        static_cast<Reports*>(context)->values.push_back(percent);
    }
};

SlcInfo slcModel(int layers, float z0, float thickness, float halfSize,
                 const qvmesh::Matrix4& m = qvmesh::Matrix4::identity)
{
    auto slc = std::make_shared<qvmesh::slc_data_t>();
    slc->minZ = z0;
    slc->layerThickness = thickness;
    for (int i = 0; i < layers; ++i) {
        // Contour layer i is a square of half size halfSize + i mm.
        const float h = halfSize + float(i);
        slc->layers.push_back({{{-h, -h}, {h, -h}, {h, h}, {-h, h}, {-h, -h}}});
    }
    SlcInfo info;
    info.slc = slc;
    info.matrix = m;
    return info;
}

} // namespace

TEST(StlSlicer, LayerCountRoundsHalvesUp)
{
    struct Case {
        float top;
        size_t layers;
    };
    for (const Case c : {Case{20.0f, 200}, Case{20.06f, 201}, Case{20.04f, 200}, Case{0.04f, 0}}) {
        const SliceData data = sliceMeshes({boxMesh({0, 0, 0}, {10, 10, c.top})});
        EXPECT_EQ(data.layers.size(), c.layers) << c.top;
    }
    // A scene whose top is at or below the platform has no layers.
    EXPECT_TRUE(sliceMeshes({boxMesh({0, 0, -5}, {10, 10, -1})}).layers.empty());
    EXPECT_EQ(StlSlicer::layerCount(-2000, 1000), 0);
}

TEST(StlSlicer, CubeAndHollowBoxOrientation)
{
    const SliceData cube = sliceMeshes({boxMesh({0, 0, 0}, {10, 10, 20})});
    ASSERT_EQ(cube.layers.size(), 200u);
    for (const size_t i : {size_t(0), size_t(100), size_t(199)}) {
        ASSERT_EQ(cube.layers[i].models.size(), 1u);
        const Paths& rings = cube.layers[i].models[0].polygons;
        ASSERT_EQ(rings.size(), 1u) << i;
        EXPECT_EQ(rings[0].size(), 4u);
        EXPECT_DOUBLE_EQ(ClipperLib::Area(rings[0]), 1e10); // 10 x 10 mm, counter-clockwise
    }

    auto hollow = std::make_shared<qvmesh::Mesh>("hollow");
    addBox(*hollow, {0, 0, 0}, {10, 10, 10});
    addBox(*hollow, {2, 2, 2}, {8, 8, 8}, true);
    const SliceData h = sliceMeshes({hollow});
    EXPECT_EQ(h.layers[10].models[0].polygons.size(), 1u); // below the cavity
    const Paths& rings = h.layers[50].models[0].polygons;
    ASSERT_EQ(rings.size(), 2u);
    double pos = 0, neg = 0;
    for (const Path& r : rings)
        (ClipperLib::Area(r) > 0 ? pos : neg) += ClipperLib::Area(r);
    EXPECT_DOUBLE_EQ(pos, 1e10);
    EXPECT_DOUBLE_EQ(neg, -36e8);
}

TEST(StlSlicer, VertexOnThePlaneCountsAbove)
{
    // A tetrahedron whose lowest vertex lies on the plane of layer 0
    // (0.05 mm) gives nothing there; one reaching below it is cut.
    auto tetra = [](float bottom) {
        auto m = std::make_shared<qvmesh::Mesh>("t");
        m->vertices() = {{0, 0, bottom}, {10, 0, 5}, {0, 10, 5}, {0, 0, 5}};
        m->indices() = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
        return m;
    };
    EXPECT_TRUE(sliceMeshes({tetra(0.05f)}).layers[0].models[0].polygons.empty());
    const SliceData cut = sliceMeshes({tetra(0.0f)});
    EXPECT_EQ(cut.layers[10].models[0].polygons.size(), 1u);

    Point3i apex{0, 0, 500}, p1{100, 0, 1000}, p2{0, 100, 1000};
    StlSlicer::Segment s;
    EXPECT_FALSE(StlSlicer::instrectFace(apex, p1, p2, 500, s));
}

TEST(StlSlicer, OpenChainsJoinWithinFiveHundredths)
{
    // A box whose corner at (0, 0) is split in two vertices gap mm apart:
    // the section is one chain whose ends do not meet exactly.
    auto splitBox = [](float gap) {
        auto m = std::make_shared<qvmesh::Mesh>("split");
        addBox(*m, {0, 0, 0}, {10, 10, 2});
        // The front face (y = 0) uses vertices 0 and 4; move them along x.
        m->vertices().push_back({gap, 0, 0});
        m->vertices().push_back({gap, 0, 2});
        auto& idx = m->indices();
        for (size_t f = 12; f < 18; ++f) {
            if (idx[f] == 0) idx[f] = 8;
            if (idx[f] == 4) idx[f] = 9;
        }
        return m;
    };
    const SliceData joined = sliceMeshes({splitBox(0.03f)});
    const Paths& rings = joined.layers[10].models[0].polygons;
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_GT(ClipperLib::Area(rings[0]), 0.99e10);
    EXPECT_TRUE(sliceMeshes({splitBox(0.06f)}).layers[10].models[0].polygons.empty());
}

TEST(StlSlicer, JoinedRingIsTurnedCounterClockwise)
{
    StlSlicer slicer(0, 0);
    // Two open halves of a square that together run clockwise.
    std::vector<StlSlicer::Segment> segs = {
        {0, {0, 0}, {0, 1000}},     {1, {0, 1000}, {1000, 1000}},
        {2, {1000, 1000}, {1000, 0}}, {3, {1000, 0}, {0, 0}}};
    std::vector<StlSlicer::Chain> chains = {{0, 1}, {2, 3}};
    Paths out;
    ASSERT_TRUE(slicer.connectUnclosedPaths(segs, chains, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_LT(ClipperLib::Area(out[0]), 0);
    {
        std::vector<TriFacet> facets(4);
        Paths rings;
        slicer.generatePolygons(facets, segs, rings); // no neighbours: four open chains
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_GT(ClipperLib::Area(rings[0]), 0);
    }
}

TEST(Slicer, MeshesThenContourModels)
{
    const auto a = boxMesh({0, 0, 0}, {5, 5, 1});
    const auto b = boxMesh({10, 0, 0}, {15, 5, 1});
    const SlcInfo slc = slcModel(30, 0.0f, 0.1f, 2.0f); // 3 mm tall
    const SliceData data = sliceMeshes({a, b}, {slc});
    ASSERT_EQ(data.layers.size(), 30u);
    for (const LayerData& layer : data.layers) {
        ASSERT_EQ(layer.models.size(), 3u);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(layer.models[size_t(k)].modelId, k);
    }
    EXPECT_EQ(data.layers[5].models[0].polygons.size(), 1u);
    EXPECT_TRUE(data.layers[20].models[0].polygons.empty());
    EXPECT_TRUE(data.layers[20].models[1].polygons.empty());
    ASSERT_EQ(data.layers[20].models[2].polygons.size(), 1u);
    // Layer 20 (mid-height 2.05 mm) takes contour layer 20: half size 22 mm.
    EXPECT_EQ(Polygon::aabb(data.layers[20].models[2].polygons).maxX, 220000);

    // Only contour models: the first one gets id 0.
    const SliceData only = sliceMeshes({}, {slc, slc});
    ASSERT_EQ(only.layers.size(), 30u);
    EXPECT_EQ(only.layers[0].models[0].modelId, 0);
    EXPECT_EQ(only.layers[0].models[1].modelId, 1);
}

TEST(Slicer, MirroredContourModelIsReversed)
{
    qvmesh::Matrix4 mirror = qvmesh::Matrix4::identity;
    mirror[2][2] = -1.0f;
    mirror[2][3] = 3.0f; // z' = 3 - z: the model still spans 0..3 mm
    const SliceData data = sliceMeshes({}, {slcModel(30, 0.0f, 0.1f, 2.0f, mirror)});
    ASSERT_EQ(data.layers.size(), 30u);
    EXPECT_EQ(Polygon::aabb(data.layers[0].models[0].polygons).maxX, (2 + 29) * 10000);
    EXPECT_EQ(Polygon::aabb(data.layers[29].models[0].polygons).maxX, 2 * 10000);

    // No thickness or a flattened z adds nothing (and divides by nothing).
    EXPECT_TRUE(sliceMeshes({}, {slcModel(30, 0.0f, 0.0f, 2.0f)}).layers.empty());
    qvmesh::Matrix4 flat = qvmesh::Matrix4::identity;
    flat[2][2] = 0.0f;
    flat[2][3] = 2.0f;
    EXPECT_TRUE(sliceMeshes({}, {slcModel(30, 0.0f, 0.1f, 2.0f, flat)}).layers.empty());
}

TEST(Slicer, ProgressSplitsNineToOne)
{
    std::vector<TriMesh> tri;
    tri.emplace_back(TriMesh::Source(boxMesh({0, 0, 0}, {5, 5, 1}), qvmesh::Matrix4::identity), 0);
    Reports r;
    SliceData data;
    Slicer slicer(250, 50);
    slicer.setProgressCallback(&Reports::record, &r, 0, 100);
    slicer.doSlice(tri, {slcModel(10, 0.0f, 0.1f, 1.0f)}, 0.1f, data);
    ASSERT_EQ(r.values.size(), 11u);
    EXPECT_EQ(r.values[0], 9);
    EXPECT_EQ(r.values[9], 90); // the mesh layers end at mid
    EXPECT_EQ(r.values[10], 90);

    Reports two;
    SliceData d2;
    Slicer s2(250, 50);
    s2.setProgressCallback(&Reports::record, &two, 0, 100);
    s2.doSlice({}, {slcModel(10, 0.0f, 0.1f, 1.0f), slcModel(10, 0.0f, 0.1f, 1.0f)}, 0.1f, d2);
    EXPECT_EQ(two.values, (std::vector<int>{0, 50}));
}

TEST(TriMesh, BadFacetsAndVerticesAreSkipped)
{
    auto m = std::make_shared<qvmesh::Mesh>("bad");
    m->vertices() = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {NAN, 0, 0}};
    // A good facet, one with an index out of range, one using the NaN vertex,
    // another good one and a trailing partial triple.
    m->indices() = {0, 2, 1, 0, 1, 99, 0, 4, 1, 0, 1, 3, 2, 3};
    const TriMesh tri(TriMesh::Source(m, qvmesh::Matrix4::identity), 7);
    EXPECT_EQ(tri.modelId, 7);
    EXPECT_EQ(tri.vertices.size(), 4u);
    ASSERT_EQ(tri.facets.size(), 2u);
    EXPECT_EQ(tri.maxZ, 10000);
    // w = 0 places every vertex at infinity: nothing is left.
    qvmesh::Matrix4 degenerate = qvmesh::Matrix4::identity;
    degenerate[3][3] = 0.0f;
    const TriMesh none(TriMesh::Source(m, degenerate), 0);
    EXPECT_TRUE(none.facets.empty());
}

TEST(TriMesh, NeighboursOfConsistentEdgesOnly)
{
    const TriMesh tri(TriMesh::Source(boxMesh({0, 0, 0}, {1, 1, 1}), qvmesh::Matrix4::identity), 0);
    ASSERT_EQ(tri.facets.size(), 12u);
    for (const TriFacet& f : tri.facets)
        for (const int32_t a : f.adjacent)
            EXPECT_NE(a, TriFacet::kNoNeighbour);
    // Placement: rounded to 1e-4 mm units.
    qvmesh::Matrix4 shift = qvmesh::Matrix4::identity;
    shift[0][3] = 0.00006f;
    const TriMesh moved(TriMesh::Source(boxMesh({0, 0, 0}, {1, 1, 1}), shift), 0);
    EXPECT_EQ(moved.minX, 1);
}

TEST(TriMesh, NeighboursMatchAPlainMapOnMessyMeshes)
{
    // Random facets over few vertices: edges shared by many facets, edges
    // repeated the same way, enough open edges to grow the table. The
    // neighbours must be those the plain map rule gives.
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int vertices : {6, 40, 3000}) {
        auto m = std::make_shared<qvmesh::Mesh>("soup");
        for (int i = 0; i < vertices; ++i)
            m->vertices().emplace_back(float(next() % 1000) * 0.01f, float(next() % 1000) * 0.01f,
                                       float(next() % 1000) * 0.01f);
        for (int f = 0; f < 20000; ++f) {
            const uint32_t a = next() % uint32_t(vertices), b = next() % uint32_t(vertices),
                           c = next() % uint32_t(vertices);
            m->indices().insert(m->indices().end(), {a, b, c});
        }
        const TriMesh tri(TriMesh::Source(m, qvmesh::Matrix4::identity), 0);
        std::vector<TriFacet> want = tri.facets;
        for (TriFacet& f : want)
            std::fill(std::begin(f.adjacent), std::end(f.adjacent), TriFacet::kNoNeighbour);
        auto link = [](TriFacet& facet, int32_t other) {
            int slot = 0;
            while (slot < 2 && facet.adjacent[slot] != TriFacet::kNoNeighbour)
                ++slot;
            facet.adjacent[slot] = other;
        };
        std::map<std::pair<int32_t, int32_t>, int32_t> open;
        for (size_t f = 0; f < want.size(); ++f)
            for (int i = 0; i < 3; ++i) {
                const int32_t p = want[f].vertices[i], q = want[f].vertices[(i + 2) % 3];
                const auto found = open.find({p, q});
                if (found != open.end()) {
                    link(want[f], found->second);
                    link(want[size_t(found->second)], int32_t(f));
                    open.erase(found);
                } else {
                    open.emplace(std::make_pair(q, p), int32_t(f));
                }
            }
        ASSERT_EQ(tri.facets.size(), want.size());
        for (size_t f = 0; f < want.size(); ++f)
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(tri.facets[f].adjacent[k], want[f].adjacent[k]) << vertices << " " << f;
    }
}
