/*
 * Stretches a picture over the button's whole rectangle without keeping its proportions; a null
 * picture draws nothing.
 */
#include "ui/widgets/ImgBtnPaint.h"

#include <QPainter>
#include <QWidget>

void paintBtnPicture(QWidget* button, const QPixmap& picture, bool faded)
{
    if (picture.isNull())
        return;
    QPainter painter(button);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (faded)
        painter.setOpacity(0.4);
    painter.drawPixmap(QRect(0, 0, button->width(), button->height()), picture, picture.rect());
}
