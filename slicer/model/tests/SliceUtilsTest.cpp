/*
 * Checks the SliceUtils geometry helpers on small inputs whose results can be worked out by hand.
 * The local builders nest paths into parts and parts into volumes, which the tests put into layers
 * or pass on directly. Coordinates are integers, 1000 to one unit of the platform size and of the
 * print range. Several tests depend on the difference between a part whose outline is empty and a
 * part with no outline entry at all.
 */
#include "qvslicer/SliceUtils.h"

#include <gtest/gtest.h>

using namespace qvslicer;

namespace {

Path rect(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1)
{
    // With x0 < x1 and y0 < y1 the corners run counter-clockwise, so the area is positive, and
    // index 2 is the corner (x1, y1).
    return Path{IntPoint(x0, y0), IntPoint(x1, y0), IntPoint(x1, y1), IntPoint(x0, y1)};
}

part_data_t part(Paths outline)
{
    part_data_t p;
    // Assigning through the key creates the entry even for empty paths, so part({}) has an empty
    // outline while part_data_t() has none.
    p.polygons[PART_POLYGON_OUTLINE] = std::move(outline);
    return p;
}

volume_data_t volume(volume_type_t type, std::vector<part_data_t> parts)
{
    volume_data_t v;
    v.type = type;
    v.parts = std::move(parts);
    return v;
}

} // namespace

TEST(SliceUtilsTest, PlatformRectangle)
{
    config_poly2img_t p;
    p.sizeX = 192;
    p.sizeY = 120;
    EXPECT_EQ(SliceUtils::get_platform_polys(p),
              (Paths{Path{IntPoint(-96000, -60000), IntPoint(96000, -60000), IntPoint(96000, 60000), IntPoint(-96000, 60000)}}));
    // The platform ends at x = 96000, so of the width 90000 to 100000 only 6000 is left.
    Paths ps{rect(90000, 0, 100000, 1000)};
    SliceUtils::cut_outPlatform_poly(ps, p);
    EXPECT_DOUBLE_EQ(Polygon::area(ps), 6000.0 * 1000.0);
}

TEST(SliceUtilsTest, DiffLayerSubtractsGrownOutlinesOfModelVolumesOnly)
{
    const Paths input{rect(0, 0, 10000, 10000), rect(20000, 0, 20019, 20)}; // second one is tiny
    layer_data_t layer;
    layer.volumes.push_back(volume(VOLUME_TYPE_MAKE_HOLE, {part({rect(0, 0, 5000, 10000)})}));
    layer.volumes.push_back(volume(VOLUME_TYPE_RAFT, {part({rect(0, 0, 5000, 10000)})}));
    // Both volumes cover the left half of the square, yet its full area of 1e8 must remain, since
    // neither type is subtracted. The 19 by 20 path is dropped although nothing overlaps it.
    Paths out = SliceUtils::diff_layer(input, layer, 250);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_DOUBLE_EQ(Polygon::area(out), 1e8);

    // Grown by 250, the right edge moves from 4000 to 4250 and the outline covers the square's
    // full height, which leaves a strip 5750 wide.
    layer.volumes.push_back(volume(VOLUME_TYPE_GENERAL, {part({rect(-5000, 0, 4000, 10000)})}));
    out = SliceUtils::diff_layer(input, layer, 250);
    EXPECT_DOUBLE_EQ(Polygon::area(out), (10000.0 - 4250.0) * 10000.0);

    // A shrink of at least half the width finds nothing near the paths.
    out = SliceUtils::diff_layer(input, layer, -10010);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_DOUBLE_EQ(Polygon::area(out), 1e8);

    // A general volume's part must have an outline entry, even when the offset is 0; a missing one
    // throws instead of counting as empty.
    layer.volumes.push_back(volume(VOLUME_TYPE_GENERAL, {part_data_t()}));
    EXPECT_THROW(SliceUtils::diff_layer(input, layer, 0), std::out_of_range);
}

TEST(SliceUtilsTest, PartTypeMapsToVolumeType)
{
    for (int t = 0; t <= 5; ++t) EXPECT_EQ(SliceUtils::partType2VolumeType(static_cast<obj_type_t>(t)), t);
    for (int t : {6, -1, 100}) {
        try {
            SliceUtils::partType2VolumeType(static_cast<obj_type_t>(t));
            // ADD_FAILURE does not end the test, so the remaining values are still tried.
            ADD_FAILURE() << t;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "invalid part_type_t.");
        }
    }
}

