/*
 * Runs support generation as one job: setArgs stores models and settings, run converts the
 * settings, passes both to the scene and reports the result code, with progress coming back
 * through updateCall.
 */
#include "back/facade/TaskGenSupport.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/SupportParamFromPref.h"
#include "base/TextMgr.h"

void TaskGenSupport::setArgs(const graph::ModelPtrs& models_, const SupportPref& pref_)
{
    if (&models_ != &models)
        models = models_;
    pref = pref_;
}

QString TaskGenSupport::description() { return TextMgr::text(TxtGeneratingSupportStructures); }

void TaskGenSupport::updateCall(int percent, void* context)
{
    // The untyped pointer carries the job through a plain function callback; a null one drops the
    // report.
    if (auto* job = static_cast<TaskGenSupport*>(context))
        emit job->updated(TaskStatus{percent, TextMgr::text(TxtGeneratingSupportStructures)});
}

void TaskGenSupport::run()
{
    updateCall(0, this);
    const support::SupportParam param = supportParamFromPref(pref);
    const int result = GraphMgr::inst()->generateSupport(models, param, &TaskGenSupport::updateCall, this);
    reportResult(result, TaskErrSupport, TextMgr::text(TxtSomethingWentWrongDuring328));
    models.clear();
}
