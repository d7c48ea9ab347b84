/*
 * Shows one layer of a loaded slice model as a picture item beneath an embedded overlay widget.
 * Loading a model sets the slider's range and the width correction, draws layer 1 and queues a
 * fit; after that, slider changes go to onCurrentValueChanged, which replaces only the pixmap.
 * Zoom and position live in the item's transform and position, so they survive a change of layer.
 * Wheel and mouse events go to the items first, and the picture uses what they leave.
 */
#include "ui/preview/ImageGScene.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/status/MStatusDlg.h"
#include "ui/widgets/RangeSlider.h"
#include "ui/widgets/RangeSliderWgt.h"
#include "ui/status/StatusBar.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// The overlay is added after the picture and so stacks above it. It has no parent, as
// QGraphicsScene::addWidget demands, and the scene's proxy owns it from then on.
ImageGScene::ImageGScene()
    : m_picture(new QGraphicsPixmapItem),
      m_overlay(new QWidget),
      m_slider(new RangeSliderWgt),
      m_statusPanel(new MStatusDlg),
      m_statusBar(new StatusBar(m_statusPanel))
{
    addItem(m_picture);
    m_picture->hide();
    setBackgroundBrush(QColor(212, 225, 236));

    m_overlay->setAttribute(Qt::WA_TranslucentBackground);
    m_overlay->setWindowOpacity(0.995);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(m_slider, 1, Qt::AlignRight);
    column->addWidget(m_statusPanel, 0, Qt::AlignRight | Qt::AlignBottom);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addLayout(column);
    auto* layout = new QVBoxLayout(m_overlay);
    layout->addLayout(row);
    layout->addWidget(m_statusBar);
    addWidget(m_overlay);

    connect(m_slider, &RangeSliderWgt::currentValueChanged, this,
            &ImageGScene::onCurrentValueChanged);
    connect(this, &QGraphicsScene::sceneRectChanged, this, &ImageGScene::onSceneRectChanged);
    connect(GraphMgr::inst(), &GraphMgr::sliceModelLoaded, this,
            &ImageGScene::onSliceModelLoaded);
}

void ImageGScene::setEnabled(bool enabled)
{
    m_overlay->setEnabled(enabled);
    m_slider->setEnabled(enabled);
    m_statusBar->setEnabled(enabled);
}

void ImageGScene::setSize(const QSize& size)
{
    m_overlay->setFixedSize(size);
    zoomToFit();
}

void ImageGScene::onSceneRectChanged(const QRectF& rect)
{
    m_overlay->setFixedSize(int(rect.width()), int(rect.height()));
}

void ImageGScene::onSliceModelLoaded(graph::SliceModelPtr model, QString)
{
    // Stored first, since onCurrentValueChanged draws from m_model and returns when it is null.
    m_model = std::move(model);
    GraphMgr* graph = GraphMgr::inst();
    const int layers = graph->getSliceLayerCount(m_model);
    graph::SliceModelInfo info;
    graph->getSliceModelInfo(m_model, UiStateMgr::inst()->machineId(), info);

    // Pixels per unit of length on each axis. With 2000 pixels over 100 and 500 over 50, dx is 20
    // and dy is 10, so the display width becomes 100 * 10 = 1000 beside a height of 500, the 2:1
    // shape of the machine.
    const float dx = float(info.resolutionX) / info.machineSizeX;
    const float dy = float(info.resolutionY) / info.machineSizeY;
    m_displayWidth = int(info.resolutionX);
    m_stretch = false;
    // A file without a machine size gives no densities to correct by.
    if (std::isfinite(dx) && std::isfinite(dy) && std::fabs(dy - dx) > 0.001f) {
        m_stretch = true;
        m_displayWidth = int(info.machineSizeX * std::min(dx, dy));
    }

    m_slider->setLayerHeight(info.layerHeight);
    if (layers < 1) {
        // Nothing to step through: a one-value range on a disabled slider
        // and no picture; the facts still show.
        m_slider->setSliderRange(1, 1);
        m_slider->slider()->setEnabled(false);
        m_slider->spinBox()->setEnabled(false);
        m_picture->setPixmap(QPixmap());
        m_picture->hide();
        return;
    }
    m_slider->slider()->setEnabled(true);
    m_slider->spinBox()->setEnabled(true);
    m_slider->setSliderRange(1, layers);
    // Called directly, so the first layer is drawn even if the slider reports no change of value.
    onCurrentValueChanged(1);
    m_picture->show();
    // The fit skips a hidden picture, so it is queued after show().
    QMetaObject::invokeMethod(this, "zoomToFit", Qt::QueuedConnection);
}

