// Cuts the drain holes out of models on the task thread.
#pragma once

#include "back/facade/TaskBase.h"

#include "graph/GraphTypes.h"

class TaskSplitHole : public TaskBase {
    Q_OBJECT
public:
    TaskSplitHole() = default;

    void setArgs(const graph::ModelPtrs& models);
    QString description() override;
    // Reads the keep-hole-parts setting at each run.
    void run() override;

    static void updateCall(int percent, void* context);

private:
    graph::ModelPtrs models;  // emptied after every run
};
