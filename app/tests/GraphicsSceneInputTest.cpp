// The viewport input over a loaded cube on the virtual X server: picks,
// model drags, camera moves, the pick rectangle, the busy task thread and a
// release on a panel, with events sent to the view's viewport.
#include "base/ConfigMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "base/WaitEvent.h"
#include "ui/view/GraphicsScene.h"
#include "ui/frontend/LoadDlgMgr.h"
#include "ui/view/GraphicsView.h"

#include "TaskTestJob.h"
#include "support/SingletonTestAccess.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGLWidget>
#include <QGraphicsProxyWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QTimer>
#include <QAbstractButton>

#include <cmath>

namespace {

// Writes a closed cube from the origin to e on each axis. The file is flushed and closed when the
// QFile leaves scope, so it is complete once the function returns.
void writeCube(const QString& path, float e)
{
    const float v[8][3] = {{0, 0, 0}, {e, 0, 0}, {e, e, 0}, {0, e, 0}, {0, 0, e}, {e, 0, e}, {e, e, e}, {0, e, e}};
    // Each pair of triangles makes one face, wound counter-clockwise seen from outside: {0, 2, 1}
    // faces down, {4, 5, 6} faces up. The facet normals are written as zero, so this order alone
    // tells outside from inside.
    const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                          {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray text = "solid cube\n";
    for (const auto& t : f) {
        text += "facet normal 0 0 0\nouter loop\n";
        for (int i : t)
            text += QByteArray("vertex ") + QByteArray::number(v[i][0]) + " " + QByteArray::number(v[i][1]) + " "
                    + QByteArray::number(v[i][2]) + "\n";
        text += "endloop\nendfacet\n";
    }
    text += "endsolid cube\n";
    file.write(text);
}

struct Pos {
    float x = 0, y = 0, z = 0;
};

// Each case gets its own view, but GraphMgr, UiStateMgr and TaskMgr are shared by the process.
// SetUp therefore puts the modes, the picks and the camera into a known state, and TearDown
// empties the scene.
class SceneInputTest : public testing::Test {
protected:
    void SetUp() override
    {
        view.reset(new GraphicsView());
        view->resize(600, 450);
        view->show();
        // The window has to be on screen before anything is painted or picked in it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get(), lumitest::kWaitMs));
        ASSERT_TRUE(dir.isValid());
        const QString cube = QDir(dir.path()).filePath("cube.stl");
        writeCube(cube, 20.0f);
        // The load runs as a job on the task thread. A failed EXPECT in there does not end the
        // set-up; the model count checked below does.
        runOnTaskThread([&] { EXPECT_EQ(GraphMgr::inst()->loadModel(cube, nullptr, nullptr), 0); });
        graph::ModelPtrs models;
        GraphMgr::inst()->getModelList(models);
        // Exactly one model also proves that the previous case left nothing behind.
        ASSERT_EQ(models.size(), 1u);
        ui()->setUiMode(UiModeModel, nullptr);
        ui()->setModelEditMode(ModelEditMove, nullptr);
        // Whatever the load or the mode changes left picked is dropped, so the pick counts in the
        // cases start at 0.
        GraphMgr::inst()->clearPickedModel();
        // The camera is the shared scene's: every case looks from home.
        GraphMgr::inst()->setHomeView();
        // repaint() draws at once instead of queueing, so the home view has been painted before
        // findPoints picks in it.
        view->viewport()->repaint();
        ASSERT_TRUE(findPoints());
    }
    // The scene is the process's one: the next case finds it empty again.
    void TearDown() override
    {
        // TearDown also runs after a SetUp that stopped half-way. The context is made current
        // before the models go, so that any GL resources freed with them belong to it.
        if (view)
            view->glWidget()->makeCurrent();
        graph::ModelPtrs all;
        graph()->getModelList(all);
        graph()->deleteModelList(all);
        graph()->clearUndoStack();
        // A drop makes the file front end, which would then ask about the
        // placing of every later case's models: each case starts without it.
        SingletonTestAccess<LoadDlgMgr>::destroy();
    }

    static UiStateMgr* ui() { return UiStateMgr::inst(); }
    static GraphMgr* graph() { return GraphMgr::inst(); }

    void runOnTaskThread(const std::function<void()>& fn)
    {
        tasktest::ScriptJob job;
        job.script = [&](tasktest::ScriptJob&) { fn(); };
        // Connected before doTask, so that a very short job cannot stop unnoticed.
        QSignalSpy stops(TaskMgr::inst(), &TaskMgr::taskStoped);
        ASSERT_TRUE(TaskMgr::inst()->doTask(&job));
        ASSERT_TRUE(lumitest::waitFor([&] { return stops.count() == 1; }));
        // Signals queued by the job were posted before taskStoped.
        ASSERT_TRUE(lumitest::waitForPosted());
        view->glWidget()->makeCurrent();
    }

    // A point on the cube and one on empty space, found by hover picks.
    bool findPoints()
    {
        // Widget y counts down from the top, while the pick is given the distance from the bottom:
        // at a height of 450, y = 20 is passed as 430.
        const int h = view->viewport()->height();
        bool foundModel = false, foundEmpty = false;
        // Scans a 10 pixel grid with a 20 pixel margin. The row loop ends once both points are
        // known, but the current row is always finished.
        for (int y = 20; y < h - 20 && !(foundModel && foundEmpty); y += 10) {
            for (int x = 20; x < view->viewport()->width() - 20; x += 10) {
                const bool hit = graph()->pointPickModel(x, h - y, true);
                // The first hit is kept, so onModel lies in the topmost grid row that touches the
                // cube. The empty point comes from the lower half only: at a height of 450 the
                // first row that can give it is y = 230.
                if (hit && !foundModel) {
                    onModel = QPoint(x, y);
                    foundModel = true;
                } else if (!hit && !foundEmpty && y > h / 2) {
                    onEmpty = QPoint(x, y);
                    foundEmpty = true;
                }
            }
        }
        return foundModel && foundEmpty;
    }

    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // button is the one that changed and buttons are those held after the event: a left press
        // is Left and Left, a move NoButton and Left, a release Left and NoButton.
        QMouseEvent event(type, pos, view->viewport()->mapToGlobal(pos), button, buttons, mods);
        // sendEvent returns only after the view has handled the event, so a case can check the
        // result on its next line.
        QApplication::sendEvent(view->viewport(), &event);
    }

    void click(QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, mods);
        mouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, mods);
    }

    void drag(Qt::MouseButton button, QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, from, button, button, mods);
        // Four moves spread evenly, rounded to pixels: an offset of (40, 10) gives (10, 3), (20,
        // 5), (30, 8) and (40, 10). The last one lands exactly on the end point, so the release
        // adds no movement.
        for (int i = 1; i <= 4; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, button, mods);
        mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton, mods);
    }

    Pos modelPos()
    {
        Pos p;
        // Reads the position of the picked model, so a case has to pick the cube before it calls
        // this.
        graph()->getPickedModelPos(p.x, p.y, p.z);
        return p;
    }

    QImage frame()
    {
        // Painted at once, so the image read back shows the state after the last event and two
        // frames can be compared for a camera change.
        view->viewport()->repaint();
        // Mesa's software renderer keeps the back buffer over the swap.
        return view->glWidget()->grabFrameBuffer();
    }

    std::unique_ptr<GraphicsView> view;
    QTemporaryDir dir;
    // Pixel positions that hold only for the camera they were found with; after a change of view
    // findPoints has to run again before a click can rely on them.
    QPoint onModel, onEmpty;
};

