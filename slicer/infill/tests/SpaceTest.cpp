/*
 * Tests the stage that keeps supports at a set distance from the model. Space::doCraft cuts
 * supports by the model outlines grown by that space, except where a part flag marks a contact: 1
 * for a tip, 2 for a foot. Marks depend on the splice distance and on neighbouring layers, and
 * unmarked tip slices below marked ones get an angle mask, whose area is spared from the cut. Some
 * tests drive SpaceMark or diff_part by hand, and these call init_vals first to load the settings.
 */
#include "qvslicer/Space.h"

#include <cmath>

#include <gtest/gtest.h>

#include "LayerFixture.h"

using namespace qvslicer;
using namespace qvslicer::test;

namespace {

// Volumes: 0 model, 1 post, 2 tip, 3 foot, 4 dental die.
slice_data_t scene(int layerCount, float space)
{
    slice_data_t d = layers(layerCount, 100,
                            {VOLUME_TYPE_GENERAL, VOLUME_TYPE_POST_SUPPORT, VOLUME_TYPE_POST_SUPPORT_TIP,
                             VOLUME_TYPE_POST_SUPPORT_BOTTOM, VOLUME_TYPE_DENTAL_DIE});
    // Lengths here are in millimetres: 0.6 mm of tip top is 6 layers of 100 um, and a splice
    // distance of 0.05 mm is 50 um.
    d.config.supportSpace.space = space;
    d.config.supportSpace.tipTopHeight = 0.6f;
    d.config.supportSpace.maxSpaceAngle = 30;
    d.config.supportSpace.maxSpliceDist = 0.05f;
    d.config.precision = 0.01f;
    return d;
}

} // namespace

TEST(SpaceTest, PostBesideAModelLosesExactlyTheAreaWithinTheSpace)
{
    slice_data_t d = scene(3, 0.3f);
    for (layer_data_t& l : d.layers) {
        l.volumes[0].parts.push_back(part({rect(0, 0, 10000, 10000)}));
        l.volumes[1].parts.push_back(part({rect(10100, 4000, 11100, 5000)})); // 100 um from the model
        l.volumes[1].parts.push_back(part({rect(20000, 0, 21000, 1000)}));    // far away
        l.volumes[4].parts.push_back(part({rect(10100, 6000, 11100, 7000)})); // dies are not cut
    }
    Space().doCraft(d);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(d.layers[i].volumes[1].parts.size(), 2u);
        // The model edge at 10000 grows by 300 to 10300, so the post loses 10100..10300 and keeps
        // 800 of its 1000 um.
        EXPECT_EQ(Polygon::aabb(outline(d, i, 1, 0)), (AABB2i{10300, 4000, 11100, 5000}));
        EXPECT_DOUBLE_EQ(Polygon::area(outline(d, i, 1, 0)), 800.0 * 1000.0);
        EXPECT_DOUBLE_EQ(Polygon::area(outline(d, i, 1, 1)), 1e6);
        EXPECT_DOUBLE_EQ(Polygon::area(outline(d, i, 4)), 1e6);
        EXPECT_DOUBLE_EQ(Polygon::area(outline(d, i, 0)), 1e8);
    }
}

TEST(SpaceTest, PostInsideTheGapIsRemoved)
{
    slice_data_t d = scene(1, 0.3f);
    d.layers[0].volumes[0].parts.push_back(part({rect(0, 0, 10000, 10000)}));
    d.layers[0].volumes[1].parts.push_back(part({rect(10050, 4000, 10250, 5000)}));
    Space().doCraft(d);
    // All of 10050..10250 lies within the grown edge at 10300; the emptied part is erased, not
    // kept with an empty outline.
    EXPECT_TRUE(d.layers[0].volumes[1].parts.empty());
}

