#include <gtest/gtest.h>

#include "qvslicer/OptData.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/SliceSlc.h"

using namespace qvslicer;
using ClipperLib::Paths;

namespace {

// A contour model of `layers` equal 10 mm squares (first point repeated).
SlcData squares(float minZ, float thickness, size_t layers)
{
    SlcData slc;
    slc.m_minZLevel = minZ;
    slc.m_layerThickness = thickness;
    const slc_contour_t square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    slc.m_layers.assign(layers, slc_layer_t{square});
    return slc;
}

} // namespace

TEST(SliceSlcTest, ContourLayerChoiceUsesFloor)
{
    const SlcData lifted = squares(1.0f, 0.05f, 4); // 1.0 to 1.2 mm
    struct Case {
        int32_t height;
        int64_t layer;
    };
    const Case cases[] = {
        {1025, 0}, {1075, 1}, {1175, 3},
        {975, -1},  // just below the model: -0.5 is no layer, not layer 0
        {925, -1},
        {1225, -1}, // above the last contour layer
    };
    for (const Case& c : cases)
        EXPECT_EQ(SliceSlc::contourLayer(lifted, c.height), c.layer) << c.height;

    SlcData flat = squares(0.0f, 0.0f, 2); // zero thickness: no layer, no crash
    EXPECT_EQ(SliceSlc::contourLayer(flat, 25), -1);
}

TEST(SliceSlcTest, SlicesIntoVolumesAfterTheMeshVolumes)
{
    std::vector<SlcData> slcs;
    slcs.push_back(squares(0.1f, 0.1f, 2)); // covers 0.1 to 0.3 mm
    std::vector<opt_model_t> models(1);
    models[0].type = OBJ_TYPE_POST_SUPPORT;
    models[0].format = OBJ_FORMAT_SLC;

    const std::vector<int32_t> thick = {100, 100, 100, 100};
    const std::vector<int32_t> heights = {50, 150, 250, 350};
    slice_data_t data;
    data.config.layerHeight = 0.1f;
    data.layers.resize(4);
    data.layers[0].volumes.emplace_back(); // a mesh volume comes first
    SliceSlc slicer(thick, heights);
    slicer.doCraft(slcs, models, data);

    ASSERT_EQ(data.layers[0].volumes.size(), 2u);
    const std::vector<size_t> expectedParts = {0, 1, 1, 0};
    for (size_t l = 0; l < 4; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(data.layers[l].thickness, 100);
        const volume_data_t& v = data.layers[l].volumes.back();
        EXPECT_EQ(v.type, VOLUME_TYPE_POST_SUPPORT);
        ASSERT_EQ(v.parts.size(), expectedParts[l]);
        if (!v.parts.empty()) {
            const Paths& o = v.parts[0].polygons.at(PART_POLYGON_OUTLINE);
            ASSERT_EQ(o.size(), 1u);
            EXPECT_EQ(o[0].size(), 4u); // the repeated point is gone
            EXPECT_NEAR(Polygon::area(o[0]), 1.0e8, 1);
        }
    }
}
