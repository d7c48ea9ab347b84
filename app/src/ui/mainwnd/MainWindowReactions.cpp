// The main window's reactions to the UI mode, tasks, picks and project state,
// the slots behind the menus, the first show, the command-line files and the
// close.
#include "ui/mainwnd/MainWindow.h"

#include "back/online/AdMgr.h"
#include "base/ConfigMgr.h"
#include "back/facade/GraphMgr.h"
#include "base/PathMgr.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "base/Utils.h"
#include "ui/frontend/LoadDlgMgr.h"
#include "ui/status/TaskAbortMgr.h"

#include "com/ComMgr.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>

#ifndef LUMI_CONTACT_URL
#define LUMI_CONTACT_URL "https://www.example.com/contact"
#endif

namespace {

// The values the state rules read, taken when a reaction runs.
struct State {
    int mode = 0;
    bool E = false, V = false;
    int sem = 0;
    bool picked = false, slcPicked = false, models = false, plates = false;
    bool undo = false, redo = false;

    static State now()
    {
        State s;
        UiStateMgr* ui = UiStateMgr::inst();
        GraphMgr* graph = GraphMgr::inst();
        s.mode = ui->uiMode();
        s.E = s.mode == UiModeModel;
        s.V = s.mode == UiModeSlicePreview || s.mode == UiModePrintPreview;
        s.sem = ui->supportEditMode();
        s.picked = graph->getPickedModelCnt() > 0;
        s.slcPicked = graph->getPickedSlcCnt() > 0;
        s.models = graph->getModelCnt() > 0;
        s.plates = graph->getBracketLayerCount() > 1;
        s.undo = graph->canUndoEdit();
        s.redo = graph->canRedoEdit();
        return s;
    }
};

bool faulty()
{
    GraphMgr* graph = GraphMgr::inst();
    graph::ModelPtrs picked;
    graph->getPickedModelList(picked);
    for (const graph::ModelPtr& model : picked)
        if (graph->isModelError(model))
            return true;
    return false;
}

bool pickedSup() { return GraphMgr::inst()->getPickedModelSupportCnt() > 0; }
bool supPicked() { return GraphMgr::inst()->hasSupportPicked(); }
bool anySup() { return GraphMgr::inst()->getAllModelSupportCnt() > 0; }

bool holes()
{
    const DatMachine* machine = UiStateMgr::inst()->machine();
    return machine && !machine->platHoles.empty();
}

} // namespace

void MainWindow::connectEvent()
{
    connect(&m_overlayMenu, SIGNAL(printClicked()), this, SLOT(onSlice()));
    GraphMgr* graph = GraphMgr::inst();
    connect(graph, SIGNAL(pickedModelChanged()), this, SLOT(onPickedModelChanged()));
    connect(graph, SIGNAL(pickedSupportChanged()), this, SLOT(onPickedSupportChanged()));
    connect(graph, SIGNAL(projStateUpdated()), this, SLOT(onProjStateUpdated()));
    TaskMgr* tasks = TaskMgr::inst();
    connect(tasks, SIGNAL(taskStarted(TaskBase*)), this, SLOT(onTaskStarted()));
    connect(tasks, SIGNAL(taskStoped(TaskBase*)), this, SLOT(onTaskStoped()));
    UiStateMgr* ui = UiStateMgr::inst();
    connect(ui, SIGNAL(uiModeChanged(int, int, QObject*)), this, SLOT(onUiModeChanged(int)));
    connect(ui, SIGNAL(supportEditModeChanged(int, QObject*)), this, SLOT(onSupportEditModeChanged(int)));
    connect(ui, SIGNAL(fontSizeChanged(int, const int*, QObject*)), this, SLOT(onFontSizeChanged(int, const int*)));
    connect(ui, SIGNAL(machineIdChanged(int, QObject*)), this, SLOT(onMachineIdChanged(int)));
}

