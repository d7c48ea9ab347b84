/*
 * Keeps a radio button's picture in step with its checked state, its enabled state and the
 * pointer. Each change points m_current at one of the object's own pictures and asks for a
 * repaint, which draws that picture.
 */
#include "ui/widgets/ImgRdoBtn.h"

#include "ui/widgets/ImgBtnPaint.h"


namespace {
QPixmap load(const QString& path) { return path.isEmpty() ? QPixmap() : QPixmap(path); }
} // namespace

ImgRdoBtn::ImgRdoBtn(int width, int height, const QString& normal, const QString& checked, const QString& hover,
                     const QString& disabled)
    : QRadioButton(nullptr), m_current(&m_normal), m_normal(load(normal)), m_checked(load(checked)),
      m_hover(load(hover)), m_disabled(load(disabled))
{
    setFixedSize(width, height);
    // Covers changes that bypass setChecked() below, such as a user's click or the group
    // unchecking this button.
    connect(this, &QRadioButton::toggled, this, &ImgRdoBtn::onToggle);
}

void ImgRdoBtn::show(const QPixmap& pix)
{
    m_current = &pix;
    update();
}

void ImgRdoBtn::setChecked(bool checked)
{
    show(checked ? m_checked : m_normal);
    QRadioButton::setChecked(checked);
}

void ImgRdoBtn::onToggle(bool checked) { show(checked ? m_checked : m_normal); }

void ImgRdoBtn::setEnabled(bool enabled)
{
    // Without a disabled picture the normal one stands in, and paintEvent() fades it.
    show(enabled ? m_normal : (m_disabled.isNull() ? m_normal : m_disabled));
    QRadioButton::setEnabled(enabled);
}

void ImgRdoBtn::setDisabled(bool disabled) { setEnabled(!disabled); }

void ImgRdoBtn::enterEvent(QEvent* event)
{
    // A checked button keeps its checked picture under the pointer.
    if (isEnabled() && !isChecked())
        show(m_hover);
    QRadioButton::enterEvent(event);
}

void ImgRdoBtn::leaveEvent(QEvent* event)
{
    if (isEnabled() && !isChecked())
        show(m_normal);
    QRadioButton::leaveEvent(event);
}

bool ImgRdoBtn::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void ImgRdoBtn::paintEvent(QPaintEvent*)
{
    paintBtnPicture(this, *m_current, !isEnabled() && m_disabled.isNull());
}