bool samePos(const Pos& a, const Pos& b)
{
    // Compares each axis with a tolerance of 1e-4, so float rounding does not count as a move.
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

} // namespace

TEST_F(SceneInputTest, ClicksPickClearKeepAndToggle)
{
    struct Step {
        const char* what;
        bool onTheModel;
        Qt::KeyboardModifiers mods;
        int picked;
    };
    // The steps form a chain, each starting from the picks the one before it left: 0, then 1, 1,
    // 0, 1, 0. Changing their order changes the expected counts.
    const Step steps[] = {
        {"click on the model picks it", true, Qt::NoModifier, 1},
        {"control-click on empty space keeps it", false, Qt::ControlModifier, 1},
        {"click on empty space clears it", false, Qt::NoModifier, 0},
        {"control-click on the model picks it", true, Qt::ControlModifier, 1},
        {"control-click on the picked model toggles it off", true, Qt::ControlModifier, 0},
    };
    for (const Step& s : steps) {
        click(s.onTheModel ? onModel : onEmpty, s.mods);
        EXPECT_EQ(graph()->getPickedModelCnt(), s.picked) << s.what;
    }
}

TEST_F(SceneInputTest, LeftDragMovesInMoveModeAndPansInViewMode)
{
    click(onModel);
    ASSERT_EQ(graph()->getPickedModelCnt(), 1);
    const Pos start = modelPos();
    // SetUp left the edit mode at ModelEditMove, so this drag takes hold of the model.
    drag(Qt::LeftButton, onModel, onModel + QPoint(40, 10));
    const Pos moved = modelPos();
    EXPECT_FALSE(samePos(start, moved));
    EXPECT_NEAR(moved.z, start.z, 1e-4f);  // moves on the platform

    ui()->setModelEditMode(ModelEditView, nullptr);
    // Taken after the mode change, so that a difference in the second frame comes from the drag.
    const QImage before = frame();
    drag(Qt::LeftButton, onModel, onModel + QPoint(40, 10));
    // Both halves are needed: the unchanged position shows that the model stayed, the changed
    // frame that the view moved instead.
    EXPECT_TRUE(samePos(modelPos(), moved));
    EXPECT_NE(frame(), before);
}

