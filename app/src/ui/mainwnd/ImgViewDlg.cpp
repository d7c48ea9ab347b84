/*
 * Shows the layers of a jxg model one at a time beside a slider and a number field that mirror
 * each other. A loaded model arrives in onJxgLoaded, which stores it, sets up title, ranges and
 * sizes in initWidget, draws the preview with updateLayer(0) and then blocks in exec(). While it
 * runs, slider and field both end in onLayerChanged, which brings them into step and calls
 * updateLayer. done() drops the model, and a null m_model turns later layer changes into no-ops.
 */
#include "ui/mainwnd/ImgViewDlg.h"

#include "back/facade/GraphMgr.h"
#include "ui/mainwnd/ImgViewWgt.h"
#include "ui/widgets/IntValidator.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

ImgViewDlg::ImgViewDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint),
      m_slider(new QSlider),
      m_infoLabel(new QLabel(this)),
      m_layerEdit(new QLineEdit),
      m_validator(new IntValidator(0, 0, this)),
      m_imageView(new ImgViewWgt)
{
    setObjectName("ImgViewDlg");
    m_infoLabel->setStyleSheet("color: white; font:14px");
    m_infoLabel->setFixedHeight(15);
    m_infoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_infoLabel->setMargin(0);
    m_infoLabel->raise();
    m_infoLabel->hide();
    m_layerEdit->setFixedWidth(45);
    m_layerEdit->setAlignment(Qt::AlignCenter);
    m_layerEdit->setValidator(m_validator);

    // An explicit minimum also keeps the layout from imposing its own, which would follow the
    // fixed-size picture widget and stop the user from making the dialog smaller.
    setMinimumSize(400, 400);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(m_slider, 0, Qt::AlignHCenter);
    column->addWidget(m_layerEdit, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 12, 10, 0);
    row->addStretch();
    row->addLayout(column);
    row->addStretch();
    row->addWidget(m_imageView);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addLayout(row);

    connect(m_slider, &QSlider::valueChanged, this, &ImgViewDlg::onLayerChanged);
    connect(m_layerEdit, &QLineEdit::editingFinished, this, &ImgViewDlg::onLayerChanged);
    // Queued, so the slot starts from the event loop after the emitter has gone on; a direct call
    // would hold the emitter inside exec() until the dialog closes.
    connect(GraphMgr::inst(), &GraphMgr::_jxgLoaded, this, &ImgViewDlg::onJxgLoaded,
            Qt::QueuedConnection);
}

// The zeros go first, then a point left at the end: 0.050 gives "0.05", 3.000 gives "3." and then
// "3". The point also protects whole numbers, so 10.000 becomes "10" and not "1".
QString ImgViewDlg::toString(float value)
{
    QString text = QString::number(double(value), 'f', 3);
    text.remove(QRegularExpression("0*$"));
    text.remove(QRegularExpression("\\.$"));
    return text;
}

void ImgViewDlg::onJxgLoaded(graph::JxgModelPtr model, QString path)
{
    if (!model)
        return;
    m_model = std::move(model);
    initWidget(path);
    // Needed because initWidget resets the slider with its signals blocked, so nothing has drawn
    // the preview of the new model yet.
    updateLayer(0);
    exec();
}

void ImgViewDlg::done(int result)
{
    m_model.reset();
    QDialog::done(result);
}

