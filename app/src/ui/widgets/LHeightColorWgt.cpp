/*
 * Fills ten palette bands from top to bottom, then writes their percentages over them in a second
 * pass.
 */
#include "ui/widgets/LHeightColorWgt.h"

#include "base/VarLHeightMgr.h"

#include <QPainter>

LHeightColorWgt::LHeightColorWgt(QWidget* parent) : QWidget(parent) {}

void LHeightColorWgt::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setPen(Qt::NoPen);
    // Each band reaches the bottom; the next one covers its lower part.
    for (int k = 1; k <= 10; ++k) {
        // Rounded down: at a height of 205 the bands start at 0, 20, 41 and so on.
        const int y = (k - 1) * h / 10;
        painter.fillRect(QRect(0, y, w, h - y), VarLHeightMgr::getLayerHeightColor(k));
    }
    painter.setPen(Qt::white);
    for (int k = 1; k <= 10; ++k)
        painter.drawText(QPoint(w / 10, (k - 1) * h / 10 + h / 10 - w / 10), QString("%1%").arg(10 * k));
}
