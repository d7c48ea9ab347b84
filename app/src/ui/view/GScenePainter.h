// The 2D overlay of the 3D view: the cut line and the pick rectangle being
// drawn, kept here so that the viewport input can begin, move and end them.
// Points are window points with y counted upwards from the bottom.
#pragma once

#include "graph/TextInfo.h"

#include <QPointF>
#include <QRectF>
#include <QVector>

class QFontMetrics;
class QPainter;

class GScenePainter {
public:
    // The drag's measurement labels, then the figures being drawn.
    void draw(QPainter* painter, const QRectF& rect);
    // The labels of the drag in progress (at most three), moved apart.
    static void drawText(QPainter* painter, const QRectF& rect);
    // Moves overlapping labels apart vertically; sorts them by y.
    static void adjustText(QVector<graph::TextInfo>& labels, const QFontMetrics& metrics);
    void drawCutLine(QPainter* painter, const QRectF& rect);
    void drawPickRect(QPainter* painter, const QRectF& rect);

    void beginDrawCutLine(const QPointF& p);
    void moveCutLine(const QPointF& p);
    // True when the line has two different ends.
    bool endDrawCutLine();
    bool isDrawingCutLine() const { return m_drawingCutLine; }
    QPointF cutLineBegin() const { return m_cutBegin; }
    QPointF cutLineEnd() const { return m_cutEnd; }

    void beginDrawPickRect(const QPointF& p);
    void movePickRect(const QPointF& p);
    // True when the two corners differ.
    bool endDrawPickRect();
    bool isDrawingPickRect() const { return m_drawingPickRect; }
    QPointF pickRectFirst() const { return m_pickFirst; }
    QPointF pickRectSecond() const { return m_pickSecond; }

private:
    QPointF m_cutBegin;
    QPointF m_cutEnd;
    bool m_drawingCutLine = false;
    QPointF m_pickFirst;
    QPointF m_pickSecond;
    bool m_drawingPickRect = false;
};
