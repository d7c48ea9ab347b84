// GraphMgr: the long operations of the task thread and the file queries.
#include "back/facade/GraphMgr.h"
#include "back/facade/GraphManagerFactory.h"
#include "graph/GraphFactory.h"


// Runs the loads, repairs, cuts and saves that take long, and answers questions about files and
// the project. A long operation fills local results through a manager, returns at once on a
// non-zero code, and otherwise hands the results on through a private signal or a step queued to
// the GUI thread; the scene is altered there, not here. New models from the mesh operations get
// their mesh check before the hand-over. The saves need no hand-over and only announce the new
// project state. newProj is the odd one out: a GUI slot that changes the project directly.
int GraphMgr::loadModel(const QString& file, ProgressFn progress, void* context)
{
    graph::ModelPtrs models;
    bool meshError = false;  // not used: the front end asks each model
    const int code = modelManager->loadModel(models, meshError, file, progress, context);
    if (code != 0)
        return code;
    // Must come before the emit: once the models are handed over, the GUI thread may read them,
    // and it relies on finding the check's answer already there.
    checkMeshes(models);
    emit _modelLoaded(models);
    return code;
}

int GraphMgr::loadAnaglyphImage(const QImage& image, const QString& name,
                                const graph::AnaglyphParam& param)
{
    graph::ModelPtr model;
    bool meshError = false;
    // The two null arguments stand where the other loads pass progress and context, so this
    // operation reports no progress.
    const int code =
        modelManager->loadAnaglyphImage(model, meshError, image, name, param, nullptr, nullptr);
    if (code != 0)
        return code;
    // Wrapped in a list of one so that the picture's model takes the same hand-over as models read
    // from a file.
    const graph::ModelPtrs models{model};
    checkMeshes(models);
    emit _modelLoaded(models);
    return code;
}

int GraphMgr::repairModel(const graph::ModelPtrs& models, ProgressFn progress, void* context)
{
    const int code = modelManager->repairMesh(models, progress, context);
    // The signal carries the caller's own list: repair works on the given models and yields no new
    // ones.
    if (code == 0)
        emit _modelRepaired(models);
    return code;
}

int GraphMgr::prepareSupport(ProgressFn progress, void* context, const support::SupportParam& param)
{
    // Only the code comes back; there is no result to install and no signal.
    return editManager->prepareForSupport(param, progress, context);
}

int GraphMgr::generateSupport(const graph::ModelPtrs& models, const support::SupportParam& param,
                              ProgressFn progress, void* context)
{
    graph::SupportPtrs supports;
    const int code = editManager->generateSupport(supports, models, param, progress, context);
    if (code == 0)
        emit _supportGenerated(supports);
    return code;
}

int GraphMgr::cutModel(const graph::ModelPtrs& models, bool keepPartsPos, ProgressFn progress,
                       void* context)
{
    graph::ModelPtrs pieces, sources;
    // Mind the order: the manager fills pieces first and sources second, while the signal below
    // takes sources first. Both have the same type, so the compiler would not notice a swap.
    const int code = editManager->cutModel(pieces, sources, models, keepPartsPos, progress, context);
    if (code != 0)
        return code;
    checkMeshes(pieces);
    emit _modelCuted(sources, pieces);
    return code;
}

int GraphMgr::extractShellModel(const graph::ModelPtrs& models,
                                const support::SimpleHollowParam& param, ProgressFn progress,
                                void* context)
{
    graph::ModelPtrs shells;
    const int code = editManager->extractShellModel(models, shells, param, progress, context);
    if (code != 0)
        return code;
    checkMeshes(shells);
    // The inputs travel with the shells, so the handler knows which models the shells were made
    // from.
    emit _modelExtractShelled(models, shells);
    return code;
}

int GraphMgr::splitModelHole(const graph::ModelPtrs& models, bool keepHoleParts,
                             ProgressFn progress, void* context)
{
    graph::ModelPtrsList parts;
    const int code = editManager->splitModelHoles(models, parts, keepHoleParts, progress, context);
    if (code != 0)
        return code;
    // parts is a list of lists, so the check is made list by list: with lists of 3 and 2 parts,
    // checkMeshes runs twice and covers five models.
    for (const graph::ModelPtrs& list : parts)
        checkMeshes(list);
    emit _modelHoleSplited(models, parts);
    return code;
}

bool GraphMgr::saveModel(const QString& file, bool pickedOnly, ProgressFn progress, void* context)
{
    graph::ModelPtrs models;
    // An empty selection is not caught here; the manager then receives an empty list, and its code
    // decides the result.
    if (pickedOnly)
        models = sceneManager->getPickedModel();
    else
        models = modelManager->getExtruderTypeMesh(0, false);
    const int type = editManager->getCurrentSupportType();
    // With support type 1, for example, this is false and the models are written without supports.
    // The manager's code is then reduced to a bool, so the caller learns only whether the save
    // worked.
    const bool withSupports = type == 0 || type == 2;
    // Binary where the format has two forms.
    return modelManager->saveMesh(file, models, withSupports, true, progress, context) == 0;
}

