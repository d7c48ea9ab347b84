// GraphMgr: the long operations of the task thread and the file queries.
#include "back/GraphMgr.h"

// The code comes back unchanged, and any code but 0 returns before the signal, so a failed load
// hands over no models.
int GraphMgr::loadModel(const QString& file, ProgressFn progress, void* context)
{
    graph::ModelPtrs models;
    bool meshError = false;  // not used: the front end asks each model
    const int code = modelManager->loadModel(models, meshError, file, progress, context);
    if (code != 0)
        return code;
    // The mesh check runs here, on the calling thread, before the models are handed over; its
    // answers are dropped.
    checkMeshes(models);
    emit _modelLoaded(models);
    return code;
}

// Works like loadModel for a single model built from an image, but passes no progress callback or
// context.
int GraphMgr::loadAnaglyphImage(const QImage& image, const QString& name,
                                const graph::AnaglyphParam& param)
{
    graph::ModelPtr model;
    bool meshError = false;
    const int code =
        modelManager->loadAnaglyphImage(model, meshError, image, name, param, nullptr, nullptr);
    if (code != 0)
        return code;
    // The one model is wrapped in a list because the check and the signal both take lists.
    const graph::ModelPtrs models{model};
    checkMeshes(models);
    emit _modelLoaded(models);
    return code;
}

int GraphMgr::repairModel(const graph::ModelPtrs& models, ProgressFn progress, void* context)
{
    // The new mesh is taken over in onRepairModel, which the signal reaches; after a failure no
    // signal goes out, so updateMesh is not called.
    const int code = modelManager->repairMesh(models, progress, context);
    if (code == 0)
        emit _modelRepaired(models);
    return code;
}

QStringList GraphMgr::getModelExtList() { return modelManager->getSupportedMeshExt(); }
QStringList GraphMgr::getSlcExtList() { return modelManager->getSupportedSlcExt(); }
QStringList GraphMgr::getXSvgExtList() { return modelManager->getSupportedDlpExt(); }
QStringList GraphMgr::getJxgExtList() { return modelManager->getSupportedJxgExt(); }
QStringList GraphMgr::getJxsExtList() { return modelManager->getSupportedJxsExt(); }
QStringList GraphMgr::getKmtExtList() { return modelManager->getSupportedKmtExt(); }