bool MainWindow::deleteAllowed(bool requireDeleteMode) const
{
    const State s = State::now();
    const bool supportCase = s.mode == UiModeSupport && (!requireDeleteMode || s.sem == SupportEditDelete) && supPicked();
    return (s.E && s.picked) || supportCase;
}

void MainWindow::setSupportEntriesByMode()
{
    const State s = State::now();
    m_supportsAct->setEnabled(s.E && s.models);
    m_holeAct->setEnabled(s.E && s.models);
    m_extractShellAct->setEnabled(s.E && s.picked && !s.slcPicked);
    m_printAct->setEnabled(s.E && (s.models || s.plates));
    const bool suspendVisible = s.mode == UiModeSupport && holes();
    m_suspendingAct->setVisible(suspendVisible);
    m_suspendingAct->setEnabled(suspendVisible && s.sem == SupportEditEdit && anySup());
}

void MainWindow::onUiModeChanged(int)
{
    const State s = State::now();
    m_editMenu->setEnabled(!s.V);
    m_newProjAct->setEnabled(s.E);
    m_saveProjAct->setEnabled(!s.V);
    m_loadFileAct->setEnabled(s.E || s.V);
    m_saveAsMenu->setEnabled(!s.V);
    m_examplesAct->setEnabled(s.E);
    m_recentAct->setEnabled(s.E);
    m_fileListAct->setEnabled(!s.V);
    m_undoAct->setEnabled(s.undo && !s.V);
    m_redoAct->setEnabled(s.redo && !s.V);
    m_clearUndoAct->setEnabled((s.undo || s.redo) && !s.V);
    m_selectAllAct->setEnabled(s.E && s.models);
    m_duplicateAct->setEnabled(s.E && s.picked);
    m_deleteAct->setEnabled(deleteAllowed(false));
    m_autoLayoutAct->setEnabled(s.E && s.models);
    m_mirrorMenu->setEnabled(s.E && s.picked);
    m_mirrorZAct->setEnabled(s.E && !pickedSup());
    m_repairAct->setEnabled(s.E && faulty());
    setSupportEntriesByMode();
    m_outlineAct->setVisible(!s.V);
    m_sliceOutlineAct->setVisible(s.mode == UiModeSupport);
    m_steepMenu->menuAction()->setVisible(!s.V);
    m_supportPointsAct->setVisible(s.mode == UiModeSupport);
    m_wizardAct->setEnabled(s.E);
    m_viewMenu->setEnabled(s.mode != UiModePrintPreview);
    m_view.setVisible(s.mode != UiModePrintPreview);
    m_view.setEnabled(s.mode != UiModePrintPreview);
    m_imageView.setVisible(s.mode == UiModePrintPreview);
    m_imageView.setEnabled(s.mode == UiModePrintPreview);
}

void MainWindow::onTaskStoped()
{
    const State s = State::now();
    m_newProjAct->setEnabled(s.E);
    m_saveProjAct->setEnabled(!s.V);
    m_loadFileAct->setEnabled(s.E || s.V);
    m_saveAsMenu->setEnabled(!s.V);
    m_examplesAct->setEnabled(s.E);
    m_recentAct->setEnabled(s.E);
    m_undoAct->setEnabled(s.undo && !s.V);
    m_redoAct->setEnabled(s.redo && !s.V);
    m_clearUndoAct->setEnabled(m_undoAct->isEnabled() || m_redoAct->isEnabled());
    m_duplicateAct->setEnabled(s.E && s.picked);
    m_deleteAct->setEnabled(deleteAllowed(false));
    m_autoLayoutAct->setEnabled(s.E && s.models);
    m_mirrorMenu->setEnabled(s.E && s.picked);
    m_repairAct->setEnabled(s.E && faulty());
    m_supportsAct->setEnabled(s.E && s.models);
    m_holeAct->setEnabled(s.E && s.models);
    m_extractShellAct->setEnabled(s.E && s.picked && !s.slcPicked);
    m_printAct->setEnabled(s.E && (s.models || s.plates));
}

