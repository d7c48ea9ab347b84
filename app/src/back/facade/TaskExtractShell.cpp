/*
 * Hollows the models stored by setArgs, turning the settings into hollowing parameters on the way.
 * GraphMgr is given updateCall, whose percentages leave as updated signals, and the result code
 * goes to reportResult.
 */
#include "back/facade/TaskExtractShell.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"

void TaskExtractShell::setArgs(const graph::ModelPtrs& models_, const CfgExtractShell& shell_)
{
    if (&models_ != &models)
        models = models_;
    shell = shell_;
}

QString TaskExtractShell::description() { return TextMgr::text(TxtExtractingShellsSelectedModels); }

void TaskExtractShell::updateCall(int percent, void* context)
{
    // The context is the pointer that run passed in; a null one is ignored.
    if (auto* job = static_cast<TaskExtractShell*>(context))
        emit job->updated(TaskStatus{percent, TextMgr::text(TxtExtractingShellsSelectedModels)});
}

void TaskExtractShell::run()
{
    updateCall(0, this);
    // Precision first: the record stands the other way round to the settings.
    support::SimpleHollowParam param;
    param.precision = static_cast<float>(shell.precision);
    param.thickness = static_cast<float>(shell.shellThickness);
    const int result = GraphMgr::inst()->extractShellModel(models, param, &TaskExtractShell::updateCall, this);
    reportResult(result, TaskErrHollow, TextMgr::text(TxtErrorOccursWhenExtracting));
    // The next run needs setArgs again for its models, though shell keeps its values.
    models.clear();
}
