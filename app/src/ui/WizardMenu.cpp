/*
 * Starts hidden on page 0; later page changes go through setCurrentIndex(), which also queues the
 * matching show or hide.
 */
#include "ui/WizardMenu.h"

#include <QLabel>

WizardMenu::WizardMenu(QMenuBar* menuBar, OverlayMenu* overlay)
    : QStackedWidget(nullptr), m_menuBar(menuBar), m_overlay(overlay)
{
    setObjectName("WizardMenu");
    addWidget(new QWidget(this));
    for (int page = 1; page <= 3; ++page)
        addWidget(new QLabel(this));
    // The base version sets the page without queuing a visibility change.
    QStackedWidget::setCurrentIndex(0);
    hide();
}

void WizardMenu::setCurrentIndex(int index)
{
    QMetaObject::invokeMethod(this, "setVisible", Qt::QueuedConnection, Q_ARG(bool, index != 0));
    QStackedWidget::setCurrentIndex(index);
}
