#include "ui/overlay/GlayerWgt.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/widgets/IntValidator.h"
#include "ui/widgets/WgtUtils.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

GlayerWgt::GlayerWgt()
    : QWidget(nullptr), m_countLbl(new QLabel(this)), m_slider(new QSlider(this)), m_layerEdit(new QLineEdit(this)),
      m_validator(new IntValidator(1, 1, this))
{
    m_layerEdit->setValidator(m_validator);
    m_countLbl->setAlignment(Qt::AlignCenter);
    m_layerEdit->setAlignment(Qt::AlignCenter);
    onGCodeLoaded();
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(m_countLbl), static_cast<QWidget*>(m_slider),
                       static_cast<QWidget*>(m_layerEdit)})
        layout->addLayout(WgtUtils::newCenterWgtsLayout(w, QBoxLayout::LeftToRight));
    connect(GraphMgr::inst(), &GraphMgr::gcodeLoaded, this, &GlayerWgt::onGCodeLoaded);
    connect(m_slider, &QSlider::valueChanged, this, &GlayerWgt::onLayerChanged);
    connect(m_layerEdit, &QLineEdit::editingFinished, this, &GlayerWgt::onLayerChanged);
    connect(UiStateMgr::inst(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int*, QObject*) { onFontSizeChanged(size); });
    onFontSizeChanged(UiStateMgr::inst()->fontSize());
}

void GlayerWgt::translate() { onGCodeLoaded(); }

void GlayerWgt::onGCodeLoaded()
{
    const int n = GraphMgr::inst()->getGcodeLayerCnt();
    m_validator->setRange(1, n);
    m_countLbl->setText(QString("%1\n%2").arg(n).arg(TextMgr::text(TxtLayers)));
    onFontSizeChanged(m_fontLevel);
    {
        // The field follows the slider through onLayerChanged below.
        const QSignalBlocker block(m_slider);
        m_slider->setRange(1, n);
        m_slider->setValue(n);
    }
    m_layerEdit->setText(QString::number(m_slider->value()));
    GraphMgr::inst()->setGcodeCurLayer(static_cast<unsigned int>(qMax(n, 0)));
}

void GlayerWgt::onLayerChanged()
{
    if (sender() == m_slider) {
        m_layerEdit->setText(QString::number(m_slider->value()));
    } else {
        const QSignalBlocker block(m_slider);
        m_slider->setValue(m_layerEdit->text().toInt());
        // The slider clamps; the field shows what was taken.
        m_layerEdit->setText(QString::number(m_slider->value()));
    }
    GraphMgr::inst()->setGcodeCurLayer(static_cast<unsigned int>(qMax(m_slider->value(), 0)));
}

void GlayerWgt::onFontSizeChanged(int size)
{
    m_fontLevel = size;
    const int count = size == 0 ? 60 : size == 1 ? 90 : 120;
    // The count caption keeps its width unless its text needs more.
    m_countLbl->setMaximumWidth(std::max(count, WgtUtils::captionWidth(m_countLbl)));
    m_countLbl->setMinimumWidth(std::min(count, WgtUtils::captionWidth(m_countLbl)));
    m_layerEdit->setFixedWidth(size == 0 ? 40 : size == 1 ? 60 : 80);
    // The layout's size hint takes the new widths only once it has run (its
    // inner rows keep their old hints until then); before the layout exists
    // (the first text) there is no hint to take.
    if (QLayout* box = layout()) {
        box->activate();
        setFixedWidth(sizeHint().width());
    }
}

void GlayerWgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    // A style sheet's font reaches the caption after the widths were set.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        QTimer::singleShot(0, this, [this] { onFontSizeChanged(m_fontLevel); });
    QWidget::changeEvent(event);
}