int GraphMgr::loadProj(const QString& file, ProgressFn progress, void* context)
{
    graph::ProjectPtr project;
    const int code = projectManager->openProject(project, file, progress, context);
    if (code != 0)
        return code;
    emit _projectLoaded(project);
    return code;
}

bool GraphMgr::saveProj(const QString& file, const QImage& thumbnail, ProgressFn progress,
                        void* context)
{
    // The project file's second picture slot stays empty.
    if (projectManager->saveProject(file, thumbnail, QImage(), progress, context) != 0)
        return false;
    // Emitted on the calling thread. With Qt's default connection type, a receiver living in
    // another thread gets it later, through its event loop.
    emit projStateUpdated();
    return true;
}

bool GraphMgr::saveProj(const QImage& thumbnail, ProgressFn progress, void* context)
{
    // No file is given in this form; the project manager has to know where the project belongs.
    if (projectManager->saveProject(thumbnail, QImage(), progress, context) != 0)
        return false;
    emit projStateUpdated();
    return true;
}

QStringList GraphMgr::getProjExtList() { return projectManager->getSupportedProjectExt(); }
QStringList GraphMgr::getProjExtListR() { return projectManager->getSupportedProjectExtR(); }
QString GraphMgr::getProjectName() { return projectManager->getProjectName(); }
bool GraphMgr::isProjNew() { return projectManager->isNewProject(); }
bool GraphMgr::isDirty() { return projectManager->isDirty(); }

bool GraphMgr::hasUnsavedEdits() { return sceneManager->hasUnsavedEdits(); }

QString GraphMgr::getSceneName()
{
    // Three sources in falling order: the name of a project that is not new, then the other
    // project name, then the last model file. The last is reached only when the project is new and
    // the other name is empty.
    if (!projectManager->isNewProject())
        return projectManager->getProjectName();
    const QString other = projectManager->getOtherProjectName();
    return other.isEmpty() ? modelManager->getLastModelFile() : other;
}

void GraphMgr::newProj()
{
    // The old project is cleared before the new one is started, and the signals follow both, so a
    // listener that asks back sees the new project. projectNewed comes last, after the general
    // refresh signals.
    projectManager->clearProject();
    projectManager->newProject();
    emit modelCntChanged();
    emit pickedModelChanged();
    emit projStateUpdated();
    emit sceneUpdated();
    emit projectNewed();
}

int GraphMgr::loadJxg(const QString& file, ProgressFn progress, void* context)
{
    graph::JxgModelPtr model;
    const int code = modelManager->loadJxg(model, file, progress, context);
    if (code != 0)
        return code;
    // The jxg preview dialog shows it; it never enters the scene.
    emit _jxgLoaded(model, file);
    emit projStateUpdated();
    return code;
}

int GraphMgr::loadGcode(const QString& file, ProgressFn progress, void* context,
                        GuiStep beforeInstall)
{
    graph::GcodeId id;
    const int code = modelManager->loadGcode(id, file, progress, context);
    if (code != 0)
        return code;
    // Installed on the GUI thread, after the caller's step there.
    QMetaObject::invokeMethod(
        this,
        [this, id, beforeInstall] {
            // The step is optional and empty by default; calling an empty std::function would
            // throw. id and the step are captured by value because loadGcode may have returned
            // before this runs.
            if (beforeInstall)
                beforeInstall();
            emit _gcodeLoaded(id);
        },
        Qt::QueuedConnection);
    // Success means the file was read. The queued step may not have run yet, so the caller must
    // not count on the preview being installed.
    return code;
}

int GraphMgr::loadJxs(const QString& file, ProgressFn progress, void* context,
                      GuiStep beforeInstall)
{
    graph::SliceModelPtr model;
    const int code = modelManager->loadJxs(model, file, progress, context);
    if (code != 0)
        return code;
    // The scene changes on the GUI thread only.
    QMetaObject::invokeMethod(
        this,
        [this, model, file, beforeInstall] {
            if (beforeInstall)
                beforeInstall();
            // Installed before sliceModelLoaded is emitted, so listeners find the scene already
            // holding the model they are told about.
            sceneManager->setSliceModel(model);
            emit sliceModelLoaded(model, file);
            emit projStateUpdated();
        },
        Qt::QueuedConnection);
    return code;
}

QStringList GraphMgr::getModelExtList() { return modelManager->getSupportedMeshExt(); }
QStringList GraphMgr::getSlcExtList() { return modelManager->getSupportedSlcExt(); }
// The model manager keeps these under the name Dlp; the facade's name differs, the list is passed
// on as it is.
QStringList GraphMgr::getXSvgExtList() { return modelManager->getSupportedDlpExt(); }
QStringList GraphMgr::getJxgExtList() { return modelManager->getSupportedJxgExt(); }
QStringList GraphMgr::getJxsExtList() { return modelManager->getSupportedJxsExt(); }
QStringList GraphMgr::getKmtExtList() { return modelManager->getSupportedKmtExt(); }