TEST(SpaceTest, TipTouchingTheModelKeepsItsContactMarkAndIsNotCut)
{
    // A tip rises through layers 0..4 and pokes into a model occupying layers
    // 3..9; the model reaches the tip's top slices.
    slice_data_t d = scene(10, 0.3f);
    for (int i = 0; i < 10; ++i) {
        if (i >= 3) d.layers[i].volumes[0].parts.push_back(part({rect(0, 0, 10000, 10000)}));
        if (i <= 4) d.layers[i].volumes[2].parts.push_back(part({rect(4000, 4000, 5000, 5000)}));
    }
    Space().doCraft(d);
    // The tip is five slices high, fewer than the 6 tip-top layers, so height rules none out.
    // Slice 2 keeps its mark though the model only starts in layer 3, directly above it; slices 0
    // and 1 have no model in their own or the next layer.
    const int expectedFlags[] = {0, 0, 1, 1, 1};
    for (int i = 0; i <= 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(d.layers[i].volumes[2].parts.size(), 1u);
        EXPECT_EQ(d.layers[i].volumes[2].parts[0].flags, expectedFlags[i]);
    }
    // Marked slices inside the model are not cut; the one below them gets an
    // angle mask shrunk by tan(30 deg) x 100 um = 57 um.
    EXPECT_DOUBLE_EQ(Polygon::area(outline(d, 4, 2)), 1e6);
    EXPECT_DOUBLE_EQ(Polygon::area(outline(d, 3, 2)), 1e6);
    const auto& masked = d.layers[1].volumes[2].parts[0].polygons;
    ASSERT_EQ(masked.count(PART_POLYGON_ANGLE_MASK), 1u);
    // 57.7 um is truncated to 57 and comes off both sides: 1000 - 114 = 886.
    EXPECT_DOUBLE_EQ(Polygon::area(masked.at(PART_POLYGON_ANGLE_MASK)), (1000.0 - 114) * (1000.0 - 114));
    // One layer further down the truncated steps add up: 2 x 57 = 114 a side, where a single step
    // over 200 um would give 115.
    EXPECT_DOUBLE_EQ(Polygon::area(d.layers[0].volumes[2].parts[0].polygons.at(PART_POLYGON_ANGLE_MASK)),
                     (1000.0 - 228) * (1000.0 - 228));
}

TEST(SpaceTest, TipFartherThanTheSpliceDistanceLosesItsMarkAndIsCut)
{
    slice_data_t d = scene(4, 0.3f);
    for (int i = 0; i < 4; ++i) {
        d.layers[i].volumes[0].parts.push_back(part({rect(0, 0, 10000, 10000)}));
        // The gap is 100 um and the splice distance 50 um, so no slice counts as touching and each
        // is cut like a post, back to 10300.
        if (i <= 2) d.layers[i].volumes[2].parts.push_back(part({rect(10100, 4000, 11100, 5000)}));
    }
    Space().doCraft(d);
    for (int i = 0; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.layers[i].volumes[2].parts[0].flags, 0);
        EXPECT_DOUBLE_EQ(Polygon::area(outline(d, i, 2)), 800.0 * 1000.0);
    }
}

TEST(SpaceTest, FootOnThePlatformKeepsMarkTwoAndIsNeverCut)
{
    slice_data_t d = scene(3, 0.3f);
    for (layer_data_t& l : d.layers) {
        l.volumes[0].parts.push_back(part({rect(0, 0, 10000, 10000)}));
        l.volumes[3].parts.push_back(part({rect(10100, 4000, 11100, 5000)}));
    }
    Space().doCraft(d);
    EXPECT_EQ(d.layers[0].volumes[3].parts[0].flags, 2);
    // The foot reaches 200 um into the space here too; its mark is what spares it.
    EXPECT_DOUBLE_EQ(Polygon::area(outline(d, 0, 3)), 1e6);
    // Above layer 0 the foot stands beside the model, not on it: cut.
    EXPECT_EQ(d.layers[1].volumes[3].parts[0].flags, 0);
    EXPECT_LT(Polygon::area(outline(d, 2, 3)), 1e6);
}

