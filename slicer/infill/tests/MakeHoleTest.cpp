/*
 * Tests cutting hole volumes out of the model volumes of a layer. MakeHole::doCraft cuts
 * hand-built layers, and what is left of the outlines is compared by area. Whether anything is cut
 * depends on the models in opt_data_t as well as on the volumes in the layers, so the tests fill
 * both. The static helpers get_holes_info and diff_holes are also called directly.
 */
#include "qvslicer/MakeHole.h"

#include <gtest/gtest.h>

#include "qvslicer/Infill.h"
#include "LayerFixture.h"

using namespace qvslicer;
using namespace qvslicer::test;

namespace {

opt_data_t withTypes(std::initializer_list<obj_type_t> types)
{
    opt_data_t opt;
    for (obj_type_t t : types) {
        opt_model_t m;
        m.type = t;
        opt.models.push_back(m);
    }
    return opt;
}

} // namespace

TEST(MakeHoleTest, CylinderThroughACubeRemovesItsSectionFromEveryLayerItCrosses)
{
    slice_data_t d = layers(200, 100, {VOLUME_TYPE_GENERAL, VOLUME_TYPE_POST_SUPPORT, VOLUME_TYPE_MAKE_HOLE});
    const Path drain = circle(5000, 5000, 1500);
    for (int i = 0; i < 200; ++i) {
        layer_data_t& l = d.layers[i];
        l.volumes[0].parts.push_back(part({rect(-10000, -10000, 10000, 10000)}));
        l.volumes[1].parts.push_back(part({rect(4000, 4000, 6000, 6000)})); // a post inside the drain
        if (i >= 20 && i < 120) l.volumes[2].parts.push_back(part({drain}));
    }
    d.config.infill.enable = true;
    d.config.infill.density = 0.2f;
    d.config.infill.infillThickness = 0.8f;
    // Infill runs first, so the drain is cut through an already filled model; the areas in before
    // are taken after it, since they must reflect the outlines that MakeHole receives.
    Infill().doCraft(d);
    std::vector<double> before;
    for (int i = 0; i < 200; ++i) before.push_back(Polygon::area(Polygon::intersect(outline(d, i, 0), {drain})));
    const opt_data_t opt = withTypes({OBJ_TYPE_GENERAL, OBJ_TYPE_POST_SUPPORT, OBJ_TYPE_MAKE_HOLE});
    MakeHole(opt).doCraft(d);
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        const Paths& o = outline(d, i, 0);
        const double left = Polygon::area(Polygon::intersect(o, {drain}));
        if (i >= 20 && i < 120)
            EXPECT_NEAR(left, 0.0, 1.0);
        else
            EXPECT_NEAR(left, before[i], 1.0);
        // Without material in the drain beforehand, a remainder of 0 would prove nothing.
        EXPECT_GT(before[i], 0.0);
        EXPECT_DOUBLE_EQ(Polygon::area(outline(d, i, 1)), 4e6); // supports are never cut
    }
    EXPECT_EQ(outline(d, 50, 2), (Paths{drain})); // the hole volume itself stays
}

TEST(MakeHoleTest, HoleCoveringAPartRemovesItAndLaterHolesAreNotTried)
{
    slice_data_t d = layers(1, 100, {VOLUME_TYPE_DENTAL_DIE, VOLUME_TYPE_MAKE_HOLE});
    d.layers[0].volumes[0].parts = {part({rect(0, 0, 1000, 1000)}), part({rect(5000, 0, 6000, 1000)})};
    d.layers[0].volumes[1].parts = {part({rect(-10, -10, 2000, 2000)}), part({rect(5500, 0, 7000, 1000)})};
    MakeHole(withTypes({OBJ_TYPE_DENTAL_DIE, OBJ_TYPE_MAKE_HOLE})).doCraft(d);
    ASSERT_EQ(d.layers[0].volumes[0].parts.size(), 1u);
    // The first part lay wholly in the first hole and is gone, so index 0 is now the second part:
    // 5000..6000 loses 5500..6000 and keeps 500 x 1000.
    EXPECT_DOUBLE_EQ(Polygon::area(outline(d, 0, 0)), 500.0 * 1000.0);

    std::vector<MakeHole::holeInfo_t> holes = MakeHole::get_holes_info(d.layers[0]);
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_EQ(holes[1].aabb, (AABB2i{5500, 0, 7000, 1000}));
    part_data_t p = part({rect(0, 0, 100, 100)});
    holes.insert(holes.begin(), MakeHole::holeInfo_t{&outline(d, 0, 1), AABB2i{0, 0, 100, 100}});
    MakeHole::diff_holes(p, holes); // emptied by the first hole; the rest are skipped
    // diff_holes leaves the outline entry in place but empty, so at does not throw.
    EXPECT_TRUE(p.polygons.at(PART_POLYGON_OUTLINE).empty());
}

TEST(MakeHoleTest, NoMakeHoleModelLeavesLayersUnchanged)
{
    slice_data_t d = layers(1, 100, {VOLUME_TYPE_GENERAL, VOLUME_TYPE_MAKE_HOLE});
    d.layers[0].volumes[0].parts = {part({rect(0, 0, 1000, 1000)})};
    d.layers[0].volumes[1].parts = {part({rect(0, 0, 500, 500)})};
    // The layer does hold a hole volume, but neither model has the make-hole type, so the square
    // keeps its 1000 x 1000.
    MakeHole(withTypes({OBJ_TYPE_GENERAL, OBJ_TYPE_GENERAL})).doCraft(d);
    EXPECT_DOUBLE_EQ(Polygon::area(outline(d, 0, 0)), 1e6);
}
