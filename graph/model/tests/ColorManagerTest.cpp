/*
 * Pins the colour store's default values, the rule that picks a colour set by extruder, and the
 * way setters show through references and the shared instance. The default checks build their own
 * const stores, while the setter test writes to the singleton, so the defaults hold whatever order
 * the tests run in. Colours are compared through one helper, channel by channel.
 */
#include <gtest/gtest.h>

#include "graph/ColorManager.h"
#include "graph/Singleton.h"

using graph::Color;
using graph::ColorManager;

namespace {

// The checks are non-fatal, so one wrong colour reports each channel that differs rather than just
// the first.
void expectColor(const Color& c, float r, float g, float b, float a)
{
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

} // namespace

TEST(ColorManager, PerExtruderDefaultsAndExtruderRule)
{
    const ColorManager store;
    struct Case {
        graph::ExtruderType extruder;
        bool second;
    };
    // Extruder 1 alone selects the second set; 2 and -1 stand for values outside the pair and must
    // fall back to the first set instead of indexing past it.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
        // Failures are reported at lines inside expectColor, so the trace is what tells which
        // extruder was being checked.
        SCOPED_TRACE(c.extruder);
        const auto e = c.extruder;
        if (c.second) {
            expectColor(store.getModelColor(e), 0.4f, 0.4f, 0.7f, 1);
            expectColor(store.getPickedModelColor(e), 0.5f, 0.5f, 0.8f, 1);
            expectColor(store.getModelHoverColor(e), 0.6f, 0.6f, 0.9f, 1);
            expectColor(store.getPickedModelHoverColor(e), 0.6f, 0.6f, 0.9f, 1);
            expectColor(store.getGcodeModelColor(e), 0.4f, 0.4f, 0.7f, 1);
            expectColor(store.getGcodeSupportColor(e), 0.25f, 0.4f, 0.05f, 1);
        } else {
            expectColor(store.getModelColor(e), 0.5f, 0.5f, 0.5f, 1);
            expectColor(store.getPickedModelColor(e), 0.6f, 0.6f, 0.7f, 1);
            expectColor(store.getModelHoverColor(e), 0.7f, 0.7f, 0.8f, 1);
            expectColor(store.getPickedModelHoverColor(e), 0.7f, 0.7f, 0.8f, 1);
            expectColor(store.getGcodeModelColor(e), 0.4f, 0.4f, 0.5f, 1);
            expectColor(store.getGcodeSupportColor(e), 0.25f, 0.25f, 0.67f, 1);
        }
    }
}

TEST(ColorManager, SharedDefaults)
{
    const ColorManager s;
    expectColor(s.getModelOutlineColor(), 1, 1, 1, 1);
    expectColor(s.getSteepSurfaceColor(), 1, 0, 0, 1);
    expectColor(s.getTouchFloorSurfaceColor(), 0, 0, 1, 1);
    expectColor(s.getModelErrorColor(), 1, 0, 0, 1);
    expectColor(s.cutPlaneColor, 0.4f, 0, 0, 0.5f);
    expectColor(s.cutPlanePickedColor, 0.75f, 0, 0, 0.5f);
    expectColor(s.supportColor, 0, 0.7f, 0, 1);
    expectColor(s.pickedSupportColor, 0, 1, 1, 1);
    expectColor(s.supportHoverColor, 0, 0.7f, 0.7f, 1);
    expectColor(s.pickedSupportHoverColor, 0, 1, 1, 1);
    expectColor(s.supportPreviewColor, 0, 0.7f, 0, 1);
    expectColor(s.supportPreviewErrorColor, 1, 0, 0, 1);
    expectColor(s.selectedSupportPartColor, 1, 0.1f, 0.1f, 1);
    EXPECT_FLOAT_EQ(s.supportBackAlpha, 0.2f);
    EXPECT_FLOAT_EQ(s.rotationBallRadius, 0.5f);
    expectColor(s.modelCurrentColorForSupport(), 1, 1, 1, 1);
    float height = 0;
    Color colour;
    s.modelCurrentHeightColor(height, colour);
    // With no height set yet, the store reports graph::FLOAT_MIN, together with the dark red
    // checked below.
    EXPECT_EQ(height, graph::FLOAT_MIN);
    expectColor(colour, 0.7f, 0, 0, 1);
}

TEST(ColorManager, SettersWriteTheSelectedSetThroughTheSingleton)
{
    ColorManager* store = graph::Singleton<ColorManager>::instance();
    ASSERT_EQ(store, graph::Singleton<ColorManager>::instance());
    // Were the getter to return a copy, this reference would keep a temporary with the old colour
    // alive and the check after the setter would fail.
    const Color& second = store->getModelColor(1);
    store->setModelColor(1, Color{0.1f, 0.2f, 0.3f, 0.4f});
    // A reference into the store sees the change; the first set is untouched.
    expectColor(second, 0.1f, 0.2f, 0.3f, 0.4f);
    expectColor(store->getModelColor(0), 0.5f, 0.5f, 0.5f, 1);
    // Height and colour are set and read back as a pair; these writes stay in the shared instance
    // after the test ends.
    store->setModelCurrentHeightColor(2.5f, Color{0, 1, 0, 1});
    float height = 0;
    Color colour;
    store->modelCurrentHeightColor(height, colour);
    EXPECT_EQ(height, 2.5f);
    expectColor(colour, 0, 1, 0, 1);
}
