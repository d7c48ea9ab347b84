// The scene facade on the virtual X server, with the test view's context
// current: construction, the task thread's hand-over and the forwarding.
#include <GL/glew.h>

#include "GraphSignalLog.h"

#include "base/ConfigMgr.h"
#include "back/facade/SupportParamFromPref.h"
#include "back/facade/UiStateMgr.h"
#include "graph/DataCache.h"
#include "graph/HoleStructure.h"
#include "graph/Model.h"
#include "graph/ScaffoldParam.h"
#include "graph/ScaffoldSupport.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/SvgModel.h"
#include "testsupport/QGLTestFixture.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>

using graphtest::SignalLog;

namespace {

// Exercises the facade across two threads: loads, repairs and saves run on the task thread, and
// their results are handed over by signal and installed on the GUI thread. SignalLog notes the
// signals in order, and many checks compare the whole list, so an added, missing or moved signal
// fails them. The facade and the scene are shared by the process, so the scene fixture below
// empties the scene around each of its tests. Picks by window point need a viewport, a view and a
// rendered frame first.
class GraphMgrTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(lumitest::glWidget(), nullptr) << lumitest::glWidgetError();
        // Comes after the widget check, because GraphMgr can only be made with the view's GL
        // context current.
        g = graphtest::graphMgr();
        ASSERT_TRUE(dir.isValid());
    }
    QString file(const char* name) const { return QDir(dir.path()).filePath(name); }

    // Borrowed: the facade lives on after the fixture.
    GraphMgr* g = nullptr;
    // A new folder for each test, removed with the fixture, so tests can reuse file names.
    QTemporaryDir dir;
};

TEST_F(GraphMgrTest, ConstructionSetsTheColourSetsAndTheMetaTypes)
{
    // Channels times 255, truncated: 0.5 gives 127, 0.3 gives 76.
    EXPECT_EQ(g->getModelColor(2), QColor(127, 127, 127, 255));
    EXPECT_EQ(g->getModelColor(0), QColor(127, 127, 127, 255));
    // Rounding instead of truncating would give 77 for the second channel.
    EXPECT_EQ(g->getModelColor(1), QColor(0, 76, 63, 255));
    // Qt 5 looks up the arguments of a queued signal by the type name as spelled in its
    // declaration, so the names are registered with and without the namespace.
    for (const char* name : {"ModelPtr", "graph::ModelPtr", "GcodeId", "graph::GcodeId",
                             "ModelPtrs", "graph::ModelPtrs", "SupportPtrs", "graph::SupportPtrs",
                             "ModelPtrsList", "graph::ModelPtrsList", "JxgModelPtr",
                             "graph::JxgModelPtr", "SliceModelPtr", "graph::SliceModelPtr"})
        EXPECT_NE(QMetaType::type(name), int(QMetaType::UnknownType)) << name;
    // Both spellings have to lead to one type, or a value sent under one name would not be read
    // under the other.
    EXPECT_EQ(QMetaType::type("ModelPtrs"), QMetaType::type("graph::ModelPtrs"));
    EXPECT_TRUE(QMetaType::hasRegisteredConverterFunction(
        QMetaType::type("ModelPtrsList"), qMetaTypeId<QtMetaTypePrivate::QSequentialIterableImpl>()));
}

TEST_F(GraphMgrTest, ALoadOnTheTaskThreadHandsItsCheckedModelsOver)
{
    graphtest::writeCube(file("cube.stl"), 10.0f);
    // QSignalSpy connects directly, so the hand-over is counted when it is emitted, without
    // waiting for the event loop.
    QSignalSpy handOver(g, &GraphMgr::_modelLoaded);
    // Starts at -1, so a load that never ran is not taken for the success code 0.
    int code = -1;
    graphtest::onTaskThread([&] { code = g->loadModel(file("cube.stl"), nullptr, nullptr); });
    EXPECT_EQ(code, 0);
    ASSERT_EQ(handOver.count(), 1);
    const auto models = handOver.at(0).at(0).value<graph::ModelPtrs>();
    ASSERT_EQ(models.size(), 1u);
    EXPECT_FALSE(g->isModelError(models[0]));
}

