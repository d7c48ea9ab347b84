/*
 * Paints the 2D overlay of the scene: drag labels, then the cut line, then the selection rectangle
 * on top. The begin, move and end functions only store points and a flag, which the next draw()
 * reads; none of them requests a repaint, so that is left to the caller. Stored points and label
 * positions have y growing upwards and are flipped against the height of the drawn rectangle.
 */
#include "ui/view/GScenePainter.h"

#include "back/facade/GraphMgr.h"

#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>

void GScenePainter::draw(QPainter* painter, const QRectF& rect)
{
    drawText(painter, rect);
    drawCutLine(painter, rect);
    drawPickRect(painter, rect);
}

void GScenePainter::drawCutLine(QPainter* painter, const QRectF& rect)
{
    if (!m_drawingCutLine)
        return;
    const double h = rect.height();
    painter->setPen(QPen(QColor(0, 128, 255, 192), 2));
    painter->setRenderHint(QPainter::Antialiasing);
    // With a height of 600, a stored y of 100 is drawn at 500.
    painter->drawLine(QPointF(m_cutBegin.x(), h - m_cutBegin.y()), QPointF(m_cutEnd.x(), h - m_cutEnd.y()));
}

void GScenePainter::drawPickRect(QPainter* painter, const QRectF& rect)
{
    if (!m_drawingPickRect)
        return;
    const double h = rect.height();
    painter->setPen(QColor(30, 144, 255, 128));
    painter->setBrush(QColor(30, 144, 255, 64));
    // Width and height may be negative: the rectangle is drawn as dragged.
    painter->drawRect(QRectF(m_pickFirst.x(), h - m_pickFirst.y(), m_pickSecond.x() - m_pickFirst.x(),
                             (h - m_pickSecond.y()) - (h - m_pickFirst.y())));
}

// Both ends start at p, so a repaint before the first move cannot show the end of an earlier line.
void GScenePainter::beginDrawCutLine(const QPointF& p)
{
    m_cutBegin = p;
    m_cutEnd = p;
    m_drawingCutLine = true;
}

void GScenePainter::moveCutLine(const QPointF& p)
{
    m_cutEnd = p;
}

// False when the line ends where it began, as after a click without a drag. The points keep their
// values; only the flag stops the drawing.
bool GScenePainter::endDrawCutLine()
{
    m_drawingCutLine = false;
    return m_cutBegin != m_cutEnd;
}

void GScenePainter::beginDrawPickRect(const QPointF& p)
{
    m_pickFirst = p;
    m_pickSecond = p;
    m_drawingPickRect = true;
}

void GScenePainter::movePickRect(const QPointF& p)
{
    m_pickSecond = p;
}

bool GScenePainter::endDrawPickRect()
{
    m_drawingPickRect = false;
    return m_pickFirst != m_pickSecond;
}

void GScenePainter::drawText(QPainter* painter, const QRectF& rect)
{
    QVector<graph::TextInfo> labels;
    GraphMgr::inst()->getDragText(labels);
    if (labels.size() > 1)
        adjustText(labels, painter->fontMetrics());
    const double h = rect.height();
    for (const graph::TextInfo& label : labels) {
        // Each channel times 255 in single precision, truncated.
        painter->setPen(QColor(int(label.r * 255.0f), int(label.g * 255.0f), int(label.b * 255.0f), 255));
        // The point is the left end of the text's baseline, which is also the origin of the
        // rectangles adjustText() compares.
        painter->drawText(QPoint(label.x, int(h - label.y)), label.text);
    }
}

void GScenePainter::adjustText(QVector<graph::TextInfo>& labels, const QFontMetrics& metrics)
{
    if (labels.size() < 2)
        return;
    // The steps below need ascending y: they push index 0 towards smaller y and the last compared
    // label towards larger y.
    std::sort(labels.begin(), labels.end(),
              [](const graph::TextInfo& a, const graph::TextInfo& b) { return a.y < b.y; });
    // Every rectangle from the values before any label moves; the label's x
    // is not applied, so only the vertical extents decide an overlap.
    const int n = std::min(3, labels.size());
    QRect r[3];
    // Only the first three labels in y order are compared; further ones stay where they are.
    for (int i = 0; i < n; ++i)
        r[i] = metrics.boundingRect(labels[i].text).translated(0, labels[i].y);
    if (labels.size() == 2) {
        if (r[0].intersects(r[1])) {
            // Each label takes half of the overlap: a bottom of 103 and a top of 99 give 2, so one
            // moves down by 2 and the other up by 2.
            const int d = (r[0].bottom() - r[1].top()) / 2;
            labels[0].y -= d;
            labels[1].y += d;
        }
        return;
    }
    // With three or more labels the middle one stays fixed and its neighbours take the whole
    // shift: a top of 98 against a bottom of 103 adds -5 to the lowest label.
    if (r[0].intersects(r[1]))
        labels[0].y += r[1].top() - r[0].bottom();
    if (r[2].intersects(r[1]))
        labels[2].y += r[1].bottom() - r[2].top();
}
