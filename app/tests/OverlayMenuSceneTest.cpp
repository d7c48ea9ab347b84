// The overlay's automatic supports on the real scene facade and task thread,
// the test view's context current: a cube gets supports in the scene.
#include <GL/glew.h>

#include "GraphSignalLog.h"
#include "ModalAnswerer.h"
#include "TaskTestJob.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/SupportSlnMgr.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "testsupport/QGLTestFixture.h"
#include "ui/overlay/OverlayMenu.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

TEST(OverlayMenuScene, AutoSupportsOnACubeReachTheScene)
{
    ASSERT_NE(lumitest::glWidget(), nullptr) << lumitest::glWidgetError();
    GraphMgr* g = graphtest::graphMgr();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cube = QDir(dir.path()).filePath("cube.stl");
    graphtest::writeCube(cube, 10.0f);
    int code = -1;
    graphtest::onTaskThread([&] { code = g->loadModel(cube, nullptr, nullptr); });
    ASSERT_EQ(code, 0);
    ASSERT_EQ(g->getModelCnt(), 1);

    OverlayMenu menu;
    UiStateMgr* ui = UiStateMgr::inst();
    ui->setSupportEditMode(SupportEditAdd, nullptr);
    // Lifted, so that the floor of the cube needs supports.
    SupportSlnMgr::currentSupportSln().raiseHeight = 5.0;
    ui->setUiMode(UiModeSupport, nullptr);
    // The support preparation the mode starts.
    ASSERT_TRUE(lumitest::waitFor([] { return !TaskMgr::inst()->isBusy(); }, 60000));
    // Its end's reports, queued, reach the menu before the next step.
    ASSERT_TRUE(lumitest::waitForPosted());
    lumitest::makeWidgetCurrent();

    apptest::ModalAnswerer boxes;
    menu.onAutoSupport();
    ASSERT_TRUE(lumitest::waitFor([&] { return !boxes.texts.isEmpty(); }, 60000));
    lumitest::makeWidgetCurrent();
    EXPECT_EQ(boxes.texts, QStringList{TextMgr::text(TxtSupportStructuresGenerationFinished)});
    EXPECT_GT(g->getAllModelSupportCnt(), 0);

    ui->setUiMode(UiModeModel, nullptr);
    EXPECT_TRUE(lumitest::waitFor([] { return !TaskMgr::inst()->isBusy(); }, 60000));
    lumitest::makeWidgetCurrent();
}