void MainWindow::onProjStateUpdated()
{
    const State s = State::now();
    m_editMenu->setEnabled(!s.V);
    m_undoAct->setEnabled(s.undo && !s.V);
    m_redoAct->setEnabled(s.redo && !s.V);
    m_clearUndoAct->setEnabled((s.undo || s.redo) && !s.V);
    m_selectAllAct->setEnabled(s.E && s.models);
    const bool suspendVisible = s.mode == UiModeSupport && holes();
    m_suspendingAct->setVisible(suspendVisible);
    m_suspendingAct->setEnabled(suspendVisible && s.sem == SupportEditEdit && anySup());
    m_autoLayoutAct->setEnabled(s.E && s.models);
    m_supportsAct->setEnabled(s.E && s.models);
    m_holeAct->setEnabled(s.E && s.models);
    m_extractShellAct->setEnabled(s.E && s.picked && !s.slcPicked);
    m_printAct->setEnabled(s.E && (s.models || s.plates));
    updateTitle();
}

void MainWindow::onPickedModelChanged()
{
    if (TaskMgr::inst()->isBusy())
        return;
    const State s = State::now();
    m_saveSelectedAct->setEnabled(s.E && s.picked && !s.slcPicked);
    m_duplicateAct->setEnabled(s.E && s.picked);
    m_deleteAct->setEnabled(deleteAllowed(true));
    m_mirrorMenu->setEnabled(s.E && s.picked);
    m_mirrorZAct->setEnabled(s.E && !pickedSup());
    m_repairAct->setEnabled(s.E && faulty());
    m_extractShellAct->setEnabled(s.E && s.picked && !s.slcPicked);
}

void MainWindow::onPickedSupportChanged() { m_deleteAct->setEnabled(deleteAllowed(true)); }

void MainWindow::onMachineIdChanged(int) { setSupportEntriesByMode(); }

void MainWindow::onSupportEditModeChanged(int mode)
{
    GraphMgr::inst()->setShowSupportSphere(mode == SupportEditAdd ? m_supportPointsAct->isChecked() : false);
    m_sliceOutlineAct->setEnabled(mode == SupportEditAdd);
    m_supportPointsAct->setEnabled(mode == SupportEditAdd);
    m_suspendingAct->setEnabled(mode == SupportEditEdit && anySup() && holes());
    m_deleteAct->setEnabled(mode == SupportEditDelete && supPicked());
}

void MainWindow::onTaskStarted()
{
    for (QAction* a : {m_newProjAct, m_saveProjAct, m_loadFileAct, m_examplesAct, m_recentAct, m_undoAct, m_redoAct,
                       m_clearUndoAct, m_duplicateAct, m_deleteAct, m_autoLayoutAct, m_repairAct, m_supportsAct,
                       m_extractShellAct, m_holeAct, m_printAct})
        a->setEnabled(false);
    m_saveAsMenu->setEnabled(false);
    m_mirrorMenu->setEnabled(false);
}

void MainWindow::onSetShowSupportPointsOnly(bool on)
{
    GraphMgr::inst()->setShowSupportSphere(on && UiStateMgr::inst()->supportEditMode() == SupportEditAdd);
}

void MainWindow::onNewProj()
{
    if (LoadDlgMgr::inst()->questionSaveAndWait(QString()))
        GraphMgr::inst()->newProj();
}

void MainWindow::onUndoRedo()
{
    if (sender() == m_undoAct)
        GraphMgr::inst()->undoEdit();
    else
        GraphMgr::inst()->redoEdit();
}

