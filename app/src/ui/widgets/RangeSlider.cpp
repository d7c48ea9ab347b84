/*
 * A slider with up to two handles that bound a range, horizontal or vertical. Values become pixels
 * through firstPosition() and secondPosition(), and the mouse handlers turn pixels back into
 * values. Inside, m_lower belongs to the first handle and m_upper to the second, but the public
 * side is crossed over: the lower value is kept in m_upper and the upper one in m_lower, with
 * convertValue() applied on the way in and out. The underscored setters take internal values and
 * leave the repaint to their caller.
 */
#include "ui/widgets/RangeSlider.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kHandle = 16;
const QColor kIdleHandle("#0063b7");
} // namespace

RangeSlider::RangeSlider(QWidget* parent)
    : RangeSlider(Qt::Horizontal, Options(FirstHandle) | SecondHandle, parent)
{
}

RangeSlider::RangeSlider(Qt::Orientation orientation, Options options, QWidget* parent)
    : QWidget(parent), m_orientation(orientation), m_options(options)
{
    setMouseTracking(true);
    if (m_orientation == Qt::Horizontal)
        setFixedHeight(kHandle);
    else
        setFixedWidth(kHandle);
}

QSize RangeSlider::minimumSizeHint() const { return QSize(36, 16); }

int RangeSlider::extent() const
{
    return m_orientation == Qt::Horizontal ? width() : height();
}

int RangeSlider::crossExtent() const
{
    return m_orientation == Qt::Horizontal ? height() : width();
}

// With two handles a track of 220 pixels has a length of 200: positions run from 2 to 202, and the
// 16 pixel handle then ends 2 pixels before the edge.
int RangeSlider::validLength() const
{
    return (hasStart() && hasEnd()) ? extent() - 20 : extent() - 12;
}

int RangeSlider::handlePosition(float fraction) const
{
    // Single precision, as the handle places are defined.
    return int(std::trunc(float(validLength()) * fraction + 2.0f));
}

int RangeSlider::firstPosition() const
{
    // An empty range (count 0) would divide by zero: the handle stays at
    // the start then.
    if (m_lower == m_minimum || m_valueCount <= 0)
        return handlePosition(0.0f);
    // For the range 0 to 9 a value of 4 is 5/10, which is position 102 on a length of 200. The
    // minimum is handled above, or it would sit one step in at 1/10.
    return handlePosition(float(m_lower - m_minimum + 1) / float(m_valueCount));
}

int RangeSlider::secondPosition() const
{
    // A range of a single value is let through and gives 1/1, so the second handle stands at the
    // end while the first stands at the start.
    if ((m_upper == m_minimum && m_minimum != m_maximum) || m_valueCount <= 0)
        return handlePosition(0.0f);
    return handlePosition(float(m_upper - m_minimum + 1) / float(m_valueCount));
}

// Lets the rest of the code work in "along" and "across" the track; for a vertical slider the two
// are swapped here.
QRect RangeSlider::alongRect(int from, int length, int across, int thickness) const
{
    if (m_orientation == Qt::Horizontal)
        return QRect(from, across, length, thickness);
    return QRect(across, from, thickness, length);
}

QRect RangeSlider::handleRect(int position) const
{
    return alongRect(position, kHandle, (crossExtent() - kHandle) / 2, kHandle);
}

QRect RangeSlider::firstHandleRect() const { return handleRect(firstPosition()); }
QRect RangeSlider::secondHandleRect() const { return handleRect(secondPosition()); }

// With 10 values on a length of 200, 30 pixels are 1 step and 10 pixels are none. The product is
// formed in 64 bits so that a large range cannot overflow. The length must not be 0, which
// mousePressEvent() checks first.
int RangeSlider::stepValue(int pixels) const
{
    // Integer division truncates toward zero, as the step is defined.
    return int(int64_t(m_valueCount) * pixels / validLength());
}

void RangeSlider::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_lower = minimum;
    m_upper = maximum;
    // Both ends count: 0 to 9 are 10 values, 0 to -1 are none.
    m_valueCount = maximum - minimum + 1;
    emit lowerValueChanged(minimum);
    emit upperValueChanged(maximum);
}

// Moves the second handle. The limit to m_lower comes last and so wins over the one to the
// maximum. The signals go out even when the value stays the same, so a slot connected to them must
// not call this again without a check of its own.
void RangeSlider::setLowerValue(int value)
{
    m_upper = convertValue(value);
    if (m_upper > m_maximum)
        m_upper = m_maximum;
    if (m_upper < m_lower)
        m_upper = m_lower;
    const int external = convertValue(m_upper);
    emit lowerValueChanged(external);
    emit currentValueChanged(external);
    update();
}

// The counterpart for the first handle, held between the minimum and m_upper; it signals on
// unchanged values too.
void RangeSlider::setUpperValue(int value)
{
    m_lower = convertValue(value);
    if (m_lower > m_upper)
        m_lower = m_upper;
    if (m_lower < m_minimum)
        m_lower = m_minimum;
    const int external = convertValue(m_lower);
    emit upperValueChanged(external);
    emit currentValueChanged(external);
    update();
}

void RangeSlider::_setLowerValue(int internal)
{
    m_upper = std::min(std::max(internal, m_lower), m_maximum);
    const int external = convertValue(m_upper);
    emit lowerValueChanged(external);
    emit currentValueChanged(external);
}

void RangeSlider::_setUpperValue(int internal)
{
    m_lower = std::max(std::min(internal, m_upper), m_minimum);
    const int external = convertValue(m_lower);
    emit upperValueChanged(external);
    emit currentValueChanged(external);
}

void RangeSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const int across = (crossExtent() - 4) / 2;
    const QRect groove = alongRect(10, extent() - 20, across, 4);
    painter.setBrush(m_grooveColor);
    painter.drawRoundedRect(groove, 2, 2);

    const int first = firstPosition();
    const int second = secondPosition();
    // With both handles the bar runs from centre to centre: positions 102 and 202 give 110 to 210.
    // The handles are painted afterwards and cover its ends.
    const int rangeFrom = first + (hasStart() ? kHandle : 0) - 8;
    const int rangeTo = second + (hasEnd() ? 0 : kHandle) + 8;
    painter.fillRect(alongRect(rangeFrom, rangeTo - rangeFrom, across, 4), m_rangeColor);

    auto drawHandle = [&](bool exists, bool pressed, int position) {
        if (!exists)
            return;
        painter.setBrush(pressed ? m_rangeColor : kIdleHandle);
        painter.drawRoundedRect(handleRect(position), 8, 8);
    };
    // The handle used last is painted on top, which matches the choice mousePressEvent() makes
    // where the two overlap.
    if (m_currentHandle == 2) {
        drawHandle(hasStart(), m_startPressed, first);
        drawHandle(hasEnd(), m_endPressed, second);
    } else {
        drawHandle(hasEnd(), m_endPressed, second);
        drawHandle(hasStart(), m_startPressed, first);
    }
}

void RangeSlider::mousePressEvent(QMouseEvent* event)
{
    // A track of no length has no values to step through.
    if (!(event->buttons() & Qt::LeftButton) || validLength() <= 0)
        return;
    const QPoint p = event->localPos().toPoint();
    const int along = m_orientation == Qt::Horizontal ? p.x() : p.y();
    const int across = m_orientation == Qt::Horizontal ? p.y() : p.x();
    const int first = firstPosition();
    const int second = secondPosition();

    const bool startHit = hasStart() && handleRect(first).contains(p);
    const bool endHit = hasEnd() && handleRect(second).contains(p);
    m_startPressed = false;
    m_endPressed = false;
    if (m_currentHandle == 2 ? endHit : (endHit && !startHit))
        m_endPressed = true;
    else if (startHit)
        m_startPressed = true;

    if (m_startPressed) {
        // A change of handle announces the value of the new one; because of the crossed naming the
        // first handle reports upperValue().
        if (m_currentHandle != 1) {
            m_currentHandle = 1;
            emit currentValueChanged(upperValue());
        }
        // The distance from the handle's centre, taken off again while dragging so that the handle
        // does not jump to the pointer.
        m_pressOffset = along - first - 8;
    } else if (m_endPressed) {
        if (m_currentHandle != 2) {
            m_currentHandle = 2;
            emit currentValueChanged(lowerValue());
        }
        m_pressOffset = along - (second + 8);
    } else {
        m_currentHandle = 0;
    }

    // Presses within 2 pixels of the long edges do not step.
    if (across >= 2 && across <= crossExtent() - 2) {
        const int I = first;
        const int O = second;
        // Steps when the press lies beyond the far edge of the second handle; a press on a handle
        // itself changes no value.
        auto moveEndOutward = [&] {
            if (along > O + kHandle)
                _setLowerValue(m_upper + stepValue(along - O - 8));
        };
        if (along < I) {
            _setUpperValue(m_lower - stepValue(I + 8 - along));
        } else if (along <= I + kHandle && hasStart()) {
            moveEndOutward();
        } else if (along >= O && hasEnd()) {
            moveEndOutward();
        } else {
            // Between two handles the nearer one moves. With positions 42 and 142 the gap is 84; a
            // press at 90 is 32 into it, less than half, so the start moves by the 40 pixels from
            // its centre, 2 steps with 10 values on a length of 200.
            const bool moveStart = hasStart() && hasEnd()
                                       ? (along - I - kHandle) < (O - I - kHandle) / 2
                                       : hasStart();
            if (moveStart)
                _setUpperValue(m_lower + stepValue(along - I - 8));
            else if (hasEnd())
                _setLowerValue(m_upper - stepValue(O + 8 - along));
        }
    }
    event->accept();
    update();
}

void RangeSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || validLength() <= 0)
        return;
    const QPoint p = event->localPos().toPoint();
    // Where the centre of the dragged handle should be.
    const int c = (m_orientation == Qt::Horizontal ? p.x() : p.y()) - m_pressOffset;
    const int L = validLength();
    if (m_startPressed && hasStart()) {
        // Dragged past the other handle, the start stops at the value of the end.
        if (c - 8 > secondPosition())
            _setUpperValue(std::max(m_upper, m_minimum));
        else
            _setUpperValue(m_minimum + int(std::trunc(double(m_valueCount) * (c - 10) / L)));
        update();
    } else if (m_endPressed && hasEnd()) {
        if (c < firstPosition() + kHandle)
            _setLowerValue(m_lower);
        else
            _setLowerValue(m_minimum
                           + int(std::trunc(float(m_valueCount) * float(c - 10) / float(L))));
        update();
    }
    event->accept();
}

void RangeSlider::mouseReleaseEvent(QMouseEvent*)
{
    // m_currentHandle is kept, so the last used handle stays on top.
    m_startPressed = false;
    m_endPressed = false;
    update();
}

void RangeSlider::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // A disabled slider paints its range in the groove's colour, so the range no longer stands
        // out.
        m_rangeColor = isEnabled() ? m_handleColor : m_grooveColor;
        update();
        return;
    }
    QWidget::changeEvent(event);
}
