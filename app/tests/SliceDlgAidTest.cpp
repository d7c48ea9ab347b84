// The slicing dialog's driver on the virtual X server with the real facade,
// file front end and task thread: the print file's name, the base request
// and the preview and print steps after a run of the fake engine.
#include "support/CubeEngineSource.h"
#include "testsupport/WaitFor.h"
#include <GL/glew.h>

#include "GraphSignalLog.h"
#include "TaskTestJob.h"

#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "back/facade/GraphManagerFactory.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/TaskLoadFile.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/frontend/FileAsk.h"
#include "ui/frontend/LoadDlgMgr.h"
#include "ui/slice/SliceCfgWgtDLP.h"
#include "ui/slice/SliceDlgAid.h"
#include "ui/slice/SliceDlgDLP.h"
#include "engine/ModelSource.h"
#include "graph/ModelManagerImpl.h"
#include "qvmesh/QVMParser.h"
#include "qvmesh/Simple3DObject.h"
#include "testsupport/QGLTestFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QVector3D>

#include <deque>

namespace {

// The preview loads take every file and load nothing here, so the driver's
// follow-ups are checked without the scene's previews.
class PreviewlessModelManager final : public graph::ModelManagerImpl {
public:
    // Returns 0 without touching the out parameter or calling the progress callback, so a caller
    // gets success with whatever object it passed in.
    int loadGcode(graph::GcodeId&, const QString&, qvmesh::ProgressCallback, void*) override { return 0; }
    int loadJxg(std::shared_ptr<graph::JxgModel>&, const QString&, qvmesh::ProgressCallback, void*) override
    {
        return 0;
    }
    int loadJxs(graph::SliceModelPtr&, const QString&, qvmesh::ProgressCallback, void*) override { return 0; }
};

// The scene library's managers, with the model manager above.
class PreviewlessFactory final : public graph::ManagerFactory {
public:
    // The wrapped factory is borrowed: it has to outlive this object, because nearly all calls are
    // forwarded to it.
    explicit PreviewlessFactory(graph::ManagerFactory* library) : library(library) {}
    graph::SceneManager* createSceneManager() override { return library->createSceneManager(); }
    graph::MaterialManager* createMaterialManager() override { return library->createMaterialManager(); }
    // Made with plain new, so destroyModelManager must pair it with delete. The library's own
    // destroy call must not get this object, as the library did not create it.
    graph::ModelManager* createModelManager() override { return new PreviewlessModelManager; }
    graph::ProjectManager* createProjectManager() override { return library->createProjectManager(); }
    graph::EditManager* createEditManager() override { return library->createEditManager(); }
    void destroySceneManager(graph::SceneManager* m) override { library->destroySceneManager(m); }
    void destroyMaterialManager(graph::MaterialManager* m) override { library->destroyMaterialManager(m); }
    void destroyModelManager(graph::ModelManager* m) override { delete m; }
    void destroyProjectManager(graph::ProjectManager* m) override { library->destroyProjectManager(m); }
    void destroyEditManager(graph::EditManager* m) override { library->destroyEditManager(m); }
    // Answered here without asking the library, so the facade treats a GL context as required
    // before its managers are made.
    bool needsGlContext() const override { return true; }

private:
    graph::ManagerFactory* library;
};

// Installed before main, over the scene library's factory (the one in force
// until then): the facade is made in the first test.
const struct InstallPreviewless {
    InstallPreviewless()
    {
        // The argument is read before the next line replaces the global factory. The other way
        // round, this factory would wrap itself and its forwarded calls would recurse without end.
        // Static storage keeps the object alive after the constructor returns, since only its
        // address is handed over.
        static PreviewlessFactory factory(graphManagerFactory());
        setGraphManagerFactory(&factory);
    }
} installPreviewless;

} // namespace

using enginetest::CubeSource;
using enginetest::baseProfile;
using enginetest::makeModel;

namespace {

// Answers the boxes in order and records what was asked.
struct Answers {
    // Answers are taken from the front, one for each request that wants one, so a test queues them
    // in the order it expects the boxes.
    std::deque<FileAskAnswer> queue;
    std::vector<FileAskRequest> asked;