void MainWindow::onClearUndoStack()
{
    const auto answer = QMessageBox::question(this, TextMgr::text(TxtWarning), TextMgr::text(TxtOnceClearedCannotUndo),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;
    GraphMgr::inst()->clearUndoStack();
    m_undoAct->setEnabled(false);
    m_redoAct->setEnabled(false);
    m_clearUndoAct->setEnabled(false);
}

void MainWindow::onDelete()
{
    UiStateMgr* ui = UiStateMgr::inst();
    GraphMgr* graph = GraphMgr::inst();
    const int mode = ui->uiMode();
    if (mode == UiModeModel)
        graph->deletePickedModel();
    else if (mode == UiModeSupport && ui->supportEditMode() == SupportEditDelete)
        graph->deletePickedSupport();
    else if (mode == UiModeHole && ui->makeHoleMode() == MakeHoleRemove)
        graph->removePickedHoles();
}

void MainWindow::onRepairModels()
{
    GraphMgr* graph = GraphMgr::inst();
    graph::ModelPtrs picked, faultyModels;
    graph->getPickedModelList(picked);
    for (const graph::ModelPtr& model : picked)
        if (graph->isModelError(model))
            faultyModels.push_back(model);
    LoadDlgMgr::inst()->repairModels(faultyModels);
}

void MainWindow::onSlice()
{
    if (TaskMgr::inst()->isBusy()) {
        QMessageBox::information(MainWndPtr::s_ptr, TextMgr::text(TxtInformation),
                                 TextMgr::text(TxtLastTaskProgressPending), QMessageBox::Ok);
        return;
    }
    m_sliceDlg.exec();
}

void MainWindow::onHelp()
{
    if (sender() == m_wizardAct) {
        m_wizardMenu.setCurrentIndex(1);
        return;
    }
    const QString path = Utils::matchLanFile(PathMgr::inst()->docDir(), "Lumivexaline-UserGuide-",
                                             ConfigMgr::inst()->language, ".pdf");
    if (!path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    QMessageBox::warning(this, TextMgr::text(TxtWarning), TextMgr::text(TxtFileMissingTFind).arg("PDF"), QMessageBox::Ok);
}

void MainWindow::onContactUs() { QDesktopServices::openUrl(QUrl(QStringLiteral(LUMI_CONTACT_URL))); }

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShow)
        return;
    ConfigMgr* cfg = ConfigMgr::inst();
    AdWindow* ad = &m_adDlg;
    if (cfg->versionChanged) {
        QMetaObject::invokeMethod(&m_mSelectDlg, "exec", Qt::QueuedConnection);
        if (cfg->newFile) {
            connect(&m_mSelectDlg, &QDialog::finished, &m_wizardMenu, [this](int) { m_wizardMenu.setCurrentIndex(1); });
            connect(&m_wizardMenu, &QStackedWidget::currentChanged, &m_adDlg, [this, ad](int index) {
                if (index == 0 && m_adPending) {
                    AdMgr::inst()->doProcess(ad);
                    m_adPending = false;
                }
            });
        } else {
            connect(&m_mSelectDlg, &QDialog::finished, AdMgr::inst(), [ad](int) { AdMgr::inst()->doProcess(ad); });
        }
    } else {
        // Queued on the window's own dialog: a window deleted before the
        // call runs takes the call with it instead of leaving it its address.
        QMetaObject::invokeMethod(&m_adDlg, [ad] { AdMgr::inst()->doProcess(ad); }, Qt::QueuedConnection);
    }
    m_firstShow = false;
}

void MainWindow::loadArgFile()
{
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    LoadDlgMgr* files = LoadDlgMgr::inst();
    const QStringList accepted = files->getAcceptedFileList(args);
    // Dropped without a box, but never without a trace.
    for (const QString& path : args)
        if (!accepted.contains(path))
            qWarning().noquote() << "command-line file not opened in this mode:" << path;
    if (!accepted.isEmpty())
        files->loadFile(accepted, false);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!TaskAbortMgr::inst()->abortAll()) {
        event->ignore();
        return;
    }
    if (!LoadDlgMgr::inst()->questionSaveAndWait(QString())) {
        event->ignore();
        return;
    }
    // Each thread gets its stop request and at most 100 ms; the waits' results are not looked at.
    ComMgr::inst()->exit(100);
    TaskMgr::inst()->exit(100);
    AdMgr::inst()->exit(100);
    GraphMgr::inst()->uninitialize();
    m_checkUpdateDlg.exitThread(100);
    saveHistory();
    QMainWindow::closeEvent(event);
}
