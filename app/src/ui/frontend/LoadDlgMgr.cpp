// LoadDlgMgr: opening files, placing and checking the new models.
#include "ui/frontend/LoadDlgMgr.h"

#include "base/ConfigMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/TaskLoadFile.h"
#include "back/facade/TaskMgr.h"
#include "back/facade/TaskRepairModel.h"
#include "back/facade/TaskSaveFile.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "base/Utils.h"
#include "ui/frontend/FileAsk.h"
#include "ui/widgets/MainWndPtr.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <atomic>
#include <memory>

TaskLoadFile LoadDlgMgr::s_loadTask;
TaskRepairModel LoadDlgMgr::s_repairTask;
TaskSaveFile LoadDlgMgr::s_saveTask;

namespace {

std::atomic<LoadDlgMgr*> g_replacement{nullptr};

QString lowerSuffix(const QString& path) { return QFileInfo(path).suffix().toLower(); }

// The print files in the order of the open dialog's group.
QStringList printFileExts(GraphMgr* g)
{
    return g->getJxsExtList() + g->getKmtExtList() + g->getJxgExtList();
}

} // namespace

LoadDlgMgr* LoadDlgMgr::inst()
{
    if (LoadDlgMgr* replacement = g_replacement.load(std::memory_order_acquire))
        return replacement;
    return Singleton<LoadDlgMgr>::inst();
}

void LoadDlgMgr::setInstance(LoadDlgMgr* replacement)
{
    g_replacement.store(replacement, std::memory_order_release);
}

LoadDlgMgr::LoadDlgMgr(Unwired) {}

LoadDlgMgr::LoadDlgMgr()
{
    GraphMgr* g = GraphMgr::inst();
    connect(g, SIGNAL(modelLoaded(graph::ModelPtrs)), this, SLOT(onModelLoaded(graph::ModelPtrs)));
    connect(g, SIGNAL(modelRepaired()), this, SLOT(onModelRepaired()));
    // Every job's error arrives here; the slot tells the save job's apart.
    connect(TaskMgr::inst(), SIGNAL(taskErrored(TaskBase*, TaskError)), this,
            SLOT(onSaveProjErrored(TaskBase*)));
}

bool LoadDlgMgr::refuseWhileBusy()
{
    if (!TaskMgr::inst()->isBusy())
        return false;
    FileAsk::information(TextMgr::text(TxtInformation), TextMgr::text(TxtLastTaskProgressPending));
    return true;
}

QStringList LoadDlgMgr::getAcceptedFileList(const QStringList& paths)
{
    GraphMgr* g = GraphMgr::inst();
    QStringList several, single;
    switch (UiStateMgr::inst()->uiMode()) {
    case 0:
        several = g->getModelExtList() + g->getSlcExtList();
        single = g->getProjExtListR() + g->getXSvgExtList() + printFileExts(g);
        break;
    case 1:
        single = g->getXSvgExtList();
        break;
    case 2:
        single = printFileExts(g);
        break;
    default:
        return {};
    }
    QStringList accepted;
    for (const QString& path : paths) {
        const QString suffix = lowerSuffix(path);
        if (single.contains(suffix)) {
            // A project, slice result or print file only opens alone.
            if (paths.size() != 1)
                return {};
            accepted << path;
        } else if (several.contains(suffix)) {
            accepted << path;
        }
    }
    return accepted;
}

QString LoadDlgMgr::refusalText(const QStringList& paths)
{
    // The several-files text only where it is the reason: a file that opens
    // alone was chosen among others. Otherwise no chosen file is of a type
    // this UI mode opens.
    if (paths.size() > 1)
        for (const QString& path : paths)
            if (!getAcceptedFileList({path}).isEmpty())
                return TextMgr::text(TxtNotSupportOpenMultiple);
    QStringList names;
    for (const QString& path : paths.mid(0, 3))
        names << QFileInfo(path).fileName();
    if (paths.size() > 3)
        names << QStringLiteral("...");
    return TextMgr::text(TxtFile1TypeThat).arg(names.join(QStringLiteral(", ")));
}

