#include "back/printing/TaskSlice.h"

#include "base/TextMgr.h"
#include "binio/WriteError.h"

#include "engine/SliceMgr.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

void TaskSlice::setArgs(const engine::ModelPtrs& models_, const engine::SliceProfile& profile_,
                        const QString& outputFile, bool preview_, QImage& smallThumb, QImage& normalThumb)
{
    if (&models_ != &models)
        models = models_;
    profile = profile_;
    outputPath = outputFile;
    thumbnail.swap(smallThumb);
    thumbnail2.swap(normalThumb);
    preview = preview_;
    m_sliceMgr.store(SliceMgr::inst());
}

void TaskSlice::abort()
{
    if (SliceMgr* mgr = m_sliceMgr.load())
        mgr->abortSlice();
}

QString TaskSlice::description() { return TextMgr::text(TxtSlicingModel); }

void TaskSlice::updateCall(int percent, void* context)
{
    auto* job = static_cast<TaskSlice*>(context);
    if (job)
        emit job->updated(TaskStatus{percent, TextMgr::text(TxtSlicingModel)});
}

void TaskSlice::run()
{
    updateCall(0, this);
    SliceMgr* mgr = SliceMgr::inst();
    m_sliceMgr.store(mgr);
    // The models are released whatever the run ends with.
    struct Release {
        engine::ModelPtrs& list;
        ~Release() { engine::ModelPtrs().swap(list); }
    } release{models};
    binio::takeWriteError(); // no reason an earlier failure left
    const int result = mgr->slice(models, profile, thumbnail, thumbnail2, outputPath, &TaskSlice::updateCall, this);
    if (result == 1) {
        emit aborted();
    } else if (result != 0) {
        // A print file that could not be written says which and why, as does
        // a temporary file of the run (a model handed to the engine); other
        // failures keep the text alone.
        QString text = TextMgr::text(TxtSomethingWentWrongDuring379);
        const binio::WriteFailure failure = binio::takeWriteFailure();
        const QString cause = QString::fromStdString(failure.cause);
        const QString failed = QString::fromStdString(failure.path);
        const bool output =
            failed.isEmpty() || QFileInfo(failed).absoluteFilePath() == QFileInfo(outputPath).absoluteFilePath();
        if (!cause.isEmpty() && output)
            text += "\n" + QDir::toNativeSeparators(outputPath) + ": " + cause;
        else if (!cause.isEmpty())
            text += "\n" + TextMgr::text(TxtTempFileNotWritten).arg(QDir::toNativeSeparators(failed), cause);
        emit errored(TaskError{TaskErrPrepareSlicePrint, text});
    }
}
