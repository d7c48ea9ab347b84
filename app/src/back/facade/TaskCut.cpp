/*
 * Runs a cut as a job: setArgs stores the models, run hands them to GraphMgr with a progress
 * callback, and the result code goes to reportResult.
 */
#include "back/facade/TaskCut.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"

void TaskCut::setArgs(const graph::ModelPtrs& models_, bool keepPartsPos_)
{
    if (&models_ != &models)
        models = models_;
    keepPartsPos = keepPartsPos_;
}

QString TaskCut::description() { return TextMgr::text(TxtCuttingModel); }

void TaskCut::updateCall(int percent, void* context)
{
    if (auto* job = static_cast<TaskCut*>(context))
        emit job->updated(TaskStatus{percent, TextMgr::text(TxtCuttingModel)});
}

void TaskCut::run()
{
    updateCall(0, this);
    const int result = GraphMgr::inst()->cutModel(models, keepPartsPos, &TaskCut::updateCall, this);
    reportResult(result, TaskErrCut, TextMgr::text(TxtSomethingWentWrongDuring345));
    // Leaves the list empty, so setArgs must come before each run.
    models.clear();
}
