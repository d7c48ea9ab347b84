/*
 * Scales the picked models by ratios worked out from a typed size or percentage. Each changed box
 * leads through its onScale slot to scaleAxis, which divides the new value by the current one,
 * sends the ratio to GraphMgr and refills all six boxes through updateSpinVal. Sizes are read back
 * from GraphMgr, but percentages live only here, in m_percents, and count from the last reset to
 * 100. That reset is onModelUpdated, which follows a new pick or a scaling made outside scaleAxis;
 * m_updating keeps the panel's own changes from triggering it.
 */
#include "ui/edit/ScaleDlg.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

ScaleDlg::ScaleDlg()
    : EditDlg(TxtReset),
      m_wLbl(new QLabel(QStringLiteral("W:"))),
      m_uniformChk(new QCheckBox()),
      m_unitBtn(new QPushButton()),
      m_maxBtn(new QPushButton())
{
    const char* names[3] = {"X:", "Y:", "Z:"};
    for (int i = 0; i < 3; ++i) {
        m_lbl[i] = new QLabel(QLatin1String(names[i]));
        m_size[i] = new QDoubleSpinBox();
        m_percent[i] = new QDoubleSpinBox();
    }
    m_uniformChk->setChecked(true);
    setupLayout();
    translate();
    GraphMgr* g = GraphMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();
    void (ScaleDlg::*scales[3])() = {&ScaleDlg::onScaleX, &ScaleDlg::onScaleY, &ScaleDlg::onScaleZ};
    for (int i = 0; i < 3; ++i) {
        connect(m_size[i], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, scales[i]);
        connect(m_percent[i], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, scales[i]);
    }
    connect(m_unitBtn, &QPushButton::clicked, this, &ScaleDlg::onInchMM);
    connect(m_maxBtn, &QPushButton::clicked, g, &GraphMgr::maximizePickedModel);
    connect(this, &EditDlg::defBtnClicked, g, &GraphMgr::resetPickedModelSize);
    connect(g, &GraphMgr::pickedModelChanged, this, &ScaleDlg::onModelUpdated);
    connect(g, &GraphMgr::pickedModelScaled, this, &ScaleDlg::onModelUpdated);
    connect(ui, &UiStateMgr::uiModeChanged, this, [this](int mode, int last, QObject*) { onUiModeChanged(mode, last); });
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int* pixels, QObject*) { onFontSizeChanged(size, pixels); });
    onFontSizeChanged(ui->fontSize(), ui->fontPixels());
    onModelUpdated();
}

QHBoxLayout* ScaleDlg::createLblSpin2Layout(QLabel* label, QDoubleSpinBox* size, QDoubleSpinBox* percent)
{
    for (QDoubleSpinBox* s : {size, percent}) {
        s->setKeyboardTracking(false);
        s->setSingleStep(1);
        s->setDecimals(2);
    }
    size->setSuffix(QStringLiteral("mm"));
    // The lower limits above zero keep a typed value from collapsing the model. A size of zero is
    // therefore shown as 0.01.
    size->setRange(0.01, 9999);
    percent->setSuffix(QStringLiteral("%"));
    percent->setRange(0.01, 99999);
    auto* row = new QHBoxLayout();
    row->addWidget(label);
    row->addWidget(size);
    row->addWidget(percent);
    row->addStretch();
    return row;
}

void ScaleDlg::setupLayout()
{
    auto* layout = new QVBoxLayout();
    for (int i = 0; i < 3; ++i)
        layout->addLayout(createLblSpin2Layout(m_lbl[i], m_size[i], m_percent[i]));
    layout->addLayout(createSpacerLblChkLayout(m_uniformChk, m_wLbl));
    layout->addStretch();
    auto* row = new QHBoxLayout();
    row->addWidget(m_unitBtn);
    m_maxBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(m_maxBtn);
    layout->addLayout(row);
    setConcentLayout(layout);
}

void ScaleDlg::translate()
{
    setTitle(TextMgr::text(TxtSetDimensions));
    m_uniformChk->setText(TextMgr::text(TxtUniformScaling));
    // Must match the labels set in onInchMM: the text names the conversion that the next click
    // performs.
    m_unitBtn->setText(TextMgr::text(m_inch ? TxtInchesMm : TxtMmInches));
    m_maxBtn->setText(TextMgr::text(TxtMaximun));
}

void ScaleDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    EditDlg::changeEvent(event);
}

void ScaleDlg::onFontSizeChanged(int, const int* pixels)
{
    if (!pixels)
        return;
    const QString sheet = QStringLiteral("font-size:%1px;margin:0px;").arg(pixels[1]);
    for (QLabel* l : m_lbl)
        l->setStyleSheet(sheet);
    m_wLbl->setStyleSheet(sheet);
}

