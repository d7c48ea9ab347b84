/*
 * Loads a list of files one after another, choosing the GraphMgr loader by file suffix. The
 * loaders report through a plain function pointer, with the job itself as context, and the job
 * turns those reports and the result codes into signals. The index of the file in work is a
 * member, so both kinds of message can name it.
 */
#include "back/TaskLoadFile.h"

#include "back/GraphMgr.h"
#include "back/TextMgr.h"
#include "back/UiStateMgr.h"

#include <QFileInfo>

void TaskLoadFile::setArgs(const QStringList& paths, bool preview_)
{
    files = paths;
    preview = preview_;
}

QString TaskLoadFile::description() { return TextMgr::text(TxtLoadingFile); }

void TaskLoadFile::updateCall(int percent, void* context)
{
    auto* job = static_cast<TaskLoadFile*>(context);
    if (!job)
        return;
    // After the loop in run the index equals the list's size, so it is checked before use.
    const QString path = job->current < job->files.size() ? job->files.at(job->current) : QString();
    emit job->updated(TaskStatus{percent, TextMgr::text(TxtLoadingFile) + " " + path});
}

// Reports a failed load and returns; run ignores the result, so one bad file does not stop those
// after it.
bool TaskLoadFile::checkRet(int result)
{
    if (result == 0)
        return true;
    const QString path = current < files.size() ? files.at(current) : QString();
    TaskError error{TaskErrLoad, TextMgr::text(TxtLoadFileFailed) + " " + path};
    if (result == 2)
        error.text += "\n" + TextMgr::text(TxtOutMemoryHaveTry);
    emit errored(error);
    return false;
}

void TaskLoadFile::run()
{
    GraphMgr* graph = GraphMgr::inst();
    // The lists are read at every run.
    const QStringList projects = graph->getProjExtListR();
    // The lists are tried in the order projects, models, prints: a suffix found in two of them
    // goes to the first.
    const QStringList models = graph->getModelExtList() + graph->getSlcExtList();
    const QStringList prints =
        graph->getJxsExtList() + graph->getXSvgExtList() + graph->getJxgExtList() + graph->getKmtExtList();

    // The UI mode after a preview load changes on the GUI thread, right
    // before that load's preview is installed there: switching it later
    // would drop the preview just installed.
    QObject* source = this;  // the job objects are static
    // Source and mode are captured by value, so the step can still run after this function has
    // returned.
    auto switchTo = [source](UiMode mode) {
        return [source, mode] { UiStateMgr::inst()->setUiMode(mode, source); };
    };

    for (current = 0; current < files.size(); ++current) {
        const QString& path = files.at(current);
        // Names the file before its loader sends any progress.
        updateCall(-1, this);
        // Only the part after the last dot counts, in lower case: "Part.v2.JXG" gives "jxg". The
        // lists must hold lower-case suffixes to match.
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (projects.contains(suffix)) {
            checkRet(graph->loadProj(path, &TaskLoadFile::updateCall, this));
        } else if (models.contains(suffix)) {
            checkRet(graph->loadModel(path, &TaskLoadFile::updateCall, this));
        } else if (prints.contains(suffix)) {
            // A jxg load takes no mode switch; the print suffixes not named here go to loadGcode.
            if (suffix == "jxg")
                checkRet(graph->loadJxg(path, &TaskLoadFile::updateCall, this));
            else if (suffix == "jxs" || suffix == "kmt")
                checkRet(graph->loadJxs(path, &TaskLoadFile::updateCall, this, switchTo(UiModePrintPreview)));
            else
                checkRet(graph->loadGcode(path, &TaskLoadFile::updateCall, this, switchTo(UiModeSlicePreview)));
        }
        // Any other suffix is skipped without a word.
    }
}
