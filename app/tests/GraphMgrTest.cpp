// The scene facade on the virtual X server, with the test view's context
// current: construction, the task thread's hand-over and the forwarding.
#include <GL/glew.h>

#include "GraphSignalLog.h"

#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "testsupport/QGLTestFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

using graphtest::SignalLog;

namespace {

class GraphMgrTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(lumitest::glWidget(), nullptr) << lumitest::glWidgetError();
        g = graphtest::graphMgr();
        ASSERT_TRUE(dir.isValid());
    }
    QString file(const char* name) const { return QDir(dir.path()).filePath(name); }

    GraphMgr* g = nullptr;
    QTemporaryDir dir;
};

TEST_F(GraphMgrTest, ConstructionSetsTheColourSetsAndTheMetaTypes)
{
    // Channels times 255, truncated: 0.5 gives 127, 0.3 gives 76.
    EXPECT_EQ(g->getModelColor(2), QColor(127, 127, 127, 255));
    EXPECT_EQ(g->getModelColor(0), QColor(127, 127, 127, 255));
    EXPECT_EQ(g->getModelColor(1), QColor(0, 76, 63, 255));
    for (const char* name : {"ModelPtr", "graph::ModelPtr", "GcodeId", "graph::GcodeId",
                             "ModelPtrs", "graph::ModelPtrs", "SupportPtrs", "graph::SupportPtrs",
                             "ModelPtrsList", "graph::ModelPtrsList", "JxgModelPtr",
                             "graph::JxgModelPtr", "SliceModelPtr", "graph::SliceModelPtr"})
        EXPECT_NE(QMetaType::type(name), int(QMetaType::UnknownType)) << name;
    EXPECT_EQ(QMetaType::type("ModelPtrs"), QMetaType::type("graph::ModelPtrs"));
    EXPECT_TRUE(QMetaType::hasRegisteredConverterFunction(
        QMetaType::type("ModelPtrsList"), qMetaTypeId<QtMetaTypePrivate::QSequentialIterableImpl>()));
}

TEST_F(GraphMgrTest, ALoadOnTheTaskThreadHandsItsCheckedModelsOver)
{
    graphtest::writeCube(file("cube.stl"), 10.0f);
    QSignalSpy handOver(g, &GraphMgr::_modelLoaded);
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
    graphtest::writeCube(file("cube.txt"), 10.0f);
    QSignalSpy handOver(g, &GraphMgr::_modelLoaded);
    int unknown = -1, missing = -1;
    graphtest::onTaskThread([&] {
        unknown = g->loadModel(file("cube.txt"), nullptr, nullptr);
        missing = g->loadModel(file("none.stl"), nullptr, nullptr);
    });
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
    EXPECT_EQ(log.names, std::vector<std::string>(4, "sceneUpdated"));
}

TEST_F(GraphMgrTest, SteepAngleRepaintsOnlyOnAChange)
{
    SignalLog log;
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
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(GraphMgr::inst(), "GraphMgr made with the 3D view's GL context current");
}

namespace {

TEST_F(GraphMgrTest, ARepairOnTheTaskThreadIsInstalledOnTheGuiThread)
{
    graphtest::writeCube(file("open.stl"), 10.0f, 0.0f, 0.0f, true);
    QSignalSpy handOver(g, &GraphMgr::_modelLoaded);
    graphtest::onTaskThread([&] { g->loadModel(file("open.stl"), nullptr, nullptr); });
    ASSERT_EQ(handOver.count(), 1);
    const auto models = handOver.at(0).at(0).value<graph::ModelPtrs>();
    ASSERT_EQ(models.size(), 1u);
    ASSERT_TRUE(g->isModelError(models[0]));

    SignalLog log;
    int code = -1;
    graphtest::onTaskThread([&] { code = g->repairModel(models, nullptr, nullptr); });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(log.names, (std::vector<std::string>{"modelRepaired", "pickedModelChanged",
                                                   "projStateUpdated", "sceneUpdated"}));
    EXPECT_FALSE(g->isModelError(models[0]));
}

} // namespace

namespace {

TEST_F(GraphMgrTest, RenderModesUseTheirOwnStacksAndRefreshTheProject)
{
    SignalLog log;
    g->setRenderMode(graph::RenderMode(2));
    EXPECT_EQ(g->getRenderMode().type, 2);
    EXPECT_TRUE(graph::Singleton<graph::Scene>::instance()->perModeStackFlag());
    g->setRenderMode(graph::RenderMode(0));
    EXPECT_EQ(g->getRenderMode().type, 0);
    EXPECT_EQ(log.names, std::vector<std::string>(2, "projStateUpdated"));
}

} // namespace
