// The file front end: every way of opening files ends here (which files the
// UI mode accepts, the open dialog, the load job, placing and checking the
// new models), and so do saving the project or models and the question
// whether to save changes. A test puts its own front end in place of this one
// through setInstance().
#pragma once

#include "back/facade/GraphMetaTypes.h"
#include "base/Singleton.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;
class TaskBase;
class TaskLoadFile;
class TaskRepairModel;
class TaskSaveFile;

class LoadDlgMgr : public QObject, public Singleton<LoadDlgMgr> {
    Q_OBJECT
public:
    // The installed front end, or else the real one (made on first use).
    static LoadDlgMgr* inst();
    // Puts a replacement in place of the real front end for every later
    // inst() (tests); null goes back to the real one. Not owned.
    static void setInstance(LoadDlgMgr* replacement);

    // The paths that the current UI mode accepts, in their order; empty when
    // the selection as a whole is refused. Shows nothing.
    virtual QStringList getAcceptedFileList(const QStringList& paths);
    // The save dialog, starting at the scene's name in "loadFileDir"; the
    // chosen path (its folder stored at once), or an empty text.
    virtual QString getSaveFileName(const QString& filter, QWidget* parent);
    // True when the caller may go on: nothing to save, the user declined, or
    // the save finished without error. An empty text asks the standard
    // question.
    virtual bool questionSaveAndWait(const QString& text);

    // Built before main and living on the task thread.
    static TaskLoadFile s_loadTask;
    static TaskRepairModel s_repairTask;
    static TaskSaveFile s_saveTask;

signals:
    void fileLoaded(const QString& file);

public slots:
    virtual bool loadFile();
    virtual bool loadFile(const QString& file, bool preview);
    virtual bool loadFile(const QStringList& files, bool preview);
    virtual bool repairModels(graph::ModelPtrs models);
    virtual void saveFileAs();
    virtual void saveSelectedAs();
    virtual bool saveProj();
    void onModelLoaded(graph::ModelPtrs models);
    void onModelRepaired();
    void onSaveProjErrored(TaskBase* task);

protected:
    // For a replacement: none of the real one's connections to the scene and
    // the task thread.
    struct Unwired {};
    explicit LoadDlgMgr(Unwired);
    ~LoadDlgMgr() override = default;  // the program never ends it; tests may

private:
    // The warning for a choice of which nothing is accepted.
    QString refusalText(const QStringList& paths);
    // The questions about models a load brought: off the platform, broken.
    void askAboutLoaded(const graph::ModelPtrs& models);
    friend class singleton::Singleton<LoadDlgMgr>;
    template <class U>
    friend struct SingletonTestAccess;
    LoadDlgMgr();

    // Shows the refusal of text 383 when a job runs.
    bool refuseWhileBusy();

    bool saveOk = false;
};
