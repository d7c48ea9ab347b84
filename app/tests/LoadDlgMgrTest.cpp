// The file front end: what it opens, where it places models and when it asks
// to save.
#include "LoadDlgMgrFixture.h"

namespace {

using frontendtest::Answers;
using frontendtest::LoadDlgMgrTest;

// The paths are bare names that the test never creates, so the answer has to come from the file
// names and the UI mode alone. The order and spelling of the accepted names are kept, since the
// lists are compared as a whole.
TEST_F(LoadDlgMgrTest, AcceptanceFollowsTheUiMode)
{
    struct Case {
        UiMode mode;
        QStringList paths;
        QStringList accepted;
    };
    // Two kinds of refusal differ here. A file of an unknown type is dropped by itself: "a.stl"
    // with "notes.txt" leaves "a.stl". A file that must open alone empties the whole list: "a.stl"
    // with "p.jxd" leaves nothing, though each would be accepted singly. "MODEL.STL" shows that
    // the suffix is compared without regard to case, and the support, hole and bracket modes take
    // no model at all.
    const std::vector<Case> cases = {
        {UiModeModel, {"a.stl", "b.obj", "c.slc"}, {"a.stl", "b.obj", "c.slc"}},
        {UiModeModel, {"a.stl", "p.jxd"}, {}},
        {UiModeModel, {"p.jxd"}, {"p.jxd"}},
        {UiModeModel, {"a.stl", "notes.txt"}, {"a.stl"}},
        {UiModeModel, {"notes.txt"}, {}},
        {UiModeModel, {"MODEL.STL"}, {"MODEL.STL"}},
        {UiModeModel, {"r.svgx", "a.stl"}, {}},
        {UiModeSlicePreview, {"r.svgx"}, {"r.svgx"}},
        {UiModeSlicePreview, {"a.stl"}, {}},
        {UiModePrintPreview, {"f.jxs"}, {"f.jxs"}},
        {UiModePrintPreview, {"f.kmt", "g.jxg"}, {}},
        {UiModePrintPreview, {"r.svgx"}, {}},
        {UiModeSupport, {"a.stl"}, {}},
        {UiModeHole, {"a.stl"}, {}},
        {UiModeBracket, {"a.stl"}, {}},
    };
    // The mode is set anew for each row because acceptance reads it from the shared UiStateMgr.
    // The streamed mode and paths name the failing row, as the loop goes on after a mismatch.
    for (const Case& c : cases) {
        UiStateMgr::inst()->setUiMode(c.mode, nullptr);
        EXPECT_EQ(mgr->getAcceptedFileList(c.paths), c.accepted)
            << int(c.mode) << " " << c.paths.join(",").toStdString();
    }
}

TEST_F(LoadDlgMgrTest, TheOpenDialogLoadsTheAcceptedFilesInOneJob)
{
    // The constructor installs the answerer and the destructor removes it, so this object has to
    // exist before the first call that could open a box.
    Answers answers;
    const QString a = cube("a.stl"), b = cube("b.stl", 20.0f);
    QFile notes(file("notes.txt"));
    // The text file is really created, so its refusal below is due to its type and not to a
    // missing file.
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    // The refused file stands between the two models. The signals checked below must therefore
    // come as a, then b, with no gap or extra entry for the file that was dropped.
    answers.files({a, file("notes.txt"), b});
    // Both spies are set up before the load, because a QSignalSpy records only what is emitted
    // after its construction.
    QSignalSpy loaded(mgr, &LoadDlgMgr::fileLoaded);
    QSignalSpy models(g, &GraphMgr::modelLoaded);
    ASSERT_TRUE(mgr->loadFile());
    waitIdle();
    // The dialog: the five groups of the model editing mode.
    ASSERT_GE(answers.asked.size(), 1u);
    EXPECT_EQ(answers.asked[0].kind, FileAskRequest::OpenFiles);
    EXPECT_EQ(answers.asked[0].filter,
              "*.jxd *.tvq *.stl *.obj *.3mf *.slc *.svgx *.jxs *.kmt *.jxg;;*.jxd *.tvq;;"
              "*.stl *.obj *.3mf *.slc;;*.svgx;;*.jxs *.kmt *.jxg");
    // This has to be an ASSERT: the next two lines index the recorded signals, and at(1) on a
    // shorter list would be out of range.
    ASSERT_EQ(loaded.count(), 2);
    EXPECT_EQ(loaded.at(0).at(0).toString(), a);
    EXPECT_EQ(loaded.at(1).at(0).toString(), b);
    // One delivery per model file.
    EXPECT_EQ(models.count(), 2);
    EXPECT_EQ(modelCount(), 2);
    // The next dialog starts in the first file's folder (in memory).
    EXPECT_EQ(ConfigMgr::inst()->loadFileDir, QFileInfo(a).absolutePath());
}

// The real open dialog starts in a folder that exists with an empty name:
// in the last folder, or the default one when the last is gone, as at a
// first start in a home without "Documents" (whose missing
// "Documents/Lumivexaline" the dialog would put in its name field).
TEST_F(LoadDlgMgrTest, TheOpenDialogStartsInAFolderWithAnEmptyName)
{
    // The poll below looks for a QFileDialog widget and its inner name field, which exist only in
    // Qt's own dialog and not in a native one. No Answers object is made in this test, so the real
    // dialog opens.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    ConfigMgr* cfg = ConfigMgr::inst();
    const QString saved = cfg->loadFileDir;
    const QString documents = PathMgr::inst()->documentsDir();
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    // In the last row two levels are missing, "gone" and the folder in it. Without a default
    // folder the search has to climb past both to reach dir, the first one that exists.
    const struct {
        const char* what;
        QString last;
        QString opens;
    } cases[] = {
        {"the default folder", documents, fallback},
        {"an existing last folder", dir.path(), dir.path()},
        // Without a default folder: the nearest folder above the last one.
        {"a last folder since removed", file("gone/Lumivexaline"),
         QFileInfo(documents).isDir() ? documents : dir.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cfg->loadFileDir = c.last;
        // The placeholder keeps a dialog that never appeared from passing: the expected name is
        // empty, so an untouched empty string would look like success.
        QString name = QStringLiteral("(no dialog)"), folder;
        QTimer poll;
        // loadFile() blocks in the dialog's own event loop, so the dialog can be read only from a
        // callback that this loop runs. The timer fires there every 50 ms and returns early until
        // the dialog is visible.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg || !dlg->isVisible())
                return;
            // Stopping first means that no later tick can meet the dialog again while it is
            // closing. The text and the folder are read before reject(), which ends the modal loop
            // and makes loadFile() return false.
            poll.stop();
            auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name = edit ? edit->text() : QStringLiteral("(no name field)");
            folder = dlg->directory().absolutePath();
            dlg->reject();
        });
        poll.start(50);
        // Bounds the wait. If the poll never finds its dialog, closing whatever is modal after 10
        // seconds ends the nested loop, and the placeholder name then fails the test instead of
        // leaving it hanging.
        QTimer::singleShot(10000, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        EXPECT_FALSE(mgr->loadFile());
        EXPECT_EQ(name.toStdString(), "");
        // Canonical paths are compared because the temporary or home folder may be reached through
        // a symbolic link, which would give two spellings of one folder.
        EXPECT_EQ(QFileInfo(folder).canonicalFilePath().toStdString(),
                  QFileInfo(c.opens).canonicalFilePath().toStdString());
    }
    // ConfigMgr is shared by all tests in the process and SetUp() does not reset this folder. The
    // loop uses only EXPECT checks, so a failed one still reaches this line.
    cfg->loadFileDir = saved;
}

// The dialog returns a selection from which nothing may be opened. The expected result is one
// warning, no fileLoaded signal and no started job.
TEST_F(LoadDlgMgrTest, ASelectionRefusedAsAWholeIsWarnedAbout)
{
    // A file that opens alone among others gets the several-files text;
    // a single file (or files) of a type not opened here gets the kind text.
    const QString several = TextMgr::text(TxtNotSupportOpenMultiple);
    // The names go into the text without their folder and joined by a comma: the full paths of
    // a.png and b.gcode become "a.png, b.gcode".
    const auto kind = [](const QString& names) { return TextMgr::text(TxtFile1TypeThat).arg(names); };
    const struct {
        const char* what;
        UiMode mode;
        QStringList files;
        QString warning;
    } cases[] = {
        {"a project among models", UiModeModel, {cube("a.stl"), file("p.jxd")}, several},
        {"a text file", UiModeModel, {file("notes.txt")}, kind("notes.txt")},
        {"a picture", UiModeModel, {file("photo.png")}, kind("photo.png")},
        {"a G-code file", UiModeModel, {file("part.gcode")}, kind("part.gcode")},
        {"two unknown files", UiModeModel, {file("a.png"), file("b.gcode")}, kind("a.png, b.gcode")},
        {"a kmt file in the svgx preview", UiModeSlicePreview, {file("print.kmt")}, kind("print.kmt")},
        {"a model in the print-file preview", UiModePrintPreview, {cube("b.stl")}, kind("b.stl")},
    };
    QSignalSpy loaded(mgr, &LoadDlgMgr::fileLoaded);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UiStateMgr::inst()->setUiMode(c.mode, nullptr);
        // A new object for each row starts with an empty record, so asked[0] is this row's dialog
        // and asked[1] its warning. Its destructor runs at the end of the pass, before the next
        // row installs its own answerer.
        Answers answers;
        answers.files(c.files);
        EXPECT_FALSE(mgr->loadFile());
        // One answer was queued but two requests are expected: a warning is recorded without
        // taking anything from the queue.
        ASSERT_EQ(answers.asked.size(), 2u);
        EXPECT_EQ(answers.asked[1].kind, FileAskRequest::Warning);
        EXPECT_EQ(answers.asked[1].text, c.warning);
    }
    UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_FALSE(TaskMgr::inst()->isBusy());
}

