#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "graph/GraphTypes.h"
#include "graph/Project.h"
#include "qvmesh/Progress.h"

namespace graph {

// Saves the scene as a project file ("jxd") and reads project files back
// (this program's, and the sibling product's "tvq" files). Reading and
// applying are separate: openProject parses on the task thread into a free
// project, applyProject or mergeProject hands it to the scene on the GUI
// thread. Codes: 0 success, -1 unknown extension or a null project, 1 the
// file cannot be opened or read, or the save is refused, 2 out of memory,
// 3 a runtime error (a failed write among them), 5 an unknown file version.
class ProjectManager {
public:
    virtual ~ProjectManager() = default;

    // "untitled.jxd", no other project, new, scene clean. The scene itself
    // is left to the caller.
    virtual int newProject() = 0;
    virtual int openProject(ProjectPtr& project, const QString& path, qvmesh::ProgressCallback cb,
                            void* user) = 0;
    // Replaces the scene's levels by the project's.
    virtual int applyProject(const ProjectPtr& project) = 0;
    // Appends the project's models to the list and adds the whole list to
    // the scene as one undoable step; plates and columns are dropped.
    virtual int mergeProject(ModelPtrs& models, const ProjectPtr& project, bool select) = 0;
    // Under the project name, only when the scene has unsaved changes.
    virtual int saveProject(const QImage& thumbnail1, const QImage& thumbnail2,
                            qvmesh::ProgressCallback cb, void* user) = 0;
    // A failed save leaves the file at the path, the names and the flags as
    // they were.
    virtual int saveProject(const QString& path, const QImage& thumbnail1, const QImage& thumbnail2,
                            qvmesh::ProgressCallback cb, void* user) = 0;
    // Empties the scene, its undo stack and the selection; names unchanged.
    virtual int clearProject() = 0;

    virtual bool isNewProject() = 0;
    // Always false in slice preview.
    virtual bool isDirty() = 0;
    virtual QString getProjectName() = 0;
    // The sibling product's file opened last, empty otherwise.
    virtual QString getOtherProjectName() = 0;
    // Written: ["jxd"]; read: ["jxd", "tvq"].
    virtual QStringList getSupportedProjectExt() = 0;
    virtual QStringList getSupportedProjectExtR() = 0;
};

} // namespace graph
