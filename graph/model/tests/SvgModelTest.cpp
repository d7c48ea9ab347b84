// The svg slice preview without a GL context: values, box, triangulation and
// the render plan.
#include <gtest/gtest.h>

#include "graph/SvgModel.h"

using graph::SvgModel;

namespace {

// Corners run counter-clockwise from (x0, y0). The first point isn't repeated at the end, and the
// one contour ends at index 4.
graph::svg_part_t square(float x0, float y0, float s)
{
    graph::svg_part_t part;
    part.points = {{x0, y0}, {x0 + s, y0}, {x0 + s, y0 + s}, {x0, y0 + s}};
    part.contourEnds = {4};
    return part;
}

// Triangles of one part, whether listed, in fans or in strips.
size_t triangleCount(const SvgModel& model, size_t layer, size_t part)
{
    size_t n = model.triangles()[layer][part].size() / 3;
    // Fans and strips are stored as records: a count, then that many entries. A record of n
    // corners makes n - 2 triangles, so a count of 4 adds 2, and the next record starts 5 places
    // on.
    for (const auto* records : {&model.fans()[layer][part], &model.strips()[layer][part]})
        for (size_t pos = 0; pos < records->size(); pos += size_t((*records)[pos]) + 1)
            n += size_t((*records)[pos]) - 2;
    return n;
}

} // namespace

TEST(SvgModel, RenderPlan)
{
    struct Case {
        unsigned long current, vague, detail, calls, slabLayer, slab;
    };
    // The last 10 layers are drawn in detail and those below in whole chunks, the rest being the
    // slab. For 33 with chunks of 4, detail starts at 23, 23 / 4 = 5 chunks cover 20 layers, and 3
    // remain from layer 20. With 10 layers or fewer all is detail.
    const Case cases[] = {
        {10, 1, 0, 0, 0, 0}, {25, 1, 15, 15, 15, 0}, {30, 4, 20, 5, 20, 0},
        {33, 4, 23, 5, 20, 3}, {5, 4, 0, 0, 0, 0},   {0, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const graph::SvgRenderPlan plan = SvgModel::renderPlan(c.current, c.vague, 40);
        EXPECT_EQ(plan.detailStart, c.detail) << c.current << "/" << c.vague;
        EXPECT_EQ(plan.chunkCalls, c.calls) << c.current << "/" << c.vague;
        EXPECT_EQ(plan.slabLayer, c.slabLayer) << c.current << "/" << c.vague;
        EXPECT_EQ(plan.slab, c.slab) << c.current << "/" << c.vague;
        EXPECT_EQ(plan.listCount, (40 + c.vague - 1) / c.vague);
    }
    EXPECT_EQ(SvgModel::renderPlan(500, 1, 40).detailStart, 30u) << "the current layer is bounded by the count";
}

TEST(SvgModel, ValuesBoxAndTriangles)
{
    graph::svg_file_t file;
    file.layerHeight = 0.05f;
    file.attachLayer = 8;
    file.layers.resize(10);
    for (size_t i = 0; i < file.layers.size(); ++i) {
        file.layers[i].area = 2.5f;
        file.layers[i].parts = {square(-1, 2, 3)};
    }
    // A square with a square hole in the last layer.
    graph::svg_part_t holed = square(10, 10, 4);
    // The inner square runs the same way round as the outer one, so the hole has to be recognised
    // without the help of an opposite winding.
    for (const auto& p : square(11, 11, 2).points)
        holed.points.push_back(p);
    holed.contourEnds = {4, 8};
    file.layers.back().parts.push_back(holed);

    SvgModel model;
    std::vector<int> progress;
    model.initialize("a.svgx", file, [](int p, void* u) { static_cast<std::vector<int>*>(u)->push_back(p); },
                     &progress);
    EXPECT_TRUE(file.layers.empty()) << "the layers are taken over";
    // Ten layers of 2.5 * 0.05 add up to 1.25, and the volume is a tenth of that.
    EXPECT_FLOAT_EQ(model.volume(), 0.125f);
    EXPECT_EQ(model.layerCount(), 10u);
    EXPECT_EQ(model.currentLayer(), 10u);
    EXPECT_EQ(model.vagueLayer(), 1u);
    EXPECT_FLOAT_EQ(model.aabb().min.x, -1);
    EXPECT_FLOAT_EQ(model.aabb().max.y, 14);
    EXPECT_GT(model.aabb().min.z, model.aabb().max.z) << "the z range stays empty";
    // One call for each layer, from 60 up to 96: the last call comes before the final layer's
    // share is counted, so 100 isn't reported here.
    ASSERT_EQ(progress.size(), 10u);
    EXPECT_EQ(progress.front(), 60);
    EXPECT_EQ(progress.back(), 96);

    // Each square is two triangles; the holed square eight.
    ASSERT_EQ(model.triangles().size(), 10u);
    EXPECT_EQ(triangleCount(model, 0, 0), 2u);
    // Eight corners with one hole give 8 + 2 - 2 = 8 triangles.
    EXPECT_EQ(triangleCount(model, 9, 1), 8u);

    model.setVagueLayer(0);
    EXPECT_EQ(model.vagueLayer(), 1u) << "0 is refused";
    model.setVagueLayer(4);
    EXPECT_EQ(model.vagueLayer(), 4u);
}

TEST(SvgModel, ManyPointsGiveACoarserVagueLayer)
{
    // Five million points still give 1 and one more gives 2, but ten million already give 3. Plain
    // rounding up would give 2 there, so the cases pin both steps.
    const std::pair<size_t, unsigned long> cases[] = {{5000000, 1}, {5000001, 2}, {10000000, 3}};
    for (const auto& [points, vague] : cases) {
        graph::svg_file_t file;
        file.layers.resize(1);
        file.layers[0].parts.resize(1);
        file.layers[0].parts[0].points.resize(points);
        SvgModel model;
        // Called directly instead of initialize, so these points, which have no contours, are only
        // counted and never triangulated.
        model.initSvgVals(file);
        EXPECT_EQ(model.vagueLayer(), vague) << points;
    }
}
