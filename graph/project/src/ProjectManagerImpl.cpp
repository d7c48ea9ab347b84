// The project manager: its names and flags, opening with the version
// dispatch, applying, merging, saving and clearing.
#include "graph/ProjectManagerImpl.h"
#include "binio/FileCommit.h"
#include "binio/WriteError.h"

#include "ProjectFileError.h"
#include "ProjectReader.h"
#include "ProjectWriter.h"

#include "graph/CommandManager.h"
#include "graph/DataCache.h"
#include "graph/ExceptionGuard.h"
#include "graph/Model.h"
#include "graph/ModelListCommands.h"
#include "graph/PickContainer.h"
#include "graph/PlacementCheck.h"
#include "graph/PublicFunc.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/SliceModel.h"
#include "graph/SvgModel.h"

#include "qvmesh/LoadProblem.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

namespace graph {

namespace {

Scene& scene() { return *Singleton<Scene>::instance(); }

// Every model of every level, level by level.
template <class F>
void forEachModel(const Project& project, F&& f)
{
    // Null entries are skipped here, so the callbacks may use the model without testing it.
    for (const ScaffoldInfo& level : project.levels)
        for (const ModelPtr& model : level.models)
            if (model)
                f(model);
}

// A model placed where a float cannot hold its coordinates would sit in the
// scene unseen; each is checked on the level it stands on.
bool placedFinite(const Project& project)
{
    // One check serves all levels, and the first model that fails ends the search. Each model is
    // tested with its level's height, because that offset can itself push a coordinate out of
    // range.
    PlacementCheck check;
    for (const ScaffoldInfo& level : project.levels)
        for (const ModelPtr& model : level.models)
            if (model && !check.placesFinite(*model, level.height))
                return false;
    return true;
}

// One title prefix and the file version it stands for.
struct VersionPrefix {
    // Compared over its full length, trailing space included. The space keeps "#Tavrelmoor3 " from
    // matching a title that begins with "#Tavrelmoor39 ".
    const char* prefix;
    int32_t version;
};

// Tested in this order, case-sensitively; the first match wins.
constexpr VersionPrefix kVersions[] = {
    {"#Lumivexaline17 ", 1700}, {"#Lumivexaline16 ", 1600}, {"#Lumivexaline15 ", 1500},
    {"#Lumivexaline14 ", 1400}, {"#Lumivexaline13 ", 1300}, {"#Lumivexaline12 ", 1200},
    {"#Lumivexaline11 ", 1100}, {"#Lumivexaline10 ", 1000}, {"#Tavrelmoor39 ", 390},
    {"#Tavrelmoor38 ", 380},    {"#Tavrelmoor37 ", 370},    {"#Tavrelmoor36 ", 360},
    {"#Tavrelmoor35 ", 350},    {"#Tavrelmoor34 ", 340},    {"#Tavrelmoor33 ", 330},
    {"#Tavrelmoor32 ", 320},    {"#Tavrelmoor31 ", 310},    {"#Tavrelmoor3 ", 300},
    {"#Tavrelmoor ", 200},
};

// Notes why a save failed, for the message: the errno of the failed call,
// else the file library's own text.
void noteSaveFailure(int err)
{
    if (err != 0)
        binio::noteWriteErrno(err);
    else
        binio::noteWriteError("write failed");
}

} // namespace

ProjectManagerImpl::ProjectManagerImpl()
    : m_projectName("untitled.jxd")
{
}

// Resets only the names and flags; the scene, the history and the selection are emptied by
// clearProject.
int ProjectManagerImpl::newProject()
{
    m_projectName = "untitled.jxd";
    m_otherProjectName.clear();
    m_newProject = true;
    setDirty(false);
    return 0;
}

// The flag itself lives in the scene, so edits that mark the scene as changed and the project's
// saved state meet in one place.
void ProjectManagerImpl::setDirty(bool dirty) { scene().setDirty(dirty); }

// A title beginning with "#Tavrelmoor35 " gives 350. 0 means that no prefix matched, which
// readProject reports as code 5.
int32_t ProjectManagerImpl::getVersionNum(const char (&title)[64])
{
    // The title fills its 64 bytes and need not end in a zero; the extra byte guarantees one for
    // the string comparison.
    char text[65] = {};
    std::memcpy(text, title, 64);
    for (const VersionPrefix& v : kVersions)
        if (std::strncmp(text, v.prefix, std::strlen(v.prefix)) == 0)
            return v.version;
    return 0;
}

// Returns 0 on success, -1 for an extension it does not know, 1 for a file that cannot be opened
// or is damaged, 5 for an unknown version, and otherwise the code guarded makes of an exception.
// Opening leaves the scene's levels alone; applyProject or mergeProject brings them in.
int ProjectManagerImpl::openProject(ProjectPtr& project, const QString& path,
                                    qvmesh::ProgressCallback cb, void* user)
{
    const std::string utf8 = path.toUtf8().toStdString();
    m_fileName = PublicFunc::getFileName(utf8);
    const std::string ext = PublicFunc::getFileExt(utf8); // lower case
    if (ext != "jxd" && ext != "tvq") {
        PublicFunc::printLog(__FILE__, __LINE__, "Unknown File Type(%s)!\n", ext.c_str());
        return -1;
    }
    auto parsed = std::make_shared<Project>();
    project = parsed;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        PublicFunc::printLog(__FILE__, __LINE__, "Fail To Open File (%s)!\n", utf8.c_str());
        return 1;
    }
    // ProjectFileError is caught inside the guarded call because it is no std::exception: left to
    // guarded, it would lose its message and its code 1.
    int code = guarded(OtherError::Exception, [&] {
        try {
            const int read = readProject(*parsed, file, utf8, cb, user);
            // Placement is tested only after a good read; a partly filled project has already
            // failed with its own cause.
            if (read == 0 && !placedFinite(*parsed)) {
                PublicFunc::printLog(__FILE__, __LINE__, "Fail To Read File (%s): %s!\n", utf8.c_str(),
                                     "a model is placed where a coordinate is not finite");
                // Code 1 is shared with every other kind of damage, so the particular cause is
                // noted separately.
                qvmesh::noteLoadProblem(qvmesh::LoadProblem::NotFinite);
                return 1;
            }
            return read;
        } catch (const ProjectFileError& e) {
            PublicFunc::printLog(__FILE__, __LINE__, "Fail To Read File (%s): %s!\n", utf8.c_str(),
                                 e.what.c_str());
            return 1;
        }
    });
    file.close();

