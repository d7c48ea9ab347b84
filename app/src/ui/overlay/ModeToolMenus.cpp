// The three mode panels: their buttons and the UiStateMgr operation each
// sends its mode to.
#include "back/facade/UiStateMgr.h"
#include "ui/overlay/MakeHoleMenu.h"
#include "ui/overlay/StackMenu.h"
#include "ui/overlay/SupportMenu.h"

namespace {

// Used unchanged by the support and the hole panel. Their sinks cast the modes 0 and 1 to
// SupportEditMode and MakeHoleMode, so both enums have to keep adding and deleting at these
// values.
const ModeToolMenu::Button kAdd{Pic::MenuAdd, Qt::Key_A, TxtAdd, TxtHoldCtrlKeyClick, true, 0};
const ModeToolMenu::Button kDelete{Pic::MenuDel, Qt::Key_D, TxtDelete105, TxtPressCtrlButtonMouse, true, 1};

// Works on a copy, so the shared constants stay as they are; picture and caption carry over. With
// tooltip false the tooltip id remains in the copy, but ModeToolMenu::translate does not apply it.
ModeToolMenu::Button withMode(ModeToolMenu::Button b, int mode, QKeySequence key, bool tooltip)
{
    b.mode = mode;
    b.shortcut = key;
    b.hasTooltip = tooltip;
    return b;
}

} // namespace

// The order of the list is the order in the column, and its first entry starts out checked.
SupportMenu::SupportMenu()
    : ModeToolMenu({kAdd, kDelete,
                    {Pic::MenuEdit, Qt::Key_E, TxtEdit106, TxtClickMouseLeftSelect, true, 2},
                    {Pic::MenuSel, Qt::Key_S, TxtModelSelect, TxtOnlyAddAutoSupports, true, 3}},
                   true, true,
                   [](int mode, QObject* source) {
                       UiStateMgr::inst()->setSupportEditMode(static_cast<SupportEditMode>(mode), source);
                   })
{
    setObjectName("supportMenu");
}

MakeHoleMenu::MakeHoleMenu()
    : ModeToolMenu({kAdd, kDelete}, true, true,
                   [](int mode, QObject* source) {
                       UiStateMgr::inst()->setMakeHoleMode(static_cast<MakeHoleMode>(mode), source);
                   })
{
    setObjectName("makeHoleMenu");
}

// The modes come from BracketEditMode here, and the shortcuts need Shift, unlike the plain A and D
// of the other two panels.
StackMenu::StackMenu()
    : ModeToolMenu({withMode(kAdd, BracketEditAdd, Qt::SHIFT + Qt::Key_A, false),
                    withMode(kDelete, BracketEditRemove, Qt::SHIFT + Qt::Key_D, false)},
                   false, false,
                   [](int mode, QObject* source) {
                       UiStateMgr::inst()->setBracketEditMode(static_cast<BracketEditMode>(mode), source);
                   })
{
    setObjectName("stackMenu");
}