void ScaleDlg::onModelUpdated()
{
    if (m_updating)
        return;
    if (GraphMgr::inst()->getPickedModelCnt() == 0) {
        setContentVisible(false);
        return;
    }
    // Whatever size the models have now becomes the new 100 percent. The flag keeps the setValue
    // calls in updateSpinVal from being taken for typed values.
    m_updating = true;
    for (float& p : m_percents)
        p = 100.0f;
    updateSpinVal();
    m_updating = false;
    setContentVisible(true);
}

void ScaleDlg::updateSpinVal()
{
    // Callers must set m_updating first, since each setValue that changes a box emits valueChanged
    // and would start another scaling with a rounded number.
    float s[3] = {0.0f, 0.0f, 0.0f};
    GraphMgr::inst()->getPickedModelSize(s[0], s[1], s[2]);
    for (int i = 0; i < 3; ++i) {
        m_size[i]->setValue(s[i]);
        m_percent[i]->setValue(m_percents[i]);
    }
}

void ScaleDlg::scaleAxis(int axis)
{
    if (m_updating)
        return;
    float s[3];
    // These starting values are replaced by the real size. Were an output left unwritten, a typed
    // size would be divided by itself, giving a ratio of 1 and no change.
    for (int i = 0; i < 3; ++i)
        s[i] = static_cast<float>(m_size[i]->value());
    GraphMgr::inst()->getPickedModelSize(s[0], s[1], s[2]);
    float r = 1.0f;
    // Typing 50 for a size of 40 gives 1.25, and a percentage going from 125 to 150 gives 1.2. A
    // zero divisor yields 0, which the check below rejects by restoring the boxes. Any other
    // sender leaves the ratio at 1, which does nothing.
    if (sender() == m_size[axis])
        r = s[axis] != 0.0f ? static_cast<float>(m_size[axis]->value()) / s[axis] : 0.0f;
    else if (sender() == m_percent[axis])
        r = m_percents[axis] != 0.0f ? static_cast<float>(m_percent[axis]->value()) / m_percents[axis] : 0.0f;
    // A flat model has no size on an axis: no ratio can scale it, and an
    // infinite one would blow the model up.
    if (!std::isfinite(r) || r <= 0.0f) {
        m_updating = true;
        updateSpinVal();
        m_updating = false;
        return;
    }
    // Turns the ratio into an approximate change in millimetres: 100.01 percent of 5 mm is about
    // 0.0005 mm and is dropped. m_percents stays as it was, so the next entry is still measured
    // from what was really applied.
    if (std::fabs(1.0 - r) * m_size[axis]->value() < static_cast<double>(0.001f))
        return;
    // Held across the call so that pickedModelScaled does not put the percentages back to 100.
    // They are multiplied by the same ratio as the models: at 100 percent, a uniform 1.25 brings
    // all three to 125.
    m_updating = true;
    if (m_uniformChk->isChecked()) {
        GraphMgr::inst()->scalePickedModel(r, r, r);
        for (float& p : m_percents)
            p *= r;
    } else {
        float f[3] = {1.0f, 1.0f, 1.0f};
        f[axis] = r;
        GraphMgr::inst()->scalePickedModel(f[0], f[1], f[2]);
        m_percents[axis] *= r;
    }
    updateSpinVal();
    m_updating = false;
}

void ScaleDlg::onScaleX() { scaleAxis(0); }
void ScaleDlg::onScaleY() { scaleAxis(1); }
void ScaleDlg::onScaleZ() { scaleAxis(2); }

void ScaleDlg::onInchMM()
{
    // A part of 10 becomes 254 mm, and the next click brings it back to about 10. m_updating is
    // not set, so a pickedModelScaled signal refills the boxes and restarts the percentages at
    // 100. The label is chosen for the value m_inch takes below.
    if (m_inch) {
        GraphMgr::inst()->scalePickedModel(25.4f, 25.4f, 25.4f);
        m_unitBtn->setText(TextMgr::text(TxtMmInches));
    } else {
        const float f = 0.0393701f;
        GraphMgr::inst()->scalePickedModel(f, f, f);
        m_unitBtn->setText(TextMgr::text(TxtInchesMm));
    }
    m_inch = !m_inch;
}

void ScaleDlg::onUiModeChanged(int mode, int lastMode)
{
    // Coming back from the slice preview keeps the percentages typed before it; other returns to
    // model mode start again from 100.
    if (mode == UiModeModel && lastMode != UiModeSlicePreview)
        onModelUpdated();
}
