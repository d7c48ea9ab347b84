// The 3D view on the virtual X server: its OpenGL viewport and the task
// thread's shared context, the scene rectangle, and camera input read back
// from the frame buffer.
#include "back/facade/GraphMgr.h"
#include "back/facade/TaskMgr.h"
#include "back/facade/UiStateMgr.h"
#include "base/DataMgr.h"
#include "graph/BaseFrame.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "ui/view/GraphicsScene.h"
#include "ui/view/GraphicsView.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGLContext>
#include <QGLWidget>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

namespace {

// The fixture gives each test a view of its own, but the managers reached through `inst()` outlive
// it. A test that changes the machine or the UI mode therefore has to put it back before it ends.
class GraphicsViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The view must be on screen before a test reads its frame buffer or sends it input. If
        // the wait times out, the fatal failure in SetUp keeps the test body from running at all.
        view.reset(new GraphicsView());
        view->resize(400, 300);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get(), lumitest::kWaitMs));
    }

    // Draws synchronously and reads the result back, so the image reflects the input sent just
    // before. `update()` would only queue the paint, and the grab could return the previous frame.
    QImage frame()
    {
        view->viewport()->repaint();
        // Mesa's software renderer keeps the back buffer over the swap, so
        // it still holds the frame just drawn.
        return view->glWidget()->grabFrameBuffer();
    }

    // Sends the event straight to the viewport, so its handler has finished when this returns.
    // `button` is the one that changed and `buttons` those held after the event, which is why
    // moves pass `Qt::NoButton` for the first and releases for the second.
    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent event(type, pos, view->viewport()->mapToGlobal(pos), button, buttons, mods);
        QApplication::sendEvent(view->viewport(), &event);
    }

    // Plays press, four equal moves and release. From (200,150) to (240,170) the step is (10,5),
    // so the moves land on (210,155), (220,160), (230,165) and (240,170). A distance that does not
    // divide by 4 is rounded, and then only the release lies exactly on `to`.
    void drag(Qt::MouseButton button, QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, from, button, button, mods);
        const QPoint step = (to - from) / 4;
        for (int i = 1; i <= 4; ++i)
            mouse(QEvent::MouseMove, from + step * i, Qt::NoButton, button, mods);
        mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton, mods);
    }

    // Turns the wheel over a fixed point and tells whether the view took the event. Angles are in
    // eighths of a degree, so 120 is one notch of 15 degrees; y is the vertical wheel and x the
    // horizontal one.
    bool wheel(QPoint angle)
    {
        const QPoint pos(200, 150);
        QWheelEvent event(pos, view->viewport()->mapToGlobal(pos), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // A Qt event starts out accepted. Without this the function could return true for a turn
        // that nobody handled.
        event.ignore();
        QApplication::sendEvent(view->viewport(), &event);
        return event.isAccepted();
    }

    std::unique_ptr<GraphicsView> view;
};

} // namespace

