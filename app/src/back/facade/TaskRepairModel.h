// Repairs the meshes of models on the task thread.
#pragma once

#include "back/facade/TaskBase.h"

#include "graph/GraphTypes.h"

class TaskRepairModel : public TaskBase {
    Q_OBJECT
public:
    TaskRepairModel() = default;

    void setModelList(const graph::ModelPtrs& models);
    QString description() override;
    void run() override;

    static void updateCall(int percent, void* context);

private:
    graph::ModelPtrs models;  // emptied after every run
};
