/*
 * Takes a picture button through the steps unselected, selected and expanded. The radio button's
 * toggled and clicked signals drive the steps, while the mouse events mostly choose the picture. A
 * click that checks the button emits toggled before clicked, so onToggle() runs ahead of
 * onClick(). m_ready decides whether a click opens the panel or merely selects, and readyed offers
 * that state to other buttons.
 */
#include "ui/widgets/ImgExpandBtn.h"

#include "ui/widgets/ImgBtnPaint.h"

#include <QMouseEvent>

namespace {
QPixmap load(const QString& path) { return path.isEmpty() ? QPixmap() : QPixmap(path); }
} // namespace

ImgExpandBtn::ImgExpandBtn(int width, int height, int hitWidth, int hitHeight, const QString& normal,
                           const QString& checked, const QString& hover, const QString& expand,
                           const QString& disabled)
    : QRadioButton(nullptr), m_hitRect(0, 0, hitWidth, hitHeight), m_current(&m_normal), m_normal(load(normal)),
      m_checked(load(checked)), m_hover(load(hover)), m_expand(load(expand)), m_disabled(load(disabled))
{
    setFixedSize(width, height);
    // Moves must arrive with no button held too, since the hover picture depends on whether the
    // pointer is inside the hit area.
    setMouseTracking(true);
    connect(this, &QRadioButton::clicked, this, &ImgExpandBtn::onClick);
    connect(this, &QRadioButton::toggled, this, &ImgExpandBtn::onToggle);
}

// Keeps only the address, so the argument has to be one of this object's own pictures, never a
// temporary.
void ImgExpandBtn::show(const QPixmap& pix)
{
    if (m_current == &pix)
        return;
    m_current = &pix;
    update();
}

// Checking from code makes the button ready at once, so the next click opens the panel. The base
// setChecked() is not virtual: a call through a base pointer skips this step.
void ImgExpandBtn::setChecked(bool checked)
{
    if (checked) {
        m_ready = true;
        show(m_checked);
    } else {
        show(m_normal);
    }
    QRadioButton::setChecked(checked);
}

void ImgExpandBtn::setEnabled(bool enabled)
{
    // Compared before the base call, which changes what isEnabled() returns.
    if (enabled != isEnabled())
        show(enabled ? m_normal : (m_disabled.isNull() ? m_normal : m_disabled));
    QRadioButton::setEnabled(enabled);
}

void ImgExpandBtn::setDisabled(bool disabled) { setEnabled(!disabled); }

void ImgExpandBtn::setExpanded(bool value)
{
    if (value == m_expanded)
        return;
    if (value) {
        // Checking may run onToggle(), which shows the checked picture, so the expand picture has
        // to be set afterwards.
        QRadioButton::setChecked(true);
        m_ready = true;
        show(m_expand);
    } else {
        show(m_checked);
    }
    m_expanded = value;
    emit readyed(value);
    update();
}

void ImgExpandBtn::setHitSize(int width, int height) { m_hitRect = QRect(0, 0, width, height); }

void ImgExpandBtn::setReadyed(bool ready) { m_ready = ready; }

void ImgExpandBtn::updateExpandPix()
{
    if (!m_hovering && m_current == &m_expand)
        show(m_checked);
}

void ImgExpandBtn::onToggle(bool checked)
{
    if (checked) {
        show(m_checked);
        return;
    }
    // Another button took the selection while this panel was open. Only expanded(false) goes out:
    // readyed(false) here would clear the ready flag of the button just clicked before its
    // onClick() runs, and it would then need a second click to open.
    if (m_expanded) {
        m_expanded = false;
        emit expanded(false);
    }
    m_ready = false;
    show(m_normal);
}

void ImgExpandBtn::onClick()
{
    // m_ready stays true on closing, so the next click opens the panel again.
    if (m_expanded) {
        m_expanded = false;
        emit expanded(false);
        emit readyed(false);
        return;
    }
    if (!m_ready) {
        // The first click only selects the mode.
        if (isChecked())
            m_ready = true;
        return;
    }
    m_expanded = true;
    show(m_expand);
    emit expanded(true);
    emit readyed(true);
}

void ImgExpandBtn::mousePressEvent(QMouseEvent* event)
{
    // The pressed picture (the checked one) shows while the button is held.
    if (event->button() == Qt::LeftButton && isEnabled() && m_hitRect.contains(event->pos())) {
        m_holding = true;
        show(m_checked);
    }
    QRadioButton::mousePressEvent(event);
}

void ImgExpandBtn::mouseReleaseEvent(QMouseEvent* event)
{
    const bool held = m_holding && event->button() == Qt::LeftButton;
    if (held)
        m_holding = false;
    // The click's own pictures come first (checked, expanded).
    QRadioButton::mouseReleaseEvent(event);
    // The base handler has run the click by now, so these tests see its result. After a first,
    // selecting click with the pointer still inside, the expand picture appears although the panel
    // is closed.
    if (held && !m_expanded && isEnabled())
        showHover(event->pos());
}

void ImgExpandBtn::showHover(const QPoint& pos)
{
    const bool inside = m_hitRect.contains(pos);
    if (isChecked())
        show(inside ? m_expand : m_checked);
    else
        show(inside ? m_hover : m_normal);
}

void ImgExpandBtn::mouseMoveEvent(QMouseEvent* event)
{
    m_hovering = true;
    if (m_expanded)
        return;
    if (m_holding) {
        // Held: pressed over the hit area, the resting picture beside it.
        const bool inside = m_hitRect.contains(event->pos());
        show(inside || isChecked() ? m_checked : m_normal);
        return;
    }
    showHover(event->pos());
}

void ImgExpandBtn::leaveEvent(QEvent* event)
{
    m_hovering = false;
    if (!isEnabled() || m_expanded)
        return;
    show(isChecked() ? m_checked : m_normal);
    QRadioButton::leaveEvent(event);
}

// The hit area excludes its far edges: a width of 20 covers x from 0 to 19.
bool ImgExpandBtn::hitButton(const QPoint& pos) const { return m_hitRect.contains(pos); }

void ImgExpandBtn::paintEvent(QPaintEvent*)
{
    paintBtnPicture(this, *m_current, !isEnabled() && m_disabled.isNull());
}
