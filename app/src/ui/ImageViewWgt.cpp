/*
 * Gives the image view the spare width beside the side panel, and passes one enabled state to both
 * children before the widget itself.
 */
#include "ui/ImageViewWgt.h"

#include <QHBoxLayout>

ImageViewWgt::ImageViewWgt() : QWidget(nullptr)
{
    setObjectName("ImageViewWgt");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_imageView = new QWidget(this);
    m_sidePanel = new QWidget(this);
    layout->addWidget(m_imageView, 1);
    layout->addWidget(m_sidePanel, 0);
}

void ImageViewWgt::setEnabled(bool enabled)
{
    m_imageView->setEnabled(enabled);
    m_sidePanel->setEnabled(enabled);
    QWidget::setEnabled(enabled);
}
