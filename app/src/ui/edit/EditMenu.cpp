/*
 * Shows a column of tool buttons and, beside it, the panel of the expanded tool. Two separate
 * paths start at a button: toggled sets the model edit mode in UiStateMgr, and expanded places or
 * removes the panel in the shared area. Mode changes from elsewhere come in through
 * onModeBeChanged(), which skips those this menu sent. updateEditEnableState() follows the models
 * and the pick, and gives up a tool that the current counts rule out.
 */
#include "ui/edit/EditMenu.h"

#include "back/facade/GraphMgr.h"
#include "base/Pictures.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/edit/EditDlg.h"
#include "ui/edit/EditMenuPanels.h"
#include "ui/widgets/ExpandBtnGrp.h"
#include "ui/widgets/ImgExpandBtn.h"
#include "ui/widgets/WgtUtils.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Entry i of each table must describe the same tool, since the loops below use one index for
// buttons, captions, panels and modes.
const int kModes[EditMenu::ToolCount] = {ModelEditView, ModelEditMove, ModelEditRotate, ModelEditScale, ModelEditCut};
const Pic kPictures[EditMenu::ToolCount] = {Pic::MenuView, Pic::MenuMove, Pic::MenuRotate, Pic::MenuScale, Pic::MenuCut};
const char kKeys[EditMenu::ToolCount] = {'V', 'M', 'R', 'S', 'C'};
const TextId kCaptions[EditMenu::ToolCount] = {TxtView, TxtMove, TxtRotate, TxtScale, TxtCut};
// Stretch factors above and below each panel, placing it level with its button.
const int kStretch[EditMenu::ToolCount][2] = {{0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}};

} // namespace

EditMenu::EditMenu(QWidget* parent) : QWidget(parent), m_btnColumn(new QVBoxLayout()), m_dlgArea(new QVBoxLayout())
{
    for (int i = 0; i < ToolCount; ++i) {
        // View has no disabled picture: it is never disabled.
        const Pic p = kPictures[i];
        m_btns[i] = new ImgExpandBtn(56, 48, 48, 48, picturePath(p), picturePath(p, PicPress), picturePath(p, PicHover),
                                     picturePath(p, PicExpand), picturePath(p, PicDisable));
        m_btns[i]->setShortcut(QKeySequence(QChar(kKeys[i])));
        m_lbls[i] = new QLabel();
        WgtUtils::setDisabledCaptionGrey(m_lbls[i]);
        m_spacers[i] = new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    }
    m_group = new ExpandBtnGrp(this);
    for (ImgExpandBtn* b : m_btns)
        m_group->addButton(b);
    m_dlgs[ToolView] = new ViewDlg();
    m_dlgs[ToolMove] = new MoveDlg();
    m_dlgs[ToolRotate] = new RotateDlg();
    m_dlgs[ToolScale] = new ScaleDlg();
    m_dlgs[ToolCut] = new CutDlg();
    // Checked before connectEvent(), so this start state does not run onChangeMode().
    m_btns[ToolView]->setChecked(true);
    for (EditDlg* d : m_dlgs)
        if (d) {
            // Clearing Qt::Window turns the dialog into a child drawn inside this menu instead of
            // a window of its own.
            d->setParent(this, d->windowFlags() & ~Qt::Window);
            d->hide();
        }

    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(UiStateMgr::inst()->fontSize());
    updateEditEnableState();
}

QVBoxLayout* EditMenu::createBtnLblLayout(ImgExpandBtn* btn, QLabel* label, QSpacerItem* spacer)
{
    auto* entry = new QVBoxLayout();
    entry->setSpacing(4);
    auto* row = new QHBoxLayout();
    row->addStretch();
    row->addSpacerItem(spacer);
    row->addWidget(btn);
    row->addStretch();
    entry->addLayout(row);
    entry->addWidget(label, 0, Qt::AlignHCenter);
    return entry;
}

void EditMenu::setupLayout()
{
    for (int i = 0; i < ToolCount; ++i) {
        m_lbls[i]->setAlignment(Qt::AlignCenter);
        m_btnColumn->addLayout(createBtnLblLayout(m_btns[i], m_lbls[i], m_spacers[i]));
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_btnColumn);
    layout->addLayout(m_dlgArea);
    // The stretch alone takes any spare width: the column keeps its own
    // width, and so its place, whether a panel is open or not.
    layout->addStretch(1);
}

