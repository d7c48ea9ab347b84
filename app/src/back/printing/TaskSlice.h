// The slicing job: slices the scene's models into a print file through the
// slicing driver on the task thread; the GUI thread may stop it.
#pragma once

#include "back/facade/TaskBase.h"

#include "engine/ModelSource.h"
#include "engine/SliceProfile.h"

#include <QImage>
#include <QString>

#include <atomic>

class SliceMgr;

class TaskSlice : public TaskBase {
    Q_OBJECT
public:
    TaskSlice() = default;

    // Copies the request; the two pictures are taken over by swapping, so the
    // caller's images hold the job's previous pictures afterwards. Creates the
    // slicing driver here, on the caller's thread, so that an abort never
    // races its creation on the task thread.
    void setArgs(const engine::ModelPtrs& models, const engine::SliceProfile& profile,
                 const QString& outputFile, bool preview, QImage& smallThumb, QImage& normalThumb);
    QString outputFile() const { return outputPath; }
    bool isPreview() const { return preview; }

    void abort() override;
    bool canAbort() override { return true; }
    QString description() override;
    void run() override;

    // The driver's progress callback; the context is the job.
    static void updateCall(int percent, void* context);

private:
    // The scene's models (shared pointers to graph::Model), as the driver takes them.
    engine::ModelPtrs models;
    engine::SliceProfile profile;
    QString outputPath;
    QImage thumbnail;
    QImage thumbnail2;
    bool preview = false;
    // Set by setArgs; abort does nothing while it is null.
    std::atomic<SliceMgr*> m_sliceMgr{nullptr};
};