void ImgViewDlg::initWidget(const QString& path)
{
    GraphMgr* graph = GraphMgr::inst();
    qvmesh::JxgHeader header;
    graph->getJxgModelInfo(m_model, header);
    const int count = graph->getJxgLayerCount(m_model);
    // A count of 0 or less becomes 0 before the conversion to unsigned, where a negative one would
    // turn into a huge range.
    m_layerCount = count > 0 ? unsigned(count) : 0;

    setWindowTitle(QString("%1 - %2/%3mm/%4s")
                       .arg(QFileInfo(path).fileName())
                       .arg(m_layerCount)
                       .arg(toString(header.layerThickness))
                       .arg(header.printTime));
    {
        // Without the blocker, resetting a slider left on another layer would run onLayerChanged
        // in the middle of this setup.
        const QSignalBlocker block(m_slider);
        m_slider->setRange(0, int(m_layerCount));
        m_slider->setValue(0);
    }
    m_layerEdit->setText("0");
    m_validator->setRange(0, int(m_layerCount));

    const float x = float(header.imageWidth);
    const float y = float(header.imageHeight);
    if (x <= 0 || y <= 0) {
        // A header without an image size has no shape to follow.
        m_imageView->setFixedSize(560, 560);
    } else if (x > y) {
        // A wide picture is bound by width: with the field 45 wide, 1920 x 1080 gives 735 x 413. A
        // tall or square one is bound by height: 1080 x 1920 gives 315 x 560. This is the size
        // before showing; fitViewToDialog replaces it on show and on each resize.
        const float w = float(780 - m_layerEdit->width());
        m_imageView->setFixedSize(int(w), int(y * w / x));
    } else {
        m_imageView->setFixedSize(int(x * 560.0f / y), 560);
    }
}

void ImgViewDlg::updateLayer(int value)
{
    if (!m_model)
        return;
    GraphMgr* graph = GraphMgr::inst();
    // Slider value 0 stands for the preview, so layer n of the slider is index n - 1 in the model:
    // value 1 asks for layer 0. The preview has no exposure or height, hence the hidden label.
    if (value < 1) {
        QImage image;
        graph->getJxgPreviewImage(m_model, image);
        m_imageView->setImage(image);
        m_infoLabel->hide();
        return;
    }
    graph::JxgLayerInfo info;
    graph->getJxgLayerInfo(m_model, value - 1, info);
    m_imageView->setImage(info.image);
    m_infoLabel->setText(toString(info.exposureTime) + "s/" + toString(info.z) + "mm");
    m_infoLabel->adjustSize();
    // Shown before it is placed, since updateInfoLabelPos returns early for a label that is not
    // visible.
    m_infoLabel->show();
    updateInfoLabelPos(value);
}

void ImgViewDlg::onLayerChanged()
{
    if (!m_model)
        return;
    // The sender tells which of the two controls is ahead; the other one is made to follow it.
    if (sender() == m_slider) {
        m_layerEdit->setText(QString("%1").arg(m_slider->value()));
    } else {
        // Blocked so that following the field does not enter this slot a second time. The slider
        // limits the number to its range, and text that is no number counts as 0, the preview.
        const QSignalBlocker block(m_slider);
        m_slider->setValue(m_layerEdit->text().toInt());
    }
    // Read back from the slider rather than the field, so the layer number is within the range.
    updateLayer(m_slider->value());
    update();
}

void ImgViewDlg::updateInfoLabelPos(int value)
{
    // The layer count is the divisor below, so a model without layers must leave here.
    if (!m_infoLabel->isVisible() || m_layerCount == 0)
        return;
    const QRect s = m_slider->geometry();
    // Value 0 lies at the slider's bottom and the last layer at its top, over a travel 15 shorter
    // than the slider. For a slider 415 high at y 0, layer 25 of 100 and a label 15 high: 0.75 *
    // 400 + 7.5 - 7 = 300.5, so the label goes to y 300.
    const float y = (1.0f - float(value) / float(m_layerCount)) * float(s.height() - 15)
                    + float(s.y()) + 7.5f - float(m_infoLabel->height() / 2);
    m_infoLabel->move(s.x() + s.width() + 2, int(y));
}

void ImgViewDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

void ImgViewDlg::fitViewToDialog()
{
    // Leaves room beside the picture for the field and the row's side margins of 10 each: a dialog
    // of 800 x 600 with the field 45 wide gives 735 x 576. The label is in no layout, so it has to
    // be placed again by hand afterwards.
    m_imageView->setFixedSize(width() - m_layerEdit->width() - 20, height() - 24);
    updateInfoLabelPos(m_slider->value());
}

void ImgViewDlg::resizeEvent(QResizeEvent* event)
{
    fitViewToDialog();
    QDialog::resizeEvent(event);
}

void ImgViewDlg::showEvent(QShowEvent* event)
{
    fitViewToDialog();
    QDialog::showEvent(event);
}
