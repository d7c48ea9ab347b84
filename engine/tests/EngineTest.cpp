/*
 * Checks the engine library without slicing anything: profile copies, the flags and managers of
 * the Engine base class, result texts, and the helpers for progress, streams and paths. A
 * recording factory stands in for the scene library and logs what the engine creates and hands
 * back. The factory setting is global, so the tests that register a local factory reset it to null
 * before that factory goes out of scope. Progress calls land in the shared g_calls, which has to
 * be cleared before each measurement.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EnginePaths.h"
#include "engine/SliceResult.h"
#include "engine/Utils.h"

namespace {

// Fills in the slice method and nothing else, so the tests exercise the state kept by the base
// class.
class TestEngine : public engine::Engine {
public:
    int slice(const QString&, const std::vector<std::shared_ptr<graph::Model>>&,
              const engine::SliceProfile&, QImage*, QImage*) override
    {
        return 0;
    }
};

// Records what it makes and what it gets back, in order; refuses the
// managers named in `refused` as the scene library does, by throwing.
class RecordingFactory : public graph::ManagerFactory {
public:
    // Holds successful creations and all deletions in call order; a refused creation leaves no
    // entry.
    std::vector<std::string> log;
    std::vector<std::string> refused;
    // Managers handed out and not yet returned: above 0 after the engine is gone means a leak,
    // below 0 a double return.
    int live = 0;
    // Returns the address of a single char in place of a real manager. The pointer serves for
    // comparison and for drop; using it as a T would read foreign memory.
    template <typename T> T* make(const char* what)
    {
        // The refusal comes before the log entry and the count, so a thrown creation changes
        // neither.
        for (const std::string& r : refused)
            if (r == what)
                throw std::runtime_error(what);
        log.push_back(std::string("new ") + what);
        ++live;
        return reinterpret_cast<T*>(new char[1]);
    }
    template <typename T> void drop(T* p, const char* what)
    {
        log.push_back(std::string("delete ") + what);
        --live;
        // Has to undo make exactly: the memory came from new char[1], so it goes back as a char
        // array and no T destructor runs.
        delete[] reinterpret_cast<char*>(p);
    }
    graph::ProjectManager* createProjectManager() override { return make<graph::ProjectManager>("project"); }
    graph::SceneManager* createSceneManager() override { return make<graph::SceneManager>("scene"); }
    graph::ModelManager* createModelManager() override { return make<graph::ModelManager>("model"); }
    graph::EditManager* createEditManager() override { return make<graph::EditManager>("edit"); }
    void destroyProjectManager(graph::ProjectManager* m) override { drop(m, "project"); }
    void destroySceneManager(graph::SceneManager* m) override { drop(m, "scene"); }
    void destroyModelManager(graph::ModelManager* m) override { drop(m, "model"); }
    void destroyEditManager(graph::EditManager* m) override { drop(m, "edit"); }
    // The engine needs no material manager and draws nothing.
    graph::MaterialManager* createMaterialManager() override { return make<graph::MaterialManager>("material"); }
    void destroyMaterialManager(graph::MaterialManager* m) override { drop(m, "material"); }
    bool needsGlContext() const override { return false; }
};

// Keeps the user pointer beside the percent, so a test can see that it is passed through
// unchanged.
std::vector<std::pair<int, void*>> g_calls;
void record(int percent, void* user) { g_calls.emplace_back(percent, user); }

} // namespace

TEST(SliceProfile, CopyIsIndependent)
{
    engine::SliceProfile request;
    request.configPath = "/opt/app/engine/default-dlp.cfg";
    request.platHoles.push_back({30, 20, 2.5f});
    request.config.raftName.enable = true;
    // A member shared between the two profiles would show below as an empty hole list or a cleared
    // raft flag in request.
    engine::SliceProfile run = request;
    run.configPath = "/tmp/QVTempConf_1.cfg";
    run.platHoles.clear();
    run.config.raftName.enable = false;
    EXPECT_EQ(request.configPath, "/opt/app/engine/default-dlp.cfg");
    EXPECT_EQ(request.platHoles.size(), 1u);
    EXPECT_TRUE(request.config.raftName.enable);
}

TEST(Engine, FlagsCallbackAndStop)
{
    // Without a factory the engine has no managers, which is what the null check on projectManager
    // below relies on.
    engine::setManagerFactory(nullptr);
    TestEngine e;
    EXPECT_FALSE(e.isTerminal());
    EXPECT_EQ(e.callback(), nullptr);
    EXPECT_EQ(e.userData(), nullptr);
    EXPECT_EQ(e.projectManager(), nullptr);
    EXPECT_EQ(e.terminal(), 0);
    EXPECT_TRUE(e.isTerminal());
    EXPECT_EQ(e.pause(), 0);
    EXPECT_TRUE(e.isPaused());
    EXPECT_EQ(e.resume(), 0);
    EXPECT_FALSE(e.isPaused());
    int x = 0;
    e.setCallback(record);
    e.setUserData(&x);
    EXPECT_EQ(e.callback(), &record);
    EXPECT_EQ(e.userData(), &x);
}

TEST(Engine, ManagersComeFromTheFactoryAndGoBackInOrder)
{
    RecordingFactory factory;
    engine::setManagerFactory(&factory);
    {
        TestEngine e;
        EXPECT_NE(e.projectManager(), nullptr);
        EXPECT_NE(e.editManager(), nullptr);
        // Eight managers are created in total; live stays at 4 only if the first four were handed
        // back.
        e.initModelManager(); // a second set replaces the first without a leak
        EXPECT_EQ(factory.live, 4);
    }
    // The inner scope has already destroyed the engine, so its deletions reached the factory while
    // that was still registered.
    engine::setManagerFactory(nullptr);
    EXPECT_EQ(factory.live, 0);
    // The log also holds the exchange made by initModelManager; the last four entries are those of
    // the engine's destruction.
    const std::vector<std::string> tail(factory.log.end() - 4, factory.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"delete project", "delete scene", "delete model",
                                              "delete edit"}));
}

// A manager the factory cannot make is left out; the engine gets the others
// and hands back only those.
TEST(Engine, ManagerTheFactoryRefusesStaysNull)
{
    RecordingFactory factory;
    // A throw for one kind must not stop the others: project and model are still made, so live is
    // 2.
    factory.refused = {"scene", "edit"};
    engine::setManagerFactory(&factory);
    {
        TestEngine e;
        EXPECT_NE(e.projectManager(), nullptr);
        EXPECT_EQ(e.sceneManager(), nullptr);
        EXPECT_NE(e.modelManager(), nullptr);
        EXPECT_EQ(e.editManager(), nullptr);
        EXPECT_EQ(factory.live, 2);
    }
    engine::setManagerFactory(nullptr);
    EXPECT_EQ(factory.live, 0);
    // Compares the whole log, so a deletion of a manager that was never made would fail here.
    EXPECT_EQ(factory.log, (std::vector<std::string>{"new project", "new model", "delete project",
                                                     "delete model"}));
}

TEST(SliceResult, Texts)
{
    // Codes 6 and -7 have no text and give an empty string just like 0 and 1, so an empty text
    // alone does not prove success.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, ""}, {1, ""}, {-1, "Unknown Fail"}, {2, "Gcode Converter Fail"},
        {3, "File Operation Fail"}, {4, "Process Operation Fail"},
        {5, "Parse Config File Fail"}, {6, ""}, {-7, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(engine::sliceResultText(c.first), c.second) << c.first;
}

TEST(Utils, CalcPercent)
{
    // The expected value is from + (to - from) * percent / 100, cut to an integer: 50 on 60..100
    // gives 60 + 20 = 80, and 1 on the same range gives 60 + 0 = 60.
    struct Case { int percent, from, to, expected; };
    const Case cases[] = {{0, 99, 100, 99}, {100, 99, 100, 100}, {50, 60, 100, 80},
                          {33, 0, 100, 33}, {1, 60, 100, 60}, {100, 0, 60, 60},
                          // values single precision truncated one too low
                          {5, 0, 100, 5}, {23, 0, 100, 23}, {59, 0, 100, 59}, {98, 0, 100, 98},
                          {99, 0, 100, 99}};
    int user = 0;
    for (const Case& c : cases) {
        g_calls.clear();
        engine::Utils::calcPercent(c.percent, record, &user, c.from, c.to);
        // Has to stop the test on failure, since the next lines read the first entry.
        ASSERT_EQ(g_calls.size(), 1u);
        EXPECT_EQ(g_calls[0].first, c.expected) << c.percent << " " << c.from << " " << c.to;
        EXPECT_EQ(g_calls[0].second, &user);
    }
    g_calls.clear();
    // An empty range and a null callback both return before any report.
    engine::Utils::calcPercent(50, record, &user, 99, 99);
    engine::Utils::calcPercent(50, nullptr, &user, 0, 100);
    EXPECT_TRUE(g_calls.empty());
}

TEST(Utils, OpenFileStreamReopensAndPathsKeepTheirBytes)
{
    QTemporaryDir dir;
    const std::string a = (dir.path() + "/a.bin").toStdString();
    const std::string b = (dir.path() + "/b.bin").toStdString();
    std::fstream s;
    ASSERT_TRUE(engine::Utils::openFileStream(s, a, true, true));
    s << "first";
    ASSERT_TRUE(engine::Utils::openFileStream(s, b, true, true)); // closes a first
    s << "second";
    s.close();
    // Opening for reading must not truncate; the text written before the stream was moved to b is
    // still there.
    ASSERT_TRUE(engine::Utils::openFileStream(s, a, true, false));
    std::string word;
    s >> word;
    EXPECT_EQ(word, "first");
    // The path leads through a.bin, a regular file, so the open must fail. The stream still had
    // a.bin open and is closed first.
    EXPECT_FALSE(engine::Utils::openFileStream(s, a + "/missing/x", false, false));
    EXPECT_TRUE(s.fail());

    const QString odd = QString::fromUtf8("/tmp/Größe mit Blanks/ä.cfg");
    // The umlauts must come out as the same UTF-8 bytes, neither split into base letter and accent
    // nor replaced.
    EXPECT_EQ(engine::Utils::toNativeStdFilePath(odd), std::string(odd.toUtf8().constData()));
    // A C file API would stop at the NUL, so the path is cut there and the "b" is lost.
    EXPECT_EQ(engine::Utils::toNativeStdFilePath(QString("/tmp/a") + QChar(0) + "b"), "/tmp/a");
}

TEST(EnginePaths, EngineFolderOfTheApplication)
{
    // Both files sit in the engine subfolder of the given application folder, which is passed
    // without a trailing slash.
    EXPECT_EQ(engine::engineExecutablePath("/opt/lumi"), "/opt/lumi/engine/qvslicer-dlp");
    EXPECT_EQ(engine::engineDefaultConfigPath("/opt/lumi"), "/opt/lumi/engine/default-dlp.cfg");
}
