/*
 * Saves the open project or a named file as a job. After setFileName has set target, picture and
 * flags, run saves the project without a file name if toFile is false, and otherwise picks the
 * model or project writer by suffix. A failed write ends in one errored signal.
 */
#include "back/facade/TaskSaveFile.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "base/WriteCause.h"

#include <QFileInfo>

TaskSaveFile::TaskSaveFile() = default;

void TaskSaveFile::setFileName(QImage& thumbnail_, const QString& name, bool toFile_, bool pickedOnly_)
{
    fileName = name;
    toFile = toFile_;
    pickedOnly = pickedOnly_;
    thumbnail.swap(thumbnail_);
}

QString TaskSaveFile::description() { return TextMgr::text(TxtSavingFile); }

void TaskSaveFile::updateCall(int percent, void* context)
{
    if (auto* job = static_cast<TaskSaveFile*>(context))
        emit job->updated(TaskStatus{percent, TextMgr::text(TxtSavingFile) + " " + job->fileName});
}

void TaskSaveFile::run()
{
    updateCall(-1, this);
    GraphMgr* graph = GraphMgr::inst();
    // Has to come before the write, so that a cause left by an earlier one is not taken for this
    // one's.
    clearWriteCause();
    if (!toFile) {
        if (!graph->saveProj(thumbnail, &TaskSaveFile::updateCall, this))
            emit errored(TaskError{TaskErrSave, saveFailedMessage(graph->getProjectName())});
        return;
    }
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    bool ok = true;
    // A suffix found in both lists is saved as a model, since that list is asked first.
    if (graph->getModelExtList().contains(suffix))
        ok = graph->saveModel(fileName, pickedOnly, &TaskSaveFile::updateCall, this);
    else if (graph->getProjExtList().contains(suffix))
        ok = graph->saveProj(fileName, thumbnail, &TaskSaveFile::updateCall, this);
    // Any other suffix: nothing is written and nothing reported.
    if (!ok)
        emit errored(TaskError{TaskErrSave, saveFailedMessage(fileName)});
}
