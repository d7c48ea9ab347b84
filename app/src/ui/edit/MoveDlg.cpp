/*
 * Shows the position of the picked models in three boxes and turns a typed value into a relative
 * move. Signals from GraphMgr lead to onModelUpdated, which fills the boxes; a changed box leads
 * through its onMove slot to moveAxis, which sends the difference back to GraphMgr. Both paths
 * share m_updating, so that filling the boxes moves nothing and a typed move does not refill them.
 * The placing and reset buttons go straight to GraphMgr, and the boxes follow its pickedModelMoved
 * signal.
 */
#include "ui/edit/MoveDlg.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

MoveDlg::MoveDlg()
    : EditDlg(TxtReset),
      m_xLbl(new QLabel(QStringLiteral("X:"))),
      m_xSpin(new QDoubleSpinBox()),
      m_yLbl(new QLabel(QStringLiteral("Y:"))),
      m_ySpin(new QDoubleSpinBox()),
      m_zLbl(new QLabel(QStringLiteral("Z:"))),
      m_zSpin(new QDoubleSpinBox()),
      m_platformIndBtn(new QPushButton()),
      m_platformBtn(new QPushButton()),
      m_centerBtn(new QPushButton())
{
    setupLayout();
    translate();
    GraphMgr* g = GraphMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();
    connect(m_xSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &MoveDlg::onMoveX);
    connect(m_ySpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &MoveDlg::onMoveY);
    connect(m_zSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &MoveDlg::onMoveZ);
    connect(m_centerBtn, &QPushButton::clicked, g, &GraphMgr::centerPickedModel);
    connect(m_platformIndBtn, &QPushButton::clicked, g, &GraphMgr::onPlatformPickedModelInd);
    connect(m_platformBtn, &QPushButton::clicked, g, &GraphMgr::onPlatformPickedModel);
    connect(this, &EditDlg::defBtnClicked, g, &GraphMgr::resetPickedModelPos);
    connect(g, &GraphMgr::pickedModelChanged, this, &MoveDlg::onModelUpdated);
    connect(g, &GraphMgr::pickedModelMoved, this, &MoveDlg::onModelUpdated);
    connect(g, &GraphMgr::pickedModelChanged, this, &MoveDlg::onUpdatedZSpin);
    connect(ui, &UiStateMgr::uiModeChanged, this, [this](int mode, int last, QObject*) { onUiModeChanged(mode, last); });
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int* pixels, QObject*) { onFontSizeChanged(size, pixels); });
    // The signals report later changes only, so the present font, position and Z state are applied
    // here. This has to come after setupLayout, which sets the box ranges: at Qt's default range a
    // box would clamp any position above 99.99.
    onFontSizeChanged(ui->fontSize(), ui->fontPixels());
    onModelUpdated();
    onUpdatedZSpin();
}

QHBoxLayout* MoveDlg::createLblSpinLayout(QLabel* label, QDoubleSpinBox* spin)
{
    // Without tracking, valueChanged comes once the entry is finished, not at each key: typing 150
    // gives one move instead of moves to 1, 15 and 150.
    spin->setKeyboardTracking(false);
    spin->setSuffix(QStringLiteral("mm"));
    spin->setRange(-9999, 9999);
    spin->setSingleStep(1);
    spin->setDecimals(2);
    auto* row = new QHBoxLayout();
    row->addWidget(label);
    row->addWidget(spin);
    row->addStretch();
    return row;
}

void MoveDlg::setupLayout()
{
    auto* layout = new QVBoxLayout();
    layout->addLayout(createLblSpinLayout(m_xLbl, m_xSpin));
    layout->addLayout(createLblSpinLayout(m_yLbl, m_ySpin));
    layout->addLayout(createLblSpinLayout(m_zLbl, m_zSpin));
    layout->addStretch();
    layout->addWidget(m_platformIndBtn);
    auto* row = new QHBoxLayout();
    row->addWidget(m_platformBtn);
    m_centerBtn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(m_centerBtn);
    layout->addLayout(row);
    setConcentLayout(layout);
}

