/*
 * Records the signals of the one GraphMgr and supplies the steps a graph test is built from: a
 * cube file to load, a run on the task thread and an emptied scene. A SignalLog hears only what is
 * emitted after its construction, so it has to exist before the action under test. The helpers use
 * ASSERT inside void functions, so a failure returns from the helper alone and the calling test
 * runs on unless it checks for it.
 */
#include "GraphSignalLog.h"

#include "TaskTestJob.h"

#include "testsupport/QGLTestFixture.h"
#include "testsupport/WaitFor.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace graphtest {

SignalLog::SignalLog()
{
    GraphMgr* g = GraphMgr::inst();
    using Signal = void (GraphMgr::*)();
    // The alias fixes the type to members without arguments, so one table can serve them all;
    // modelLoaded and sliceModelLoaded carry arguments and are connected separately below.
    const std::vector<std::pair<const char*, Signal>> plain = {
        {"bracketChanged", &GraphMgr::bracketChanged},
        {"cutPosChanged", &GraphMgr::cutPosChanged},
        {"gcodeLoaded", &GraphMgr::gcodeLoaded},
        {"holeCntChanged", &GraphMgr::holeCntChanged},
        {"modelRepaired", &GraphMgr::modelRepaired},
        {"modelExtractShelled", &GraphMgr::modelExtractShelled},
        {"modelCntChanged", &GraphMgr::modelCntChanged},
        {"supportCntChanged", &GraphMgr::supportCntChanged},
        {"pickedModelChanged", &GraphMgr::pickedModelChanged},
        {"pickedModelMoved", &GraphMgr::pickedModelMoved},
        {"pickedModelRotated", &GraphMgr::pickedModelRotated},
        {"pickedModelScaled", &GraphMgr::pickedModelScaled},
        {"pickedSupportChanged", &GraphMgr::pickedSupportChanged},
        {"projLoaded", &GraphMgr::projLoaded},
        {"projStateUpdated", &GraphMgr::projStateUpdated},
        {"sceneUpdated", &GraphMgr::sceneUpdated},
        {"undoRedoEdit", &GraphMgr::undoRedoEdit},
        {"projectNewed", &GraphMgr::projectNewed},
    };
    for (const auto& entry : plain) {
        const std::string name = entry.first;
        // With this as context, a signal emitted on another thread is queued and the lambda runs
        // on the log's own thread, so names is filled from there; the connection also ends with
        // the log. The name is captured by value because the loop variable is gone by then.
        connect(g, entry.second, this, [this, name] { names.push_back(name); });
    }
    connect(g, &GraphMgr::modelLoaded, this, [this](graph::ModelPtrs models) {
        names.push_back("modelLoaded");
        loaded.push_back(models);
    });
    connect(g, &GraphMgr::sliceModelLoaded, this,
            [this](graph::SliceModelPtr, QString) { names.push_back("sliceModelLoaded"); });
}

int SignalLog::count(const std::string& name) const
{
    // Matches whole names exactly, so a name that is misspelt or not connected counts as 0 rather
    // than failing.
    return int(std::count(names.begin(), names.end(), name));
}

void writeCube(const QString& path, float e, float bx, float by, bool open)
{
    // Corners 0 to 3 go round the bottom and 4 to 7 lie straight above them. With e = 20 and bx =
    // 5 the cube spans x from 5 to 25.
    const float v[8][3] = {{bx, by, 0},         {bx + e, by, 0},         {bx + e, by + e, 0},
                           {bx, by + e, 0},     {bx, by, e},             {bx + e, by, e},
                           {bx + e, by + e, e}, {bx, by + e, e}};
    // Outward, counter-clockwise faces.
    // The top first, so that an open cube leaves it out.
    const int f[12][3] = {{4, 5, 6}, {4, 6, 7}, {0, 2, 1}, {0, 3, 2}, {0, 1, 5}, {0, 5, 4},
                          {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray text = "solid cube\n";
    // Starting at 2 skips the two triangles at z = e, which leaves 10 facets instead of 12.
    for (int n = open ? 2 : 0; n < 12; ++n) {
        const auto& t = f[n];
        text += "facet normal 0 0 0\nouter loop\n";
        for (int i : t)
            text += QByteArray("vertex ") + QByteArray::number(v[i][0]) + " " +
                    QByteArray::number(v[i][1]) + " " + QByteArray::number(v[i][2]) + "\n";
        text += "endloop\nendfacet\n";
    }
    text += "endsolid cube\n";
    // A short or failed write gives another number than the text size and fails here, not later as
    // a puzzling load error.
    ASSERT_EQ(file.write(text), text.size());
}

void onTaskThread(const std::function<void()>& fn)
{
    tasktest::initTaskThread();
    tasktest::ScriptJob job;
    job.script = [&](tasktest::ScriptJob&) { fn(); };
    // The spy is connected before the job starts, so even a job that stops at once is counted.
    QSignalSpy stops(TaskMgr::inst(), &TaskMgr::taskStoped);
    ASSERT_TRUE(TaskMgr::inst()->doTask(&job));
    ASSERT_TRUE(lumitest::waitFor([&] { return stops.count() == 1; }));
    // Signals queued by the job were posted before taskStoped.
    ASSERT_TRUE(lumitest::waitForPosted());
    lumitest::makeWidgetCurrent();
}

GraphMgr* graphMgr()
{
    lumitest::makeWidgetCurrent();
    return GraphMgr::inst();
}

void clearScene(GraphMgr* g)
{
    graph::ModelPtrs all;
    g->getModelList(all);
    g->deleteModelList(all);
    // Emptied last, so that anything the deletion itself puts on the stacks goes too.
    g->clearUndoStack();
}

} // namespace graphtest
