/*
 * Keeps the two ends of a cut line and of a pick rectangle while they are dragged, and paints each
 * one whose flag is up. Begin sets both ends to the same point and raises the flag, move shifts
 * the second end, and end lowers the flag but leaves the points. The points count y upwards from
 * the bottom, so drawing subtracts them from the height.
 */
#include "ui/GScenePainter.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>

void GScenePainter::draw(QPainter* painter, const QRectF& rect)
{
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
    painter->drawLine(QPointF(m_cutBegin.x(), h - m_cutBegin.y()), QPointF(m_cutEnd.x(), h - m_cutEnd.y()));
}

void GScenePainter::drawPickRect(QPainter* painter, const QRectF& rect)
{
    if (!m_drawingPickRect)
        return;
    // With height 600, a drag from (10, 100) to (50, 300) gives the corner (10, 500), width 40 and
    // height 300 - 500 = -200.
    const double h = rect.height();
    painter->setPen(QColor(30, 144, 255, 128));
    painter->setBrush(QColor(30, 144, 255, 64));
    // Width and height may be negative: the rectangle is drawn as dragged.
    painter->drawRect(QRectF(m_pickFirst.x(), h - m_pickFirst.y(), m_pickSecond.x() - m_pickFirst.x(),
                             (h - m_pickSecond.y()) - (h - m_pickFirst.y())));
}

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

bool GScenePainter::endDrawCutLine()
{
    m_drawingCutLine = false;
    // False when the line has no length, as after a click without a drag.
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