TEST_F(SceneInputTest, CameraDragsLeaveTheModelWhereItIs)
{
    click(onModel);
    const Pos start = modelPos();
    struct Case {
        const char* what;
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
    };
    const Case cases[] = {
        {"right drag orbits", Qt::RightButton, Qt::NoModifier},
        {"shift and right drag pans", Qt::RightButton, Qt::ShiftModifier},
        {"middle drag pans", Qt::MiddleButton, Qt::NoModifier},
    };
    for (const Case& c : cases) {
        // The camera is not reset between the cases, so each is compared with the frame just
        // before its own drag.
        const QImage before = frame();
        drag(c.button, onEmpty, onEmpty + QPoint(30, -20), c.mods);
        EXPECT_NE(frame(), before) << c.what;
        EXPECT_TRUE(samePos(modelPos(), start)) << c.what;
        // These drags begin on empty space, where a plain left click would clear the pick; the
        // other buttons must keep it.
        EXPECT_EQ(graph()->getPickedModelCnt(), 1) << c.what;
    }
}

TEST_F(SceneInputTest, ControlLeftDragDrawsAPickRectangle)
{
    GraphicsScene* scene = view->graphicsScene();
    // The corners lie 5 pixels inside the viewport, so the rectangle encloses the whole cube.
    // Nothing is picked beforehand, so the count of 1 at the end comes from the rectangle.
    const QPoint from(5, 5);
    const QPoint to(view->viewport()->width() - 5, view->viewport()->height() - 5);
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    // Checked between move and release, as the rectangle is shown only while the button is held.
    EXPECT_TRUE(scene->painter().isDrawingPickRect());
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    EXPECT_FALSE(scene->painter().isDrawingPickRect());
    EXPECT_EQ(graph()->getPickedModelCnt(), 1);
}

TEST_F(SceneInputTest, NoModelDragWhileATaskRuns)
{
    click(onModel);
    const Pos start = modelPos();
    WaitEvent release(false);
    tasktest::ScriptJob job;
    // The job blocks here until the test sets the event, which keeps the task thread busy during
    // the drag. The limit of 30000 ms lets the job end even if the event is never set.
    job.script = [&](tasktest::ScriptJob&) { release.waitTrue(30000); };
    QSignalSpy stops(TaskMgr::inst(), &TaskMgr::taskStoped);
    ASSERT_TRUE(TaskMgr::inst()->doTask(&job));
    drag(Qt::LeftButton, onModel, onModel + QPoint(40, 10));
    release.set(true);
    // The job and the event are locals used by the task thread, so the stop is awaited before the
    // case ends.
    ASSERT_TRUE(lumitest::waitFor([&] { return stops.count() == 1; }));
    // The same drag in the same edit mode moves the model when no task runs, so the running job
    // makes the difference here.
    EXPECT_TRUE(samePos(modelPos(), start));
}

