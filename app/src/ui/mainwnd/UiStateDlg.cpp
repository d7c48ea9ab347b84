#include "ui/mainwnd/UiStateDlg.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/frontend/LoadDlgMgr.h"
#include "ui/widgets/MainWndPtr.h"

#include <QMessageBox>

UiStateDlg::UiStateDlg() : QObject(nullptr)
{
    connect(UiStateMgr::inst(), &UiStateMgr::uiModeChanged, this,
            [this](int mode, int lastMode, QObject*) { onUiModeChanged(mode, lastMode); });
}

void UiStateDlg::onUiModeChanged(int mode, int lastMode)
{
    // Only support editing back to model editing; hole editing and the
    // previews keep the supports in the scene without a question.
    if (lastMode != UiModeSupport || mode != UiModeModel)
        return;
    GraphMgr* graph = GraphMgr::inst();
    if (!graph->isDirty() || graph->getAllModelSupportCnt() == 0)
        return;
    if (QMessageBox::question(MainWndPtr::s_ptr, TextMgr::text(TxtInformation), TextMgr::text(TxtSaveSupportsFileNow),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        LoadDlgMgr::inst()->saveProj();
}