void EditMenu::connectEvent()
{
    GraphMgr* g = GraphMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();
    connect(g, &GraphMgr::pickedModelChanged, this, &EditMenu::updateEditEnableState);
    connect(g, &GraphMgr::projStateUpdated, this, &EditMenu::updateEditEnableState);
    connect(ui, &UiStateMgr::fontSizeChanged, this, [this](int size, const int*, QObject*) { onFontSizeChanged(size); });
    connect(ui, &UiStateMgr::uiModeChanged, this, [this](int mode, int last, QObject*) { onUiModeChanged(mode, last); });
    connect(ui, &UiStateMgr::modelEditModeChanged, this, &EditMenu::onModeBeChanged);
    void (EditMenu::*expands[ToolCount])(bool) = {&EditMenu::onExpandView, &EditMenu::onExpandMove,
                                                   &EditMenu::onExpandRotate, &EditMenu::onExpandScale,
                                                   &EditMenu::onExpandCut};
    for (int i = 0; i < ToolCount; ++i) {
        connect(m_btns[i], &QAbstractButton::toggled, this, &EditMenu::onChangeMode);
        connect(m_btns[i], &ImgExpandBtn::expanded, this, expands[i]);
        if (m_dlgs[i])
            connect(m_dlgs[i], &QDialog::accepted, this, &EditMenu::onDlgAccept);
    }
}

void EditMenu::translate()
{
    for (int i = 0; i < ToolCount; ++i) {
        m_lbls[i]->setText(TextMgr::text(kCaptions[i]));
        WgtUtils::fitCaption(m_lbls[i]);
    }
}

void EditMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

QRect EditMenu::getBtnsRect() const
{
    QRect r;
    for (int i = 0; i < ToolCount; ++i)
        r |= m_btns[i]->frameGeometry() | m_lbls[i]->frameGeometry();
    // The button and label rectangles are relative to this menu; moving them by pos() gives the
    // parent's coordinates. With the menu at (10, 50), a union starting at (4, 0) ends up starting
    // at (14, 50).
    return r.translated(pos());
}

void EditMenu::clearDlgLayout()
{
    // Deleting a widget's item leaves the panel itself alive.
    while (QLayoutItem* item = m_dlgArea->takeAt(0))
        delete item;
}

int EditMenu::checkedMode() const
{
    for (int i = 0; i < ToolCount; ++i)
        if (m_btns[i]->isChecked())
            return kModes[i];
    return ModelEditNone;
}

void EditMenu::onChangeMode(bool checked)
{
    // Switching tools toggles two buttons; the one being unchecked is dropped here, so the mode is
    // set once.
    if (!checked)
        return;
    int mode = ModelEditNone;
    for (int i = 0; i < ToolCount; ++i)
        if (sender() == m_btns[i])
            mode = kModes[i];
    UiStateMgr::inst()->setModelEditMode(static_cast<ModelEditMode>(mode), this);
}

void EditMenu::onModeBeChanged(int mode, QObject* source)
{
    if (source == this)
        return;
    // A mode without a button changes nothing. Checking a new button emits toggled, so
    // onChangeMode() sets the same mode again with this menu as source, and the guard above ends
    // the round.
    for (int i = 0; i < ToolCount; ++i)
        if (kModes[i] == mode)
            m_btns[i]->setChecked(true);
}

void EditMenu::onUiModeChanged(int mode, int)
{
    if (mode != UiModeModel) {
        // Any other tool is given up when model editing is left.
        m_btns[ToolView]->setChecked(true);
        return;
    }
    // On entering model editing the checked tool's mode is set again, since no button toggles at
    // this point. The enable states wait for the event loop, after the present signal's handlers
    // have run.
    UiStateMgr::inst()->setModelEditMode(static_cast<ModelEditMode>(checkedMode()), this);
    QMetaObject::invokeMethod(this, "updateEditEnableState", Qt::QueuedConnection);
}

