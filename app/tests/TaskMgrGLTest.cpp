// The task thread's OpenGL context: current on the task thread and sharing
// objects with the 3D view's context in both directions.
#include <GL/glew.h>

#include "TaskTestJob.h"

#include "testsupport/QGLTestFixture.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

TEST(TaskMgrGL, TheTaskThreadHasASharedCurrentContext)
{
    ASSERT_TRUE(tasktest::threadedOpenGL());
    ASSERT_TRUE(tasktest::initTaskThread()) << lumitest::glWidgetError();
    TaskMgr* mgr = TaskMgr::inst();
    ASSERT_NE(mgr->context(), nullptr);

    // A display list made by the view is valid on the task thread, and one
    // made there is valid in the view.
    lumitest::makeWidgetCurrent();
    const GLuint viewList = glGenLists(1);
    glNewList(viewList, GL_COMPILE);
    glEndList();
    glFinish();

    bool current = false, sharing = false, seesViewList = false;
    GLuint taskList = 0;
    tasktest::ScriptJob job;
    job.script = [&](tasktest::ScriptJob&) {
        current = tasktest::taskContextIsCurrent();
        sharing = tasktest::currentSharesWithView();
        seesViewList = glIsList(viewList) == GL_TRUE;
        taskList = glGenLists(1);
        glNewList(taskList, GL_COMPILE);
        glEndList();
        glFinish();
    };
    QSignalSpy stops(mgr, &TaskMgr::taskStoped);
    ASSERT_TRUE(mgr->doTask(&job));
    ASSERT_TRUE(lumitest::waitFor([&] { return stops.count() == 1; }));
    EXPECT_TRUE(current);
    EXPECT_TRUE(sharing);
    EXPECT_TRUE(seesViewList);
    lumitest::makeWidgetCurrent();
    EXPECT_NE(taskList, 0u);
    EXPECT_EQ(glIsList(taskList), GL_TRUE);
}
