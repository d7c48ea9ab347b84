/*
 * Creates a dialog without parent or window flags and fills it with its colour.
 */
#include "ui/widgets/OverlayDlg.h"

#include <QPainter>

OverlayDlg::OverlayDlg(QColor background) : QDialog(nullptr, Qt::WindowFlags()), m_background(background) {}

void OverlayDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(0, 0, width(), height(), m_background);
}