    // The installed callback captures this, so the object must stay where it is while the callback
    // is in force. The destructor clears the answerer and does not restore an earlier one, so two
    // of these must not overlap.
    Answers()
    {
        FileAsk::setAnswerer([this](const FileAskRequest& r) {
            asked.push_back(r);
            // Information and warning boxes are recorded but use up no answer. A test therefore
            // queues replies only for questions and file dialogs, and an unexpected notice does
            // not shift the later replies.
            const bool answered = r.kind != FileAskRequest::Information && r.kind != FileAskRequest::Warning;
            if (!answered || queue.empty())
                return FileAskAnswer{};
            FileAskAnswer a = queue.front();
            queue.pop_front();
            return a;
        });
    }
    ~Answers() { FileAsk::setAnswerer(nullptr); }
    // A button reply carries no files, while a file reply carries button 0 and one name. A default
    // FileAskAnswer stands for a cancelled dialog.
    void button(int b) { queue.push_back(FileAskAnswer{b, {}}); }
    void save(const QString& f) { queue.push_back(FileAskAnswer{0, {f}}); }
    std::vector<FileAskRequest::Kind> kinds() const
    {
        std::vector<FileAskRequest::Kind> k;
        for (const FileAskRequest& r : asked)
            k.push_back(r.kind);
        return k;
    }
};

// An ASCII STL box from the corner (x, y, 0) with the given sizes.
void writeBox(const QString& path, float x, float y, float sx, float sy, float sz)
{
    // Corners 0 to 3 go round the bottom and 4 to 7 round the top in the same order, so corner i +
    // 4 lies directly above corner i. Corner 6, for example, is (x + sx, y + sy, sz).
    const float v[8][3] = {{x, y, 0},           {x + sx, y, 0},           {x + sx, y + sy, 0},
                           {x, y + sy, 0},      {x, y, sz},               {x + sx, y, sz},
                           {x + sx, y + sy, sz}, {x, y + sy, sz}};
    // Two triangles for each face: top, bottom, then the four sides. Each runs counterclockwise
    // seen from outside, provided the sizes are positive. The facet normals are written as zero,
    // so this order is the only thing in the file that tells outside from inside.
    const int f[12][3] = {{4, 5, 6}, {4, 6, 7}, {0, 2, 1}, {0, 3, 2}, {0, 1, 5}, {0, 5, 4},
                          {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    QFile file(path);
    // The ASSERT macros leave by a plain return, which is why this helper returns void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray text = "solid box\n";
    for (const auto& t : f) {
        text += "facet normal 0 0 0\nouter loop\n";
        // Nine significant digits are enough to bring a float back exactly, so a box placed right
        // at a limit is not moved across it by the trip through text.
        for (int i : t)
            text += QByteArray("vertex ") + QByteArray::number(v[i][0], 'g', 9) + " " +
                    QByteArray::number(v[i][1], 'g', 9) + " " + QByteArray::number(v[i][2], 'g', 9) + "\n";
        text += "endloop\nendfacet\n";
    }
    text += "endsolid box\n";
    ASSERT_EQ(file.write(text), text.size());
}

// The form's widgets the dialog tests set.
struct FormAccess : SliceCfgWgtDLP {
    using SliceCfgWgtDLP::m_raftModeCmb;
    using SliceCfgWgtDLP::m_xAdjustSpin;
    using SliceCfgWgtDLP::m_yAdjustSpin;
};

// The dialog with its critical box recorded.
class TestSliceDlg : public SliceDlgDLP {
public:
    TestSliceDlg() : SliceDlgDLP(nullptr) {}
    QStringList criticals;
    // A member named through the derived struct's using-declaration still has the type of a
    // pointer to a member of SliceCfgWgtDLP. It can thus be applied to the real form without a
    // cast, although the form is no FormAccess.
    QComboBox* raftMode() { return form()->*(&FormAccess::m_raftModeCmb); }
    QDoubleSpinBox* xAdjust() { return form()->*(&FormAccess::m_xAdjustSpin); }
    QDoubleSpinBox* yAdjust() { return form()->*(&FormAccess::m_yAdjustSpin); }

protected:
    // Stores the text and returns at once, so no box waits for a click and a test can check that
    // nothing critical was said.
    void critical(const QString&, const QString& text) override { criticals << text; }
};

// The marker text tells a file that cannot be opened from an empty one, which would otherwise both
// read as no bytes.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Appends the piece n times; n of zero or less gives an empty string.
QString repeat(const QString& piece, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += piece;
    return s;
}

// The managers used here are process-wide singletons and keep their state from test to test. SetUp
// therefore puts mode, machine, project and engine mode to known values, and TearDown takes back
// the hooks that point into the fixture.
class SliceDlgAidTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The GL widget comes before the facade, because the factory installed above reports that
        // it needs a context.
        ASSERT_NE(lumitest::glWidget(), nullptr) << lumitest::glWidgetError();
        g = graphtest::graphMgr();
        tasktest::initTaskThread();
        ASSERT_TRUE(dir.isValid());
        aid = SliceDlgAid::inst();
        UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
        // Set anew each time, since BaseProfileCarriesTheMachine leaves another machine selected.
        UiStateMgr::inst()->setMachineId(DMachineTarsel, nullptr);
        ConfigMgr::inst()->autoLayout = false;
        ConfigMgr::inst()->mergeProject = false;
        g->newProj();
        // The variable belongs to the whole process, so a mode left by an earlier test would make
        // the next fake run fail or hang.
        qunsetenv("FAKE_ENGINE_MODE");
        engine::setModelSource(&source);
        // Records the file and how many tasks had finished at that moment, which lets a test tell
        // a print straight after slicing from one after the preview load.
        SliceDlgAid::setPrintStep([this](const QString& f) { printed.push_back({f, finished.count()}); });
    }
    void TearDown() override
    {
        // The wait comes first: a task still at work could use the model source or the print step,
        // and both reach into this fixture.
        waitIdle();
        SliceDlgAid::setPrintStep(nullptr);
        engine::setModelSource(nullptr);
        qunsetenv("FAKE_ENGINE_MODE");
        UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
        g->newProj();
    }
    void waitIdle()
    {
        ASSERT_TRUE(lumitest::waitFor([] { return !TaskMgr::inst()->isBusy(); }, 60000));
        // The end's reports were posted before the thread went idle.
        ASSERT_TRUE(lumitest::waitForPosted());
        lumitest::makeWidgetCurrent();
    }
    // Waits until the driver has nothing left to do.
    void waitDriver()
    {
        // A run can consist of two tasks, the slice and then the preview load, so an idle task
        // thread alone does not show that the driver is done. Both conditions must hold in the
        // same check.
        ASSERT_TRUE(lumitest::waitFor([this] { return !aid->isRunning() && !TaskMgr::inst()->isBusy(); }, 60000));
        waitIdle();
    }
    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
    void loadBox(float x, float y, float sx, float sy, float sz)
    {
        // Writes the box, loads it and waits for the load to end. Call it before making an Answers
        // of your own: the one below clears the answerer when it goes out of scope, and yours
        // would no longer be asked.
        writeBox(file("box.stl"), x, y, sx, sy, sz);
        Answers quiet; // the front end's notices about the new model
        ASSERT_TRUE(LoadDlgMgr::inst()->loadFile(file("box.stl"), false));
        waitIdle();
    }
    void loadCube()
    {
        graphtest::writeCube(file("cube.stl"), 10.0f, 0.0f, 0.0f, false);
        Answers quiet;
        ASSERT_TRUE(LoadDlgMgr::inst()->loadFile(file("cube.stl"), false));
        waitIdle();
    }
    // Takes the real base profile and swaps only the engine's path, so the remaining settings are
    // those of a normal run. EXPECT is used because ASSERT cannot return from a function that
    // gives back a value.
    engine::SliceProfile fakeProfile()
    {
        engine::SliceProfile p;
        EXPECT_TRUE(aid->getBaseProfile(p));
        p.exePath = LUMI_FAKE_ENGINE;
        return p;
    }

    struct Print {
        QString file;
        int finishedBefore; // jobs finished when the print step ran
    };

    // The engine layer gets this object's address in SetUp, so TearDown must withdraw it before
    // the fixture is destroyed.
    CubeSource source;
    GraphMgr* g = nullptr;
    SliceDlgAid* aid = nullptr;
    QTemporaryDir dir;
    // Connected when the fixture is constructed, so it counts model loads too. Tests that rely on
    // the count clear it just before startSlice.
    QSignalSpy finished{TaskMgr::inst(), &TaskMgr::taskFinished};
    std::vector<Print> printed;
};

TEST_F(SliceDlgAidTest, ShortNamesFitInBytesAndKeepWholeCharacters)
{
    const QString three = QString::fromUtf8("\xe5\x90\x8d"); // 3 bytes in UTF-8
    const QString face = QString::fromUtf8("\xf0\x9f\x99\x82"); // a surrogate pair, 4 bytes
    struct Case {
        QString name;
        QString expected;
    };
    // The limit is 128 bytes with the suffix included. In the third case the suffix takes 1 + 10 x
    // 3 = 31 bytes, which leaves 97 for the base name. In the last the suffix alone would need 181
    // bytes, so the whole name is cut instead: 2 + 42 x 3 = 128.
    const std::vector<Case> cases = {
        {repeat("a", 200) + ".kmt", repeat("a", 124) + ".kmt"},
        // 41 x 3 = 123 bytes of the 124 left beside ".kmt".
        {repeat(three, 100) + ".kmt", repeat(three, 41) + ".kmt"},
        // A suffix of several bytes per character is counted in bytes.
        {repeat("b", 200) + "." + repeat(three, 10), repeat("b", 97) + "." + repeat(three, 10)},
        // A pair is taken whole or not at all: 31 x 4 = 124.
        {repeat(face, 40) + ".kmt", repeat(face, 31) + ".kmt"},
        // Not even the suffix fits: the start of the whole name.
        {"x." + repeat(three, 60), "x." + repeat(three, 42)},
    };
    for (const Case& c : cases) {
        // The file info holds a full path but the expected value is a bare name, so the folder is
        // neither returned nor counted.
        const QString got = SliceDlgAid::getShortName(QFileInfo(QDir(dir.path()).filePath(c.name)), 128);
        EXPECT_EQ(got, c.expected) << c.name.toStdString();
        // Measured in UTF-8, as the length of a QString counts UTF-16 units: 31 of the four-byte
        // characters are 62 units but 124 bytes.
        EXPECT_LE(got.toUtf8().size(), 128);
        EXPECT_FALSE(got.isEmpty());
    }
}

TEST_F(SliceDlgAidTest, FilterFollowsTheMachinesFormats)
{
    struct Case {
        int machine;
        int bits;
        QString filter;
    };
    // The bits are 1 for svgx, 2 for jxs, 4 for jxg and 8 for kmt, so 13 = 1 + 4 + 8 leaves out
    // jxs. With several formats a combined entry comes first and one entry for each format
    // follows, separated by Qt's double semicolon.
    const std::vector<Case> cases = {
        {DMachineTarsel, 1, "*.svgx"}, // one format: one entry
        {DMachinePlax60, 13, "*.svgx *.jxg *.kmt;;*.svgx;;*.jxg;;*.kmt"},
        {DMachinePlax89, 15, "*.svgx *.jxs *.jxg *.kmt;;*.svgx;;*.jxs;;*.jxg;;*.kmt"},
        {-1, 9, "*.svgx *.kmt;;*.svgx;;*.kmt"},
    };
    for (const Case& c : cases) {
        // The case with -1 belongs to no machine and checks the filter alone, so the machine table
        // must not be indexed with it.
        if (c.machine >= 0) {
            EXPECT_EQ(DataMgr::machine(c.machine).fileTypes, c.bits);
        }
        EXPECT_EQ(SliceDlgAid::saveFilter(c.bits), c.filter) << c.bits;
    }
}

TEST_F(SliceDlgAidTest, SaveNameAsksForLongNamesAndKeepsAnOldFile)
{
    const QString exact = file(repeat("e", 123) + ".svgx"); // 128 bytes
    const QString over = file(repeat("o", 124) + ".svgx");  // 129 bytes
    // Starts with a value so that the cancelled case further down shows the name being cleared,
    // not merely left empty.
    QString chosen = "stale";
    {
        Answers a;
        a.save(exact);
        EXPECT_TRUE(aid->getSaveName(chosen, nullptr));
        EXPECT_EQ(chosen, exact);
        // Exactly 128 bytes is still allowed, and no file of that name exists, so the save dialog
        // is the only box.
        EXPECT_EQ(a.kinds(), std::vector<FileAskRequest::Kind>{FileAskRequest::SaveFile});
    }
    {
        // 129 bytes asks; Yes takes the shortened name; its old file stays
        // until a run replaces it.
        const QString shortened = file(repeat("o", 123) + ".svgx");
        QFile old(shortened);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old print file");
        old.close();
        Answers a;
        a.save(over);
        a.button(QMessageBox::Yes); // shorten
        a.button(QMessageBox::Yes); // overwrite
        EXPECT_TRUE(aid->getSaveName(chosen, nullptr));
        EXPECT_EQ(chosen, shortened);
        EXPECT_EQ(readAll(shortened), "old print file");
        ASSERT_EQ(a.asked.size(), 3u);
        // Entry 0 is the save dialog. Entry 1 asks about shortening and quotes the new name, 123 +
        // 5 = 128 bytes; entry 2 asks about the existing file.
        EXPECT_EQ(a.asked[1].text, TextMgr::text(TxtFileNameOver36).arg(repeat("o", 123) + ".svgx"));
        EXPECT_EQ(a.asked[2].title, TextMgr::text(TxtWarning));
    }
    {
        // The shortened name exists and the user keeps it: the dialog opens
        // again; then No to shortening, then a cancel.
        const QString shortened = file(repeat("o", 123) + ".svgx");
        QFile old(shortened);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.close();
        // The replies run: long name, Yes to shortening, No to overwriting, long name again, No to
        // shortening, cancel. Either No leads back to the save dialog, which makes six boxes with
        // three save dialogs among them.
        Answers a;
        a.save(over);
        a.button(QMessageBox::Yes);
        a.button(QMessageBox::No);
        a.save(over);
        a.button(QMessageBox::No);
        a.queue.push_back(FileAskAnswer{}); // cancelled
        EXPECT_FALSE(aid->getSaveName(chosen, nullptr));
        EXPECT_TRUE(chosen.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(shortened)) << "nothing deleted on a cancel";
        EXPECT_EQ(a.kinds(), (std::vector<FileAskRequest::Kind>{FileAskRequest::SaveFile, FileAskRequest::Question,
                                                                FileAskRequest::Question, FileAskRequest::SaveFile,
                                                                FileAskRequest::Question, FileAskRequest::SaveFile}));
    }
    {
        // A typed print-file name of a format the machine (svgx only) does
        // not take: the dialog's appended name is said, not taken silently.
        const QString appended = file("name.jxg.svgx");
        Answers a;
        a.save(appended);
        EXPECT_TRUE(aid->getSaveName(chosen, nullptr));
        EXPECT_EQ(chosen, appended);
        ASSERT_EQ(a.asked.size(), 2u);
        // A notice, not a question: the appended name is accepted and the call still returns true.
        EXPECT_EQ(a.asked[1].kind, FileAskRequest::Information);
        EXPECT_EQ(a.asked[1].text, TextMgr::text(TxtMachineDoesNotTake).arg("JXG", "name.jxg.svgx"));
        // Other dots in a name say nothing.
        EXPECT_TRUE(SliceDlgAid::refusedPrintSuffix(file("v1.2.svgx"), DFileSvgx).isEmpty());
        EXPECT_TRUE(SliceDlgAid::refusedPrintSuffix(file("a.svgx"), DFileSvgx).isEmpty());
        // The inner suffix is reported only when it names a print format outside the given bits.
        // Here jxg is among them, so the result is empty; the KMT case below has svgx alone and
        // gets the suffix back in capitals.
        EXPECT_TRUE(SliceDlgAid::refusedPrintSuffix(file("a.jxg.jxg"), DFileSvgx | DFileJxg).isEmpty());
        EXPECT_EQ(SliceDlgAid::refusedPrintSuffix(file("a.KMT.svgx"), DFileSvgx), "KMT");
    }
    {
        // A name that no file can replace: error 374 and false.
        const QString folder = file("busy.svgx");
        // A folder with something inside stands at the chosen name, so it cannot be removed the
        // way a file can.
        ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
        Answers a;
        a.save(folder);
        EXPECT_FALSE(aid->getSaveName(chosen, nullptr));
        // Only the save dialog and the warning appear: no overwrite question is asked for a name
        // that cannot be replaced.
        ASSERT_EQ(a.asked.size(), 2u);
        EXPECT_EQ(a.asked[1].kind, FileAskRequest::Warning);
        EXPECT_EQ(a.asked[1].text, TextMgr::text(TxtFailedRemoveFile1).arg(QDir::toNativeSeparators(folder)));
    }
}

TEST_F(SliceDlgAidTest, BaseProfileCarriesTheMachine)
{
    for (int id : {int(DMachineTarsel), int(DMachineTarsel69)}) {
        UiStateMgr::inst()->setMachineId(static_cast<DMachineId>(id), nullptr);
        const DatMachine& m = DataMgr::machine(id);
        engine::SliceProfile p;
        ASSERT_TRUE(aid->getBaseProfile(p));
        EXPECT_TRUE(QFileInfo(p.exePath).isExecutable()) << p.exePath.toStdString();
        EXPECT_EQ(QFileInfo(p.exePath).fileName(), "qvslicer-dlp");
        EXPECT_EQ(p.config.dlpBaseParam.color, m.color.toStdString());
        EXPECT_EQ(p.buildSizeZ, m.sizeZ);
        EXPECT_EQ(p.screenWidth, m.pixelX);
        EXPECT_EQ(p.supportExtruder, 1);
        // The sizes must agree before the loop, which indexes both lists with one counter.
        ASSERT_EQ(p.platHoles.size(), m.platHoles.size());
        for (size_t i = 0; i < p.platHoles.size(); ++i)
            EXPECT_EQ(p.platHoles[i].x, m.platHoles[i].x);
    }
    // For this machine the loop above has nothing to compare, so the equal sizes are the whole
    // check of its holes.
    EXPECT_TRUE(DataMgr::machine(DMachineTarsel).platHoles.empty());
}

TEST_F(SliceDlgAidTest, PrintAloneFollowsTheSliceAndPreviewComesFirst)
{
    loadCube();
    const QString out = file("part.svgx");
    // Loading the cube finished a task as well; without this the count below would be 2 instead of
    // 1.
    finished.clear();
    aid->startSlice(out, fakeProfile(), false, true);
    waitDriver();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].file, out);
    EXPECT_EQ(printed[0].finishedBefore, 1) << "straight after slicing";

    // Preview and print: the print waits for the preview load.
    printed.clear();
    finished.clear();
    const QString shown = file("shown.svgx");
    aid->startSlice(shown, fakeProfile(), true, true);
    waitDriver();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].file, shown);
    // Two finished tasks mean slice and preview load. This is an ASSERT because the next line
    // reads the second entry, and argument 0 of that signal is the task that ended.
    ASSERT_EQ(printed[0].finishedBefore, 2);
    EXPECT_EQ(finished.at(1).at(0).value<TaskBase*>(), &LoadDlgMgr::s_loadTask);

    // Neither: nothing follows.
    printed.clear();
    aid->startSlice(file("plain.svgx"), fakeProfile(), false, false);
    waitDriver();
    EXPECT_TRUE(printed.empty());
}

