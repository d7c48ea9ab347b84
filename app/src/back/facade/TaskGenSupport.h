// Generates supports for models on the task thread.
#pragma once

#include "base/SupportPref.h"
#include "back/facade/TaskBase.h"

#include "graph/GraphTypes.h"

class TaskGenSupport : public TaskBase {
    Q_OBJECT
public:
    TaskGenSupport() = default;

    void setArgs(const graph::ModelPtrs& models, const SupportPref& pref);
    QString description() override;
    void run() override;

    static void updateCall(int percent, void* context);

private:
    graph::ModelPtrs models;  // emptied after every run
    SupportPref pref;
};
