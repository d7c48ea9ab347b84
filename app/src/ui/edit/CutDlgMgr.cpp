/*
 * Runs the cut in a fixed order: refuse when direction 0 has no drawn plane or a task is busy,
 * then load the job, start it and drop the plane along with its ready flag.
 */
#include "ui/edit/CutDlgMgr.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/widgets/MainWndPtr.h"

#include <QMessageBox>

TaskCut CutDlgMgr::s_taskCut;

void CutDlgMgr::resetCutPlane()
{
    GraphMgr::inst()->removeCutPlane();
    m_readyDrawPlane = false;
}

void CutDlgMgr::processStartCut()
{
    UiStateMgr* ui = UiStateMgr::inst();
    if (ui->modelCutDir() == 0 && !m_readyDrawPlane) {
        QMessageBox::information(MainWndPtr::s_ptr, TextMgr::text(TxtInformation),
                                 TextMgr::text(TxtNoAvailableCutPlane), QMessageBox::Ok);
        return;
    }
    if (TaskMgr::inst()->isBusy()) {
        QMessageBox::information(MainWndPtr::s_ptr, TextMgr::text(TxtInformation),
                                 TextMgr::text(TxtLastTaskProgressPending), QMessageBox::Ok);
        return;
    }
    GraphMgr* g = GraphMgr::inst();
    graph::ModelPtrs models;
    g->getPickedModelList(models);
    // The busy check above protects this shared job, since setArgs() would otherwise replace the
    // arguments of a running cut.
    s_taskCut.setArgs(models, ui->cutKeepPartsPos());
    TaskMgr::inst()->doTask(&s_taskCut);
    g->removeCutPlane();
    m_readyDrawPlane = false;
}
