/*
 * Opens the stored link on the mouse press, not on the release, and then lets the base class
 * handle the event. With an empty link a press has just its usual effect. The label keeps its link
 * as a string and converts it at the press, while the button stores a finished QUrl.
 */
#include "ui/widgets/LinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (!m_url.isEmpty())
        QDesktopServices::openUrl(QUrl(m_url));
    QLabel::mousePressEvent(event);
}

void LinkLabel::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QLabel::leaveEvent(event);
}

LinkButton::LinkButton(QWidget* parent) : QPushButton(parent) {}

void LinkButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_url.isEmpty())
        QDesktopServices::openUrl(m_url);
    QPushButton::mousePressEvent(event);
}

void LinkButton::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    QPushButton::enterEvent(event);
}

void LinkButton::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QPushButton::leaveEvent(event);
}
