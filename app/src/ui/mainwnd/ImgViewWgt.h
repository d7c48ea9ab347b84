// The picture of the jxg layer viewer: fitted to the widget, zoomed with the
// wheel between the fitted scale and 2 about the mouse, dragged by hand,
// snapping back into place when it fills the widget and was moved a little.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

class ImgViewWgt : public QWidget {
    Q_OBJECT
public:
    explicit ImgViewWgt(QWidget* parent = nullptr);

    // An image of the current size keeps the zoom and position.
    void setImage(const QImage& image);
    void fitImage();

    float scale() const { return m_scale; }
    float fitScale() const { return m_fitScale; }
    QPoint offset() const { return QPoint(m_offsetX, m_offsetY); }
    const QImage& image() const { return m_image; }

protected:
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_offsetX = 0;
    int m_offsetY = 0;
    float m_scale = 1.0f;
    float m_fitScale = 1.0f;
    float m_imageWidth = 0;
    float m_imageHeight = 0;
    QImage m_image;
    QPoint m_lastPos;
};