// Places a panel or takes it away. Switching off empties the area whatever it holds, so the old
// tool must collapse before the new one expands; in the other order the new panel would lose its
// place.
void EditMenu::expand(Tool tool, bool on)
{
    EditDlg* d = m_dlgs[tool];
    if (on) {
        if (!d)
            return;
        clearDlgLayout();
        // The two factors add up to 5: Move has 1 above and 4 below, so 500 spare pixels split
        // into 100 and 400.
        if (kStretch[tool][0] > 0)
            m_dlgArea->addStretch(kStretch[tool][0]);
        m_dlgArea->addWidget(d);
        m_dlgArea->addStretch(kStretch[tool][1]);
        d->show();
        return;
    }
    // Taking a panel out of the layout does not hide it, hence the hide() at the end.
    clearDlgLayout();
    m_btns[tool]->updateExpandPix();
    if (d)
        d->hide();
}

void EditMenu::onExpandView(bool on) { expand(ToolView, on); }
void EditMenu::onExpandMove(bool on) { expand(ToolMove, on); }
void EditMenu::onExpandRotate(bool on) { expand(ToolRotate, on); }
void EditMenu::onExpandScale(bool on) { expand(ToolScale, on); }
void EditMenu::onExpandCut(bool on) { expand(ToolCut, on); }

void EditMenu::onDlgAccept()
{
    for (int i = 0; i < ToolCount; ++i)
        if (m_dlgs[i] && sender() == m_dlgs[i])
            m_btns[i]->setExpanded(false);
    clearDlgLayout();
}

void EditMenu::updateEditEnableState()
{
    // While another UI mode is on or a task runs, the buttons keep their last state until a later
    // call.
    if (UiStateMgr::inst()->uiMode() != UiModeModel || TaskMgr::inst()->isBusy())
        return;
    GraphMgr* g = GraphMgr::inst();
    const int models = g->getModelCnt();
    const int slcs = g->getPickedSlcCnt();
    const int supports = g->getPickedModelSupportCnt();
    const int holes = g->getPickedModelHoleCnt();
    const bool cut = m_btns[ToolCut]->isChecked();
    const bool scaleOrCut = cut || m_btns[ToolScale]->isChecked();
    // A checked tool is given up before its button is disabled. With 2 models, 3 supports and
    // Scale checked, View becomes checked, then Scale and Cut are disabled while Move and Rotate
    // stay enabled. A non-zero slcs rules out Cut alone.
    if (models == 0 || (slcs > 0 && cut) || (supports > 0 && scaleOrCut) || (holes > 0 && scaleOrCut))
        m_btns[ToolView]->setChecked(true);
    m_btns[ToolCut]->setToolTip(models > 0 && slcs > 0 ? TextMgr::text(TxtUnsupportedFileType) : QString());
    const bool any = models > 0;
    const bool scalable = any && supports == 0 && holes == 0;
    m_btns[ToolMove]->setEnabled(any);
    m_btns[ToolRotate]->setEnabled(any);
    m_btns[ToolScale]->setEnabled(scalable);
    m_btns[ToolCut]->setEnabled(scalable && slcs == 0);
    // Each caption looks as its button.
    for (int i = 0; i < ToolCount; ++i)
        m_lbls[i]->setEnabled(m_btns[i]->isEnabled());
}

void EditMenu::onFontSizeChanged(int size)
{
    static const int caption[3] = {64, 96, 128};
    static const int spacing[3] = {8, 12, 16};
    static const int btnW[3] = {56, 84, 112};
    static const int btnH[3] = {48, 72, 96};
    const int l = size < 0 ? 0 : (size > 2 ? 2 : size);
    m_btnColumn->setSpacing(spacing[l]);
    for (int i = 0; i < ToolCount; ++i) {
        WgtUtils::fitCaption(m_lbls[i], caption[l]);
        // Spacer and button together equal the caption width at each level: 8 + 56 = 64, 12 + 84 =
        // 96, 16 + 112 = 128.
        m_spacers[i]->changeSize(spacing[l], 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        m_btns[i]->setFixedSize(btnW[l], btnH[l]);
        m_btns[i]->setHitSize(btnH[l], btnH[l]);
    }
    // QSpacerItem::changeSize() does not refresh a layout by itself, so the column has to be
    // invalidated.
    m_btnColumn->invalidate();
}