TEST(SpaceTest, ZeroSpaceChangesNothing)
{
    slice_data_t d = scene(3, 0.0f);
    for (layer_data_t& l : d.layers) {
        l.volumes[0].parts.push_back(part({rect(0, 0, 10000, 10000)}));
        l.volumes[2].parts.push_back(part({rect(10100, 4000, 11100, 5000)}));
        l.volumes[3].parts.push_back(part({rect(-2000, 0, -100, 1000)}));
    }
    Space().doCraft(d);
    for (const layer_data_t& l : d.layers) {
        EXPECT_EQ(l.volumes[2].parts[0].flags, 0);
        // With a positive space a foot in layer 0 gets mark 2, so 0 shows that marking is skipped
        // as well as cutting.
        EXPECT_EQ(l.volumes[3].parts[0].flags, 0);
        // Only the outline entry: no angle mask was added.
        EXPECT_EQ(l.volumes[2].parts[0].polygons.size(), 1u);
        EXPECT_DOUBLE_EQ(Polygon::area(l.volumes[2].parts[0].polygons.at(PART_POLYGON_OUTLINE)), 1e6);
    }
}

TEST(SpaceTest, SpaceBelowOneMicrometreStillCutsTheOverlap)
{
    // 0.0005 mm truncates to a zero offset, but the stage runs: a post that
    // overlaps the model loses the overlap.
    slice_data_t d = scene(1, 0.0005f);
    d.layers[0].volumes[0].parts.push_back(part({rect(0, 0, 10000, 10000)}));
    d.layers[0].volumes[1].parts.push_back(part({rect(9000, 4000, 11000, 5000)}));
    Space().doCraft(d);
    // With no growth the cut falls on the model edge itself, so 9000..11000 keeps 10000..11000.
    EXPECT_EQ(Polygon::aabb(outline(d, 0, 1)), (AABB2i{10000, 4000, 11000, 5000}));
}

TEST(SpaceTest, NegativeSpliceDistanceKeepsOnlyEndsWithoutNeighbourLayer)
{
    slice_data_t d = scene(3, 0.3f);
    d.config.dimension.enable = true;
    d.config.dimension.outerOfs = 0.1f; // splice distance 50 - 100 um
    for (layer_data_t& l : d.layers) {
        l.volumes[0].parts.push_back(part({rect(0, 0, 10000, 10000)}));
        l.volumes[2].parts.push_back(part({rect(4000, 4000, 5000, 5000)}));
        l.volumes[3].parts.push_back(part({rect(4000, 4000, 5000, 5000)}));
    }
    SpaceAabb boxes;
    SpaceMark mark(boxes);
    mark.init_vals(d.config, 0.09f, 0.01f);
    EXPECT_EQ(mark.spliceDist(), -50);
    EXPECT_EQ(mark.tipTopLayers(), 6);
    Space().doCraft(d);
    // Tip and foot lie inside the model in each layer, yet with a distance below 0 that contact is
    // not enough. Mark 1 stays only on the tip slice with no layer above it, and mark 2 only on
    // the foot with no layer below it.
    EXPECT_EQ(d.layers[2].volumes[2].parts[0].flags, 1); // top layer tip
    EXPECT_EQ(d.layers[1].volumes[2].parts[0].flags, 0);
    EXPECT_EQ(d.layers[0].volumes[3].parts[0].flags, 2); // foot in layer 0
    EXPECT_EQ(d.layers[1].volumes[3].parts[0].flags, 0);
}

