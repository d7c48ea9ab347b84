// Prepares the scene's models for support editing on the task thread.
#pragma once

#include "base/SupportPref.h"
#include "back/facade/TaskBase.h"

class TaskPrepareSupport : public TaskBase {
    Q_OBJECT
public:
    TaskPrepareSupport() = default;

    void setConfig(const SupportPref& pref);
    void abort() override {}
    bool canAbort() override { return false; }
    QString description() override;
    void run() override;

    static void updateCall(int percent, void* context);

private:
    SupportPref pref;
};
