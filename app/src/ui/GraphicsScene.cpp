#include "ui/GraphicsScene.h"

#include <QPainter>

GraphicsScene::GraphicsScene()
    : QGraphicsScene(static_cast<QObject*>(nullptr))
{
}

void GraphicsScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    // Until the scene facade is linked the view shows an empty backdrop.
    painter->fillRect(rect, QColor(200, 200, 200));
}

void GraphicsScene::drawForeground(QPainter*, const QRectF&)
{
    // The overlay painter draws here once the main window's overlay exists.
}
