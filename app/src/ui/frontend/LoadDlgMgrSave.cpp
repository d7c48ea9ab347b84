// LoadDlgMgr: saving the project or models, and the save question.
#include "ui/frontend/LoadDlgMgr.h"

#include "base/ConfigMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/TaskMgr.h"
#include "back/facade/TaskSaveFile.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "base/Utils.h"
#include "ui/frontend/FileAsk.h"
#include "ui/widgets/MainWndPtr.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QImage>

namespace {

QImage projectThumb()
{
    QImage thumb;
    GraphMgr::inst()->getModelThumb(thumb, 256, 256, true, 0.0f, true);
    return thumb;
}

} // namespace

QString LoadDlgMgr::getSaveFileName(const QString& filter, QWidget* parent)
{
    ConfigMgr* cfg = ConfigMgr::inst();
    const QString name = QFileInfo(GraphMgr::inst()->getSceneName()).completeBaseName();
    const QString path = FileAsk::saveFileName(parent, TextMgr::text(TxtSelectPathSavingFile),
                                               Utils::joinPath(cfg->loadFileDir, name), filter);
    if (path.isEmpty())
        return QString();
    cfg->loadFileDir = QFileInfo(path).absolutePath();
    ConfigMgr::syncHistory();
    return path;
}

bool LoadDlgMgr::saveProj()
{
    if (refuseWhileBusy())
        return false;
    GraphMgr* g = GraphMgr::inst();
    if (g->isProjNew()) {
        const QString path =
            getSaveFileName(Utils::toQtFilter(g->getProjExtList()), MainWndPtr::s_ptr);
        if (path.isEmpty())
            return false;
        QImage thumb = projectThumb();
        s_saveTask.setFileName(thumb, path, true, false);
    } else {
        QImage thumb = projectThumb();
        s_saveTask.setFileName(thumb, g->getProjectName(), false, false);
    }
    TaskMgr::inst()->doTask(&s_saveTask);
    return true;
}

void LoadDlgMgr::saveFileAs()
{
    if (refuseWhileBusy())
        return;
    GraphMgr* g = GraphMgr::inst();
    const QStringList projects = g->getProjExtList();
    const QStringList models = g->getModelExtList();
    QString filter;
    if (g->getModelCnt() == 0 || g->hasSlc()) {
        filter = Utils::toQtFilter(projects);
    } else {
        const QStringList both = projects + models;
        filter = Utils::toQtFilter(&both, &projects, &models, nullptr);
    }
    const QString path = getSaveFileName(filter, MainWndPtr::s_ptr);
    if (path.isEmpty())
        return;

    // Case-sensitive here, while the job compares in lower case: "JXD" asks
    // the mesh questions and is still written as a project, without a
    // thumbnail.
    const QString suffix = QFileInfo(path).suffix();
    const bool project = projects.contains(suffix);
    if (!project) {
        const QString title = TextMgr::text(TxtInformation);
        if (g->getHoleCnt() != 0 &&
            FileAsk::question(title, TextMgr::text(TxtIfModelHolesInformation).arg(suffix),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        if (g->getAllModelSupportCnt() != 0 &&
            FileAsk::question(title, TextMgr::text(TxtIfModelSupportsSaved).arg(suffix),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    QImage thumb = project ? projectThumb() : QImage();
    s_saveTask.setFileName(thumb, path, true, false);
    TaskMgr::inst()->doTask(&s_saveTask);
}

void LoadDlgMgr::saveSelectedAs()
{
    if (refuseWhileBusy())
        return;
    GraphMgr* g = GraphMgr::inst();
    const QString filter = (g->getModelCnt() != 0 && !g->hasSlc())
                               ? Utils::toQtFilter(g->getModelExtList())
                               : QString();
    const QString path = getSaveFileName(filter, MainWndPtr::s_ptr);
    if (path.isEmpty())
        return;
    QImage none;
    s_saveTask.setFileName(none, path, true, true);
    TaskMgr::inst()->doTask(&s_saveTask);
}

bool LoadDlgMgr::questionSaveAndWait(const QString& text)
{
    if (ConfigMgr::inst()->mergeProject)
        return true;
    GraphMgr* g = GraphMgr::inst();
    // A preview hides the edited scene from isDirty, but Back returns to it.
    if (!g->isDirty() && !g->hasUnsavedEdits())
        return true;
    const QMessageBox::StandardButton answer = FileAsk::question(
        TextMgr::text(TxtInformation), text.isEmpty() ? TextMgr::text(TxtSaveChangesFileBefore) : text,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return true;
    if (answer != QMessageBox::Yes)
        return false;

    QEventLoop loop;
    // Only the save job's stop ends the wait: the thread is free before a
    // job's end signals are sent, so an older job's stop can still arrive
    // here and would end the wait while the save runs.
    connect(TaskMgr::inst(), &TaskMgr::taskStoped, &loop, [&loop](TaskBase* task) {
        if (task == &s_saveTask)
            loop.quit();
    });
    // The project's name and contents are the model-editing scene's: a
    // preview is left first, as Back does, so the save never takes the
    // print file's name.
    UiStateMgr* ui = UiStateMgr::inst();
    if (ui->uiMode() == UiModeSlicePreview || ui->uiMode() == UiModePrintPreview)
        ui->setUiMode(UiModeModel, nullptr);
    saveOk = true;
    if (!saveProj())
        return false;
    // The job's error (which clears saveOk) is queued before its stop, so
    // saveOk holds the outcome when the loop ends; a job already over leaves
    // both waiting, and the loop handles them at once.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return saveOk;
}

void LoadDlgMgr::onSaveProjErrored(TaskBase* task)
{
    // Only the save job's error: an older job's error can still be on its
    // way while a save is waited for.
    if (task == &s_saveTask)
        saveOk = false;
}