    if (code == 0) {
        // Only this program's pillar supports are taken.
        for (const ScaffoldInfo& level : parsed->levels)
            for (const ModelPtr& model : level.models) {
                if (!model)
                    continue;
                for (const auto& support : model->supports()) {
                    // One support of another type fails the whole project instead of being dropped
                    // silently.
                    if (support && support->type() != support::SupportType::Pillar) {
                        PublicFunc::printLog(__FILE__, __LINE__, "Unsupport Support Type (%i)!\n",
                                             int(support->type()));
                        code = 1;
                        // Leaves only this model's supports. The search goes on, so each further
                        // model with such a support prints its own line.
                        break;
                    }
                }
            }
    }
    // Reached both by a failed read and by an unsupported support type, so both are taken apart in
    // the same way.
    if (code != 0) {
        // Detached first: the supports' links would keep each other alive.
        forEachModel(*parsed, [](const ModelPtr& model) {
            for (const auto& support : model->supports())
                if (support) {
                    support->clearConnection();
                    support->clearAdhering();
                }
            model->clearSupport();
        });
        // Empties the caller's pointer too, so a project that failed here cannot be applied by
        // mistake.
        project.reset();
        return code;
    }
    // The file's support parameters take effect only now that it opened.
    if (parsed->hasSupportParam)
        Singleton<DataCache>::instance()->setSupportParam(parsed->supportParam);
    if (ext == "jxd") {
        m_projectName = path;
        m_otherProjectName.clear();
        m_newProject = false;
        setDirty(false);
    } else {
        // A tvq file can be read but is not a format for saving. It opens as an unsaved, changed
        // project under the default name, so a plain save does not write over the source file,
        // whose path is kept apart.
        m_projectName = "untitled.jxd";
        m_otherProjectName = path;
        m_newProject = true;
        setDirty(true);
    }
    return 0;
}

