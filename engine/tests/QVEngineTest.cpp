/*
 * Tests the whole slicing path: writing the temporary model files, running the engine, converting
 * its output and cleaning up. A stub stands in for the scene, hands out model data and logs what
 * it is asked to save. One test calls QVEngine directly to check names and order of the files; the
 * others send requests through SliceMgr and check result code, error text, progress and leftovers.
 * The fake engine serves for failures and aborts, the real one for the print formats. The model
 * source and the engine mode are global, so the fixture sets them up and takes them back around
 * each test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <map>
#include <thread>

#include "EngineRun.h"
#include "TestPaths.h"
#include "engine/Exception.h"
#include "engine/QVEngine.h"
#include "engine/SliceMgr.h"
#include "engine/Singleton.h"
#include "engine/Slicer.h"
#include "engine/TempFileMgr.h"

#include <QThread>
#include <sys/wait.h>
#include <unistd.h>
#include "qvmesh/Simple3DObject.h"

using namespace enginetest;

namespace {

// The tests fill this by position: type, extruder, tips, bottomTips, others, holes. So {0, 0, 0,
// 0, 3} is a mesh on extruder 0 with three other support parts, and a new field in the middle
// would shift the tables.
struct StubModel {
    int type = 0;     // not 0: an SLC model
    int extruder = 0;
    int tips = 0, bottomTips = 0, others = 0, holes = 0;
    std::wstring name = L"M";
};

// The one byte only provides an address of its own for each living model; the stub uses the
// pointer as a key and doesn't look behind it. The deleter casts back, because the memory was made
// as a char array.
engine::ModelPtr makeModel()
{
    return engine::ModelPtr(reinterpret_cast<graph::Model*>(new char[1]),
                            [](graph::Model* p) { delete[] reinterpret_cast<char*>(p); });
}

// Stands in for the scene's model manager: writes real qvm cubes.
class StubSource : public engine::ModelSource {
public:
    // Keyed by address without owning the model. An entry outlives its model, and a later model
    // may get the same address, which is why add assigns the entry anew.
    std::map<graph::Model*, StubModel> models;
    // Holds one line per save call, in call order and with the bare file name, since the folder
    // differs from run to run.
    std::vector<std::string> calls;
    bool failMesh = false;

    engine::ModelPtr add(const StubModel& m)
    {
        engine::ModelPtr p = makeModel();
        models[p.get()] = m;
        return p;
    }
    int getModelType(const engine::ModelPtr& m) override { return models[m.get()].type; }
    int getMeshExtruder(const engine::ModelPtr& m) override { return models[m.get()].extruder; }
    std::wstring getModelName(const engine::ModelPtr& m) override { return models[m.get()].name; }
    int saveSlc(const std::string& path, const engine::ModelPtr&) override
    {
        calls.push_back("slc " + QFileInfo(QString::fromStdString(path)).fileName().toStdString());
        return writeBytes(QString::fromStdString(path), "slc") ? 0 : -1;
    }
    int saveMesh(const std::string& path, const engine::ModelPtrs& ms) override
    {
        // Logged before the failure below, so a refused save shows up in calls too.
        calls.push_back("mesh " + QFileInfo(QString::fromStdString(path)).fileName().toStdString() +
                        " x" + std::to_string(ms.size()));
        if (failMesh)
            return -1;
        // Writes one cube of 10 however many models are passed; the real engine gets a valid file
        // from it, and the number asked for is seen in the log.
        return saveQvm(QString::fromStdString(path),
                       {{qvmesh::Simple3DObject::makeCube(10), qvmesh::Matrix4::identity}})
                   ? 0
                   : -1;
    }
    void getSupportPartCount(const engine::ModelPtr& m, int& tips, int& bottomTips, int& others) override
    {
        tips = models[m.get()].tips;
        bottomTips = models[m.get()].bottomTips;
        others = models[m.get()].others;
    }
    int saveSupport(const std::string& o, const std::string& t, const std::string& b,
                    const engine::ModelPtrs& ms) override
    {
        // An empty path stands for a part that is not wanted and is logged as a dash.
        auto name = [](const std::string& p) {
            return p.empty() ? std::string("-") : QFileInfo(QString::fromStdString(p)).fileName().toStdString();
        };
        // Nothing is written to disk here, nor in saveHole, so tests can check these two only
        // through the log and the list of models.
        calls.push_back("support " + name(o) + " " + name(t) + " " + name(b) + " x" + std::to_string(ms.size()));
        return 0;
    }
    int getHoleCount(const engine::ModelPtr& m) override { return models[m.get()].holes; }
    int saveHole(const std::string& path, const engine::ModelPtrs& ms) override
    {
        calls.push_back("hole " + QFileInfo(QString::fromStdString(path)).fileName().toStdString() +
                        " x" + std::to_string(ms.size()));
        return 0;
    }
};

// The temporary files carry the process id in their names, and the engine code runs in this same
// process, so the tests can predict them.
QString pid() { return QString::number(qint64(::getpid())); }

std::vector<int> g_calls;
void record(int percent, void*) { g_calls.push_back(percent); }

class QVEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Passes the address of a member, so TearDown has to take it back before the fixture is
        // destroyed.
        engine::setModelSource(&source);
        profile = profileFor(fakeEngine(), dir);
        profile.tempPath = dir.filePath(".Lumivexaline");
        // Switched off so that no name files are made; the table of temporary files turns it on
        // for single rows.
        profile.config.raftName.enable = false;
        g_calls.clear();
        qunsetenv("FAKE_ENGINE_MODE");
    }
    void TearDown() override
    {
        engine::setModelSource(nullptr);
        qunsetenv("FAKE_ENGINE_MODE");
    }
    // Turns each model into file:type:extruder, with :name added when it has a name file. For
    // example, a mesh on extruder 1 reads QVTemp0_1_<pid>.qvm:0:1.
    std::vector<std::string> entryNames(const engine::QVEngine& e) const
    {
        std::vector<std::string> out;
        for (const engine::QVModel& m : e.models())
            out.push_back(QFileInfo(m.file).fileName().toStdString() + ":" + std::to_string(int(m.type)) +
                          ":" + std::to_string(m.extruder) +
                          (m.name.isEmpty() ? "" : ":" + QFileInfo(m.name).fileName().toStdString()));
        return out;
    }
    // Looks for this process's id only, so files of another run in the same folder don't count.
    bool tempFilesLeft() const
    {
        return !QDir(profile.tempPath).entryList({"QVTemp*_" + pid() + "*"}, QDir::Files).isEmpty();
    }
    QTemporaryDir dir;
    StubSource source;
    engine::SliceProfile profile;
};

} // namespace

TEST_F(QVEngineTest, TemporaryModelFiles)
{
    // The manager is one object for the whole process, so its folder is set to this test's own
    // before files are made.
    engine::Singleton<engine::TempFileMgr>::instance()->setPath(profile.tempPath);
    const std::string p = "_" + pid().toStdString();
    struct Case {
        const char* what;
        std::vector<StubModel> models;
        bool names;
        // Picks the support set: in the rows 1 gives the files numbered 0, 3 those numbered 1, and
        // 0 writes no supports at all.
        int supportExtruder;
        // In a mesh name the first number counts the models of one extruder and the second is the
        // extruder. Meshes on extruders 0, 1 and 0 thus give QVTemp0_0, QVTemp0_1 and QVTemp1_0.
        // SLC files carry R for extruder 0 and L for extruder 1.
        std::vector<std::string> entries;
        // Shows what was asked of the stub. Meshes are saved one by one, while supports and holes
        // take one call with all models: holes on the third model alone still give x3.
        std::vector<std::string> calls;
    };
    // The order of entries is part of the check: SLC models, meshes of extruder 0, meshes of
    // extruder 1, then supports, tips, bottom tips and holes. A support kind with a total of 0
    // over all models gets a dash in the call and no entry.
    const std::vector<Case> cases = {
        {"one SLC model with names", {{1, 0}}, true, 1,
         {"QVTempSlcR0" + p + ".slc:5:0:QVTempNamePolyR0" + p + ".name"}, {"slc QVTempSlcR0" + p + ".slc"}},
        {"meshes of both groups, SLC first", {{0, 0}, {0, 1}, {0, 0}, {1, 1}}, false, 1,
         {"QVTempSlcL0" + p + ".slc:5:1", "QVTemp0_0" + p + ".qvm:0:0", "QVTemp1_0" + p + ".qvm:0:0",
          "QVTemp0_1" + p + ".qvm:0:1"},
         {"slc QVTempSlcL0" + p + ".slc", "mesh QVTemp0_0" + p + ".qvm x1", "mesh QVTemp1_0" + p + ".qvm x1",
          "mesh QVTemp0_1" + p + ".qvm x1"}},
        {"tips and posts, no bottom tips", {{0, 0, 2, 0, 0}, {0, 0, 0, 0, 3}}, false, 1,
         {"QVTemp0_0" + p + ".qvm:0:0", "QVTemp1_0" + p + ".qvm:0:0", "QVTempSup0" + p + ".qvm:1:0",
          "QVTempSupTip0" + p + ".qvm:2:0"},
         {"mesh QVTemp0_0" + p + ".qvm x1", "mesh QVTemp1_0" + p + ".qvm x1",
          "support QVTempSup0" + p + ".qvm QVTempSupTip0" + p + ".qvm - x2"}},
        {"second support set", {{0, 0, 1, 1, 1}}, false, 3,
         {"QVTemp0_0" + p + ".qvm:0:0", "QVTempSup1" + p + ".qvm:1:0", "QVTempSupTip1" + p + ".qvm:2:0",
          "QVTempSupBTip1" + p + ".qvm:3:0"},
         {"mesh QVTemp0_0" + p + ".qvm x1",
          "support QVTempSup1" + p + ".qvm QVTempSupTip1" + p + ".qvm QVTempSupBTip1" + p + ".qvm x1"}},
        {"no supports written", {{0, 0, 1, 1, 1}}, false, 0, {"QVTemp0_0" + p + ".qvm:0:0"},
         {"mesh QVTemp0_0" + p + ".qvm x1"}},
        {"holes on the third model", {{0, 0}, {0, 0}, {0, 0, 0, 0, 0, 2}}, true, 1,
         {"QVTemp0_0" + p + ".qvm:0:0:QVTempNamePoly0_0" + p + ".name",
          "QVTemp1_0" + p + ".qvm:0:0:QVTempNamePoly1_0" + p + ".name",
          "QVTemp2_0" + p + ".qvm:0:0:QVTempNamePoly2_0" + p + ".name", "QVTempHole" + p + ".qvm:4:0"},
         {"mesh QVTemp0_0" + p + ".qvm x1", "mesh QVTemp1_0" + p + ".qvm x1", "mesh QVTemp2_0" + p + ".qvm x1",
          "hole QVTempHole" + p + ".qvm x3"}},
    };
    for (const Case& c : cases) {
        source.calls.clear();
        engine::ModelPtrs models;
        for (const StubModel& m : c.models)
            models.push_back(source.add(m));
        engine::SliceProfile prof = profile;
        prof.config.raftName.enable = c.names;
        prof.supportExtruder = c.supportExtruder;
        engine::QVEngine e;
        e.saveTempModel(models, prof);
        EXPECT_EQ(entryNames(e), c.entries) << c.what;
        EXPECT_EQ(source.calls, c.calls) << c.what;
        // An entry with a name must have its file on disk, and one without must have an empty
        // path, for which exists gives false.
        for (const engine::QVModel& m : e.models())
            EXPECT_EQ(QFileInfo::exists(m.name), !m.name.isEmpty()) << c.what;
        // The rows use the same file names again, so each one cleans up before the next.
        e.removeTempFile();
    }
    source.failMesh = true;
    engine::QVEngine e;
    try {
        // The model is on extruder 0, which the message calls the right one, matching the R in the
        // SLC names.
        e.saveTempModel({source.add({0, 0})}, profile);
        FAIL() << "no exception";
    } catch (const engine::Exception& ex) {
        EXPECT_EQ(ex.code, 3);
        EXPECT_EQ(ex.message, "Fail To Save Right Extruder Mesh!\n");
    }
}

TEST_F(QVEngineTest, FailureTableWithTheFakeEngine)
{
    const engine::ModelPtrs models = {source.add({0, 0})};
    const QImage thumb(QSize(16, 10), QImage::Format_RGB32);
    // The last field tells whether temporary files may remain. They stay when the engine itself
    // ends badly and are removed in the other rows, even when the start or the conversion fails.
    struct Case { const char* what; const char* mode; QString exe; int code; const char* text; bool tempsLeft; };
    const std::vector<Case> cases = {
        {"exit -1", "exit1", fakeEngine(), -1, "Unknown Fail", true},
        {"crash", "segv", fakeEngine(), -1, "Unknown Fail", true},
        {"missing program", "normal", dir.filePath("none"), 4, "Process Operation Fail", false},
        {"no output file", "nooutput", fakeEngine(), 2, "Gcode Converter Fail", false},
        {"normal run", "normal", fakeEngine(), 0, "", false},
    };
    for (const Case& c : cases) {
        // Rows with a crashed engine leave files behind, which would be counted against the rows
        // after them.
        QDir(profile.tempPath).removeRecursively();
        qputenv("FAKE_ENGINE_MODE", c.mode);
        engine::SliceProfile p = profile;
        p.exePath = c.exe;
        const QString out = dir.filePath("print.svgx");
        QFile::remove(out);
        g_calls.clear();
        // The calls go to one shared SliceMgr, so the last row also shows that a good run clears
        // the error text of the failures before it.
        const int code = SliceMgr::inst()->slice(models, p, thumb, thumb, out, record, nullptr);
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_EQ(SliceMgr::inst()->errorString().toStdString(), c.text) << c.what;
        EXPECT_EQ(QFileInfo::exists(out), c.code == 0) << c.what;
        EXPECT_EQ(tempFilesLeft(), c.tempsLeft) << c.what;
        // Progress may repeat a value but must not go back, on failure either.
        EXPECT_TRUE(std::is_sorted(g_calls.begin(), g_calls.end())) << c.what;
        if (c.code == 0) {
            // Three values are needed before the last two are looked at. A good run reports 100
            // twice at its end and starts at 1 or more, not at 0.
            ASSERT_GE(g_calls.size(), 3u);
            EXPECT_EQ(g_calls.back(), 100);
            EXPECT_EQ(g_calls[g_calls.size() - 2], 100);
            EXPECT_GE(g_calls.front(), 1);
        }
    }
}

TEST_F(QVEngineTest, AbortFromAnotherThreadAndRequestsInARow)
{
    SliceMgr::inst()->abortSlice(); // before any request of this test: nothing happens
    const engine::ModelPtrs models = {source.add({0, 0})};
    qputenv("FAKE_ENGINE_MODE", "hang");
    std::atomic<bool> done{false};
    // A plain int will do, because it is read only after join, which makes the worker's write
    // visible. The -9 is none of the codes expected here.
    int code = -9;
    std::thread worker([&] {
        code = SliceMgr::inst()->slice(models, profile, QImage(), QImage(), dir.filePath("a.jxs"),
                                       nullptr, nullptr);
        done = true;
    });
    // Gives the worker time to reach the running engine, so the abort meets a process and not a
    // request that is still being prepared.
    QThread::msleep(300);
    // Read while the worker may still be writing, hence the atomic; it shows that slice blocks
    // until the engine is done.
    EXPECT_FALSE(done.load());
    SliceMgr::inst()->abortSlice();
    worker.join();
    // An abort has its own code 1 and no error text, so a caller can tell it from a failure.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(SliceMgr::inst()->errorString(), "");
    // With no child left, running or zombie, waitpid returns -1.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "the killed engine was reaped";

    qputenv("FAKE_ENGINE_MODE", "normal");
    QImage thumb(QSize(8, 8), QImage::Format_RGB32);
    thumb.fill(Qt::white);
    // An abort must not stick to the manager: two requests after it have to run through as usual.
    for (const char* name : {"b.jxs", "c.jxs"}) {
        EXPECT_EQ(SliceMgr::inst()->slice(models, profile, thumb, thumb, dir.filePath(name), nullptr, nullptr), 0)
            << name;
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(name)));
    }
    EXPECT_FALSE(tempFilesLeft());
}

TEST_F(QVEngineTest, RealEngineSvgxAndJxs)
{
    profile.exePath = realEngine();
    profile.config.layerHeight = 0.5f;
    const engine::ModelPtrs models = {source.add({0, 0})};
    QImage thumb(QSize(40, 30), QImage::Format_RGB32);
    thumb.fill(Qt::gray);
    // The highest percent that the engine's own part may reach: 99, or 60 for a jxg, which leaves
    // more of the scale to the step after it.
    struct Case { const char* name; int engineTop; };
    for (const Case& c : {Case{"cube.svgx", 99}, Case{"cube.jxs", 99}, Case{"cube.kmt", 99}, Case{"cube.JXG", 60}}) {
        g_calls.clear();
        const QString out = dir.filePath(c.name);
        // Changes the fixture's profile for good, which is harmless only because the jxg comes
        // last in the list.
        if (QString(c.name).endsWith("JXG"))
            profile.config.dlpBaseParam.color = "white";
        EXPECT_EQ(SliceMgr::inst()->slice(models, profile, thumb, thumb, out, record, nullptr), 0) << c.name;
        EXPECT_TRUE(QFileInfo(out).size() > 0) << c.name;
        EXPECT_TRUE(std::is_sorted(g_calls.begin(), g_calls.end())) << c.name;
        ASSERT_GE(g_calls.size(), 3u);
        EXPECT_EQ(g_calls.back(), 100);
        // The engine's top value must be reported exactly, and nothing before its first appearance
        // may lie above it.
        const auto top = std::find(g_calls.begin(), g_calls.end(), c.engineTop);
        EXPECT_NE(top, g_calls.end()) << c.name;
        for (auto it = g_calls.begin(); it != top; ++it)
            EXPECT_LE(*it, c.engineTop) << c.name;
        EXPECT_FALSE(tempFilesLeft()) << c.name;
    }
    // The tag at the start shows that the SVG was packed and not just copied under the new name.
    EXPECT_TRUE(readAll(dir.filePath("cube.svgx")).startsWith("DLP-KQ 1.1\n"));
}

// Print files of names at the folder's limit (255 bytes; 80 three-byte
// characters) are written by a real run in every format, nothing beside them.
TEST_F(QVEngineTest, RealEnginePrintFilesOfNamesAtTheFolderLimit)
{
    profile.exePath = realEngine();
    profile.config.layerHeight = 0.5f;
    const engine::ModelPtrs models = {source.add({0, 0})};
    QImage thumb(QSize(40, 30), QImage::Format_RGB32);
    thumb.fill(Qt::gray);
    // This character takes 3 bytes in UTF-8, so 80 of them make 240, and with .svgx the name has
    // 245 bytes.
    const QString cjk = QString(80, QChar(0x6A21));
    for (const QString ext : {".svgx", ".jxs", ".kmt", ".jxg"}) {
        if (ext == ".jxg")
            profile.config.dlpBaseParam.color = "white";
        // The first stem fills the limit exactly: 250 letters and the 5 of .svgx make 255. A
        // temporary name made by adding to the full name would be too long for the folder, so the
        // run would fail.
        for (const QString& stem : {QString(255 - ext.size(), QLatin1Char('p')), cjk}) {
            const QString name = stem + ext;
            SCOPED_TRACE(std::to_string(name.toUtf8().size()) + " bytes, " + ext.toStdString());
            // A fresh folder for each name lets the listing below expect a single entry.
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            const QString out = folder.filePath(name);
            EXPECT_EQ(SliceMgr::inst()->slice(models, profile, thumb, thumb, out, nullptr, nullptr), 0);
            EXPECT_GT(QFileInfo(out).size(), 0);
            // Hidden entries are listed as well, since a leftover temporary file could begin with
            // a dot.
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{name});
            EXPECT_FALSE(tempFilesLeft());
        }
    }
}
