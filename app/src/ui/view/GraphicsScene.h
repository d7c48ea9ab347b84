// The scene of the 3D view. Its only items are the panels the main window
// floats over the view; every handler gives the event to them first. Its
// background is the rendering of the model scene, its foreground the 2D
// overlay, and its handlers turn mouse, wheel, key and focus input into
// picks, drags, support, hole and platform edits and camera moves.
#pragma once

#include "graph/ScaffoldParam.h"
#include "ui/view/GScenePainter.h"

#include "graph/HoleStructure.h"
#include "support/SupportParam.h"

#include <QGraphicsScene>
#include <QPoint>

class QDialog;

class GraphicsScene : public QGraphicsScene {
    Q_OBJECT
public:
    GraphicsScene();

    // The parameter records, built from the settings at every call.
    support::SupportParam getSupportParam() const;
    graph::HoleParam getMakeHoleParam() const;
    graph::ScaffoldSupportParam getBracketSupportParam() const;

    // The dialog a right click on picked supports opens in support editing
    // (owned by the main window); none until it is set.
    void setSupportEditDlg(QDialog* dialog) { m_supportEditDlg = dialog; }

    GScenePainter& painter() { return m_painter; }

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    // The window point of a scene position: y counted upwards from the
    // bottom, both truncated toward zero.
    QPoint windowPoint(const QPointF& scenePos) const;
    QPointF windowPointF(const QPointF& scenePos) const;
    // One step of a drag; true when the move was handled.
    bool doDrag(QGraphicsSceneMouseEvent* event);
    void hover(QGraphicsSceneMouseEvent* event);
    void orbit(const QPoint& cur, const QPoint& last);

    bool m_draggingModels = false;
    bool m_draggingCutPlane = false;
    bool m_addingSupport = false;
    bool m_pickedAtPress = false;
    bool m_draggingEditedSupport = false;
    GScenePainter m_painter;
    QDialog* m_supportEditDlg = nullptr;  // not owned
};