// Returns 0 when read, 1 when a reader reports failure and 5 for an unknown version; damage found
// on the way is thrown as ProjectFileError for openProject to catch.
int ProjectManagerImpl::readProject(Project& project, QFile& file, const std::string& path,
                                    qvmesh::ProgressCallback cb, void* user)
{
    // The whole file at once: the readers check every count against it.
    const qint64 size = file.size();
    // Tested before the copy of the title below, which takes 64 bytes without looking at the size.
    if (size < 64)
        throw ProjectFileError{"the file is shorter than its title"};
    std::vector<char> bytes(static_cast<size_t>(size));
    if (file.read(bytes.data(), size) != size)
        throw ProjectFileError{"the file cannot be read whole"};
    char title[64];
    std::memcpy(title, bytes.data(), sizeof title);
    m_fileVersion = getVersionNum(title);

    ProjectReader reader(bytes, m_fileVersion, m_fileName, cb, user);
    // Every reader's result is taken: a damaged file of any layout fails.
    bool read = false;
    // The ranges join without gaps: 350 still goes to the first reader, 360 to 380 go to the
    // second, and 390 starts the third. Version 0, an unknown title, is below them all and ends in
    // the last branch.
    try {
        if (m_fileVersion >= 1 && m_fileVersion <= 350)
            read = reader.parserProject_qvp_350(project);
        else if (m_fileVersion >= 351 && m_fileVersion <= 380)
            read = reader.parserProject_qvp_380(project);
        else if (m_fileVersion >= 381 && m_fileVersion <= PROJECT_FILE_VERSION_100)
            read = reader.parserProject_qvp_390(project);
        else if (m_fileVersion > PROJECT_FILE_VERSION_100 && m_fileVersion <= PROJECT_FILE_VERSION_110)
            read = reader.parserProject_jxr_110(project);
        else if (m_fileVersion > PROJECT_FILE_VERSION_110 && m_fileVersion <= PROJECT_FILE_VERSION_170)
            read = reader.parserProject_jxr(project);
        else {
            PublicFunc::printLog(__FILE__, __LINE__,
                                 "Fail To Open File (%s)!\nUnknown File Version (%i)!\n", path.c_str(),
                                 int(m_fileVersion));
            // No parser has run at this point, so there are no supports to release.
            return 5;
        }
    } catch (...) {
        // Supports of a model read half-way are in no level yet.
        reader.releaseSupports();
        // Passed on after the release, so openProject still sees the original cause and chooses
        // the code.
        throw;
    }
    // A reader may also fail by returning false without throwing, and its unfinished supports need
    // the same release.
    if (!read)
        reader.releaseSupports();
    const int code = read ? 0 : 1;
    // The final 100 is sent only on success, so a failed read does not look finished. The callback
    // may be null.
    if (code == 0 && cb)
        cb(100, user);
    return code;
}

// Puts the project's levels in place of the scene's. The command history and the selection are not
// touched here; clearProject empties those.
int ProjectManagerImpl::applyProject(const ProjectPtr& project)
{
    if (!project)
        return -1;
    scene().resetScaffold(project->levels);
    scene().initFileNameChecker();
    setDirty(false);
    return 0;
}

// Appends the project's models to models, then picks and adds that entire list. Entries it held
// before the call are therefore included, so pass an empty list to merge only the project's own.
// Level heights, plates and columns are not taken over.
int ProjectManagerImpl::mergeProject(ModelPtrs& models, const ProjectPtr& project, bool select)
{
    if (!project)
        return -1;
    forEachModel(*project, [&](const ModelPtr& model) { models.push_back(model); });
    if (select) {
        PickContainer& picks = *Singleton<PickContainer>::instance();
        const PickMode mode = picks.getPickMode();
        // In adding mode no model already picked is toggled off; the user's mode is put back
        // before the command runs.
        picks.setPickMode(PICK_ADD);
        for (const ModelPtr& model : models)
            picks.addModel(model);
        picks.setPickMode(mode);
    }
    Singleton<CommandManager>::instance()->callCommand(new AddCommand(models), true);
    return 0;
}

