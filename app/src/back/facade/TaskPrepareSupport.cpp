/*
 * Runs the scene's support preparation as a job: setConfig stores the settings, run turns them
 * into parameters, hands them to the scene with updateCall for progress and reports the result
 * code.
 */
#include "back/facade/TaskPrepareSupport.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/SupportParamFromPref.h"
#include "base/TextMgr.h"

void TaskPrepareSupport::setConfig(const SupportPref& pref_) { pref = pref_; }

QString TaskPrepareSupport::description() { return TextMgr::text(TxtPreprocessingAddingSupports); }

void TaskPrepareSupport::updateCall(int percent, void* context)
{
    if (auto* job = static_cast<TaskPrepareSupport*>(context))
        emit job->updated(TaskStatus{percent, TextMgr::text(TxtPreprocessingAddingSupports)});
}

void TaskPrepareSupport::run()
{
    // Sends the job's text at once, before the scene's first report.
    updateCall(0, this);
    const support::SupportParam param = supportParamFromPref(pref);
    const int result = GraphMgr::inst()->prepareSupport(&TaskPrepareSupport::updateCall, this, param);
    reportResult(result, TaskErrPrepareSlicePrint, TextMgr::text(TxtErrorOccursWhenPreprocessing));
}
