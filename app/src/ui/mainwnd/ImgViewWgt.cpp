/*
 * Paints one image at a scale and an offset, both in widget pixels, and lets the mouse change
 * them. fitImage sets scale and offset for a new image size or widget size; the wheel then changes
 * both, and dragging changes the offset alone. paintEvent only reads this state, so each change
 * ends in update() or comes with a resize.
 */
#include "ui/mainwnd/ImgViewWgt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A drag that leaves the offset this close to 0, along a direction in which
// the picture fills the widget, puts it back in place.
int snap(int offset, int delta)
{
    // The range reaches further on the side the picture is coming from. Moving right, an offset of
    // -8 snaps to 0 while 8 stays; moving left it is the other way round. Steps of up to 4 away
    // from 0 are undone, so a quicker move is needed to pull the picture loose.
    const int low = delta > 0 ? -9 : -4;
    const int high = delta < 0 ? 9 : 4;
    if (delta == 0)
        return offset >= -9 && offset <= 9 ? 0 : offset;
    return offset >= low && offset <= high ? 0 : offset;
}

} // namespace

ImgViewWgt::ImgViewWgt(QWidget* parent) : QWidget(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

void ImgViewWgt::setImage(const QImage& image)
{
    // Layers of one file share a size, so stepping through them keeps the zoomed detail in view; a
    // different size makes the old scale and offset meaningless.
    const bool sameSize = image.width() == m_image.width() && image.height() == m_image.height();
    m_image = image;
    if (!sameSize)
        fitImage();
    update();
}

void ImgViewWgt::fitImage()
{
    // Also guards the divisions below; scale and offset keep their former values.
    if (m_image.isNull())
        return;
    std::printf("width: %d, height: %d\n", width(), height());
    m_imageWidth = float(m_image.width());
    m_imageHeight = float(m_image.height());
    const float sx = float(width()) / m_imageWidth;
    const float sy = float(height()) / m_imageHeight;
    // The smaller ratio makes the whole image fit, and the offsets centre it on the other axis. An
    // image of 1000 x 500 in a widget of 500 x 500 gets min(0.5, 1.0) = 0.5 and the offset (0,
    // 125).
    m_scale = m_fitScale = std::min(sx, sy);
    m_offsetX = int((float(width()) - m_imageWidth * m_scale) * 0.5f);
    m_offsetY = int((float(height()) - m_imageHeight * m_scale) * 0.5f);
}

void ImgViewWgt::enterEvent(QEvent* event)
{
    setCursor(Qt::OpenHandCursor);
    QWidget::enterEvent(event);
}

void ImgViewWgt::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)), Qt::black);
    if (m_image.isNull())
        return;
    painter.drawImage(QRect(m_offsetX, m_offsetY, int(m_imageWidth * m_scale),
                            int(m_imageHeight * m_scale)),
                      m_image, m_image.rect());
}

void ImgViewWgt::mousePressEvent(QMouseEvent* event)
{
    setCursor(Qt::ClosedHandCursor);
    m_lastPos = event->pos();
}

// With Qt's default of no mouse tracking, moves arrive only while a button is held, so m_lastPos
// has been set by the press.
void ImgViewWgt::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    const int dx = pos.x() - m_lastPos.x();
    const int dy = pos.y() - m_lastPos.y();
    m_offsetX += dx;
    m_offsetY += dy;
    // Each axis snaps only when the scaled picture matches the widget to within 2 pixels there,
    // which leaves room for rounding. Zoomed in, the picture moves freely.
    if (std::fabs(m_imageWidth * m_scale - float(width())) < 2.0f)
        m_offsetX = snap(m_offsetX, dx);
    if (std::fabs(m_imageHeight * m_scale - float(height())) < 2.0f)
        m_offsetY = snap(m_offsetY, dy);
    m_lastPos = pos;
    update();
}

void ImgViewWgt::mouseReleaseEvent(QMouseEvent*)
{
    setCursor(Qt::OpenHandCursor);
}

void ImgViewWgt::resizeEvent(QResizeEvent* event)
{
    // A resize drops the user's zoom and position, because the fitted scale depends on the
    // widget's size.
    fitImage();
    QWidget::resizeEvent(event);
}

void ImgViewWgt::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    if (delta.y() == 0 || std::abs(delta.x()) > std::abs(delta.y()))
        return;
    const float s = m_scale;
    const float f = m_fitScale;
    // One wheel notch is 120 units and scales by 1.1; finer steps give the matching fraction of
    // it.
    const float c = std::pow(1.1f, float(delta.y()) / 120.0f) * s;
    float t;
    // Zooming out stops at the fitted scale: with f 0.5 and s 0.52, one notch back gives 0.47,
    // which becomes 0.5. A scale already below the fitted one may grow but not shrink further.
    if (c < f)
        t = s >= f ? f : std::max(s, c);
    else
        t = c > 2.0f ? 2.0f : c;
    if (t == s)
        return;
    const QPoint p = event->position().toPoint();
    // The offset moves by (mouse - offset) * (1 - t / s), which keeps the same image point under
    // the mouse. With width 1000, s 0.5, t 1.0, offset 0 and the mouse at 250, the new offset is
    // -250, and image point 500 is still drawn at 250.
    const int spanX = int(s * m_imageWidth);
    const int spanY = int(s * m_imageHeight);
    // No picture, or one shrunk to nothing: nothing to keep under the mouse.
    if (spanX != 0)
        m_offsetX = int(float(p.x() - m_offsetX) * (s - t) / float(spanX) * m_imageWidth + float(m_offsetX));
    if (spanY != 0)
        m_offsetY = int(float(p.y() - m_offsetY) * (s - t) / float(spanY) * m_imageHeight + float(m_offsetY));
    m_scale = t;
    update();
}
