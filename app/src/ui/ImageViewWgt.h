// The 2D layer view of printer files. For now an empty view with its side
// panel; setEnabled switches all three together.
#pragma once

#include <QWidget>

class ImageViewWgt : public QWidget {
    Q_OBJECT
public:
    ImageViewWgt();

    // Hides QWidget::setEnabled on purpose: the image view, the side panel
    // and the widget itself always share one value.
    void setEnabled(bool enabled);

private:
    QWidget* m_imageView = nullptr;
    QWidget* m_sidePanel = nullptr;
};