TEST(SpaceTest, TipTopLayersRoundToNearest)
{
    slice_data_t d = scene(6, 0.3f);
    // Only the configured height changes; the layers stay 100 um thick. The count of 2 comes from
    // 0.1 / 0.05, where the thickness would give 1.
    d.config.layerHeight = 0.05f;
    d.config.supportSpace.tipTopHeight = 0.1f;
    SpaceAabb boxes;
    SpaceMark mark(boxes);
    mark.init_vals(d.config, 0.09f, 0.01f);
    EXPECT_EQ(mark.tipTopLayers(), 2);
    // A tip top in layer 4 marks layers 4 and 3 (the model beside them keeps
    // the marks); a second tip whose top is layer 0 marks only layer 0.
    for (int i = 0; i <= 4; ++i) d.layers[i].volumes[2].parts.push_back(part({rect(0, 0, 1000, 1000)}));
    d.layers[0].volumes[2].parts.push_back(part({rect(5000, 0, 6000, 1000)}));
    for (int i = 0; i < 6; ++i) d.layers[i].volumes[0].parts.push_back(part({rect(0, 0, 7000, 1000)}));
    boxes.init_aabbs(d);
    mark.process_post_tip(d);
    const int expectedFlags[] = {0, 0, 0, 1, 1};
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(d.layers[i].volumes[2].parts[0].flags, expectedFlags[i]) << i;
    // Both tips have a part in layer 0, but only this one ends there, so marks belong to parts and
    // not to whole layers.
    EXPECT_EQ(d.layers[0].volumes[2].parts[1].flags, 1);
}

TEST(SpaceTest, MaskedCutIsExactlyOutlineMinusGrownNeighbourMinusMask)
{
    // A large wavy neighbour with a hole and an island, and many small masked
    // supports across it: every cut must be the plain boolean result, point
    // for point (a cut against only the nearby edges rounds some crossings
    // differently).
    auto wavy = [](double cx, double cy, double r, int n, double wave, int lobes) {
        Path p;
        for (int i = 0; i < n; ++i) {
            const double a = 2.0 * 3.14159265358979323846 * i / n;
            const double rr = r + wave * std::sin(lobes * a);
            p.emplace_back(std::llround(cx + rr * std::cos(a)), std::llround(cy + rr * std::sin(a)));
        }
        return p;
    };
    Path hole = wavy(0, 0, 20000, 300, 3000, 7);
    ClipperLib::ReversePath(hole);
    const Paths grown =
        Polygon::offsetOptimized({wavy(0, 0, 50000, 1000, 4000, 11), hole, wavy(0, 0, 8000, 100, 500, 3)}, 300, 10);
    slice_data_t d = scene(1, 0.3f);
    d.layers[0].volumes[0].parts.push_back(part(grown)); // its grown outline comes from the cache below
    Space space;
    space.init_vals(d.config);
    const int tolerance = 10; // precision 0.01 mm
    uint32_t seed = 7;
    auto next = [&seed](int lo, int hi) {
        // Unsigned arithmetic wraps at 2^32, so the sequence is the same on each platform. The low
        // 8 bits are dropped because they repeat after at most 256 steps; next(50, 3000) takes the
        // rest modulo 2951.
        seed = seed * 1103515245u + 12345u;
        return lo + static_cast<int>((seed >> 8) % static_cast<uint32_t>(hi - lo + 1));
    };
    int cut = 0;
    for (int k = 0; k < 3000; ++k) {
        const int x = next(-45000, 45000), y = next(-45000, 45000), s = next(50, 3000);
        part_data_t p = part({wavy(x, y, s, 40, s / 10.0, 3)});
        const Paths mask{rect(x, y, x + s, y + s / 2)};
        p.polygons[PART_POLYGON_ANGLE_MASK] = mask;
        // Computed before diff_part, which replaces the outline in place. The mask is taken out of
        // the neighbour first, so support area under the mask survives.
        Paths want = Polygon::difference(p.polygons[PART_POLYGON_OUTLINE], Polygon::difference(grown, mask));
        Polygon::optimizePolygons(want, tolerance);
        Space::grown_cache_t cache;
        cache.emplace(Space::part_idx_t{0, 0}, std::make_pair(grown, Polygon::aabb(grown)));
        space.diff_part(p, Polygon::aabb(p.polygons[PART_POLYGON_OUTLINE]), d.layers[0], 0, cache);
        // Compared with ==, so path order and starting points must match too, which an area check
        // would miss.
        ASSERT_EQ(p.polygons[PART_POLYGON_OUTLINE], want) << k;
        // Counts supports with something left; otherwise empty results might match each other
        // throughout.
        cut += want.empty() ? 0 : 1;
    }
    EXPECT_GT(cut, 100);
}