// The old print file of the chosen name stays, byte for byte, through every
// run that fails or is aborted, and only a whole new file replaces it.
TEST_F(SliceDlgAidTest, AFailedRunKeepsTheOldPrintFile)
{
    loadCube();
    const QString out = file("kept.svgx");
    // The length is given because the data holds a zero byte, at which a plain C string would end:
    // 14 letters and spaces plus 3 control bytes make 17.
    const QByteArray old("old print file\0\x01\xff", 17);
    {
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(old), old.size());
    }
    QString chosen;
    {
        Answers a;
        a.save(out); // the save dialog has asked about overwriting it
        ASSERT_TRUE(aid->getSaveName(chosen, nullptr));
    }
    ASSERT_EQ(chosen, out);
    EXPECT_EQ(readAll(out), old) << "choosing the name deletes nothing";
    // Lists files in the output folder whose names begin with a dot, which QDir leaves out unless
    // Hidden is asked for. An empty list after a run shows that no such working file stayed
    // behind.
    auto hidden = [this] { return QDir(dir.path()).entryList({".*"}, QDir::Files | QDir::Hidden); };
    for (const char* mode : {"exit1", "segv", "nooutput", "hang"}) {
        SCOPED_TRACE(mode);
        qputenv("FAKE_ENGINE_MODE", mode);
        QSignalSpy started(TaskMgr::inst(), &TaskMgr::taskStarted);
        tasktest::ProgressWatch progress;
        aid->startSlice(chosen, fakeProfile(), false, false);
        // The other three modes end by themselves; this one has to be aborted, and only once the
        // engine is really at work. Hence the wait for the start signal and then for progress past
        // the start.
        if (std::string(mode) == "hang") {
            ASSERT_TRUE(lumitest::waitFor([&] { return started.count() > 0; }));
            // The engine runs: it reported its first progress.
            ASSERT_TRUE(lumitest::waitFor([&] { return progress.pastStart(); }));
            ASSERT_TRUE(TaskMgr::inst()->canAbortTask());
            TaskMgr::inst()->abortTask();
        }
        waitDriver();
        EXPECT_EQ(readAll(out), old);
        EXPECT_TRUE(hidden().isEmpty()) << hidden().join(' ').toStdString();
    }
    // Without the variable the fake engine completes its run, and only now may the old bytes give
    // way to the new header.
    qunsetenv("FAKE_ENGINE_MODE");
    aid->startSlice(chosen, fakeProfile(), false, false);
    waitDriver();
    EXPECT_TRUE(readAll(out).startsWith("DLP-KQ 1.1\n")) << "a whole run replaces it";
    EXPECT_TRUE(hidden().isEmpty());
}

