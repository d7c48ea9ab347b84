/*
 * Splits the holes of a list of models as one job: setArgs fills the list, run hands it to the
 * scene with updateCall for progress, reports the result code and empties the list.
 */
#include "back/facade/TaskSplitHole.h"

#include "base/ConfigMgr.h"
#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"

void TaskSplitHole::setArgs(const graph::ModelPtrs& models_)
{
    if (&models_ != &models)
        models = models_;
}

QString TaskSplitHole::description() { return TextMgr::text(TxtSplitingHoles); }

void TaskSplitHole::updateCall(int percent, void* context)
{
    if (auto* job = static_cast<TaskSplitHole*>(context))
        emit job->updated(TaskStatus{percent, TextMgr::text(TxtSplitingHoles)});
}

void TaskSplitHole::run()
{
    updateCall(0, this);
    // Read once, so one value holds for the whole run.
    const bool keepHoleParts = ConfigMgr::inst()->keepHolePart.load();
    const int result = GraphMgr::inst()->splitModelHole(models, keepHoleParts, &TaskSplitHole::updateCall, this);
    reportResult(result, TaskErrSplitHole, TextMgr::text(TxtSomthingWentWrongDuring));
    models.clear();
}
