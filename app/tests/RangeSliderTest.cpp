// The range slider's values, geometry, mouse handling and colours, and the
// layer slider widget built on it, on Qt's offscreen platform.
#include "ui/widgets/RangeSlider.h"
#include "ui/widgets/RangeSliderWgt.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using Options = RangeSlider::Options;

// A vertical slider 220 pixels long: track length 200, handles at 2 (start)
// and 202 (end) for the full range.
struct RangeSliderVertical : ::testing::Test {
    // The first handle is the start (top) one and carries the upper value, the second is the end
    // (bottom) one and carries the lower value, so values grow upwards.
    RangeSlider slider{Qt::Vertical, Options(RangeSlider::FirstHandle) | RangeSlider::SecondHandle};
    RangeSliderVertical() { slider.resize(16, 220); }

    // Delivers one mouse event on the slider's centre line. sendEvent() runs the handlers before
    // it returns, so a test can check values on the next statement. A move names no causing
    // button, and `held` lists the buttons still down after the event, which is why release()
    // passes none.
    void send(QEvent::Type type, int along, Qt::MouseButtons held)
    {
        const QPointF p(8, along);
        QMouseEvent e(type, p, slider.mapToGlobal(p.toPoint()),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&slider, &e);
    }
    void press(int along) { send(QEvent::MouseButtonPress, along, Qt::LeftButton); }
    void move(int along) { send(QEvent::MouseMove, along, Qt::LeftButton); }
    void release(int along) { send(QEvent::MouseButtonRelease, along, Qt::NoButton); }
};

// Paints the widget into an image and reads one pixel, so a check sees the colour drawn and not
// just the one configured.
QColor pixel(QWidget& w, int x, int y) { return w.grab().toImage().pixelColor(x, y); }

TEST_F(RangeSliderVertical, RangeShowsMaximumAtTheTopWithoutACurrentValueSignal)
{
    QSignalSpy lower(&slider, &RangeSlider::lowerValueChanged);
    QSignalSpy upper(&slider, &RangeSlider::upperValueChanged);
    QSignalSpy current(&slider, &RangeSlider::currentValueChanged);
    slider.setRange(1, 10);
    EXPECT_EQ(slider.lowerValue(), 1);
    EXPECT_EQ(slider.upperValue(), 10);
    // Setting a range resets both values and reports them, but does not count as a change of the
    // current value.
    EXPECT_EQ(current.count(), 0);
    ASSERT_EQ(lower.count(), 1);
    EXPECT_EQ(lower.at(0).at(0).toInt(), 1);
    ASSERT_EQ(upper.count(), 1);
    EXPECT_EQ(upper.at(0).at(0).toInt(), 10);
    // The top (start) handle holds the maximum.
    EXPECT_EQ(slider.firstHandleRect().y(), 2);
    EXPECT_EQ(slider.secondHandleRect().y(), 202);
}

TEST_F(RangeSliderVertical, HandlePositionsAndClamps)
{
    slider.setRange(0, 100);
    EXPECT_EQ(slider.validLength(), 200);
    EXPECT_EQ(slider.firstHandleRect(), QRect(0, 2, 16, 16));
    slider.setUpperValue(99); // internal 1
    EXPECT_EQ(slider.firstHandleRect().y(), 5); // trunc(200 * 2 / 101 + 2)
    slider.setUpperValue(-5);                   // above the end handle: stops there
    EXPECT_EQ(slider.upperValue(), 0);
    // A new range puts the handles back at its ends; without that, the upper value of 0 from the
    // step before would hold the lower one down.
    slider.setRange(0, 100);
    slider.setLowerValue(500); // below the minimum's place: stops at the start handle
    EXPECT_EQ(slider.lowerValue(), 100);
    // One handle: the track is 12 shorter, not 20.
    RangeSlider single(Qt::Vertical, Options(RangeSlider::SecondHandle));
    single.resize(16, 220);
    EXPECT_EQ(single.validLength(), 208);
}

TEST_F(RangeSliderVertical, GrooveClicks)
{
    struct Case {
        const char* what;
        int upperSet, lowerSet, press;
        int lower, upper;
    };
    // A press is measured from the first handle's centre at 10: 101 * (60 - 10) / 200 is 25.25,
    // cut to 25, and 100 - 25 gives the 75 of the first row. In the same way 180 gives 85 and so
    // 15, 40 gives 15 and so 85, and 150 gives 70 and so 30. The last row presses inside the end
    // handle and moves nothing.
    const Case cases[] = {
        {"between, nearer the start", 100, 0, 60, 0, 75},
        {"between, nearer the end", 100, 0, 180, 15, 100},
        {"before the start handle", 50, 0, 40, 0, 85},
        {"beyond the end handle", 100, 50, 150, 30, 100},
        {"on the end handle", 100, 0, 210, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // setRange() restores 0 and 100, so a row does not inherit handle positions from the one
        // before it.
        slider.setRange(0, 100);
        slider.setUpperValue(c.upperSet);
        slider.setLowerValue(c.lowerSet);
        // Made after the set-up calls, so the signals it holds come from the press and release.
        QSignalSpy current(&slider, &RangeSlider::currentValueChanged);
        press(c.press);
        release(c.press);
        EXPECT_EQ(slider.lowerValue(), c.lower);
        EXPECT_EQ(slider.upperValue(), c.upper);
        // A press on a handle makes that handle current, so these checks are for the groove
        // clicks. There the current handle is 0, and the last signal carries the value that moved:
        // the upper one where the row expects something other than 100, otherwise the lower one.
        if (c.press != 210) {
            EXPECT_EQ(slider.currentHandle(), 0);
            ASSERT_FALSE(current.isEmpty());
            EXPECT_EQ(current.last().at(0).toInt(), c.upper != 100 ? c.upper : c.lower);
        }
    }
}

TEST_F(RangeSliderVertical, DraggedHandlesStopAtEachOther)
{
    slider.setRange(0, 100);
    QSignalSpy current(&slider, &RangeSlider::currentValueChanged);
    press(10); // the start handle's centre
    EXPECT_EQ(slider.currentHandle(), 1);
    // Grabbing a handle reports its value at once, before it moves.
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.at(0).at(0).toInt(), 100);
    move(110);
    EXPECT_EQ(slider.upperValue(), 100 - 50); // trunc(101 * 100 / 200)
    move(215);                                // past the end handle
    EXPECT_EQ(slider.upperValue(), slider.lowerValue());
    release(215);

    slider.setRange(0, 100);
    // The value 50 is internal 50, and 200 * 51 / 101 + 2 is 102.99, cut to 102.
    slider.setUpperValue(50); // start handle at 102
    press(210);               // the end handle's centre
    EXPECT_EQ(slider.currentHandle(), 2);
    move(110); // within 16 pixels of the start handle
    EXPECT_EQ(slider.lowerValue(), 50);
    EXPECT_EQ(slider.upperValue(), 50);
}

