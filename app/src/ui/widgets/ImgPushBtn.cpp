#include "ui/widgets/ImgPushBtn.h"

#include "ui/widgets/ImgBtnPaint.h"

#include <QEvent>
#include <QMouseEvent>

namespace {
// An empty path gives a null picture (QPixmap would warn about it otherwise).
QPixmap load(const QString& path) { return path.isEmpty() ? QPixmap() : QPixmap(path); }
} // namespace

ImgPushBtn::ImgPushBtn(int width, int height, const QString& normal, const QString& pressed, const QString& hover,
                       const QString& disabled)
    : QAbstractButton(nullptr), m_normal(load(normal)), m_pressed(load(pressed)), m_hover(load(hover)),
      m_disabled(load(disabled))
{
    setFixedSize(width, height);
}

const QPixmap& ImgPushBtn::currentPixmap() const
{
    switch (m_slot) {
    case Pressed: return m_pressed;
    case Hover: return m_hover;
    case Disabled: return m_disabled.isNull() ? m_normal : m_disabled;
    default: return m_normal;
    }
}

void ImgPushBtn::show(Slot slot)
{
    m_slot = slot;
    update();
}

void ImgPushBtn::applyEnabledPicture(bool enabled) { show(enabled ? Normal : Disabled); }

void ImgPushBtn::setEnabled(bool enabled)
{
    applyEnabledPicture(enabled);
    QAbstractButton::setEnabled(enabled);
}

void ImgPushBtn::setDisabled(bool disabled) { setEnabled(!disabled); }

void ImgPushBtn::resetImage(const QString& normal, const QString& pressed, const QString& hover,
                            const QString& disabled)
{
    m_normal = load(normal);
    m_pressed = load(pressed);
    m_hover = load(hover);
    m_disabled = load(disabled);
    update();
}

void ImgPushBtn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        applyEnabledPicture(isEnabled());
    QAbstractButton::changeEvent(event);
}

void ImgPushBtn::enterEvent(QEvent* event)
{
    // An enter that comes while the button is held (a window over the view
    // may send it after the press) keeps the pressed picture.
    if (isEnabled() && !m_holding)
        show(Hover);
    QAbstractButton::enterEvent(event);
}

void ImgPushBtn::leaveEvent(QEvent* event)
{
    // While held, the moves decide (rule of the drag out).
    if (isEnabled() && !m_holding)
        show(Normal);
    QAbstractButton::leaveEvent(event);
}

void ImgPushBtn::mousePressEvent(QMouseEvent* event)
{
    m_holding = event->button() == Qt::LeftButton;
    show(Pressed);
    QAbstractButton::mousePressEvent(event);
}

void ImgPushBtn::mouseMoveEvent(QMouseEvent* event)
{
    // Leaving the button during a press shows the normal picture; coming
    // back does not bring the pressed one back.
    if (!rect().contains(event->pos()))
        show(Normal);
    QAbstractButton::mouseMoveEvent(event);
}

void ImgPushBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_holding = false;
    show(hitButton(event->pos()) ? Hover : Normal);
    QAbstractButton::mouseReleaseEvent(event);
}

void ImgPushBtn::paintEvent(QPaintEvent*)
{
    paintBtnPicture(this, currentPixmap(), !isEnabled() && m_disabled.isNull());
}
