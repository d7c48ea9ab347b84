/*
 * Turns the layer numbers of a slider with two handles into heights and passes them to GraphMgr as
 * the upper and lower clip values. updateHeightRange works out the number of layers from the top
 * of the models and the slice height and gives it to the slider and both number fields. Handle
 * moves and typed numbers end in the same two methods, sliderUpperValueChanged and
 * sliderLowerValueChanged; the other side is blocked while it is set, so the two do not trigger
 * each other in a circle. The tips are placed by hand beside their handles and must be placed
 * again after a layout or size change.
 */
#include "ui/overlay/ModelSliderWgt.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/widgets/OverlayDlg.h"
#include "ui/widgets/RangeSlider.h"
#include "ui/widgets/WgtUtils.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TipW = 60;
constexpr int TipH = 48;

// Hands the label and the field back through the reference parameters. Both are children of the
// tip and the tip is a child of parent, so Qt frees them together.
OverlayDlg* makeTip(QWidget* parent, QLabel*& label, QSpinBox*& spin)
{
    auto* tip = new OverlayDlg(QColor(15, 100, 180, 96));
    // The Qt::Widget flag embeds the tip in the parent instead of opening it as a window of its
    // own.
    tip->setParent(parent, Qt::Widget);
    tip->setAttribute(Qt::WA_StyledBackground);
    tip->setFixedSize(TipW, TipH);
    label = new QLabel(tip);
    spin = new QSpinBox(tip);
    auto* column = new QVBoxLayout(tip);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(0);
    column->addWidget(label);
    column->addWidget(spin);
    return tip;
}

// Layers of height h up to the top t; a rest of more than 0.001 mm counts as
// one more layer. No layers for a height of 0 or less (or a bad top).
int layerCount(float t, float h)
{
    // Written as a negated comparison so that a NaN height is refused too.
    if (!(h > 0.0f) || !std::isfinite(t) || !(t > 0.0f))
        return 0;
    const float whole = std::trunc(t / h);
    // Keeps the conversion to int within its range; an infinite quotient from a tiny height also
    // ends here.
    if (!(whole < 1.0e8f))
        return 0;
    int n = static_cast<int>(whole);
    // A top of 10 mm at 0.3 mm gives 33 whole layers and a rest of 0.1 mm, so the count is 34.
    if (t - whole * h > 0.001f)
        ++n;
    return std::max(n, 0);
}

} // namespace

ModelSliderWgt::ModelSliderWgt(QWidget* parent)
    : QWidget(parent), m_slider(new RangeSlider(Qt::Vertical, RangeSlider::FirstHandle | RangeSlider::SecondHandle))
{
    m_upperTip = makeTip(this, m_upperLbl, m_upperSpin);
    m_lowerTip = makeTip(this, m_lowerLbl, m_lowerSpin);
    // fitTips computes the width by the same sum; the two have to stay alike.
    setFixedWidth(m_slider->width() + 40 + TipW);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(5, 14, 20, 14);
    row->setSpacing(0);
    row->addStretch();
    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_upperTip);
    column->addWidget(m_lowerTip);
    row->addLayout(column);
    row->addWidget(m_slider);

    connect(m_slider, &RangeSlider::upperValueChanged, this, &ModelSliderWgt::sliderUpperValueChanged);
    connect(m_slider, &RangeSlider::lowerValueChanged, this, &ModelSliderWgt::sliderLowerValueChanged);
    connect(m_upperSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ModelSliderWgt::spinValueChanged);
    connect(m_lowerSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ModelSliderWgt::spinValueChanged);
    connect(GraphMgr::inst(), &GraphMgr::projStateUpdated, this, &ModelSliderWgt::updateHeightRange);
    connect(UiStateMgr::inst(), &UiStateMgr::sliceHeightChanged, this, &ModelSliderWgt::updateHeightRange);
    connect(UiStateMgr::inst(), &UiStateMgr::uiModeChanged, this, &ModelSliderWgt::resetSliderValue);
}

