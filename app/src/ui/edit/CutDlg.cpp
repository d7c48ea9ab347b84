/*
 * Lets the user choose a cut plane and keeps three places in step: its own boxes, the plane held
 * by GraphMgr and the settings in UiStateMgr. Direction changes go through resetCutDir(), which
 * either adds an axis plane or clears the plane for drawing. Position changes run both ways, so a
 * flag and signal blockers stop them from looping. CutDlgMgr removes planes and runs the cut when
 * the base class emits defBtnClicked.
 */
#include "ui/edit/CutDlg.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/edit/CutDlgMgr.h"
#include "ui/widgets/WgtUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

CutDlg::CutDlg()
    : EditDlg(TxtStartCut), m_dirLbl(new QLabel()), m_dirBox(new QComboBox()), m_posLbl(new QLabel()),
      m_posBox(new QDoubleSpinBox()), m_keepChk(new QCheckBox())
{
    // The item data carries the direction number that currentDir() reads; the texts stay empty
    // until translate() fills them.
    for (int i = 0; i < 4; ++i)
        m_dirBox->addItem(QString(), i);
    m_dirBox->setCurrentIndex(0);
    m_posBox->setSuffix(QStringLiteral("mm"));
    m_posBox->setRange(-9999, 9999);
    m_posBox->setDecimals(2);
    m_posBox->setSingleStep(1);
    setupLayout();
    translate();
    // Connecting after the boxes have their start values keeps the slots from running during that
    // set-up.
    GraphMgr* g = GraphMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();
    connect(m_dirBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CutDlg::onCutDirChanged);
    connect(m_posBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &CutDlg::onCutPosChanged);
    connect(m_keepChk, &QCheckBox::stateChanged, this, &CutDlg::onKeepPartsPosChanged);
    connect(this, &EditDlg::defBtnClicked, CutDlgMgr::inst(), &CutDlgMgr::processStartCut);
    connect(g, &GraphMgr::cutPosChanged, this, &CutDlg::onCutPosUpdated);
    connect(g, &GraphMgr::pickedModelChanged, this, &CutDlg::onPickedModelChanged);
    connect(ui, &UiStateMgr::modelEditModeChanged, this, [this](int mode, QObject*) { onModelEditModeChanged(mode); });
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int* pixels, QObject*) { onFontSizeChanged(size, pixels); });
    // The signal reports later changes, so the current size is applied by hand.
    onFontSizeChanged(ui->fontSize(), ui->fontPixels());
    setContentVisible(g->getPickedModelCnt() != 0);
}

void CutDlg::setupLayout()
{
    auto* layout = new QVBoxLayout();
    layout->addStretch(2);
    auto* dirRow = new QHBoxLayout();
    dirRow->addWidget(m_dirLbl);
    dirRow->addWidget(m_dirBox);
    dirRow->addStretch();
    layout->addLayout(dirRow);
    layout->addSpacing(4);
    auto* posRow = new QHBoxLayout();
    posRow->addWidget(m_posLbl);
    posRow->addWidget(m_posBox);
    posRow->addStretch();
    layout->addLayout(posRow);
    layout->addSpacing(4);
    layout->addWidget(m_keepChk);
    layout->addStretch(3);
    setConcentLayout(layout);
}

// Covers this panel's own texts; the message and button texts follow from EditDlg::changeEvent(),
// which calls the base translate().
void CutDlg::translate()
{
    setTitle(TextMgr::text(TxtSetCutPlane));
    m_dirLbl->setText(TextMgr::get_append_colon(TxtDirection));
    m_posLbl->setText(TextMgr::get_append_colon(TxtPosition));
    const TextId dirs[4] = {TxtDrawMouse, TxtPlaneX, TxtPlaneY, TxtPlaneZ};
    for (int i = 0; i < 4; ++i)
        m_dirBox->setItemText(i, TextMgr::text(dirs[i]));
    m_keepChk->setText(TextMgr::text(TxtKeepPartsPlace));
    m_keepChk->setToolTip(TextMgr::text(TxtAfterFinishedCuttingNew));
    WgtUtils::alignWgts(QVector<QLabel*>{m_dirLbl, m_posLbl});
}

void CutDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    EditDlg::changeEvent(event);
}

void CutDlg::onFontSizeChanged(int size, const int* pixels)
{
    if (!pixels)
        return;
    const QString sheet = QStringLiteral("font-size:%1px;").arg(pixels[0]);
    m_dirLbl->setStyleSheet(sheet);
    m_posLbl->setStyleSheet(sheet);
    // After the style is applied, so the labels measure their new text.
    QMetaObject::invokeMethod(this, "_onFontSizeChanged", Qt::QueuedConnection, Q_ARG(int, size),
                              Q_ARG(int, pixels[0]));
}

void CutDlg::_onFontSizeChanged(int size, int)
{
    // The boxes' own width, or wider when the font needs it for the longest
    // direction or position.
    const int w = size == 0 ? 115 : 170;
    for (QWidget* box : {static_cast<QWidget*>(m_dirBox), static_cast<QWidget*>(m_posBox)}) {
        box->ensurePolished();
        box->setFixedWidth(std::max(w, box->sizeHint().width()));
    }
    WgtUtils::alignWgts(QVector<QLabel*>{m_dirLbl, m_posLbl});
}

int CutDlg::currentDir() const { return m_dirBox->currentData().toInt(); }

// Directions 1 to 3 are cast straight to CutPlaneType, so the two numberings must agree. Any other
// value means no ready-made plane: the box returns to 0 with its signals blocked, so
// setCutPlaneDist() is not called, and the current plane is removed.
void CutDlg::resetCutDir(int dir)
{
    if (dir >= 1 && dir <= 3) {
        GraphMgr::inst()->addCutPlane(static_cast<graph::CutPlaneType>(dir));
        return;
    }
    {
        const QSignalBlocker block(m_posBox);
        m_posBox->setValue(0);
    }
    CutDlgMgr::inst()->resetCutPlane();
}

void CutDlg::onCutDirChanged()
{
    const int dir = currentDir();
    // Without a picked model no plane is touched, but the chosen direction is still passed to
    // UiStateMgr.
    if (GraphMgr::inst()->getPickedModelCnt() != 0)
        resetCutDir(dir);
    UiStateMgr::inst()->setModelCutDir(dir, this);
}

void CutDlg::onCutPosChanged()
{
    // If this call emits cutPosChanged, the flag makes onCutPosUpdated() return, so the box is not
    // rewritten while the user edits it.
    m_updating = true;
    GraphMgr::inst()->setCutPlaneDist(static_cast<float>(m_posBox->value()));
    m_updating = false;
}

void CutDlg::onCutPosUpdated()
{
    if (m_updating)
        return;
    // The box rounds to two decimals; unblocked, a distance of 1.237 would go back to GraphMgr as
    // 1.24.
    const QSignalBlocker block(m_posBox);
    m_posBox->setValue(GraphMgr::inst()->getCutPlaneDist());
}

void CutDlg::onKeepPartsPosChanged()
{
    UiStateMgr::inst()->setCutKeepPartsPos(m_keepChk->isChecked(), this);
}

// Outside cut mode a new pick just switches the page and leaves the plane alone.
void CutDlg::onPickedModelChanged()
{
    const bool picked = GraphMgr::inst()->getPickedModelCnt() != 0;
    if (UiStateMgr::inst()->modelEditMode() == ModelEditCut) {
        if (picked)
            resetCutDir(currentDir());
        else
            CutDlgMgr::inst()->resetCutPlane();
    }
    setContentVisible(picked);
}

void CutDlg::onModelEditModeChanged(int mode)
{
    if (mode == ModelEditCut)
        resetCutDir(currentDir());
    else
        CutDlgMgr::inst()->resetCutPlane();
}
