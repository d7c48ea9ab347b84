/*
 * Turns the picked models about one axis at a time, by a button step or by a typed angle. All nine
 * inputs lead through the three onRotate slots to rotateAxis, which asks sender() which of them
 * fired. The boxes do not show an absolute orientation: they count from the last reset, and m_last
 * keeps the part already applied on each axis. A new pick or a rotation made elsewhere sets them
 * back to zero through onModelUpdated, while updateWidget decides from the SLC and support counts
 * which controls may be used. The two check boxes only set modes in UiStateMgr.
 */
#include "ui/edit/RotateDlg.h"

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

RotateDlg::RotateDlg()
    : EditDlg(TxtReset), m_wLbl(new QLabel(QStringLiteral("W:"))), m_individualChk(new QCheckBox()),
      m_snapChk(new QCheckBox())
{
    // The widget arrays hold no valid pointers before this loop has run, so it must come ahead of
    // setupLayout, translate and the connections.
    const char* names[3] = {"X:", "Y:", "Z:"};
    for (int i = 0; i < 3; ++i) {
        m_lbl[i] = new QLabel(QLatin1String(names[i]));
        m_plus[i] = new QPushButton();
        m_minus[i] = new QPushButton();
        m_spin[i] = new QDoubleSpinBox();
    }
    setupLayout();
    translate();
    GraphMgr* g = GraphMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();
    // Both buttons and the box of an axis share one slot. The connections go to the slots directly
    // because rotateAxis relies on sender(), which would not name the widget if a lambda stood
    // between.
    void (RotateDlg::*rotates[3])() = {&RotateDlg::onRotateX, &RotateDlg::onRotateY, &RotateDlg::onRotateZ};
    for (int i = 0; i < 3; ++i) {
        connect(m_plus[i], &QPushButton::clicked, this, rotates[i]);
        connect(m_minus[i], &QPushButton::clicked, this, rotates[i]);
        connect(m_spin[i], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, rotates[i]);
    }
    connect(m_snapChk, &QCheckBox::stateChanged, this, &RotateDlg::onSnapChanged);
    connect(m_individualChk, &QCheckBox::stateChanged, this, &RotateDlg::onIndividualChanged);
    connect(this, &EditDlg::defBtnClicked, g, &GraphMgr::resetPickedModelRotation);
    connect(g, &GraphMgr::pickedModelChanged, this, &RotateDlg::onPickedModelChanged);
    connect(g, &GraphMgr::pickedModelRotated, this, &RotateDlg::onModelUpdated);
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int* pixels, QObject*) { onFontSizeChanged(size, pixels); });
    onFontSizeChanged(ui->fontSize(), ui->fontPixels());
    onPickedModelChanged();
}

QHBoxLayout* RotateDlg::createLblBtn2SpinLayout(QLabel* label, QPushButton* plus, QPushButton* minus,
                                                QDoubleSpinBox* spin)
{
    // The Z buttons keep these labels; updateWidget rewrites those of X and Y for the current
    // pick.
    plus->setText(QStringLiteral("+90") + TextMgr::text(TxtDegreeSign));
    minus->setText(QStringLiteral("-90") + TextMgr::text(TxtDegreeSign));
    spin->setKeyboardTracking(false);
    spin->setRange(-360, 360);
    spin->setDecimals(1);
    spin->setSingleStep(1);
    spin->setSuffix(TextMgr::text(TxtDegreeSign));
    auto* row = new QHBoxLayout();
    row->addWidget(label);
    row->addWidget(plus);
    row->addWidget(minus);
    row->addWidget(spin);
    row->addStretch();
    return row;
}

void RotateDlg::setupLayout()
{
    auto* layout = new QVBoxLayout();
    for (int i = 0; i < 3; ++i)
        layout->addLayout(createLblBtn2SpinLayout(m_lbl[i], m_plus[i], m_minus[i], m_spin[i]));
    // A label sits in one layout only: the second check row has its own
    // invisible one.
    layout->addLayout(createSpacerLblChkLayout(m_snapChk, m_wLbl));
    layout->addLayout(createSpacerLblChkLayout(m_individualChk, new QLabel(QStringLiteral("W:"))));
    layout->addStretch();
    setConcentLayout(layout);
}

void RotateDlg::translate()
{
    setTitle(TextMgr::text(TxtSetRotation));
    m_individualChk->setText(TextMgr::text(TxtRotateSeparately));
    m_individualChk->setToolTip(TextMgr::text(TxtSelectOptionMakeEach));
    m_snapChk->setText(TextMgr::text(TxtSurfacePlatform));
    m_snapChk->setToolTip(TextMgr::text(TxtDoubleClickSurfaceTouch));
}

void RotateDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        translate();
        updateWidget();
    }
    EditDlg::changeEvent(event);
}

void RotateDlg::showEvent(QShowEvent* event)
{
    // Refreshes the limits each time the panel appears, as supports may have changed since the
    // last pick.
    updateWidget();
    EditDlg::showEvent(event);
}

void RotateDlg::onFontSizeChanged(int, const int* pixels)
{
    if (!pixels)
        return;
    const QString sheet = QStringLiteral("font-size:%1px;margin:0px;").arg(pixels[1]);
    for (QLabel* l : m_lbl)
        l->setStyleSheet(sheet);
    m_wLbl->setStyleSheet(sheet);
}

void RotateDlg::onModelUpdated()
{
    if (m_updating)
        return;
    if (GraphMgr::inst()->getPickedModelCnt() == 0) {
        setContentVisible(false);
        return;
    }
    // setValue emits valueChanged, and without the flag a box going from 30 to 0 would turn the
    // model back by 30 degrees. Box and m_last must be cleared together, since their difference is
    // what gets applied.
    m_updating = true;
    for (int i = 0; i < 3; ++i) {
        m_spin[i]->setValue(0);
        m_last[i] = 0.0f;
    }
    m_updating = false;
    setContentVisible(true);
}

void RotateDlg::onPickedModelChanged()
{
    onModelUpdated();
    updateWidget();
}

void RotateDlg::updateWidget()
{
    GraphMgr* g = GraphMgr::inst();
    const int s = g->getPickedSlcCnt();
    const int p = g->getPickedModelSupportCnt();
    // A face cannot stay selected for laying flat once the pick has SLC models or supports.
    // Unchecking runs onSnapChanged, so UiStateMgr returns to free rotation too.
    if (m_snapChk->isChecked() && (s != 0 || p > 0))
        m_snapChk->setChecked(false);
    const bool free = s == 0 && p <= 0;
    // Only X and Y are limited; Z stays usable. Supports block both the box and the buttons,
    // whereas SLC models without supports lose only the box and keep the buttons for half turns.
    for (int i = 0; i < 2; ++i) {
        m_spin[i]->setEnabled(free);
        m_plus[i]->setEnabled(p <= 0);
        m_minus[i]->setEnabled(p <= 0);
    }
    m_snapChk->setEnabled(free);
    const QString n = QString::number(s != 0 ? 180 : 90);
    const QString deg = TextMgr::text(TxtDegreeSign);
    for (int i = 0; i < 2; ++i) {
        m_plus[i]->setText(QStringLiteral("+") + n + deg);
        m_minus[i]->setText(QStringLiteral("-") + n + deg);
    }
}

void RotateDlg::rotateAxis(int axis)
{
    if (m_updating)
        return;
    m_updating = true;
    float v[3] = {0.0f, 0.0f, 0.0f};
    v[axis] = 1.0f;
    GraphMgr* g = GraphMgr::inst();
    // A click on a button that is enabled while its box is not means SLC models, hence 180
    // degrees; this has to agree with the labels set in updateWidget. The step does not touch the
    // box or m_last, which count typed angles only.
    if (sender() == m_plus[axis] || sender() == m_minus[axis]) {
        // Half turns while the angle box is off (SLC models).
        float angle = axis == 2 || m_spin[axis]->isEnabled() ? 90.0f : 180.0f;
        if (sender() == m_minus[axis])
            angle = -angle;
        g->rotatePickedModel(angle, v[0], v[1], v[2]);
    } else {
        // The box holds a running total, so only the change is applied: going from 0 to 30 turns
        // by 30, and then typing 45 turns by 15. The flag set above keeps pickedModelRotated from
        // clearing the total in between.
        const float d = static_cast<float>(m_spin[axis]->value() - m_last[axis]);
        if (std::fabs(d) >= 0.01f) {
            g->rotatePickedModel(d, v[0], v[1], v[2]);
            m_last[axis] = static_cast<float>(m_spin[axis]->value());
        }
    }
    m_updating = false;
}

void RotateDlg::onRotateX() { rotateAxis(0); }
void RotateDlg::onRotateY() { rotateAxis(1); }
void RotateDlg::onRotateZ() { rotateAxis(2); }

void RotateDlg::onSnapChanged(int state)
{
    UiStateMgr::inst()->setModelRotateMode(state == Qt::Checked ? ModelRotateLayFace : ModelRotateFree, this);
}

void RotateDlg::onIndividualChanged(int state)
{
    UiStateMgr::inst()->setModelRotateSelMode(state == Qt::Checked ? ModelRotateEach : ModelRotateAll, this);
}