// Nothing is queued, so each dialog gets an empty answer with no files, which counts as cancelled
// and makes loadFile() return false. The filters are single groups here, without the joined "all
// types" group of the model mode.
TEST_F(LoadDlgMgrTest, PreviewModesOfferTheirOwnFilter)
{
    Answers answers;
    UiStateMgr::inst()->setUiMode(UiModeSlicePreview, nullptr);
    EXPECT_FALSE(mgr->loadFile());
    UiStateMgr::inst()->setUiMode(UiModePrintPreview, nullptr);
    EXPECT_FALSE(mgr->loadFile());
    ASSERT_EQ(answers.asked.size(), 2u);
    EXPECT_EQ(answers.asked[0].filter, "*.svgx");
    EXPECT_EQ(answers.asked[1].filter, "*.jxs *.kmt *.jxg");
}

// A job that spins until it is released keeps the task thread busy while all six entry points are
// called. The busy check must come before anything else in them: even the calls that normally
// start with a file dialog may show only the information box.
TEST_F(LoadDlgMgrTest, EveryRequestIsRefusedWhileAJobRuns)
{
    Answers answers;
    std::atomic<bool> release{false};
    tasktest::ScriptJob job;
    // The script runs on the task thread and reads release by reference, and job itself lives on
    // this stack. Between doTask() and the release only EXPECT checks may stand, since an early
    // return would destroy both while the thread still uses them.
    job.script = [&](tasktest::ScriptJob&) {
        while (!release)
            QThread::msleep(1);
    };
    ASSERT_TRUE(TaskMgr::inst()->doTask(&job));
    QSignalSpy loaded(mgr, &LoadDlgMgr::fileLoaded);
    EXPECT_FALSE(mgr->loadFile());
    EXPECT_FALSE(mgr->loadFile(cube("a.stl"), false));
    EXPECT_FALSE(mgr->repairModels({}));
    EXPECT_FALSE(mgr->saveProj());
    mgr->saveFileAs();
    mgr->saveSelectedAs();
    // Release comes first and the wait second; the other way round the wait could only time out.
    // The wait also keeps job alive until the thread has finished with it.
    release = true;
    waitIdle();
    EXPECT_EQ(loaded.count(), 0);
    const QString busy = TextMgr::text(TxtLastTaskProgressPending);
    // Six calls were made, so exactly six equal texts are expected: two loads, the repair, the
    // project save and the two "save as" calls.
    EXPECT_EQ(answers.texts(), std::vector<QString>(6, busy));
    for (const FileAskRequest& r : answers.asked)
        EXPECT_EQ(r.kind, FileAskRequest::Information);
}