bool LoadDlgMgr::loadFile()
{
    if (refuseWhileBusy())
        return false;
    GraphMgr* g = GraphMgr::inst();
    QString filter;
    switch (UiStateMgr::inst()->uiMode()) {
    case 1:
        filter = Utils::toQtFilter(g->getXSvgExtList());
        break;
    case 2:
        filter = Utils::toQtFilter(printFileExts(g));
        break;
    default: {
        const QStringList projects = g->getProjExtListR();
        const QStringList models = g->getModelExtList() + g->getSlcExtList();
        const QStringList results = g->getXSvgExtList();
        const QStringList prints = printFileExts(g);
        const QStringList all = projects + models + results + prints;
        filter = Utils::toQtFilter(&all, &projects, &models, &results, &prints, nullptr);
        break;
    }
    }
    ConfigMgr* cfg = ConfigMgr::inst();
    QStringList files = FileAsk::openFileNames(
        MainWndPtr::s_ptr, TextMgr::text(TxtSelectFileLoading), cfg->loadFileDir, filter);
    if (files.isEmpty())
        return false;
    const QStringList chosen = files;
    files = getAcceptedFileList(chosen);
    if (files.isEmpty()) {
        FileAsk::warning(TextMgr::text(TxtInformation), refusalText(chosen));
        return false;
    }
    if (!loadFile(files, false))
        return false;
    // In memory only: the history group is written later.
    cfg->loadFileDir = QFileInfo(files.first()).absolutePath();
    return true;
}

bool LoadDlgMgr::loadFile(const QString& file, bool preview)
{
    return loadFile(QStringList{file}, preview);
}

bool LoadDlgMgr::loadFile(const QStringList& files, bool preview)
{
    if (refuseWhileBusy())
        return false;
    const QStringList projects = GraphMgr::inst()->getProjExtListR();
    for (const QString& file : files)
        if (projects.contains(lowerSuffix(file)) && !questionSaveAndWait(QString()))
            return false;
    s_loadTask.setArgs(files, preview);
    TaskMgr::inst()->doTask(&s_loadTask);
    for (const QString& file : files)
        emit fileLoaded(file);
    return true;
}

void LoadDlgMgr::onModelLoaded(graph::ModelPtrs models)
{
    // The load's own problem (a cut-off file) reaches the status bar after the
    // models do; the questions wait until the load has stopped, so that the
    // file's problem is read first and the boxes come one after the other.
    TaskMgr* tasks = TaskMgr::inst();
    if (!tasks->isBusy()) {
        QTimer::singleShot(0, this, [this, models] { askAboutLoaded(models); });
        return;
    }
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(tasks, &TaskMgr::taskStoped, this, [this, models, once](TaskBase*) {
        disconnect(*once);
        askAboutLoaded(models);
    });
}

void LoadDlgMgr::askAboutLoaded(const graph::ModelPtrs& models)
{
    GraphMgr* g = GraphMgr::inst();
    if (ConfigMgr::inst()->autoLayout) {
        g->layoutModelList(models);
        if (models.size() == 1)
            g->levelModel(models.front());
    } else if (!g->isModelListInPlatformOrCenter(models)) {
        if (FileAsk::question(TextMgr::text(TxtInformation), TextMgr::text(TxtModelOffPlatformDo),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            g->centerAndPlatformModelList(models);
    }

    graph::ModelPtrs broken;
    for (const graph::ModelPtr& model : models)
        if (g->isModelError(model))
            broken.push_back(model);
    if (broken.empty())
        return;
    const int choice = FileAsk::question(
        TextMgr::text(TxtWarning), TextMgr::text(TxtErrorsHasOccuredModel),
        {TextMgr::text(TxtIgnore), TextMgr::text(TxtDeleteModel), TextMgr::text(TxtRepairModel)});
    if (choice == 2) {
        s_repairTask.setModelList(broken);
        TaskMgr::inst()->doTask(&s_repairTask);
    } else if (choice == 1) {
        // The whole delivery goes, the sound models with it.
        g->deleteModelList(models);
    }
}

bool LoadDlgMgr::repairModels(graph::ModelPtrs models)
{
    if (refuseWhileBusy())
        return false;
    s_repairTask.setModelList(models);
    TaskMgr::inst()->doTask(&s_repairTask);
    return true;
}

void LoadDlgMgr::onModelRepaired()
{
    // Success only when every repaired model passes the mesh check.
    const QString left = GraphMgr::inst()->repairLeft();
    if (left.isEmpty())
        FileAsk::information(TextMgr::text(TxtInformation), TextMgr::text(TxtModelHasBeenRepaired));
    else
        FileAsk::warning(TextMgr::text(TxtWarning), left);
}