TEST_F(GraphMgrTest, FailedLoadsHandNothingOver)
{
    // The content is a cube like the others; what makes this file unknown is its name.
    graphtest::writeCube(file("cube.txt"), 10.0f);
    QSignalSpy handOver(g, &GraphMgr::_modelLoaded);
    int unknown = -1, missing = -1;
    graphtest::onTaskThread([&] {
        unknown = g->loadModel(file("cube.txt"), nullptr, nullptr);
        missing = g->loadModel(file("none.stl"), nullptr, nullptr);
    });
    // 4 stands for a kind of file that is not known, 1 for a file that cannot be found.
    EXPECT_EQ(unknown, 4);
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(handOver.count(), 0);
}

TEST_F(GraphMgrTest, ViewOperationsRepaint)
{
    SignalLog log;
    g->setTopView();
    g->setHomeView();
    g->yaw(10.0f);
    g->setViewport(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
    // Four calls give four repaints: none is merged and no other signal is sent.
    EXPECT_EQ(log.names, std::vector<std::string>(4, "sceneUpdated"));
}

TEST_F(GraphMgrTest, SteepAngleRepaintsOnlyOnAChange)
{
    SignalLog log;
    // Relies on 37.5 differing from the angle in force, since setting an equal value emits
    // nothing.
    g->setSteepAngle(37.5f);
    EXPECT_EQ(log.count("sceneUpdated"), 1);
    g->setSteepAngle(37.5f);
    EXPECT_EQ(log.count("sceneUpdated"), 1);
}

} // namespace

// Made without the view's context current, the scene would be set up without
// OpenGL and crash in a later draw: the constructor stops at once instead.
TEST(GraphMgrDeathTest, MadeWithoutAGLContextStopsNamingTheCause)
{
    // This style runs the statement in a newly started process, where no earlier test has made the
    // facade yet. A plain fork would inherit the existing one, and the constructor would not run.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(GraphMgr::inst(), "GraphMgr made with the 3D view's GL context current");
}

namespace {

TEST_F(GraphMgrTest, ARepairOnTheTaskThreadIsInstalledOnTheGuiThread)
{
    // The last argument makes the cube faulty, which the error check before the repair depends on.
    graphtest::writeCube(file("open.stl"), 10.0f, 0.0f, 0.0f, true);
    QSignalSpy handOver(g, &GraphMgr::_modelLoaded);
    graphtest::onTaskThread([&] { g->loadModel(file("open.stl"), nullptr, nullptr); });
    ASSERT_EQ(handOver.count(), 1);
    const auto models = handOver.at(0).at(0).value<graph::ModelPtrs>();
    ASSERT_EQ(models.size(), 1u);
    ASSERT_TRUE(g->isModelError(models[0]));

    // Started after the load, so that the list holds the signals of the repair alone.
    SignalLog log;
    int code = -1;
    graphtest::onTaskThread([&] { code = g->repairModel(models, nullptr, nullptr); });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(log.names, (std::vector<std::string>{"modelRepaired", "pickedModelChanged",
                                                   "projStateUpdated", "sceneUpdated"}));
    // The same pointer is asked again, so the repair has to reach the model that was already
    // handed out.
    EXPECT_FALSE(g->isModelError(models[0]));
}

} // namespace

namespace {

TEST_F(GraphMgrTest, RenderModesUseTheirOwnStacksAndRefreshTheProject)
{
    SignalLog log;
    g->setRenderMode(graph::RenderMode(2));
    EXPECT_EQ(g->getRenderMode().type, 2);
    // In this mode the scene is switched to an undo stack per mode.
    EXPECT_TRUE(graph::Singleton<graph::Scene>::instance()->perModeStackFlag());
    g->setRenderMode(graph::RenderMode(0));
    EXPECT_EQ(g->getRenderMode().type, 0);
    // One signal for each of the two changes, and no repaint.
    EXPECT_EQ(log.names, std::vector<std::string>(2, "projStateUpdated"));
}

} // namespace