TEST_F(SliceDlgAidTest, AFailedRunForgetsItsFollowUps)
{
    loadCube();
    qputenv("FAKE_ENGINE_MODE", "exit1");
    // Printing is requested but the run fails, so the request must be dropped with it. If it
    // stayed pending, the successful load below could set it off.
    aid->startSlice(file("fail.svgx"), fakeProfile(), false, true);
    waitDriver();
    qunsetenv("FAKE_ENGINE_MODE");
    // A later load of the user's own is no follow-up.
    ASSERT_TRUE(LoadDlgMgr::inst()->loadFile(file("cube.stl"), false));
    waitIdle();
    EXPECT_TRUE(printed.empty());
    EXPECT_FALSE(aid->isRunning());
}

// The dialog's checks before a run, in order; each case ends at the save
// dialog, which is cancelled, so the dialog stays open and nothing runs.
TEST_F(SliceDlgAidTest, DialogAsksItsQuestionsInOrder)
{
    const QString off = TextMgr::text(TxtModelsAreOffPlatform);
    const QString tall = TextMgr::text(TxtOverHeightedAfterAdding);
    const QString wide = TextMgr::text(TxtModelOutPrintMaximum);
    const DatMachine& m = DataMgr::machine(DMachineTarsel);
    struct Case {
        const char* what;
        float x, y, sx, sy, sz; // the box
        int raftMode;
        double adjust; // X and Y
        std::vector<QString> questions;
    };
    // The two over-high boxes differ only in raft mode: each is 0.05 below the machine's height,
    // so it is what the raft adds that breaks the limit. The box of exactly the build width shows
    // that touching the edge counts as inside. The last box would also fail on height and adjusted
    // size, yet only the platform question is expected.
    const std::vector<Case> cases = {
        {"inside, nothing to ask", -5, -5, 10, 10, 10, 0, 100.0, {}},
        {"over-high with a raft", -5, -5, 10, 10, m.sizeZ - 0.05f, 0, 100.0, {tall}},
        {"over-high without a raft", -5, -5, 10, 10, m.sizeZ - 0.05f, 2, 100.0, {}},
        {"several ends out after adjusting: one question", -50, -30, 100, 60, 10, 0, 150.0, {wide}},
        {"an edge at exactly half the build size passes", -m.sizeX / 2, -5, m.sizeX, 10, 10, 0, 100.0, {}},
        {"off the platform skips the height and size checks", 500, 0, 10, 10, m.sizeZ, 0, 150.0, {off}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's box, which would otherwise be checked together with the new
        // one.
        g->newProj();
        waitIdle();
        loadBox(c.x, c.y, c.sx, c.sy, c.sz);
        TestSliceDlg dlg;
        bool changed = false;
        // The configuration is loaded before the widgets are set, so that it cannot replace this
        // case's values.
        dlg.form()->loadConfig(changed);
        dlg.raftMode()->setCurrentIndex(c.raftMode);
        dlg.xAdjust()->setValue(c.adjust);
        dlg.yAdjust()->setValue(c.adjust);
        QSignalSpy started(TaskMgr::inst(), &TaskMgr::taskStarted);
        Answers a;
        // Exactly one Yes for each expected question. If the dialog asked one more, it would get
        // the cancel meant for the save dialog, and the check on the last box would fail.
        for (size_t i = 0; i < c.questions.size(); ++i)
            a.button(QMessageBox::Yes);
        a.queue.push_back(FileAskAnswer{}); // the save dialog, cancelled
        dlg.onOk();
        std::vector<QString> asked;
        // Only questions are compared, so notices do not disturb the expected order.
        for (const FileAskRequest& r : a.asked)
            if (r.kind == FileAskRequest::Question)
                asked.push_back(r.text);
        EXPECT_EQ(asked, c.questions);
        ASSERT_FALSE(a.asked.empty());
        EXPECT_EQ(a.asked.back().kind, FileAskRequest::SaveFile) << "the file is asked last";
        EXPECT_EQ(dlg.result(), 0) << "a cancelled file choice leaves the dialog open";
        EXPECT_EQ(started.count(), 0);
        EXPECT_TRUE(dlg.criticals.isEmpty());
    }
}

TEST_F(SliceDlgAidTest, DialogNoKeepsItOpenAndOkStartsTheRun)
{
    // At x = 500 the box lies off the platform, which gives the dialog exactly one question before
    // the save dialog.
    loadBox(500, 0, 10, 10, 10);
    TestSliceDlg dlg;
    bool changed = false;
    dlg.form()->loadConfig(changed);
    QSignalSpy started(TaskMgr::inst(), &TaskMgr::taskStarted);
    {
        Answers a;
        a.button(QMessageBox::No);
        dlg.onOk();
        // A single request means the save dialog was not reached after No.
        EXPECT_EQ(a.asked.size(), 1u) << "No ends it";
    }
    EXPECT_EQ(started.count(), 0);

    // Continue: the run writes the chosen file with the real engine.
    const QString out = file("dialog.svgx");
    {
        Answers a;
        a.button(QMessageBox::Yes);
        a.save(out);
        dlg.onOk();
    }
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    waitDriver();
    // At least one, as further tasks may follow the slice; the check below needs only the first to
    // be the slice task.
    ASSERT_GE(started.count(), 1);
    EXPECT_EQ(started.at(0).at(0).value<TaskBase*>(), &SliceDlgAid::s_sliceTask);
    EXPECT_GT(QFileInfo(out).size(), 0);

    // Cancel closes without a run.
    started.clear();
    // The accepted run above left its result in the dialog. Without this reset the check after the
    // click would pass even if the click did nothing.
    dlg.setResult(0);
    QPushButton* cancel = nullptr;
    // Only direct children are searched, so a button inside the embedded form with the same text
    // cannot be picked.
    for (QPushButton* b : dlg.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->text() == TextMgr::text(TxtCancel))
            cancel = b;
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    EXPECT_EQ(started.count(), 0);
}

// An export that cannot be written is no silent failure: the warning says
// which file and why.
TEST_F(SliceDlgAidTest, AFailedExportNamesTheFileAndTheReason)
{
    TestSliceDlg dlg;
    bool changed = false;
    dlg.form()->loadConfig(changed);
    // The name is 304 bytes long, above the 255 that common Linux file systems allow for one name,
    // so opening it fails even in a writable folder.
    const QString path = file(QString(300, 'c') + ".cfg");
    Answers a;
    a.save(path);
    dlg.onExport();
    ASSERT_EQ(a.asked.size(), 2u);
    EXPECT_EQ(a.asked[1].kind, FileAskRequest::Warning);
    EXPECT_EQ(a.asked[1].text,
              TextMgr::text(TxtSaveFileFailed) + " " + QDir::toNativeSeparators(path) + ": File name too long");
    // A failed export must not change the remembered folder; the next test checks that a
    // successful one does.
    EXPECT_NE(ConfigMgr::inst()->loadFileDir, dir.path());
}

TEST_F(SliceDlgAidTest, DialogExchangesProfilesThroughItsButtons)
{
    TestSliceDlg dlg;
    bool changed = false;
    dlg.form()->loadConfig(changed);
    // The extra dot checks that the name is used whole, not cut at the first dot.
    const QString path = file("mine.v2.cfg");
    {
        Answers a;
        a.save(path);
        dlg.onExport();
    }
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(ConfigMgr::inst()->loadFileDir, dir.path());
    {
        Answers a;
        a.queue.push_back(FileAskAnswer{0, {path}});
        dlg.onImport();
        ASSERT_EQ(a.asked.size(), 2u);
        EXPECT_EQ(a.asked[1].text, TextMgr::text(TxtProfileImportSuccess));
    }
    // Another machine's file fails.
    QSettings(path, QSettings::IniFormat).setValue("MachineID", int(DMachinePlax89));
    {
        // The temporary QSettings above is destroyed at the end of its statement, which writes the
        // changed machine number to disk before the import reads the file.
        Answers a;
        a.queue.push_back(FileAskAnswer{0, {path}});
        dlg.onImport();
        ASSERT_EQ(a.asked.size(), 2u);
        EXPECT_EQ(a.asked[1].kind, FileAskRequest::Warning);
        EXPECT_EQ(a.asked[1].text, TextMgr::text(TxtProfileImportFail));
    }
}

} // namespace
