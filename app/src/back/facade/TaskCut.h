// Cuts models along the cut plane on the task thread.
#pragma once

#include "back/facade/TaskBase.h"

#include "graph/GraphTypes.h"

class TaskCut : public TaskBase {
    Q_OBJECT
public:
    TaskCut() = default;

    void setArgs(const graph::ModelPtrs& models, bool keepPartsPos);
    QString description() override;
    void run() override;

    static void updateCall(int percent, void* context);

private:
    graph::ModelPtrs models;  // emptied after every run
    bool keepPartsPos = false;
};
