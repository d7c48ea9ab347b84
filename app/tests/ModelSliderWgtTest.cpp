// The model height sliders over the scene facade on scripted graph managers: the layer count,
// the half-layer clips at the ends, the capped labels, typed layer numbers,
// the UI-mode reset and a slice height of 0.
#include "fake/GraphScript.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/overlay/ModelSliderWgt.h"
#include "ui/widgets/RangeSlider.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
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

TEST_F(ModelSliderWgtTest, TheTipsStayAtTheirHandlesAfterTheLayoutRuns)
{
    // The tips are placed by hand over the slider; the layout that holds them
    // must not put them back at its own places when it runs later.
    auto tips = [&] { return std::make_pair(spins[0]->parentWidget(), spins[1]->parentWidget()); };
    // A large font makes the tips grow to fit their numbers.
    wgt.setStyleSheet("QLabel, QSpinBox { font-size: 30px; }");
    wgt.show();
    for (int models : {1, 0}) {
        fakegraph::state().models = models;
        wgt.updateHeightRange();
        wgt.resetSliderValue();
        // Laid out, the tips where they belong; the layout's own later run
        // has had its chance to move them.
        EXPECT_TRUE(lumitest::waitFor([&] {
            const auto t = tips();
            return wgt.rect().contains(t.first->geometry()) && wgt.rect().contains(t.second->geometry());
        })) << models;
        ASSERT_TRUE(lumitest::waitForPosted());
        const auto t = tips();
        EXPECT_TRUE(wgt.rect().contains(t.first->geometry())) << models << ": the upper tip is not cut off";
        EXPECT_TRUE(wgt.rect().contains(t.second->geometry())) << models << ": the lower tip is not cut off";
        // Each tip spans its handle's height (the handles sit 10 pixels in
        // from the slider's ends).
        const QRect g = slider->geometry();
        EXPECT_TRUE(t.second->geometry().contains(t.second->x(), g.bottom() - 10))
            << models << ": lower tip at the bottom";
        if (models == 0)
            EXPECT_EQ(t.first->pos(), t.second->pos()) << "one value: the upper tip on the lower one";
        else
            EXPECT_TRUE(t.first->geometry().contains(t.first->x(), g.top() + 10)) << "the upper tip at the top";
    }
}

} // namespace