TEST_F(RangeSliderVertical, DisabledRangeTakesTheGrooveColour)
{
    slider.setRange(0, 100);
    const QColor enabled = pixel(slider, 8, 110);
    EXPECT_EQ(enabled, QColor(64, 156, 248));
    slider.setEnabled(false);
    EXPECT_EQ(slider.rangeColor(), QColor(164, 176, 183));
    EXPECT_EQ(pixel(slider, 8, 110), QColor(164, 176, 183));
    // y 10 lies inside the start handle, which keeps its colour while the slider is disabled.
    EXPECT_EQ(pixel(slider, 8, 10), QColor("#0063b7"));
}

TEST(RangeSliderShort, TooShortATrackIgnoresTheMouse)
{
    RangeSlider slider(Qt::Vertical, Options(RangeSlider::FirstHandle) | RangeSlider::SecondHandle);
    // With two handles the track is 20 shorter than the widget, so a length of 15 leaves no track.
    slider.resize(16, 15);
    slider.setRange(0, 100);
    QSignalSpy current(&slider, &RangeSlider::currentValueChanged);
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(8, 5), QPointF(8, 5), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &e);
    EXPECT_EQ(current.count(), 0);
    EXPECT_EQ(slider.upperValue(), 100);
    // An empty range draws without dividing by its zero value count.
    slider.setRange(1, 0);
    slider.resize(16, 220);
    EXPECT_EQ(slider.firstHandleRect().y(), 2);
    EXPECT_FALSE(slider.grab().isNull());
}

TEST(RangeSliderWgtTest, RangeShowsTheMinimumWithItsHeight)
{
    RangeSliderWgt w;
    w.resize(116, 400);
    w.setLayerHeight(0.18f);
    QSignalSpy current(&w, &RangeSliderWgt::currentValueChanged);
    w.setSliderRange(1, 58);
    // Unlike the bare slider, the widget reports a current value when its range is set: the lower
    // one, whose handle the spin box then moves.
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.at(0).at(0).toInt(), 1);
    EXPECT_EQ(w.heightLabel()->text(), "0.18");
    EXPECT_EQ(w.spinBox()->value(), 1);
    EXPECT_EQ(w.spinBox()->maximum(), 58);
    EXPECT_EQ(w.width(), 116);

    // The spin box moves the current (end, bottom) handle.
    w.spinBox()->setValue(5);
    EXPECT_EQ(w.slider()->lowerValue(), 5);
    // Layer 5 times 0.18 is 0.9, shown without trailing zeros.
    EXPECT_EQ(w.heightLabel()->text(), "0.9");
}

TEST(RangeSliderWgtTest, SpinEntryAfterAMissedHandleChangesNothing)
{
    RangeSliderWgt w;
    w.resize(116, 400);
    w.show();
    w.setSliderRange(1, 58);
    RangeSlider* s = w.slider();
    // The handles stand at the two ends of the range, so a press halfway along hits the groove
    // between them.
    const int middle = s->height() / 2;
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(8, middle), QPointF(8, middle),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s, &e);
    ASSERT_EQ(s->currentHandle(), 0);
    // Read after the press, because a groove click moves a handle itself.
    const int lower = s->lowerValue(), upper = s->upperValue();
    w.spinBox()->setValue(30);
    EXPECT_EQ(s->lowerValue(), lower);
    EXPECT_EQ(s->upperValue(), upper);
}

TEST(RangeSliderWgtTest, SingleValueRangePutsTheTipAtTheBottomHandle)
{
    RangeSliderWgt w;
    w.resize(116, 400);
    w.show();
    w.setSliderRange(1, 1);
    const QRect s = w.slider()->geometry();
    const QWidget* tip = w.tipBox();
    // The tip is centred on the bottom handle. In a 220 pixel slider that handle starts at 202 and
    // has its centre at 210, which is the last row, 219, less 9.
    EXPECT_EQ(tip->y(), s.y() + s.height() - 1 - tip->height() / 2 - 9);
    EXPECT_EQ(tip->x(), s.x() - tip->width() - 5);
    // A child widget is placed in its parent's coordinates, which lets the checks above compare it
    // with the slider's geometry.
    EXPECT_FALSE(tip->isWindow());
}

} // namespace