TEST(SliceUtilsTest, PrintRangeSumsRaftAndModelLayers)
{
    slice_data_t d;
    layer_data_t raft;
    raft.thickness = 200;
    raft.volumes.push_back(volume(VOLUME_TYPE_RAFT, {part({rect(-6000, -5000, 6000, 5000)})}));
    d.raftLayers.push_back(raft);
    for (int i = 0; i < 10; ++i) {
        layer_data_t l;
        l.thickness = 50;
        // Only layer 3 has geometry; the other nine must still add their thickness to the height.
        l.volumes.push_back(volume(VOLUME_TYPE_GENERAL, i == 3 ? std::vector<part_data_t>{part({rect(-1000, -2000, 8000, 3000)})}
                                                              : std::vector<part_data_t>{}));
        d.layers.push_back(l);
    }
    float mn[3], mx[3];
    SliceUtils::get_print_range(d, mn, mx);
    EXPECT_FLOAT_EQ(mn[0], -6.0f);
    EXPECT_FLOAT_EQ(mn[1], -5.0f);
    EXPECT_FLOAT_EQ(mn[2], 0.0f);
    EXPECT_FLOAT_EQ(mx[0], 8.0f);
    EXPECT_FLOAT_EQ(mx[1], 5.0f);
    // The exact comparison holds only if the code adds in this order, raft first and then layer by
    // layer, because float rounding depends on the order.
    float z = 0.2f;
    for (int i = 0; i < 10; ++i) z += 0.05f;
    EXPECT_EQ(mx[2], z); // summed in floats
    EXPECT_NEAR(mx[2], 0.7f, 1e-6);
}

TEST(SliceUtilsTest, VolumeBoxAndCentre)
{
    slice_data_t d;
    for (int i = 0; i < 3; ++i) {
        layer_data_t l;
        l.volumes.push_back(volume(VOLUME_TYPE_GENERAL, {}));
        // The boxes span x from 0 to 1001, 100 to 1101 and 200 to 1201, so their union is 0 to
        // 1201 and its middle, 600.5, becomes 600.
        l.volumes.push_back(volume(VOLUME_TYPE_GENERAL, {part({rect(i * 100, 0, 1001 + i * 100, 500)})}));
        d.layers.push_back(l);
    }
    part_data_t shellOnly;
    shellOnly.polygons[PART_POLYGON_INNER_SHELL] = {rect(-9000, -9000, 9000, 9000)};
    // This part has no outline, so the outline box must pass over it without throwing or growing
    // to 9000.
    d.layers[0].volumes[1].parts.push_back(shellOnly);

    EXPECT_EQ(SliceUtils::get_volume_aabb(d, 1, PART_POLYGON_OUTLINE), (AABB2i{0, 0, 1201, 500}));
    EXPECT_EQ(SliceUtils::get_volume_center(d, 1, PART_POLYGON_OUTLINE), IntPoint(600, 250));
    EXPECT_TRUE(SliceUtils::get_volume_aabb(d, 0, PART_POLYGON_OUTLINE).isEmpty());
    EXPECT_EQ(SliceUtils::get_volume_center(d, 0, PART_POLYGON_OUTLINE), IntPoint(0, 0));
    EXPECT_EQ(SliceUtils::get_volume_center(d, 1, PART_POLYGON_INNER_SHELL), IntPoint(0, 0));
}

TEST(SliceUtilsTest, RemoveEmptyPartKeepsOrder)
{
    volume_data_t v = volume(VOLUME_TYPE_GENERAL, {part({}), part({rect(0, 0, 1, 1)}), part({}), part({rect(0, 0, 2, 2)})});
    SliceUtils::remove_empty_part(v);
    ASSERT_EQ(v.parts.size(), 2u);
    EXPECT_EQ(v.parts[0].polygons.at(PART_POLYGON_OUTLINE)[0][2], IntPoint(1, 1));
    EXPECT_EQ(v.parts[1].polygons.at(PART_POLYGON_OUTLINE)[0][2], IntPoint(2, 2));
    // An absent outline is an error here, unlike the empty ones removed above.
    v.parts.push_back(part_data_t());
    EXPECT_THROW(SliceUtils::remove_empty_part(v), std::out_of_range);
}
