/*
 * Turns input on the 3D view into calls on GraphMgr and repaints when that object reports a
 * change. Press, move, double click and wheel first run the base handler, and act on the view
 * itself just when no item accepted the event. Positions pass through windowPoint(), which flips
 * y, before they reach GraphMgr. Painting has two layers: GraphMgr renders the background, then
 * m_painter draws the foreground on top, and its unfinished drawings end when focus leaves.
 */
#include "ui/GraphicsScene.h"

#include "back/GraphMgr.h"
#include "back/TextMgr.h"
#include "ui/MainWndPtr.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>

#include <cmath>
#include <new>

namespace {

bool shiftHeld(Qt::KeyboardModifiers m) { return m == Qt::ShiftModifier; }

} // namespace

GraphicsScene::GraphicsScene()
    : QGraphicsScene(static_cast<QObject*>(nullptr))
{
    // update() without a rectangle schedules a repaint of the whole scene instead of painting at
    // once.
    connect(GraphMgr::inst(), &GraphMgr::sceneUpdated, this, [this] { update(); });
}

QPoint GraphicsScene::windowPoint(const QPointF& scenePos) const
{
    const QPointF p = windowPointF(scenePos);
    return QPoint(int(p.x()), int(p.y()));  // int() truncates toward zero
}

QPointF GraphicsScene::windowPointF(const QPointF& scenePos) const
{
    // Scene y grows downwards and window y upwards: with a scene 600 high, scene y 100 becomes
    // 500.
    return QPointF(scenePos.x(), sceneRect().height() - scenePos.y());
}

void GraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mousePressEvent(event);
    if (event->isAccepted() || event->button() != Qt::LeftButton)
        return;
    // The modifiers must equal Control exactly, so Control with Shift still picks singly.
    const bool control = event->modifiers() == Qt::ControlModifier;
    GraphMgr::inst()->setPickMode(control ? graph::PICK_TOGGLE : graph::PICK_SINGLE);
}

void GraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (!event->isAccepted())
        doDrag(event);
}

void GraphicsScene::orbit(const QPoint& cur, const QPoint& last)
{
    GraphMgr* graph = GraphMgr::inst();
    graph->yaw(float(cur.x() - last.x()));
    graph->pitch(float(last.y() - cur.y()));  // y upwards: dragging down pitches positively
}

bool GraphicsScene::doDrag(QGraphicsSceneMouseEvent* event)
{
    // The view's own camera rules (the editing tools come with the UI state).
    GraphMgr* graph = GraphMgr::inst();
    const QPoint cur = windowPoint(event->scenePos());
    const QPoint last = windowPoint(event->lastScenePos());
    const bool shift = shiftHeld(event->modifiers());
    const Qt::MouseButtons buttons = event->buttons();
    const bool left = buttons == Qt::LeftButton;
    const bool right = buttons == Qt::RightButton;
    const bool middle = buttons == Qt::MiddleButton;
    // Shift swaps the roles of left and right, while middle translates with or without it. The
    // button comparisons are exact, so two buttons held together match neither branch and the
    // result is false.
    if ((right && shift) || (left && !shift) || middle) {
        graph->translate(cur.x(), cur.y(), last.x(), last.y());
        return true;
    }
    if ((right && !shift) || (left && shift)) {
        orbit(cur, last);
        return true;
    }
    return false;
}

void GraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseReleaseEvent(event);
}

void GraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
    if (event->isAccepted() || event->button() != Qt::LeftButton)
        return;
    const QPoint p = windowPoint(event->scenePos());
    GraphMgr::inst()->setViewMode(p.x(), p.y());
}

void GraphicsScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    QGraphicsScene::wheelEvent(event);
    if (!event->isAccepted() && event->orientation() == Qt::Vertical) {
        // A delta of -120 gives 1/1.1, about 0.91, so one notch back undoes one notch forward.
        const QPoint p = windowPoint(event->scenePos());
        // Single precision, as the renderer takes it: one notch of 120 is 1.1.
        const float factor = std::pow(1.1f, float(event->delta()) / 120.0f);
        GraphMgr::inst()->mouseScale(p.x(), p.y(), factor);
    }
    // Accepted even when nothing was scaled, which keeps QGraphicsView from scrolling on the same
    // event.
    event->accept();
}

void GraphicsScene::keyPressEvent(QKeyEvent* event)
{
    // Control drops the support preview at once.
    if (event->key() == Qt::Key_Control)
        GraphMgr::inst()->resetPreviewedSupport();
    QGraphicsScene::keyPressEvent(event);
}

void GraphicsScene::focusOutEvent(QFocusEvent*)
{
    if (m_painter.isDrawingCutLine())
        m_painter.endDrawCutLine();
    if (m_painter.isDrawingPickRect())
        m_painter.endDrawPickRect();
}

void GraphicsScene::drawBackground(QPainter* painter, const QRectF&)
{
    // Raw OpenGL between the painter's own drawing.
    painter->beginNativePainting();
    try {
        GraphMgr::inst()->render();
    } catch (const std::bad_alloc&) {
        // Native painting must be closed on this path too, and before the message box, whose event
        // loop can start another paint.
        painter->endNativePainting();
        GraphMgr::inst()->removeUnrenderableModel();
        QMessageBox::critical(MainWndPtr::s_ptr, TextMgr::text(TxtError10), TextMgr::text(TxtOutMemory),
                              QMessageBox::Ok);
        return;
    }
    painter->endNativePainting();
}

void GraphicsScene::drawForeground(QPainter* painter, const QRectF& rect)
{
    m_painter.draw(painter, rect);
}