void ModelSliderWgt::updateHeightRange()
{
    GraphMgr* graph = GraphMgr::inst();
    const bool hasModels = graph->getModelCnt() > 0;
    // With no models the box of all models is empty: its top means nothing.
    m_modelTop = 0.0f;
    if (hasModels) {
        QVector3D min, max;
        graph->getAllModelAabb(min, max, true, true);
        m_modelTop = std::isfinite(max.z()) ? max.z() : 0.0f;
    }
    const float h = UiStateMgr::inst()->sliceHeight();
    const int n = hasModels ? layerCount(m_modelTop, h) : 0;
    setEnabled(hasModels && h > 0.0f);
    for (QSpinBox* spin : {m_upperSpin, m_lowerSpin}) {
        // A smaller range can clamp the field's value; blocked, that change does not run through
        // spinValueChanged.
        const QSignalBlocker block(spin);
        spin->setRange(0, n);
    }
    // Comes after the new field ranges because the size hint of a spin box depends on its longest
    // number.
    fitTips();
    if (m_slider->minimum() == 0 && m_slider->maximum() == n)
        return;
    m_slider->setRange(0, n);
}

// Opens the clip range to its full extent; runs on each change of the UI mode.
void ModelSliderWgt::resetSliderValue()
{
    m_slider->setUpperValue(m_slider->maximum());
    m_slider->setLowerValue(m_slider->minimum());
}

float ModelSliderWgt::layerHeight(int value) const
{
    const float h = UiStateMgr::inst()->sliceHeight();
    // The last layer may be a partial one: with a top of 10 mm and layers of 0.3 mm, layer 34
    // would lie at 10.2 and is cut to 10. m_modelTop starts out huge, so nothing is cut before
    // updateHeightRange has run.
    return std::max(0.0f, std::min(m_modelTop, value * h));
}

void ModelSliderWgt::sliderUpperValueChanged(int value)
{
    {
        const QSignalBlocker block(m_upperSpin);
        m_upperSpin->setValue(value);
    }
    const float height = layerHeight(value);
    m_upperLbl->setText(Utils::toString(height, 3));
    updateUpperPos(value);
    const float h = UiStateMgr::inst()->sliceHeight();
    // At layer 0 the limit goes half a layer lower, to -0.15 for layers of 0.3 mm, so that even a
    // surface at height 0 lies above it.
    GraphMgr::inst()->setUpperClipValue(value == 0 ? height - 0.5f * h : height);
    WgtUtils::clearFocus(m_lowerSpin);
    // When spinValueChanged calls this method, the sender is still the spin box, so the focus
    // stays in the field while the user types.
    if (sender() == m_slider)
        m_slider->setFocus();
    emit upperValueChanged(value);
}

void ModelSliderWgt::sliderLowerValueChanged(int value)
{
    {
        const QSignalBlocker block(m_lowerSpin);
        m_lowerSpin->setValue(value);
    }
    const float height = layerHeight(value);
    m_lowerLbl->setText(Utils::toString(height, 3));
    updateLowerPos(value);
    const float h = UiStateMgr::inst()->sliceHeight();
    // The mirror case of the upper limit: at the highest layer the lower limit goes half a layer
    // past the top, for example from 10 to 10.15.
    GraphMgr::inst()->setLowerClipValue(value == m_slider->maximum() ? height + 0.5f * h : height);
    WgtUtils::clearFocus(m_upperSpin);
    if (sender() == m_slider)
        m_slider->setFocus();
    emit lowerValueChanged(value);
}

void ModelSliderWgt::spinValueChanged(int value)
{
    if (sender() == m_lowerSpin) {
        {
            const QSignalBlocker block(m_slider);
            m_slider->setLowerValue(value);
        }
        // The slider was blocked, so its handler is called by hand, with the value the slider now
        // holds rather than the typed one.
        sliderLowerValueChanged(m_slider->lowerValue());
    } else if (sender() == m_upperSpin) {
        {
            const QSignalBlocker block(m_slider);
            m_slider->setUpperValue(value);
        }
        sliderUpperValueChanged(m_slider->upperValue());
    }
}

