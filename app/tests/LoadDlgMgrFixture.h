#pragma once

// The file front end on the virtual X server with the real facade, jobs and
// task thread; its boxes and dialogs answered by the test.
#include <GL/glew.h>

#include "GraphSignalLog.h"
#include "TaskTestJob.h"

#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "back/facade/SupportParamFromPref.h"
#include "back/facade/TaskLoadFile.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "graph/HoleStructure.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "ui/frontend/FileAsk.h"
#include "ui/frontend/LoadDlgMgr.h"
#include "testsupport/QGLTestFixture.h"
#include "testsupport/RepeatZip.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <deque>
#include <vector>

namespace frontendtest {

// Answers the boxes in order and records what was asked.
struct Answers {
    std::deque<FileAskAnswer> queue;
    std::vector<FileAskRequest> asked;

    Answers()
    {
        FileAsk::setAnswerer([this](const FileAskRequest& r) {
            asked.push_back(r);
            // Information and warnings need no answer.
            const bool answered = r.kind != FileAskRequest::Information &&
                                  r.kind != FileAskRequest::Warning;
            if (!answered || queue.empty())
                return FileAskAnswer{};
            FileAskAnswer a = queue.front();
            queue.pop_front();
            return a;
        });
    }
    ~Answers() { FileAsk::setAnswerer(nullptr); }
    void button(int b) { queue.push_back(FileAskAnswer{b, {}}); }
    void files(const QStringList& f) { queue.push_back(FileAskAnswer{0, f}); }
    std::vector<QString> texts() const
    {
        std::vector<QString> t;
        for (const FileAskRequest& r : asked)
            t.push_back(r.text);
        return t;
    }
};

class LoadDlgMgrTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(lumitest::glWidget(), nullptr) << lumitest::glWidgetError();
        g = graphtest::graphMgr();
        tasktest::initTaskThread();
        ASSERT_TRUE(dir.isValid());
        mgr = LoadDlgMgr::inst();
        UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
        ConfigMgr::inst()->autoLayout = false;
        ConfigMgr::inst()->mergeProject = false;
        clearScene();
    }
    void TearDown() override
    {
        waitIdle();
        UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
        clearScene();
    }
    void clearScene()
    {
        g->newProj();
    }
    int modelCount()
    {
        graph::ModelPtrs all;
        g->getModelList(all);
        return int(all.size());
    }
    // Waits until the task thread is idle and the queued hand-overs arrived.
    void waitIdle()
    {
        ASSERT_TRUE(lumitest::waitFor([] { return !TaskMgr::inst()->isBusy(); }));
        // The hand-overs were posted before the thread went idle.
        ASSERT_TRUE(lumitest::waitForPosted());
        lumitest::makeWidgetCurrent();
    }
    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString cube(const QString& name, float x = 0.0f, bool open = false)
    {
        graphtest::writeCube(file(name), 10.0f, x, 0.0f, open);
        return file(name);
    }

    GraphMgr* g = nullptr;
    LoadDlgMgr* mgr = nullptr;
    QTemporaryDir dir;
};

} // namespace frontendtest

// Loads the files through the front end and waits for their installation.
#define LOAD(...)                                                       \
    do {                                                                \
        EXPECT_TRUE(mgr->loadFile(QStringList{__VA_ARGS__}, false));    \
        waitIdle();                                                     \
    } while (0)
