// The scene of the print-file preview: one layer picture, zoomed with the
// wheel about the view's centre and panned with any mouse button, under an
// overlay holding the layer slider, the machine status panel and the task
// status bar.
#pragma once

#include "back/facade/GraphMetaTypes.h"

#include <QGraphicsScene>

class MStatusDlg;
class QGraphicsPixmapItem;
class RangeSliderWgt;
class StatusBar;

class ImageGScene : public QGraphicsScene {
    Q_OBJECT
public:
    ImageGScene();

    // The overlay, the layer slider and the status bar; the status panel
    // keeps its own state.
    void setEnabled(bool enabled);
    void setSize(const QSize& size);

    QGraphicsPixmapItem* picture() const { return m_picture; }
    RangeSliderWgt* layerSlider() const { return m_slider; }
    QWidget* overlay() const { return m_overlay; }
    float zoom() const { return m_zoom; }
    bool stretched() const { return m_stretch; }
    int displayWidth() const { return m_displayWidth; }

    Q_INVOKABLE void zoomToFit();

public slots:
    void onSliceModelLoaded(graph::SliceModelPtr model, QString file);
    void onCurrentValueChanged(int value);
    void onSceneRectChanged(const QRectF& rect);

protected:
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QGraphicsPixmapItem* m_picture;
    float m_zoom = 1.0f;
    graph::SliceModelPtr m_model;
    QWidget* m_overlay;
    RangeSliderWgt* m_slider;
    MStatusDlg* m_statusPanel;
    StatusBar* m_statusBar;
    bool m_stretch = false;
    int m_displayWidth = 1;
};