int ModelSliderWgt::insideY(const QWidget* tip, int y) const
{
    // A tip taller than the margins allow (a large font) would be cut off at
    // the end of the slider: it stops at the widget's edge.
    return std::max(0, std::min(y, height() - tip->height()));
}

void ModelSliderWgt::updateUpperPos(int value)
{
    const int range = m_slider->maximum() - m_slider->minimum();
    if (range <= 0) {
        // A single value: both tips sit at the bottom handle.
        updateLowerPos(m_slider->minimum());
        m_upperTip->move(m_lowerTip->pos());
        m_upperTip->raise();
        return;
    }
    const int s = m_slider->height();
    // The handle's travel is the slider height less 20 pixels, 10 at each end. With a height of
    // 220, a range of 100 and the value 75, the offset is 25 * 200 / 100 = 50, which puts the
    // middle of the tip 60 pixels below the slider's top.
    const int y = m_slider->y() + static_cast<int>(std::trunc(double(m_slider->maximum() - value) * (s - 20) / range)) -
                  m_upperTip->height() / 2 + 10;
    m_upperTip->move(m_slider->x() - m_upperTip->width() - 5, insideY(m_upperTip, y));
    m_upperTip->raise();
}

void ModelSliderWgt::updateLowerPos(int value)
{
    const int range = m_slider->maximum() - m_slider->minimum();
    const int s = m_slider->height();
    // Counts from the bottom with the same travel. For a height of 220 and the value 25 of 100 the
    // step is 50, and the tip's middle lies at 219 - 50 - 9 = 160, where updateUpperPos would put
    // it for that value too.
    const int step =
        range <= 0 ? 0 : static_cast<int>(std::trunc(double(s - 20) * (value - m_slider->minimum()) / range));
    m_lowerTip->move(m_slider->x() - m_lowerTip->width() - 5,
        insideY(m_lowerTip, m_slider->y() + (s - 1) - step - m_lowerTip->height() / 2 - 9));
    m_lowerTip->raise();
}

void ModelSliderWgt::clearFocus()
{
    WgtUtils::clearFocus(m_upperSpin);
    WgtUtils::clearFocus(m_lowerSpin);
}

void ModelSliderWgt::fitTips()
{
    // At least the tip's own size; wider when the font or the highest layer
    // number needs it, so the fields show every number uncut.
    QSize size(TipW, TipH);
    for (OverlayDlg* tip : {m_upperTip, m_lowerTip}) {
        // Polishing applies pending style sheet fonts now, so that the size hint read next takes
        // them into account. Both tips then get the larger of the two sizes.
        for (QWidget* w : tip->findChildren<QWidget*>())
            w->ensurePolished();
        size = size.expandedTo(tip->layout()->sizeHint());
    }
    for (OverlayDlg* tip : {m_upperTip, m_lowerTip})
        if (tip->size() != size)
            tip->setFixedSize(size);
    const int width = m_slider->width() + 40 + size.width();
    if (this->width() != width || minimumWidth() != width)
        setFixedWidth(width);
    updateUpperPos(m_slider->upperValue());
    updateLowerPos(m_slider->lowerValue());
}

void ModelSliderWgt::changeEvent(QEvent* event)
{
    // A style sheet's font reaches the fields after this widget.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        QTimer::singleShot(0, this, [this] { fitTips(); });
    QWidget::changeEvent(event);
}

bool ModelSliderWgt::event(QEvent* event)
{
    const bool done = QWidget::event(event);
    // The layout has just put the tips back in its column (after a tip grew
    // to fit its number): they belong beside their handles.
    if (event->type() == QEvent::LayoutRequest) {
        updateUpperPos(m_slider->upperValue());
        updateLowerPos(m_slider->lowerValue());
    }
    return done;
}

void ModelSliderWgt::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The positions are computed from the slider's height, so a resize makes the old ones stale.
    updateUpperPos(m_slider->upperValue());
    updateLowerPos(m_slider->lowerValue());
}
