/*
 * Builds a translucent widget with one icon button held at the top right, whose click goes out as
 * the widget's own signal, so receivers need not know the button.
 */
#include "ui/OverlayMenu.h"

#include <QHBoxLayout>
#include <QPushButton>

OverlayMenu::OverlayMenu() : QWidget(nullptr)
{
    setObjectName("OverlayMenu");
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    m_printBtn = new QPushButton(this);
    m_printBtn->setObjectName("printBtn");
    m_printBtn->setIcon(QIcon(":/print-print"));
    layout->addWidget(m_printBtn, 0, Qt::AlignRight | Qt::AlignTop);
    connect(m_printBtn, &QPushButton::clicked, this, &OverlayMenu::printClicked);
}
