/*
 * Keeps a two-handle slider, a spin box and a height label on the same layer, and moves the tip
 * that holds the last two beside the current handle. A slider change arrives at
 * sliderValueChanged, which updates the others and passes the value on; a typed number goes the
 * other way, through spinValueChanged to the slider. Code writes to the spin box with its signals
 * blocked, so that an update does not come back as typed input.
 */
#include "ui/widgets/RangeSliderWgt.h"

#include "base/Utils.h"
#include "ui/widgets/OverlayDlg.h"
#include "ui/widgets/RangeSlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

RangeSliderWgt::RangeSliderWgt(QWidget* parent)
    : QWidget(parent),
      m_slider(new RangeSlider(Qt::Vertical,
                               RangeSlider::Options(RangeSlider::FirstHandle)
                                   | RangeSlider::SecondHandle,
                               this)),
      m_tip(new OverlayDlg(QColor(15, 100, 180, 96))),
      m_label(new QLabel),
      m_spin(new QSpinBox)
{
    setFixedWidth(m_slider->width() + 100);
    m_tip->setAttribute(Qt::WA_StyledBackground);
    m_tip->setFixedHeight(48);
    m_label->setFixedHeight(22);
    m_spin->setFixedHeight(22);

    auto* tipLayout = new QVBoxLayout(m_tip);
    tipLayout->setContentsMargins(2, 2, 2, 2);
    tipLayout->setSpacing(0);
    tipLayout->addWidget(m_label);
    tipLayout->addWidget(m_spin);

    auto* layout = new QHBoxLayout(this);
    // The 14 pixels above and below let the 48 pixel tip reach both ends uncut: updatePos centres
    // it 10 pixels inside the slider's end, so 24 - 10 = 14 of them stand out.
    layout->setContentsMargins(1, 14, 1, 14);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(m_tip); // takes the panel in as a child, not a window
    layout->addWidget(m_slider);

    connect(m_slider, &RangeSlider::lowerValueChanged, this, &RangeSliderWgt::lowerValueChanged);
    connect(m_slider, &RangeSlider::upperValueChanged, this, &RangeSliderWgt::upperValueChanged);
    connect(m_slider, &RangeSlider::currentValueChanged, this,
            &RangeSliderWgt::sliderValueChanged);
    connect(m_spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &RangeSliderWgt::spinValueChanged);
    m_slider->setLowerValue(0);
}

QWidget* RangeSliderWgt::tipBox() const { return m_tip; }

void RangeSliderWgt::setSliderRange(int minimum, int maximum)
{
    m_slider->setRange(minimum, maximum);
    {
        // A narrower range clamps the box: 80 in a new range of 0 to 50 becomes 50, and unblocked
        // that change would move a handle.
        const QSignalBlocker block(m_spin);
        m_spin->setRange(minimum, maximum);
    }
    // The slider's setRange reports no current value; show the minimum.
    sliderValueChanged(minimum);
}

void RangeSliderWgt::sliderValueChanged(int value)
{
    {
        const QSignalBlocker block(m_spin);
        m_spin->setValue(value);
    }
    m_label->setText(Utils::toString(float(value) * m_layerHeight, 3));
    updatePos(value);
    emit currentValueChanged(value);
}

void RangeSliderWgt::spinValueChanged(int)
{
    // The argument is ignored and the box read instead. With no current handle (0) nothing moves.
    const int value = m_spin->value();
    if (m_slider->currentHandle() == 2)
        m_slider->setLowerValue(value);
    else if (m_slider->currentHandle() == 1)
        m_slider->setUpperValue(value);
}

void RangeSliderWgt::updatePos(int value)
{
    m_tip->hide();
    m_tip->show();
    const QRect s = m_slider->geometry();
    const int span = m_slider->maximum() - m_slider->minimum();
    // A single-value range has nothing to divide by: the tip stays at the
    // bottom handle.
    const int rise = span == 0 ? 0
                               : int(int64_t(s.height() - 20) * (value - m_slider->minimum()) / span);
    // With a slider 320 high, a range of 0 to 100 and value 50, rise is 300 * 50 / 100 = 150 and
    // the tip's middle lands 160 below the slider's top.
    m_tip->move(s.x() - m_tip->width() - 5, s.y() + (s.height() - 1) - rise - m_tip->height() / 2 - 9);
}

void RangeSliderWgt::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updatePos(m_slider->currentValue());
}