TEST_F(GraphicsViewTest, ViewportSharesItsContextWithTheTaskThread)
{
    // The cast gives null for any viewport that is not a `QGLWidget`, so the check after it must
    // be fatal: `gl` is dereferenced from there on.
    auto* gl = qobject_cast<QGLWidget*>(view->viewport());
    ASSERT_NE(gl, nullptr);
    EXPECT_EQ(gl, view->glWidget());
    const QGLFormat format = gl->format();
    EXPECT_TRUE(format.doubleBuffer());
    EXPECT_TRUE(format.depth());
    // Plane 0 is the normal drawing plane; overlays and underlays have other numbers.
    EXPECT_EQ(format.plane(), 0);
    // An OpenGL viewport swaps whole buffers, so repainting just the changed parts would leave the
    // rest of the picture undefined.
    EXPECT_EQ(view->viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
    EXPECT_TRUE(view->acceptDrops());
    EXPECT_TRUE(view->testAttribute(Qt::WA_AcceptTouchEvents));
    EXPECT_EQ(view->scene(), view->graphicsScene());

    ASSERT_TRUE(TaskMgr::inst()->isRunning());
    QGLContext* task = TaskMgr::inst()->context();
    ASSERT_NE(task, nullptr);
    // The two contexts must be in one share group, or textures and buffers made on the task thread
    // could not be used when the view draws.
    EXPECT_TRUE(QOpenGLContext::areSharing(task->contextHandle(), gl->context()->contextHandle()));
}

TEST_F(GraphicsViewTest, ResizeSetsTheSceneRectangleToTheNewSize)
{
    // Neither size equals the 400x300 from SetUp, so each pass causes a real resize.
    for (QSize size : {QSize(321, 207), QSize(640, 480)}) {
        view->resize(size);
        // The viewport's resize reaches the view's handler last: its size
        // is the one drawn into.
        EXPECT_TRUE(lumitest::waitFor([&] {
            // The expected rectangle comes from the viewport and not from `size`, because a scroll
            // area's frame can make its viewport smaller than the view itself.
            const QSize drawn = view->viewport()->size();
            return view->size() == size && view->scene()->sceneRect() == QRectF(0, 0, drawn.width(), drawn.height());
        })) << size.width() << "x" << size.height();
        const QSize drawn = view->viewport()->size();
        EXPECT_EQ(view->scene()->sceneRect(), QRectF(0, 0, drawn.width(), drawn.height()));
    }
}

// After any machine change, the larger ones at first start included, the
// view shows the whole build volume as it does at start, however it was
// zoomed and turned before.
TEST_F(GraphicsViewTest, AMachineChangeShowsTheWholePlatform)
{
    UiStateMgr* ui = UiStateMgr::inst();
    const DMachineId start = ui->machineId();
    graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
    const QSize size = view->viewport()->size();
    // The list ends with the machine found at the start, so the shared manager is left as it was.
    for (DMachineId id : {DMachinePlax89, DMachinePlax133, DMachineTarsel69, start}) {
        SCOPED_TRACE(DataMgr::machine(id).name.toStdString());
        // Two notches move the camera away from its starting state first. Without them a machine
        // change that left the camera alone could pass as one that resets it.
        EXPECT_TRUE(wheel(QPoint(0, 120)));
        EXPECT_TRUE(wheel(QPoint(0, 120)));
        ui->setMachineId(id, nullptr);
        // Called for its repaint alone; the image is dropped. The corners are projected only after
        // the new machine has been drawn.
        frame();
        for (const qvmesh::Vector3& corner : scene->baseFrame()->frameVertices()) {
            const qvmesh::Vector3 at = scene->sceneToViewport(corner);
            // The comparisons are strict, so a corner lying exactly on the viewport's left or top
            // edge counts as outside. Only x and y are looked at, not the depth.
            EXPECT_TRUE(at.x > 0 && at.x < size.width() && at.y > 0 && at.y < size.height())
                << corner.x << ", " << corner.y << ", " << corner.z << " at " << at.x << ", " << at.y;
        }
    }
}

TEST_F(GraphicsViewTest, WheelZoomsVerticallyAndAcceptsEveryTurn)
{
    const QImage before = frame();
    // Two null images compare equal, so an empty grab would let the "nothing moves" check below
    // pass without a picture.
    ASSERT_FALSE(before.isNull());
    EXPECT_TRUE(wheel(QPoint(120, 0)));  // horizontal: accepted, nothing moves
    EXPECT_EQ(frame(), before);
    EXPECT_TRUE(wheel(QPoint(0, 120)));
    const QImage zoomed = frame();
    EXPECT_NE(zoomed, before);
    // The opposite notch zooms back by 1/1.1.
    EXPECT_TRUE(wheel(QPoint(0, -120)));
    // Compared with the zoomed frame and not with `before`: this shows that the camera moved
    // again, not that it returned to the same pixels.
    EXPECT_NE(frame(), zoomed);
}

TEST_F(GraphicsViewTest, CameraDragsChangeThePicture)
{
    struct Case {
        const char* what;
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
    };
    const Case cases[] = {
        {"right drag orbits", Qt::RightButton, Qt::NoModifier},
        {"shift and right drag pans", Qt::RightButton, Qt::ShiftModifier},
        {"middle drag pans", Qt::MiddleButton, Qt::NoModifier},
        {"left drag in view mode pans", Qt::LeftButton, Qt::NoModifier},
    };
    for (const Case& c : cases) {
        // Taken anew for each case, since the camera keeps the position that the previous drag
        // gave it.
        const QImage before = frame();
        drag(c.button, QPoint(200, 150), QPoint(240, 170), c.mods);
        EXPECT_NE(frame(), before) << c.what;
    }
}

TEST_F(GraphicsViewTest, DropsAcceptWhatTheUiModeTakes)
{
    struct Case {
        const char* what;
        QStringList files;
        UiMode mode;
        bool accepted;
    };
    // None of these paths is created here, so the accepted cases have to pass on the file names
    // alone.
    const Case cases[] = {
        {"two models", {"/m/a.stl", "/m/b.obj"}, UiModeModel, true},
        {"one project", {"/m/a.jxd"}, UiModeModel, true},
        {"two projects", {"/m/a.jxd", "/m/b.jxd"}, UiModeModel, false},
        {"a project with a model", {"/m/a.jxd", "/m/b.stl"}, UiModeModel, false},
        {"a model in support mode", {"/m/a.stl"}, UiModeSupport, false},
    };
    for (const Case& c : cases) {
        UiStateMgr::inst()->setUiMode(c.mode, nullptr);
        // The drag events only point to `data`, so it has to live until the leave event has been
        // sent.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& f : c.files)
            urls << QUrl::fromLocalFile(f);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted) << c.what;
        QDragMoveEvent move(QPoint(60, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        EXPECT_EQ(move.isAccepted(), c.accepted) << c.what;
        // A refused drag yields no files at all, not the part that would be acceptable alone: two
        // projects give 0, not 1.
        EXPECT_EQ(view->acceptedFiles().size(), c.accepted ? c.files.size() : 0) << c.what;
        QDragLeaveEvent leave;
        QApplication::sendEvent(view->viewport(), &leave);
        // Leaving must clear the list, or files from an abandoned drag would still be held when
        // the next one enters.
        EXPECT_TRUE(view->acceptedFiles().isEmpty()) << c.what;
    }
    // The last case leaves support mode behind in the shared manager.
    UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
}
