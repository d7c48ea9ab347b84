/*
 * Loads the listed files one after another, choosing the scene's loader by suffix. Each result
 * code goes to checkRet, which joins it with the problem the reader noted and emits errored; a
 * failed file does not stop the loop. The index current is shared: run advances it, while
 * updateCall and checkRet read it to name the file at hand. The noted problem is taken before each
 * load, to drop an old one, and again in checkRet.
 */
#include "back/facade/TaskLoadFile.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"

#include "qvmesh/LoadProblem.h"

#include <QFileInfo>
#include <QLocale>

namespace {

// What the reader found wrong with the file, for the user; empty when it
// noted nothing.
QString problemText(const qvmesh::LoadProblem& problem, const QString& path)
{
    // Counts are written the way the text manager's locale does it, for instance 1234567 as
    // 1,234,567 in US English.
    const QLocale locale = TextMgr::locale();
    const QString found = locale.toString(qulonglong(problem.found));
    const QString expected = locale.toString(qulonglong(problem.expected));
    // Passing all strings to a single arg call fills the places in one pass, so a path that itself
    // holds "%2" stays as it is; chained calls would replace it.
    switch (problem.kind) {
    case qvmesh::LoadProblem::TrianglesMissing:
        return TextMgr::text(TxtFileHoldsTrianglesHeader).arg(path, found, expected);
    case qvmesh::LoadProblem::TooManyObjects:
        return TextMgr::text(TxtFileHoldsMoreObjects).arg(path, expected);
    case qvmesh::LoadProblem::TooManyTriangles:
        return TextMgr::text(TxtFileHoldsMoreTriangles).arg(path, expected);
    case qvmesh::LoadProblem::Damaged:
        return TextMgr::text(TxtFileDamagedNotModel).arg(path);
    case qvmesh::LoadProblem::TooManyEntries:
        return TextMgr::text(TxtFileHoldsMoreEntries).arg(path, expected);
    case qvmesh::LoadProblem::NoSurface:
        return TextMgr::text(TxtFileHoldsNoSurface).arg(path);
    case qvmesh::LoadProblem::PartTooLarge:
        return TextMgr::text(TxtFileHoldsLargePart).arg(path, expected);
    case qvmesh::LoadProblem::TokenTooLong:
        return TextMgr::text(TxtFileHoldsLongToken).arg(path, expected);
    case qvmesh::LoadProblem::NestedTooDeep:
        return TextMgr::text(TxtFileNestsTooDeep).arg(path, expected);
    case qvmesh::LoadProblem::UncountedContent:
        return TextMgr::text(TxtFileHoldsUncountedContent).arg(path, expected);
    case qvmesh::LoadProblem::TooManyVertices:
        return TextMgr::text(TxtFileHoldsMoreVertices).arg(path, expected);
    case qvmesh::LoadProblem::NotFinite:
        return TextMgr::text(TxtFilePlacesBeyondRange).arg(path);
    case qvmesh::LoadProblem::DocumentType:
        return TextMgr::text(TxtFileHoldsDocumentType).arg(path);
    case qvmesh::LoadProblem::UnknownEncoding:
        return TextMgr::text(TxtFileInOtherEncoding).arg(path);
    case qvmesh::LoadProblem::TempUnusable:
        return TextMgr::text(TxtFileTempFolderUnusable)
            .arg(path, QString::fromStdString(problem.folder), QString::fromStdString(problem.cause));
    case qvmesh::LoadProblem::PackageTooLarge:
        return TextMgr::text(TxtFileTooLargeToRead).arg(path, expected);
    // Leads to the empty string below, which checkRet reads as nothing to add.
    case qvmesh::LoadProblem::None:
        break;
    }
    return QString();
}

} // namespace

void TaskLoadFile::setArgs(const QStringList& paths, bool preview_)
{
    files = paths;
    // Kept for isPreview only; run does not read it.
    preview = preview_;
}

QString TaskLoadFile::description() { return TextMgr::text(TxtLoadingFile); }

void TaskLoadFile::updateCall(int percent, void* context)
{
    auto* job = static_cast<TaskLoadFile*>(context);
    if (!job)
        return;
    // After a run current equals the size of the list, so the bound check yields an empty path
    // instead of reading past the end.
    const QString path = job->current < job->files.size() ? job->files.at(job->current) : QString();
    emit job->updated(TaskStatus{percent, TextMgr::text(TxtLoadingFile) + " " + path});
}

// Sends at most one errored signal per call. Result 0 returns true even when a problem is reported
// with it. Any other result gives the general failure text, then the noted problem, then for
// result 2 the out-of-memory advice, each on a line of its own.
bool TaskLoadFile::checkRet(int result)
{
    const QString path = current < files.size() ? files.at(current) : QString();
    // A file opened with what it holds (a cut-off one) is still reported.
    const QString problem = problemText(qvmesh::takeLoadProblem(), path);
    if (result == 0) {
        if (!problem.isEmpty())
            emit errored(TaskError{TaskErrLoad, problem});
        return true;
    }
    TaskError error{TaskErrLoad, TextMgr::text(TxtLoadFileFailed) + " " + path};
    if (!problem.isEmpty())
        error.text += "\n" + problem;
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
    const QStringList models = graph->getModelExtList() + graph->getSlcExtList();
    const QStringList prints =
        graph->getJxsExtList() + graph->getXSvgExtList() + graph->getJxgExtList() + graph->getKmtExtList();

    // The UI mode after a preview load changes on the GUI thread, right
    // before that load's preview is installed there: switching it later
    // would drop the preview just installed.
    QObject* source = this;  // the job objects are static
    // Builds the callback for the preview loaders. It captures by value, since it may run after
    // this function has returned.
    auto switchTo = [source](UiMode mode) {
        return [source, mode] { UiStateMgr::inst()->setUiMode(mode, source); };
    };

    // The loop counts with the member, not a local index, because the messages of updateCall and
    // checkRet take their path from it.
    for (current = 0; current < files.size(); ++current) {
        const QString& path = files.at(current);
        updateCall(-1, this);
        qvmesh::takeLoadProblem(); // only what this file's reader notes counts
        // Only the part after the last dot counts: "Part.v2.STL" gives "stl". The lists are
        // searched case-sensitively, so their entries must be lower case.
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (projects.contains(suffix)) {
            checkRet(graph->loadProj(path, &TaskLoadFile::updateCall, this));
        } else if (models.contains(suffix)) {
            checkRet(graph->loadModel(path, &TaskLoadFile::updateCall, this));
        } else if (prints.contains(suffix)) {
            // Of the print suffixes, jxg has its own loader and gets no mode switch, jxs and kmt
            // get the switch to the print preview, and the rest go to loadGcode with the slice
            // preview.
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