TEST_F(SceneInputTest, ALeftReleaseOnAPanelEndsTheModelDrag)
{
    auto* button = new QPushButton("panel");
    // addWidget makes the proxy the owner of the button and the scene the owner of the proxy, so
    // neither is deleted here.
    QGraphicsProxyWidget* panel = view->scene()->addWidget(button);
    panel->setGeometry(QRectF(0, 0, 80, 40));
    click(onModel);
    mouse(QEvent::MouseButtonPress, onModel, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, onModel + QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
    // The point (20, 20) lies inside the 80 by 40 panel, so the release reaches the view over a
    // widget and not over the model.
    mouse(QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
    // Read after the release, so the case does not depend on how far the one move shifted the
    // model; it only asks that nothing follows.
    const Pos afterRelease = modelPos();
    // Plain moves afterwards are hover only: the model stays.
    mouse(QEvent::MouseMove, onModel + QPoint(60, 30), Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseMove, onModel + QPoint(90, 40), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(samePos(modelPos(), afterRelease));
}

TEST_F(SceneInputTest, ParameterRecordsFollowTheSettingsAtEveryCall)
{
    GraphicsScene* scene = view->graphicsScene();
    ConfigMgr* cfg = ConfigMgr::inst();
    const int machine = ui()->machineId();
    // A reference into the settings, so the assignments in the loop change what the scene reads.
    SupportPref& pref = ConfigMgr::solutionSupport(machine, cfg->supportDLP[machine].slnId);
    // The second pass turns every value round, which would expose a record that was kept from the
    // first call instead of built again.
    for (bool ball : {true, false}) {
        pref.tipBall = ball;
        pref.postSize = ball ? 1.25 : 0.75;
        pref.bottomContectCount = ball ? 3 : 1;
        const support::SupportParam p = scene->getSupportParam();
        EXPECT_EQ(p.structureParam.tipType, ball ? 1 : 2);
        EXPECT_FLOAT_EQ(p.structureParam.postSize, ball ? 1.25f : 0.75f);
        EXPECT_EQ(p.structureParam.bottomContectCount, ball ? 3 : 1);
        // These values must come out the same in both passes, whatever the settings changed above
        // hold.
        EXPECT_EQ(p.type, support::SupportType::Pillar);
        EXPECT_FLOAT_EQ(p.layerHeight, 0.1f);
        EXPECT_FLOAT_EQ(p.trunkMergeFactor, 1.5f);
        EXPECT_FALSE(p.reservedFlag);
    }

    cfg->holeShape = 2;
    cfg->holeSize = 1.5;
    cfg->holeBottomSize = 2.25;
    cfg->holeDepth = 4.0;
    cfg->holeDirection = 3;
    const graph::HoleParam h = scene->getMakeHoleParam();
    EXPECT_EQ(h.shape, 2);
    EXPECT_FLOAT_EQ(h.size, 1.5f);
    EXPECT_FLOAT_EQ(h.bottomSize, 2.25f);
    EXPECT_FLOAT_EQ(h.depth, 4.0f);
    EXPECT_EQ(h.direction, 3);

    // The platform post record: the pad thickness keeps its constant, the
    // pad takes the top diameter.
    cfg->platformHeight = 12.0;
    cfg->postTopDiameter = 1.5;
    cfg->postDiameter = 2.5;
    cfg->postTopHeight = 0.75;
    cfg->postBottomDiameter = 3.5;
    cfg->postBottomHeight = 1.25;
    const graph::ScaffoldSupportParam b = scene->getBracketSupportParam();
    // Index 2 is the constant that no setting above feeds, and 1.5 stands at index 1 and 4 because
    // both take postTopDiameter. The other values all differ, so two swapped fields would show.
    const float want[8] = {12.0f, 1.5f, 0.5f, 2.5f, 1.5f, 0.75f, 3.5f, 1.25f};
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(b[i], want[i]) << "index " << i;
}

TEST_F(SceneInputTest, LayingFlatAModelWithSupportsWarns)
{
    // A support under the raised cube, added from below in support editing.
    click(onModel);
    // Lifting the cube by 10 leaves room for a support between it and the platform.
    ASSERT_TRUE(graph()->movePickedModel(0.0f, 0.0f, 10.0f));
    ui()->setUiMode(UiModeSupport, nullptr);
    // The mode change may start a task, so the case goes on only when the task thread is idle and
    // the posted signals have been handled.
    ASSERT_TRUE(lumitest::waitFor([] { return !TaskMgr::inst()->isBusy(); }, 60000));
    ASSERT_TRUE(lumitest::waitForPosted());
    view->glWidget()->makeCurrent();
    graph()->setBottomView();
    view->viewport()->repaint();
    ui()->setSupportEditMode(SupportEditAdd, nullptr);
    // Seen from below the cube covers other pixels, so the points are searched again; the same is
    // done after the return to the home view.
    ASSERT_TRUE(findPoints());
    // In SupportEditAdd mode this click places a support on the underside instead of picking the
    // model.
    click(onModel);
    ui()->setUiMode(UiModeModel, nullptr);
    graph()->setHomeView();
    view->viewport()->repaint();
    ASSERT_TRUE(findPoints());
    click(onModel);
    // Guards the rest of the case: without a support on the picked model there would be nothing to
    // warn about.
    ASSERT_GT(graph()->getPickedModelSupportCnt(), 0);

    ui()->setModelEditMode(ModelEditRotate, nullptr);
    ui()->setModelRotateMode(ModelRotateLayFace, nullptr);
    QString shown;
    auto* timer = new QTimer(view.get());
    // The message box runs its own event loop inside the double-click, so code after the click
    // could not close it. The timer fires in that loop, looks every 10 ms for an active box, keeps
    // its text and presses Ok.
    QObject::connect(timer, &QTimer::timeout, [&shown, timer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
            timer->stop();
        }
    });
    timer->start(10);
    // A real double-click arrives as press, release, double-click, release, and the whole sequence
    // is sent in that order.
    mouse(QEvent::MouseButtonPress, onModel, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, onModel, Qt::LeftButton, Qt::NoButton);
    mouse(QEvent::MouseButtonDblClick, onModel, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, onModel, Qt::LeftButton, Qt::NoButton);
    // An empty string here means that no box appeared. The second check pins the wording itself,
    // which the first would follow if the text table changed.
    EXPECT_EQ(shown, TextMgr::text(TxtModleSupportsCannotSupport));
    EXPECT_EQ(shown, "Modle with supports cannot support function of Surface to Platform.");
}

TEST_F(SceneInputTest, ADropLoadsTheListDecidedWhenTheDragEntered)
{
    const QString second = QDir(dir.path()).filePath("second.stl");
    writeCube(second, 5.0f);
    // Both events only point to this data, so it has to outlive them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(second)});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    // The enter must be accepted while model mode is still set, as this is the moment the list of
    // files is decided.
    ASSERT_TRUE(enter.isAccepted());
    // The hole tools accept no file; the list of the enter still holds.
    ui()->setUiMode(UiModeHole, nullptr);
    QSignalSpy loaded(GraphMgr::inst(), &GraphMgr::modelLoaded);
    QDropEvent drop(QPointF(60, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
    // The drop returns before the load has to be finished, so the case waits for modelLoaded. If
    // the list were decided again in hole mode, no load would follow and this wait would fail.
    ASSERT_TRUE(lumitest::waitFor([&] { return loaded.count() == 1; }));
    EXPECT_EQ(view->acceptedFiles(), QStringList{second});
    graph::ModelPtrs models;
    graph()->getModelList(models);
    // The cube from SetUp and the dropped one: the drop adds to the scene and does not replace it.
    EXPECT_EQ(models.size(), 2u);
}