void ImageGScene::onCurrentValueChanged(int value)
{
    // The slider counts from 1 and the model from 0. The check on value also keeps the unsigned
    // index below from wrapping round at 0.
    if (!m_model || value < 1)
        return;
    graph::SliceModelLayerData data;
    // On failure the picture drawn before stays.
    if (!GraphMgr::inst()->getSliceLayerImage(m_model, unsigned(value - 1), data))
        return;
    QImage image = data.image;
    // The files store exposed pixels bright; the preview shows them dark.
    uchar* bits = image.bits();  // detaches: the model's copy stays as it was
    if (bits) {
        // Each byte of the buffer is inverted, row padding included: 255 becomes 0 and 200 becomes
        // 55.
        const qsizetype count = image.sizeInBytes();
        for (qsizetype i = 0; i < count; ++i)
            bits[i] = uchar(255 - bits[i]);
    }
    if (m_stretch && m_displayWidth > 0)
        m_picture->setPixmap(QPixmap::fromImage(image.scaled(
            m_displayWidth, image.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    else
        m_picture->setPixmap(QPixmap::fromImage(image));
}

// Fits the picture into 85 % of the scene and centres it, discarding any wheel zoom and panning. A
// 2000 x 1000 picture in a 1000 x 800 scene gets min(0.425, 0.68) = 0.425, is shown 850 wide and
// starts at x = 75.
void ImageGScene::zoomToFit()
{
    if (!m_picture->isVisible())
        return;
    const QRectF box = m_picture->boundingRect();
    const float w = float(box.width());
    const float h = float(box.height());
    // A null pixmap has nothing to fit.
    if (w <= 0 || h <= 0)
        return;
    const float sw = float(width());
    const float sh = float(height());
    m_zoom = std::min(0.85f * sw / w, 0.85f * sh / h);
    m_picture->setTransform(QTransform::fromScale(m_zoom, m_zoom));
    m_picture->setPos((sw - m_zoom * w) * 0.5f, (sh - m_zoom * h) * 0.5f);
}

void ImageGScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    QGraphicsScene::wheelEvent(event);
    if (event->isAccepted() || event->orientation() != Qt::Vertical || !m_picture->isVisible())
        return;
    // A usual wheel notch is 120, giving 1.1; two notches at once give 1.21, and one backwards
    // undoes one forwards.
    const float factor = std::pow(1.1f, float(event->delta()) / 120.0f);
    m_zoom *= factor;
    const QRectF rect = sceneRect();
    // The centre in the picture's own coordinates. Half the width and height is the centre because
    // ImageGView starts the scene rectangle at 0, 0.
    const QPointF p = m_picture->mapFromScene(QPointF(rect.width() / 2, rect.height() / 2));
    QTransform step;
    step.translate(p.x(), p.y());
    step.scale(factor, factor);
    step.translate(-p.x(), -p.y());
    // The step is applied before the present transform, in picture coordinates, so the point p
    // stays where it is on screen.
    m_picture->setTransform(step * m_picture->transform());
}

void ImageGScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class runs first so that a drag on the overlay's controls, once accepted there,
    // does not pan the picture.
    QGraphicsScene::mouseMoveEvent(event);
    if (m_picture->isVisible() && !event->isAccepted() && event->buttons() != Qt::NoButton)
        m_picture->moveBy(event->scenePos().x() - event->lastScenePos().x(),
                          event->scenePos().y() - event->lastScenePos().y());
}

void ImageGScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mousePressEvent(event);
    if (!event->isAccepted())
        setFocus();
}
