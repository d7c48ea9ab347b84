// The model height sliders over the scene facade on scripted graph managers: the layer count,
// the half-layer clips at the ends, the capped labels, typed layer numbers,
// the UI-mode reset and a slice height of 0.
#include "fake/GraphScript.h"

#include "back/GraphMgr.h"
#include "back/UiStateMgr.h"
#include "ui/ModelSliderWgt.h"
#include "ui/RangeSlider.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>

namespace {

class ModelSliderWgtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakegraph::state().models = 1;
        fakegraph::state().modelTopZ = 10.02f;
        UiStateMgr::inst()->setSliceHeight(0.05f);
        wgt.resize(116, 400);
        slider = wgt.findChild<RangeSlider*>();
        spins = wgt.findChildren<QSpinBox*>();
        labels = wgt.findChildren<QLabel*>();
        ASSERT_TRUE(slider);
        ASSERT_EQ(spins.size(), 2);
        ASSERT_EQ(labels.size(), 2);
    }
    void TearDown() override
    {
        fakegraph::state().models = 0;
        fakegraph::state().modelTopZ = 10.0f;
    }
    ModelSliderWgt wgt{nullptr};
    RangeSlider* slider = nullptr;
    QList<QSpinBox*> spins;  // upper, lower
    QList<QLabel*> labels;
};

TEST_F(ModelSliderWgtTest, LayerCountAndHalfLayerClipsAtTheEnds)
{
    struct Case {
        float top;
        int layers;
    } cases[] = {{10.02f, 201}, {10.0f, 200}};
    for (const Case& c : cases) {
        fakegraph::state().modelTopZ = c.top;
        wgt.updateHeightRange();
        EXPECT_EQ(slider->maximum(), c.layers) << c.top;
        EXPECT_EQ(spins[0]->maximum(), c.layers);
    }
    fakegraph::state().modelTopZ = 10.02f;
    wgt.updateHeightRange();
    EXPECT_TRUE(wgt.isEnabled());
    // Full range: the top label is capped at the model top.
    EXPECT_EQ(labels[0]->text(), "10.02");
    EXPECT_NEAR(fakegraph::state().upperClip, 10.02f, 1e-4);
    EXPECT_NEAR(fakegraph::state().lowerClip, 0.0f, 1e-6);

    slider->setUpperValue(0);
    EXPECT_NEAR(fakegraph::state().upperClip, -0.025f, 1e-5);
    slider->setUpperValue(201);
    slider->setLowerValue(201);
    EXPECT_NEAR(fakegraph::state().lowerClip, 10.02f + 0.025f, 1e-4);
}

TEST_F(ModelSliderWgtTest, TypedLayersAreClampedAndUiModeResets)
{
    wgt.updateHeightRange();
    spins[0]->setValue(50);
    EXPECT_EQ(slider->upperValue(), 50);
    EXPECT_NEAR(fakegraph::state().upperClip, 2.5f, 1e-4);
    spins[1]->setValue(120);
    EXPECT_EQ(slider->lowerValue(), 50);
    EXPECT_EQ(spins[1]->value(), 50);

    UiStateMgr::inst()->setUiMode(UiModeSupport, nullptr);
    EXPECT_EQ(slider->upperValue(), 201);
    EXPECT_EQ(slider->lowerValue(), 0);
    UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
}

TEST_F(ModelSliderWgtTest, NoLayersDisableTheWidget)
{
    UiStateMgr::inst()->setSliceHeight(0.0f);
    wgt.updateHeightRange();
    EXPECT_FALSE(wgt.isEnabled());
    EXPECT_EQ(slider->maximum(), 0);

    UiStateMgr::inst()->setSliceHeight(0.05f);
    fakegraph::state().models = 0;
    wgt.updateHeightRange();
    EXPECT_FALSE(wgt.isEnabled());
    EXPECT_EQ(labels[0]->text(), "0");
    EXPECT_EQ(labels[1]->text(), "0");
}

} // namespace
