/*
 * Repairs a list of models as one job: setModelList fills the list, run passes it to the scene
 * with updateCall for progress, reports the result code and empties the list.
 */
#include "back/facade/TaskRepairModel.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"

void TaskRepairModel::setModelList(const graph::ModelPtrs& models_)
{
    if (&models_ != &models)
        models = models_;
}

QString TaskRepairModel::description() { return TextMgr::text(TxtRepairingModel); }

void TaskRepairModel::updateCall(int percent, void* context)
{
    if (auto* job = static_cast<TaskRepairModel*>(context))
        emit job->updated(TaskStatus{percent, TextMgr::text(TxtRepairingModel)});
}

void TaskRepairModel::run()
{
    updateCall(0, this);
    const int result = GraphMgr::inst()->repairModel(models, &TaskRepairModel::updateCall, this);
    reportResult(result, TaskErrRepair, TextMgr::text(TxtSomethingWentWrongDuring375));
    models.clear();
}