namespace {

// Each test starts from an empty scene with empty undo stacks.
class GraphMgrSceneTest : public GraphMgrTest {
protected:
    void SetUp() override
    {
        // Comes first, since it sets g, which the next steps use.
        GraphMgrTest::SetUp();
        // The mode outlives a test, so one that ended in another mode would otherwise affect this
        // one.
        g->setRenderMode(graph::RenderMode(0));
        clearScene();
    }
    // Also runs after a failed check, so models left by one test do not reach the next.
    void TearDown() override { clearScene(); }
    void clearScene() { graphtest::clearScene(g); }
    // Asks for the full list instead of a counter, so it shows what the scene really holds.
    int modelCount()
    {
        graph::ModelPtrs all;
        g->getModelList(all);
        return int(all.size());
    }
    // Writes a 10 unit cube, loads it on the task thread and returns the models that modelLoaded
    // announced, or none if it was not announced. A log that the caller already has open notes
    // these signals too, so open it afterwards or clear it.
    graph::ModelPtrs load(const char* name, float x = 0.0f)
    {
        graphtest::writeCube(file(name), 10.0f, x, 0.0f);
        SignalLog log;
        int code = -1;
        graphtest::onTaskThread([&] { code = g->loadModel(file(name), nullptr, nullptr); });
        EXPECT_EQ(code, 0);
        return log.loaded.empty() ? graph::ModelPtrs() : log.loaded.front();
    }
};

TEST_F(GraphMgrSceneTest, ALoadIsOneUndoStepAnnouncedAfterTheModelsAreIn)
{
    graphtest::writeCube(file("a.stl"), 10.0f);
    SignalLog log;
    // Filled in inside the handler: 1 shows that the model was in the scene when modelLoaded was
    // sent, and -1 would mean it was not sent at all.
    int countAtSignal = -1;
    // The log is the context object, so the connection ends with it and the captured locals are
    // not used after the test.
    QObject::connect(g, &GraphMgr::modelLoaded, &log, [&] { countAtSignal = modelCount(); });
    graphtest::onTaskThread([&] { g->loadModel(file("a.stl"), nullptr, nullptr); });
    EXPECT_EQ(log.names, (std::vector<std::string>{"modelCntChanged", "projStateUpdated",
                                                   "sceneUpdated", "modelLoaded"}));
    EXPECT_EQ(countAtSignal, 1);
    ASSERT_EQ(log.loaded.size(), 1u);
    ASSERT_EQ(log.loaded[0].size(), 1u);
    // The first colour set, and not picked.
    EXPECT_EQ(log.loaded[0][0]->extruder(), 2);
    EXPECT_EQ(g->getModelColor(log.loaded[0][0]->extruder()), QColor(127, 127, 127, 255));
    EXPECT_EQ(g->getPickedModelCnt(), 0);

    ASSERT_TRUE(g->canUndoEdit());
    log.clear();
    // A single undo has to take back the whole load.
    g->undoEdit();
    EXPECT_EQ(modelCount(), 0);
    EXPECT_FALSE(g->canUndoEdit());
    // An undo announces the selections although nothing was picked, and sends no modelLoaded.
    EXPECT_EQ(log.names, (std::vector<std::string>{"pickedModelChanged", "pickedSupportChanged",
                                                   "projStateUpdated", "undoRedoEdit",
                                                   "sceneUpdated"}));
    g->redoEdit();
    EXPECT_EQ(modelCount(), 1);
    EXPECT_FALSE(g->canRedoEdit());
}

// The Layer Operators' Add and Copy condition over the three level states:
// the platform alone, a raised level without a post, and with one.
TEST_F(GraphMgrSceneTest, ANewLevelWaitsOnlyForAPostUnderTheRaisedOne)
{
    load("a.stl");
    ASSERT_EQ(g->getModelCnt(), 1);
    // The platform counts as the first level, so an empty scene has one and not none.
    ASSERT_EQ(g->getBracketLayerCount(), 1);
    EXPECT_TRUE(g->isCurrentScaffoldReady()) << "no raised level yet";

    graph::ScaffoldPlaneParam plate;
    plate.height = 5.0f;
    ASSERT_EQ(g->addBracketLayer(plate), 0);
    ASSERT_EQ(g->getBracketLayerCount(), 2);
    EXPECT_FALSE(g->isCurrentScaffoldReady()) << "the raised level stands on no post";

    // The post goes straight into the last level, past the facade, so that the answer can change
    // only because of the column.
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    auto post = std::make_shared<graph::ScaffoldSupport>();
    post->setSupportParam(graph::ScaffoldSupportParam());
    scene->scaffolds().back().columns.push_back(post);
    EXPECT_TRUE(g->isCurrentScaffoldReady());
    // Taken out by hand as it was put in. Level indexes start at 0 with the platform, so index 1
    // is the raised level.
    scene->scaffolds().back().columns.clear();
    ASSERT_EQ(g->removeBracketLayer(1), 0);
    EXPECT_EQ(g->getBracketLayerCount(), 1);
}

TEST_F(GraphMgrSceneTest, AFailedLoadLeavesSceneAndUndoStackAlone)
{
    SignalLog log;
    int code = -1;
    graphtest::onTaskThread([&] { code = g->loadModel(file("missing.stl"), nullptr, nullptr); });
    EXPECT_EQ(code, 1);
    // Not even a repaint: the failure is reported through the return code alone.
    EXPECT_TRUE(log.names.empty());
    EXPECT_EQ(modelCount(), 0);
    EXPECT_FALSE(g->canUndoEdit());
}

TEST_F(GraphMgrSceneTest, RefusedEditsEmitNothing)
{
    // load() leaves the model unpicked, which is the state the refusals need.
    load("a.stl");
    SignalLog log;
    // Nothing picked.
    EXPECT_FALSE(g->movePickedModel(1.0f, 0.0f, 0.0f));
    g->deletePickedModel();
    g->centerPickedModel();
    // Refusals differ in form: -1 here, false from the calls that return a bool, and nothing from
    // the others. What they share is the empty log.
    EXPECT_EQ(g->mirrorPickedModel(graph::AxisType(0)), -1);
    EXPECT_FALSE(g->deleteModelList({}));
    EXPECT_TRUE(log.names.empty());
}

TEST_F(GraphMgrSceneTest, ALineDrawnInTheViewShowsItsCutPlane)
{
    load("line.stl");
    g->pickAll();
    g->setViewport(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
    // The spies come after setViewport(), which itself sends sceneUpdated; made earlier, they
    // would count that one as well.
    QSignalSpy moved(g, &GraphMgr::cutPosChanged);
    QSignalSpy updated(g, &GraphMgr::sceneUpdated);
    // A vertical line through the middle of the view crosses the cube.
    const float x = lumitest::kWindowWidth / 2.0f;
    g->addCutPlane(x, 10.0f, x, lumitest::kWindowHeight - 10.0f);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_TRUE(graph::Singleton<graph::Scene>::instance()->cutPlane() != nullptr);
    // The scene is shared, so the plane must not stay for a later test.
    g->removeCutPlane();
}

TEST_F(GraphMgrSceneTest, ACutWithoutPiecesStillClearsTheSelection)
{
    const graph::ModelPtrs models = load("a.stl");
    ASSERT_EQ(models.size(), 1u);
    SignalLog log;
    // The internal signal is emitted by hand, with the source model and an empty list of pieces,
    // so no real cut is needed.
    emit g->_modelCuted(models, {});
    EXPECT_TRUE(lumitest::waitFor([&] { return log.names.size() >= 2; }));
    // A further signal would have been queued with them.
    ASSERT_TRUE(lumitest::waitForPosted());
    EXPECT_EQ(log.names, (std::vector<std::string>{"pickedModelChanged", "sceneUpdated"}));
    // With no pieces to replace it, the source model stays in the scene.
    EXPECT_EQ(modelCount(), 1);
    EXPECT_EQ(g->getPickedModelCnt(), 0);
}

TEST_F(GraphMgrSceneTest, SavingAllModelsWritesOneBinaryFile)
{
    load("a.stl");
    // Cubes 10 wide and 20 apart do not touch. Each has 12 faces, 24 in all, so the file should
    // have 84 + 1200 = 1284 bytes.
    load("b.stl", 20.0f);
    bool saved = false;
    graphtest::onTaskThread([&] { saved = g->saveModel(file("out.stl"), false, nullptr, nullptr); });
    EXPECT_TRUE(saved);
    QFile out(file("out.stl"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // A binary STL of the two cubes: 80-byte head, count, 50 bytes a face.
    EXPECT_EQ(out.size(), 84 + 24 * 50);
}

} // namespace

namespace {

TEST_F(GraphMgrSceneTest, AProjectReplacesTheSceneOrJoinsIt)
{
    load("a.stl");
    bool saved = false;
    graphtest::onTaskThread([&] { saved = g->saveProj(file("p.jxd"), QImage(), nullptr, nullptr); });
    ASSERT_TRUE(saved);
    // Saving makes the project clean and gives it the name of the file.
    EXPECT_FALSE(g->isDirty());
    EXPECT_FALSE(g->isProjNew());
    EXPECT_EQ(QFileInfo(g->getProjectName()).fileName(), "p.jxd");

    SignalLog log;
    // Ends with projectNewed, so a listener to it finds the scene already empty.
    g->newProj();
    EXPECT_EQ(log.names, (std::vector<std::string>{"modelCntChanged", "pickedModelChanged",
                                                   "projStateUpdated", "sceneUpdated",
                                                   "projectNewed"}));
    EXPECT_TRUE(g->isProjNew());
    EXPECT_EQ(modelCount(), 0);

    // Replacing: the project's scene, clean.
    load("b.stl", 20.0f);
    // Drops the signals of the load just above, which this log noted as well.
    log.clear();
    int code = -1;
    graphtest::onTaskThread([&] { code = g->loadProj(file("p.jxd"), nullptr, nullptr); });
    EXPECT_EQ(code, 0);
    // projLoaded comes before the scene's signals; in the merge below modelLoaded takes its place.
    EXPECT_EQ(log.names, (std::vector<std::string>{"projLoaded", "modelCntChanged",
                                                   "pickedModelChanged", "projStateUpdated",
                                                   "sceneUpdated"}));
    // One and not two: the cube loaded before the project is gone.
    EXPECT_EQ(modelCount(), 1);
    EXPECT_FALSE(g->isDirty());

    // Merging: the project's models join as one undo step.
    ConfigMgr::inst()->mergeProject = true;
    // With an empty history the merge is the one step that can be undone, as the last check on
    // canUndoEdit() needs.
    g->clearUndoStack();
    log.clear();
    graphtest::onTaskThread([&] { code = g->loadProj(file("p.jxd"), nullptr, nullptr); });
    // Put back before any check, as the configuration is shared and would turn later project loads
    // into merges.
    ConfigMgr::inst()->mergeProject = false;
    EXPECT_EQ(code, 0);
    EXPECT_EQ(log.names, (std::vector<std::string>{"modelLoaded", "modelCntChanged",
                                                   "pickedModelChanged", "projStateUpdated",
                                                   "sceneUpdated"}));
    EXPECT_EQ(modelCount(), 2);
    ASSERT_EQ(log.loaded.size(), 1u);
    // Only the model that joined is announced, not the one already in the scene.
    EXPECT_EQ(log.loaded[0].size(), 1u);
    g->undoEdit();
    EXPECT_EQ(modelCount(), 1);
    EXPECT_FALSE(g->canUndoEdit());

    // A file that cannot be read hands nothing over.
    log.clear();
    graphtest::onTaskThread([&] { code = g->loadProj(file("none.jxd"), nullptr, nullptr); });
    EXPECT_NE(code, 0);
    EXPECT_TRUE(log.names.empty());
}

TEST_F(GraphMgrSceneTest, PicksAnnounceWhatChanged)
{
    // The corner at -10, -10 centres the 20 unit cube on the origin, so the middle of its top is
    // (0, 0, 20).
    graphtest::writeCube(file("c.stl"), 20.0f, -10.0f, -10.0f);
    graphtest::onTaskThread([&] { g->loadModel(file("c.stl"), nullptr, nullptr); });
    g->setViewport(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
    g->setHomeView();
    // The picks read the matrices of the last frame.
    g->render();
    // The window point of the cube's top centre, as the view hands it over.
    const qvmesh::Vector3 top =
        graph::Singleton<graph::Scene>::instance()->sceneToViewport(qvmesh::Vector3(0, 0, 20));
    // Adding a half before the cut to int rounds a positive coordinate to the nearest pixel: 399.6
    // gives 400, not 399.
    const int cx = int(top.x + 0.5f), cy = int(top.y + 0.5f);

    SignalLog log;
    // A rectangle over nothing changes nothing: not even a repaint.
    g->rectanglePick(1, 1, 3, 3);
    EXPECT_TRUE(log.names.empty());

    g->pointPick(cx, cy, false);
    EXPECT_EQ(log.names, (std::vector<std::string>{"pickedModelChanged", "sceneUpdated"}));
    EXPECT_EQ(g->getPickedModelCnt(), 1);

    log.clear();
    g->clearPickedModel();
    // Clearing the selection also sends modelCntChanged, although the number of models stays the
    // same.
    EXPECT_EQ(log.names, (std::vector<std::string>{"modelCntChanged", "pickedModelChanged",
                                                   "sceneUpdated"}));
    log.clear();
    g->clearPickedModel();  // already empty
    EXPECT_TRUE(log.names.empty());

    // With the flag set the pick repaints without announcing a selection.
    g->pointPick(cx, cy, true);
    EXPECT_EQ(log.count("pickedModelChanged"), 0);
    g->pickAll();
    EXPECT_EQ(g->getPickedModelCnt(), 1);
}

TEST_F(GraphMgrSceneTest, ToggleModelTakesAModelOfThatNameInTheOtherState)
{
    const graph::ModelPtrs a = load("a.stl");
    load("b.stl", 20.0f);
    ASSERT_EQ(a.size(), 1u);
    QString name;
    // Starts as true, so the false checked below has to come from getModelInfo().
    bool picked = true;
    g->getModelInfo(a[0], name, picked);
    EXPECT_FALSE(picked);

    SignalLog log;
    // Neither a missing name nor a model already in the wanted state may send anything, hence one
    // check for both calls.
    g->toggleModel(QString(), true);
    g->toggleModel(name, false);  // already in that state
    EXPECT_TRUE(log.names.empty());
    g->toggleModel(name, true);
    EXPECT_EQ(log.names, (std::vector<std::string>{"pickedModelChanged", "sceneUpdated"}));
    g->getModelInfo(a[0], name, picked);
    EXPECT_TRUE(picked);
    // Still one: the other cube has another name and is left alone.
    EXPECT_EQ(g->getPickedModelCnt(), 1);
    g->toggleModel(name, false);
    EXPECT_EQ(g->getPickedModelCnt(), 0);
}

} // namespace

namespace {

TEST_F(GraphMgrSceneTest, GeneratedSupportsAreInstalledAndSavedOnlyForTypes0And2)
{
    const graph::ModelPtrs models = load("a.stl");
    ASSERT_EQ(models.size(), 1u);
    const DatMachine& machine = *UiStateMgr::inst()->machine();
    // Starts from the machine's first support preset, so that only the values this test depends on
    // are changed.
    support::SupportParam param = supportParamFromPref(machine.solution.support.front().pref);
    // Lifted, so that the floor of the cube needs supports.
    param.raiseHeight = 5.0f;

    g->setRenderMode(graph::RenderMode(2));
    int code = -1;
    // The preparation runs as a task of its own and has to succeed before the supports are
    // generated.
    graphtest::onTaskThread([&] { code = g->prepareSupport(nullptr, nullptr, param); });
    ASSERT_EQ(code, 0);
    // Opened after the mode change and the preparation, so their signals stay out of the list.
    SignalLog log;
    graphtest::onTaskThread([&] { code = g->generateSupport(models, param, nullptr, nullptr); });
    ASSERT_EQ(code, 0);
    EXPECT_EQ(log.names, (std::vector<std::string>{"projStateUpdated", "sceneUpdated",
                                                   "supportCntChanged"}));
    g->setRenderMode(graph::RenderMode(0));
    // Without a support in the scene the size comparisons below would say nothing about the type.
    ASSERT_GT(g->getAllModelSupportCnt(), 0);

    // The support type in force decides whether supports join the models.
    graph::DataCache* cache = graph::Singleton<graph::DataCache>::instance();
    // Puts the type into force, saves all models to a new file and returns its size. The supports
    // in the scene stay the same from call to call, so a different size comes from the type.
    const auto savedSize = [&](int type, const char* name) {
        support::SupportParam p = param;
        p.type = static_cast<support::SupportType>(type);
        cache->setSupportParam(p);
        EXPECT_EQ(g->getCurrentSupportType(), type);
        bool saved = false;
        graphtest::onTaskThread([&] { saved = g->saveModel(file(name), false, nullptr, nullptr); });
        EXPECT_TRUE(saved);
        return QFileInfo(file(name)).size();
    };
    // One cube without supports: 84 + 600 = 684 bytes.
    const qint64 cubeOnly = 84 + 12 * 50;
    EXPECT_EQ(savedSize(1, "type1.stl"), cubeOnly);
    EXPECT_GT(savedSize(2, "type2.stl"), cubeOnly);
    EXPECT_GT(savedSize(0, "type0.stl"), cubeOnly);
}

} // namespace


namespace {

TEST_F(GraphMgrSceneTest, AnInstalledPreviewStaysUntilTheSlicePreviewIsLeft)
{
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    // Not deleted here: once emitted, the model is held by the scene until the slice preview is
    // left.
    auto* svg = new graph::SvgModel();
    SignalLog log;
    emit g->_gcodeLoaded(graph::GcodeId{svg, graph::GcodeId::Svg});
    // Three signals are expected. Waiting for them and then for the posted events also shows that
    // no fourth one follows.
    EXPECT_TRUE(lumitest::waitFor([&] { return log.names.size() >= 3; }));
    ASSERT_TRUE(lumitest::waitForPosted());
    EXPECT_EQ(log.names, (std::vector<std::string>{"projStateUpdated", "sceneUpdated",
                                                   "gcodeLoaded"}));
    EXPECT_EQ(scene->gcodeModel(), svg);

    // Leaving another mode keeps it; leaving the slice preview drops it.
    g->setRenderMode(graph::RenderMode(2));
    g->setRenderMode(graph::RenderMode(0));
    EXPECT_EQ(scene->gcodeModel(), svg);
    g->setRenderMode(graph::RenderMode(1));
    EXPECT_EQ(scene->gcodeModel(), svg);
    g->setRenderMode(graph::RenderMode(0));
    // From here on svg must not be used any more, as the scene has let go of it.
    EXPECT_EQ(scene->gcodeModel(), nullptr);
}

// The function is static, so this case needs neither the fixture nor a GL context.
TEST(GraphMgrPrinterType, TheFacadesOwnMachineTable)
{
    // Seven machine ids have a type of their own; the other rows, with -1 among them, give 10.
    const std::vector<std::pair<int, int>> table = {
        {4, 0},   {5, 5},   {16, 3},  {17, 4}, {18, 6}, {20, 1}, {23, 7},
        {14, 10}, {21, 10}, {22, 10}, {24, 10}, {3, 10}, {-1, 10}};
    for (const auto& entry : table)
        EXPECT_EQ(int(GraphMgr::printerTypeOfMachine(entry.first)), entry.second) << entry.first;
}

} // namespace

namespace {

TEST_F(GraphMgrSceneTest, AHoleIsRecordedOnlyWithoutThePreviewFlag)
{
    graphtest::writeCube(file("c.stl"), 20.0f, -10.0f, -10.0f);
    graphtest::onTaskThread([&] { g->loadModel(file("c.stl"), nullptr, nullptr); });
    g->setViewport(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
    g->setHomeView();
    // Set before the frame is rendered, so that the pick finds the matrices of this mode.
    g->setRenderMode(graph::RenderMode(3));
    g->render();
    const qvmesh::Vector3 top =
        graph::Singleton<graph::Scene>::instance()->sceneToViewport(qvmesh::Vector3(0, 0, 20));
    // Rounds to the nearest pixel, as in the pick test, so that the hole lands on the middle of
    // the cube's top.
    const int x = int(top.x + 0.5f), y = int(top.y + 0.5f);
    graph::HoleParam param;
    param.size = 2.0f;
    param.bottomSize = 2.0f;
    param.depth = 2.0f;

    SignalLog log;
    // With the flag the call succeeds and repaints, but no hole is counted and the project's state
    // is not announced.
    EXPECT_EQ(g->addHole(x, y, param, true), 0);
    EXPECT_EQ(log.names, std::vector<std::string>{"sceneUpdated"});
    EXPECT_EQ(g->getHoleCnt(), 0);
    log.clear();
    EXPECT_EQ(g->addHole(x, y, param, false), 0);
    EXPECT_EQ(log.names, (std::vector<std::string>{"sceneUpdated", "projStateUpdated",
                                                   "holeCntChanged"}));
    EXPECT_EQ(g->getHoleCnt(), 1);
    graph::ModelPtrs holed;
    g->getHoleModelList(holed);
    EXPECT_EQ(holed.size(), 1u);

    log.clear();
    EXPECT_EQ(g->removeModelHoles(true), 0);
    // No holeCntChanged here, unlike when a hole is added, so a listener that shows the count
    // cannot rely on that signal alone.
    EXPECT_EQ(log.names, (std::vector<std::string>{"projStateUpdated", "sceneUpdated"}));
    EXPECT_EQ(g->getHoleCnt(), 0);
}

} // namespace

namespace {

TEST_F(GraphMgrSceneTest, PreviewQueriesWithoutAPreviewGiveTheDefaults)
{
    EXPECT_EQ(g->getGcodeLayerCnt(), 0);
    // The default is 1 and not 0, unlike the layer counts.
    EXPECT_EQ(g->getVagueLayer(), 1u);
    // Starting at -1 shows that the call writes the zeros itself when there is no preview.
    float time = -1, material2 = -1, material1 = -1;
    g->getGcodeEstimated(time, material2, material1, graph::PrinterType(10));
    EXPECT_EQ(time, 0.0f);
    EXPECT_EQ(material2, 0.0f);
    EXPECT_EQ(material1, 0.0f);
    // A null model counts as one without layers.
    EXPECT_EQ(g->getJxgLayerCount(nullptr), 0);
    EXPECT_EQ(g->getSliceLayerCount(nullptr), 0);
    QImage image;
    EXPECT_FALSE(g->getSlicePreviewImage(nullptr, image));
    EXPECT_FALSE(g->isGcodeInFrame());
}

} // namespace

namespace {

// The folder comes from the environment. If the variable is not set, the name is looked up from
// the current folder and the loads fail there.
QString printSeed(const char* name)
{
    return QDir(QString::fromLocal8Bit(qgetenv("LUMI_PRINT_SEEDS"))).filePath(name);
}

TEST_F(GraphMgrSceneTest, PrintFilesAreHandedToTheGuiThreadAndInstalledThere)
{
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    // Both kinds of file go through loadJxs() and have to give the same signals in the same order.
    for (const char* name : {"layer.jxs", "small.kmt"}) {
        SignalLog log;
        QSignalSpy loaded(g, &GraphMgr::sliceModelLoaded);
        // Set by the caller's step, which has to run before the model is announced or put into the
        // scene.
        bool stepFirst = false;
        int code = -1;
        graphtest::onTaskThread([&] {
            code = g->loadJxs(printSeed(name), nullptr, nullptr,
                              [&] { stepFirst = log.names.empty() && !scene->sliceModel(); });
        });
        EXPECT_EQ(code, 0) << name;
        EXPECT_TRUE(stepFirst) << name;
        EXPECT_EQ(log.names, (std::vector<std::string>{"sliceModelLoaded", "projStateUpdated"}));
        ASSERT_EQ(loaded.count(), 1);
        EXPECT_EQ(loaded.at(0).at(1).toString(), printSeed(name));
        EXPECT_TRUE(scene->sliceModel());
        // The object in the scene is the very one that the signal carried.
        EXPECT_EQ(scene->sliceModel(), loaded.at(0).at(0).value<graph::SliceModelPtr>());
        EXPECT_GT(g->getSliceLayerCount(scene->sliceModel()), 0);
        // Entering and leaving the slice preview drops the model, so the next file again starts
        // with none, as the check in the step needs.
        g->setRenderMode(graph::RenderMode(1));
        g->setRenderMode(graph::RenderMode(0));
        EXPECT_FALSE(scene->sliceModel());
    }

    // The jxg preview stays out of the scene: its dialog takes it.
    QSignalSpy jxg(g, &GraphMgr::_jxgLoaded);
    SignalLog log;
    int code = -1;
    graphtest::onTaskThread([&] { code = g->loadJxg(printSeed("layer.jxg"), nullptr, nullptr); });
    EXPECT_EQ(code, 0);
    ASSERT_EQ(jxg.count(), 1);
    EXPECT_EQ(jxg.at(0).at(1).toString(), printSeed("layer.jxg"));
    EXPECT_GT(g->getJxgLayerCount(jxg.at(0).at(0).value<graph::JxgModelPtr>()), 0);
    // Only the project's state is announced, since the scene has gained nothing to draw.
    EXPECT_EQ(log.names, std::vector<std::string>{"projStateUpdated"});

    // A tool path is installed on the GUI thread after the caller's step.
    {
        const QString path = file("path.gcode");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Two layers, each with a Z move and two extruding moves.
        out.write(";LAYER:0\nG1 Z0.2 F1000\nG1 X10 Y10 E1\nG1 X20 Y10 E2\n"
                  ";LAYER:1\nG1 Z0.4\nG1 X20 Y20 E3\nG1 X10 Y20 E4\n");
        // Closed before the load, so that all bytes are in the file when the task thread opens it.
        out.close();
        QSignalSpy gcode(g, &GraphMgr::gcodeLoaded);
        bool stepFirst = false;
        int code = -1;
        graphtest::onTaskThread([&] {
            code = g->loadGcode(path, nullptr, nullptr, [&] { stepFirst = gcode.isEmpty(); });
        });
        EXPECT_EQ(code, 0);
        // Polled, since the installation on the GUI thread may come after the task has returned.
        EXPECT_TRUE(lumitest::waitFor([&] { return gcode.count() == 1; }));
        EXPECT_TRUE(stepFirst);
    }

    // Failures hand nothing over.
    log.clear();
    graphtest::onTaskThread([&] {
        // The codes match those of loadModel(): 1 for a missing file, 4 for a kind of file the
        // loader does not take.
        EXPECT_EQ(g->loadJxs(file("none.jxs"), nullptr, nullptr), 1);
        EXPECT_EQ(g->loadJxg(printSeed("layer.jxs"), nullptr, nullptr), 4);
    });
    EXPECT_TRUE(log.names.empty());
}

} // namespace