TEST_F(LoadDlgMgrTest, AModelOffThePlatformIsOfferedItsPlace)
{
    Answers answers;
    // No leaves the model where its file put it, about 1000 units off, so the load itself still
    // succeeds and the count is one.
    answers.button(QMessageBox::No);
    LOAD(cube("far.stl", 1000.0f));
    ASSERT_EQ(answers.asked.size(), 1u);
    EXPECT_EQ(answers.asked[0].text, TextMgr::text(TxtModelOffPlatformDo));
    graph::ModelPtrs all;
    g->getModelList(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FALSE(g->isModelListInPlatformOrCenter(all));

    // Yes centres it on the platform; a sound model asks nothing more.
    answers.button(QMessageBox::Yes);
    LOAD(cube("far2.stl", 1000.0f));
    // The record was not cleared, so two means one question from each load.
    ASSERT_EQ(answers.asked.size(), 2u);
    graph::ModelPtrs now;
    g->getModelList(now);
    ASSERT_EQ(now.size(), 2u);
    // Only the second model is tested. The first was left off the platform by the earlier No, and
    // checking the whole list would fail because of it.
    EXPECT_TRUE(g->isModelListInPlatformOrCenter({now[1]}));
}

TEST_F(LoadDlgMgrTest, AutomaticLayoutPlacesWithoutAsking)
{
    // No answer is queued, but a question would still be recorded, so the empty list below does
    // prove that none came. SetUp() turns the layout setting off again for the next test.
    Answers answers;
    ConfigMgr::inst()->autoLayout = true;
    LOAD(cube("far.stl", 1000.0f));
    EXPECT_TRUE(answers.asked.empty());
    graph::ModelPtrs all;
    g->getModelList(all);
    EXPECT_TRUE(g->isModelListInPlatformOrCenter(all));
}

// A 3mf file of three models, the second of them broken.
class BrokenDeliveryTest : public LoadDlgMgrTest {
protected:
    // Builds the file by loading three cubes, saving them together and emptying the scene. The
    // open cube already raises the error question during this set-up, so the caller must have
    // queued an answer for it before calling.
    QString threeModels()
    {
        LOAD(cube("a.stl"), cube("b.stl", 20.0f, true), cube("c.stl", 40.0f));
        bool saved = false;
        // The save is run on the task thread, and the result comes back through the captured
        // reference, which is read as soon as the helper returns.
        graphtest::onTaskThread(
            [&] { saved = g->saveModel(file("three.3mf"), false, nullptr, nullptr); });
        EXPECT_TRUE(saved);
        // Emptying the scene lets the tests count only the models that come from the file.
        g->newProj();
        return file("three.3mf");
    }
};

TEST_F(BrokenDeliveryTest, DeleteRemovesTheWholeDelivery)
{
    Answers answers;
    answers.button(0);  // "Ignore", for the broken cube of the set-up
    const QString three = threeModels();
    // Drops the question from the set-up, so the counts below cover only the load of the 3mf file.
    answers.asked.clear();
    answers.button(1);  // "Delete model"
    LOAD(three);
    // One question for three models: the choice is made for the delivery and not for each model.
    // With "Delete model" the two sound cubes go as well, hence the count of 0 below.
    ASSERT_EQ(answers.asked.size(), 1u);
    EXPECT_EQ(answers.asked[0].kind, FileAskRequest::ButtonQuestion);
    EXPECT_EQ(answers.asked[0].text, TextMgr::text(TxtErrorsHasOccuredModel));
    EXPECT_EQ(answers.asked[0].buttons,
              (QStringList{TextMgr::text(TxtIgnore), TextMgr::text(TxtDeleteModel),
                           TextMgr::text(TxtRepairModel)}));
    EXPECT_EQ(modelCount(), 0);
}

TEST_F(BrokenDeliveryTest, RepairMendsOnlyTheBrokenModel)
{
    Answers answers;
    answers.button(0);
    const QString three = threeModels();
    answers.asked.clear();
    answers.button(2);  // "Repair model"
    LOAD(three);
    // The wait inside LOAD covers the load and the delivery of the question. The repair chosen
    // there is a further job, so a second wait is needed before its result box and the models are
    // checked.
    waitIdle();
    ASSERT_EQ(answers.asked.size(), 2u);
    EXPECT_EQ(answers.asked[1].text, TextMgr::text(TxtModelHasBeenRepaired));
    graph::ModelPtrs all;
    g->getModelList(all);
    ASSERT_EQ(all.size(), 3u);
    for (const graph::ModelPtr& m : all)
        EXPECT_FALSE(g->isModelError(m));
}

// The counterpart to the 3mf file, where three models share one question: three separate files
// give three modelLoaded signals and three placement questions, so three answers are queued.
TEST_F(LoadDlgMgrTest, EachModelFileIsItsOwnDelivery)
{
    Answers answers;
    QSignalSpy models(g, &GraphMgr::modelLoaded);
    answers.button(QMessageBox::No);
    answers.button(QMessageBox::No);
    answers.button(QMessageBox::No);
    LOAD(cube("a.stl", 1000.0f), cube("b.stl", 1100.0f), cube("c.stl", 1200.0f));
    EXPECT_EQ(models.count(), 3);
    EXPECT_EQ(answers.asked.size(), 3u);
}

TEST_F(LoadDlgMgrTest, TheSaveQuestionAsksOnlyForUnsavedChanges)
{
    Answers answers;
    // A clean project, and the merging setting: nothing to ask.
    EXPECT_TRUE(mgr->questionSaveAndWait(QString()));
    LOAD(cube("a.stl"));
    ASSERT_TRUE(g->isDirty());
    // The project is dirty at this point, so it is the merging setting alone that keeps the
    // question away.
    ConfigMgr::inst()->mergeProject = true;
    EXPECT_TRUE(mgr->questionSaveAndWait(QString()));
    ConfigMgr::inst()->mergeProject = false;
    EXPECT_TRUE(answers.asked.empty());

    // No goes on without saving; Cancel stops.
    answers.button(QMessageBox::No);
    EXPECT_TRUE(mgr->questionSaveAndWait(QString()));
    answers.button(QMessageBox::Cancel);
    // A text given by the caller replaces the standard one, which is used when the string is
    // empty, as in the call before.
    EXPECT_FALSE(mgr->questionSaveAndWait("Close?"));
    ASSERT_EQ(answers.asked.size(), 2u);
    EXPECT_EQ(answers.asked[0].text, TextMgr::text(TxtSaveChangesFileBefore));
    EXPECT_EQ(answers.asked[1].text, "Close?");

    // Yes on a new project: the save dialog, cancelled, stops the caller.
    answers.button(QMessageBox::Yes);
    // An empty file list stands for a cancelled dialog. The answers are taken in order: Yes goes
    // to the question, the empty list to the save dialog that follows it.
    answers.files({});
    EXPECT_FALSE(mgr->questionSaveAndWait(QString()));
    EXPECT_TRUE(g->isDirty());
}

TEST_F(LoadDlgMgrTest, YesSavesAndWaitsForTheJob)
{
    Answers answers;
    LOAD(cube("a.stl"));
    // The first save names the project.
    answers.button(QMessageBox::Yes);
    answers.files({file("p.jxd")});
    EXPECT_TRUE(mgr->questionSaveAndWait(QString()));
    // There is no waitIdle() before this check on purpose: the project must already be clean when
    // the call returns, which shows that it waited for the save job.
    EXPECT_FALSE(g->isDirty());
    ASSERT_TRUE(QFileInfo::exists(file("p.jxd")));
    EXPECT_EQ(ConfigMgr::inst()->loadFileDir, dir.path());

    // Then the project is written to its own file, without a dialog.
    graph::ModelPtrs all;
    g->getModelList(all);
    // Deleting the only model makes the project dirty again, so there is something to save
    // although the scene is empty.
    g->deleteModelList(all);
    ASSERT_TRUE(g->isDirty());
    answers.asked.clear();
    answers.button(QMessageBox::Yes);
    EXPECT_TRUE(mgr->questionSaveAndWait(QString()));
    // The single request is the question itself; a save dialog would have made it two.
    EXPECT_EQ(answers.asked.size(), 1u);
    EXPECT_FALSE(g->isDirty());
}

// In the slice preview the edited scene still waits behind it: the save
// question comes, Cancel keeps the preview, and Yes saves the scene into its
// project (not under the preview's name) after leaving the preview.
TEST_F(LoadDlgMgrTest, UnsavedEditsBehindThePreviewAreOfferedTheSave)
{
    Answers answers;
    LOAD(cube("a.stl"));
    answers.button(QMessageBox::Yes);
    answers.files({file("p.jxd")});
    ASSERT_TRUE(mgr->questionSaveAndWait(QString()));
    // Size of the project with one cube, kept for comparison once the second cube is saved into
    // it.
    const qint64 savedSize = QFileInfo(file("p.jxd")).size();
    LOAD(cube("b.stl", 30.0f));
    UiStateMgr::inst()->setUiMode(UiModeSlicePreview, nullptr);
    // These two checks fix the premise: in the preview isDirty() says no while hasUnsavedEdits()
    // says yes, so the question can come only if the front end uses the latter.
    ASSERT_FALSE(g->isDirty()) << "the project's own answer in the preview";
    ASSERT_TRUE(g->hasUnsavedEdits());

    answers.asked.clear();
    answers.button(QMessageBox::Cancel);
    EXPECT_FALSE(mgr->questionSaveAndWait(QString()));
    ASSERT_EQ(answers.asked.size(), 1u);
    EXPECT_EQ(answers.asked[0].text, TextMgr::text(TxtSaveChangesFileBefore));
    EXPECT_EQ(UiStateMgr::inst()->uiMode(), UiModeSlicePreview);

    answers.button(QMessageBox::Yes);
    EXPECT_TRUE(mgr->questionSaveAndWait(QString()));
    // The record was cleared before the Cancel round, so two means the cancelled question and this
    // one.
    EXPECT_EQ(answers.asked.size(), 2u) << "the named project is saved without a dialog";
    EXPECT_EQ(UiStateMgr::inst()->uiMode(), UiModeModel);
    EXPECT_FALSE(g->hasUnsavedEdits());
    EXPECT_GT(QFileInfo(file("p.jxd")).size(), savedSize) << "both models in the project";
    EXPECT_EQ(modelCount(), 2);
}

// The folders "missing/folder" are never created, so the job cannot write the file. The caller
// must get false, as after Cancel, and the project stays dirty so the edits can still be saved.
TEST_F(LoadDlgMgrTest, AFailedSaveAnswersTheQuestionWithFalse)
{
    Answers answers;
    LOAD(cube("a.stl"));
    answers.button(QMessageBox::Yes);
    answers.files({file("missing/folder/p.jxd")});
    EXPECT_FALSE(mgr->questionSaveAndWait(QString()));
    EXPECT_TRUE(g->isDirty());
}

// loadFile() returns true for the missing file because it only starts the job. The loop below
// waits without running the event loop, so the failed job's signals are still undelivered when the
// save begins and arrive in the middle of its wait.
TEST_F(LoadDlgMgrTest, AnOlderJobsErrorDoesNotSpoilASave)
{
    Answers answers;
    LOAD(cube("a.stl"));
    // A load that fails: its error reaches the GUI thread after the thread
    // is free again.
    ASSERT_TRUE(mgr->loadFile(file("missing.stl"), false));
    // The thread is free before its error and stop are delivered here (or
    // even sent): neither may decide the save's outcome or end its wait.
    while (TaskMgr::inst()->isBusy())
        QThread::yieldCurrentThread();
    answers.button(QMessageBox::Yes);
    answers.files({file("p.jxd")});
    EXPECT_TRUE(mgr->questionSaveAndWait(QString()));
    EXPECT_FALSE(g->isDirty());
}

TEST_F(LoadDlgMgrTest, SaveAllOffersWhatTheSceneCanBeSavedAs)
{
    Answers answers;
    mgr->saveFileAs();  // empty scene: the project group only
    LOAD(cube("a.stl"));
    mgr->saveFileAs();
    // No files were queued, so both dialogs count as cancelled and only their filters matter. The
    // mesh group appears once the scene holds a model.
    ASSERT_EQ(answers.asked.size(), 2u);
    EXPECT_EQ(answers.asked[0].kind, FileAskRequest::SaveFile);
    EXPECT_EQ(answers.asked[0].filter, "*.jxd");
    EXPECT_EQ(answers.asked[1].filter, "*.jxd *.stl *.obj *.3mf;;*.jxd;;*.stl *.obj *.3mf");

    // Save Selected: the model group, no questions.
    answers.asked.clear();
    answers.files({file("sel.stl")});
    mgr->saveSelectedAs();
    waitIdle();
    ASSERT_EQ(answers.asked.size(), 1u);
    EXPECT_EQ(answers.asked[0].filter, "*.stl *.obj *.3mf");
    EXPECT_EQ(ConfigMgr::inst()->loadFileDir, dir.path());
}

TEST_F(LoadDlgMgrTest, SaveAllAsAMeshWritesAndAsAProjectSuffixInCapitalsStillAProject)
{
    Answers answers;
    LOAD(cube("a.stl"));
    answers.files({file("all.stl")});
    mgr->saveFileAs();
    waitIdle();
    EXPECT_TRUE(QFileInfo::exists(file("all.stl")));
    // "JXD": the mesh branch here (no hole or support question without
    // either), a project file from the job.
    answers.files({file("P.JXD")});
    mgr->saveFileAs();
    waitIdle();
    EXPECT_TRUE(QFileInfo::exists(file("P.JXD")));
    EXPECT_FALSE(g->isDirty());
}

TEST_F(LoadDlgMgrTest, SavingSupportsIntoAMeshAsksFirst)
{
    Answers answers;
    LOAD(cube("a.stl"));
    graph::ModelPtrs models;
    g->getModelList(models);
    // The settings come from the first support profile of the current machine, with the raise
    // height then fixed at 5.
    support::SupportParam param =
        supportParamFromPref(UiStateMgr::inst()->machine()->solution.support.front().pref);
    param.raiseHeight = 5.0f;
    g->setRenderMode(graph::RenderMode(2));
    graphtest::onTaskThread([&] {
        g->prepareSupport(nullptr, nullptr, param);
        g->generateSupport(models, param, nullptr, nullptr);
    });
    g->setRenderMode(graph::RenderMode(0));
    // Both counts are premises: supports must exist for the question to come, and there must be no
    // hole, whose own question would take the queued answer.
    ASSERT_GT(g->getAllModelSupportCnt(), 0);
    ASSERT_EQ(g->getHoleCnt(), 0);

    // No: nothing is written.
    answers.files({file("s.stl")});
    // The order in the queue matters: the file dialog comes first, and the question depends on the
    // suffix chosen there.
    answers.button(QMessageBox::No);
    mgr->saveFileAs();
    waitIdle();
    ASSERT_EQ(answers.asked.size(), 2u);
    EXPECT_EQ(answers.asked[1].text, TextMgr::text(TxtIfModelSupportsSaved).arg("stl"));
    EXPECT_FALSE(QFileInfo::exists(file("s.stl")));
    // Yes: written; a project suffix asks nothing.
    answers.files({file("s.stl")});
    answers.button(QMessageBox::Yes);
    mgr->saveFileAs();
    waitIdle();
    EXPECT_TRUE(QFileInfo::exists(file("s.stl")));
    answers.asked.clear();
    answers.files({file("s.jxd")});
    mgr->saveFileAs();
    waitIdle();
    // The project suffix brings only the dialog, although the supports are still in the scene.
    EXPECT_EQ(answers.asked.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(file("s.jxd")));
}

TEST_F(LoadDlgMgrTest, SavingHolesIntoAMeshAsksFirstAndNoEndsIt)
{
    Answers answers;
    // A cube of 20 with its corner at -10, -10 is centred on the origin, so the point (0, 0, 20)
    // used below is the middle of its top face.
    graphtest::writeCube(file("c.stl"), 20.0f, -10.0f, -10.0f);
    LOAD(file("c.stl"));
    // The viewport, the view and a drawn frame have to be in place first, because the hole is set
    // by a window position and the projection below depends on them.
    g->setViewport(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
    g->setHomeView();
    g->setRenderMode(graph::RenderMode(3));
    g->render();
    const qvmesh::Vector3 top =
        graph::Singleton<graph::Scene>::instance()->sceneToViewport(qvmesh::Vector3(0, 0, 20));
    graph::HoleParam param;
    param.size = param.bottomSize = param.depth = 2.0f;
    // Adding 0.5 rounds to the nearest pixel, as the cast cuts off the fraction: 320.6 becomes 321
    // and not 320. A result of 0 means that the hole was added.
    ASSERT_EQ(g->addHole(int(top.x + 0.5f), int(top.y + 0.5f), param, false), 0);
    g->setRenderMode(graph::RenderMode(0));
    ASSERT_EQ(g->getHoleCnt(), 1);

    answers.files({file("h.obj")});
    answers.button(QMessageBox::No);
    mgr->saveFileAs();
    waitIdle();
    ASSERT_EQ(answers.asked.size(), 2u);
    EXPECT_EQ(answers.asked[1].text, TextMgr::text(TxtIfModelHolesInformation).arg("obj"));
    EXPECT_FALSE(QFileInfo::exists(file("h.obj")));
}

} // namespace
