// The scene of the 3D view. Its only items are the panels the main window
// floats over the view; every handler gives the event to them first. Its
// background is the rendering of the model scene, its foreground the 2D
// overlay, and its handlers turn mouse, wheel, key and focus input into
// picks, drags, support, hole and platform edits and camera moves.
#pragma once

#include <QGraphicsScene>

class GraphicsScene : public QGraphicsScene {
    Q_OBJECT
public:
    GraphicsScene();

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
};