void MoveDlg::translate()
{
    setTitle(TextMgr::text(TxtSetPosition));
    m_platformIndBtn->setText(TextMgr::text(TxtPlatformSeparately));
    m_platformBtn->setText(TextMgr::text(TxtPlatform92));
    m_centerBtn->setText(TextMgr::text(TxtCenter));
}

void MoveDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    EditDlg::changeEvent(event);
}

void MoveDlg::onFontSizeChanged(int, const int* pixels)
{
    if (!pixels)
        return;
    // A table that is not null must hold at least two entries, as index 1 is read.
    const QString sheet = QStringLiteral("font-size:%1px;margin:0px;").arg(pixels[1]);
    m_xLbl->setStyleSheet(sheet);
    m_yLbl->setStyleSheet(sheet);
    m_zLbl->setStyleSheet(sheet);
}

void MoveDlg::readPos(float& x, float& y, float& z) const
{
    // The facade leaves its outputs alone while edits are not allowed: start
    // from what the boxes show so nothing undefined is ever sent.
    x = static_cast<float>(m_xSpin->value());
    y = static_cast<float>(m_ySpin->value());
    z = static_cast<float>(m_zSpin->value());
    GraphMgr::inst()->getPickedModelPos(x, y, z);
}

void MoveDlg::onModelUpdated()
{
    if (m_updating)
        return;
    if (GraphMgr::inst()->getPickedModelCnt() == 0) {
        setContentVisible(false);
        return;
    }
    float x, y, z;
    readPos(x, y, z);
    // setValue emits valueChanged, which leads to moveAxis. The boxes round to two decimals, so a
    // model at 12.3456 shows 12.35, and without the flag that difference of 0.0044 would be sent
    // as a move.
    m_updating = true;
    m_xSpin->setValue(x);
    m_ySpin->setValue(y);
    m_zSpin->setValue(z);
    m_updating = false;
    setContentVisible(true);
}

void MoveDlg::moveAxis(int axis, double value)
{
    if (m_updating)
        return;
    float pos[3];
    readPos(pos[0], pos[1], pos[2]);
    // With the model at 12.3456, typing 15 gives a move of 2.6544, so the rounding of the box does
    // not add up over several edits. If readPos got nothing from the facade, pos holds the typed
    // value itself, the difference falls below the threshold and no move is sent.
    const double d = value - static_cast<double>(pos[axis]);
    if (std::fabs(d) < static_cast<double>(0.001f))
        return;
    float delta[3] = {0.0f, 0.0f, 0.0f};
    delta[axis] = static_cast<float>(d);
    // While the flag is set, onModelUpdated ignores a pickedModelMoved raised by this call, and
    // the box keeps what was typed.
    m_updating = true;
    GraphMgr::inst()->movePickedModel(delta[0], delta[1], delta[2]);
    m_updating = false;
}

void MoveDlg::onMoveX() { moveAxis(0, m_xSpin->value()); }
void MoveDlg::onMoveY() { moveAxis(1, m_ySpin->value()); }
void MoveDlg::onMoveZ() { moveAxis(2, m_zSpin->value()); }

void MoveDlg::onUpdatedZSpin()
{
    // Models carrying supports cannot be moved vertically from the panel.
    m_zSpin->setEnabled(GraphMgr::inst()->getPickedModelSupportCnt() == 0);
}

void MoveDlg::onUiModeChanged(int mode, int lastMode)
{
    if (mode != UiModeModel || lastMode == UiModeSlicePreview || lastMode == UiModePrintPreview)
        return;
    onModelUpdated();
    // Supports can change in support mode without a new pick, so the lock on Z is worked out
    // again.
    if (lastMode == UiModeSupport)
        onUpdatedZSpin();
}
