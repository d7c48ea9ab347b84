// Hollows models on the task thread.
#pragma once

#include "back/facade/TaskBase.h"
#include "base/ToolCfgs.h"

#include "graph/GraphTypes.h"

class TaskExtractShell : public TaskBase {
    Q_OBJECT
public:
    TaskExtractShell() = default;

    void setArgs(const graph::ModelPtrs& models, const CfgExtractShell& shell);
    QString description() override;
    void run() override;

    static void updateCall(int percent, void* context);

private:
    graph::ModelPtrs models;  // emptied after every run
    CfgExtractShell shell;
};