int ProjectManagerImpl::saveProject(const QImage& thumbnail1, const QImage& thumbnail2,
                                    qvmesh::ProgressCallback cb, void* user)
{
    // An unchanged project counts as saved. In slice preview isDirty is false too, so this call
    // returns 0 there, while the overload with a path returns 1.
    if (!isDirty())
        return 0;
    return saveProject(m_projectName, thumbnail1, thumbnail2, cb, user);
}

// Returns 1 if saving is not possible at all (slice preview, empty path, file not opened), 3 if
// writing or committing fails, and otherwise the code guarded makes of an exception.
int ProjectManagerImpl::saveProject(const QString& path, const QImage& thumbnail1,
                                    const QImage& thumbnail2, qvmesh::ProgressCallback cb, void* user)
{
    if (scene().renderMode() == 1) {
        PublicFunc::printLog(__FILE__, __LINE__, "Not Support To Save Gcode Model!\n");
        return 1;
    }
    if (path.isEmpty()) {
        PublicFunc::printLog(__FILE__, __LINE__, "None FileName\n");
        return 1;
    }
    const std::string utf8 = path.toUtf8().toStdString();
    // Written beside the target and renamed over it only when complete: a
    // failed save leaves the previous file as it was.
    binio::FileCommit file(QFile::encodeName(path).toStdString());
    // The system's reason of a failure is the errno of the failed call;
    // cleared first, so a failure without one notes a plain text.
    errno = 0;
    if (!file.open()) {
        noteSaveFailure(errno);
        PublicFunc::printLog(__FILE__, __LINE__, "Fail To Open File (%s)!\n", utf8.c_str());
        return 1;
    }
    // The writer lives inside the guarded call, so an exception while writing also ends as a code
    // and reaches the discard below.
    const int code = guarded(OtherError::Exception, [&] {
        ProjectWriter writer(file, scene().scaffolds(), cb, user);
        errno = 0;
        // The commit is tried only after a complete write, so a partial file never takes the
        // target's name.
        if (!writer.write(thumbnail1, thumbnail2) || !file.commit()) {
            noteSaveFailure(errno);
            PublicFunc::printLog(__FILE__, __LINE__, "Fail To Write File (%s): %s!\n", utf8.c_str(),
                                 std::strerror(errno));
            return 3;
        }
        return 0;
    });
    if (code != 0) {
        file.discard();
        return code;
    }
    // Taken over only after the commit: a failed save keeps the old name and leaves the project
    // marked as changed, so it can be saved again.
    m_projectName = path;
    setDirty(false);
    m_newProject = false;
    return 0;
}

int ProjectManagerImpl::clearProject()
{
    // The history goes first, because its commands refer to models and levels that are cleared
    // next; an undo afterwards would act on content that is gone.
    Singleton<CommandManager>::instance()->clearCommand();
    scene().setRenderMode(RenderMode(0), true);
    scene().clearScaffolds();
    scene().setPreviewSupport(nullptr);
    scene().clearFileNameChecker();
    Singleton<PickContainer>::instance()->reset();
    return 0;
}

bool ProjectManagerImpl::isNewProject() { return m_newProject; }

// Slice preview always reports unchanged, whatever the scene's flag says. The flag itself is kept
// and counts again once the render mode changes back.
bool ProjectManagerImpl::isDirty()
{
    if (scene().renderMode() == 1)
        return false;
    return scene().isDirty();
}

QString ProjectManagerImpl::getProjectName()
{
    // In slice preview: the print file shown, else the svg slice preview.
    if (scene().renderMode() == 1) {
        // A null slice falls through to the svg preview, and with neither present the name is
        // "untitled.g". The project's own name is never returned in this mode.
        if (const std::shared_ptr<SliceModel>& slice = scene().sliceModel())
            return QString::fromStdString(slice->fileName());
        if (const SvgModel* svg = scene().gcodeModel())
            return QString::fromStdString(svg->fileName());
        return "untitled.g";
    }
    return m_projectName;
}

QString ProjectManagerImpl::getOtherProjectName() { return m_otherProjectName; }

// The formats offered for saving; the list below is for reading and must agree with the extensions
// openProject accepts, or a file offered to the user would be refused with -1.
QStringList ProjectManagerImpl::getSupportedProjectExt() { return QStringList{"jxd"}; }

QStringList ProjectManagerImpl::getSupportedProjectExtR() { return QStringList{"jxd", "tvq"}; }

} // namespace graph
