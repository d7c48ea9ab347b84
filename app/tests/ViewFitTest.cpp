// The real main window over the real scene, on the virtual X server: the
// build volume's fit at start and after a machine change leaves out the band
// the status bar covers at the bottom of the 3D view, at every font size.
#include "back/facade/UiStateMgr.h"
#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "graph/BaseFrame.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "ui/mainwnd/MainWindow.h"
#include "ui/overlay/OverlayMenu.h"
#include "ui/status/StatusBar.h"
#include "ui/view/GraphicsView.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGLWidget>
#include <QGraphicsProxyWidget>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <string>
#include <vector>

namespace {

// The overlay and the view sit in the window's graphics scene, outside its
// children.
template <typename T> T* onlyWidget()
{
    T* found = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<T*>(w)) {
            EXPECT_EQ(found, nullptr) << "two of " << T::staticMetaObject.className();
            found = t;
        }
    return found;
}

// Window y (down, in the 3D view's drawn viewport) of a scene point.
int viewportY(const GraphicsView& view, const qvmesh::Vector3& point)
{
    const qvmesh::Vector3 at = graph::Singleton<graph::Scene>::instance()->sceneToViewport(point);
    return view.glWidget()->height() - int(at.y);
}

// The status bar's top edge in the same coordinates, as it is drawn.
int statusBarTop(const GraphicsView& view, const OverlayMenu& overlay)
{
    const QPointF inOverlay = overlay.statusBar()->mapTo(&overlay, QPoint(0, 0));
    return view.mapFromScene(overlay.graphicsProxyWidget()->mapToScene(inOverlay)).y();
}

// Where the platform's corners and the axis cross's origin (3.82 mm in from
// the front-left corner, 1 mm up) leave the view or reach under the status
// bar; empty when they all lie inside it and above the bar.
std::string platformFaults(const GraphicsView& view, const OverlayMenu& overlay)
{
    const graph::BaseFrame* frame = graph::Singleton<graph::Scene>::instance()->baseFrame();
    if (!frame)
        return "no platform frame";
    const std::vector<qvmesh::Vector3> box = frame->frameVertices();
    const qvmesh::Vector3 size = frame->getFrameSize();
    std::vector<qvmesh::Vector3> points(box.begin(), box.begin() + 4); // z = 0
    points.push_back({3.82f - size.x / 2, 3.82f - size.y / 2, 1.0f});
    const int top = statusBarTop(view, overlay);
    if (overlay.statusBar()->height() <= 0)
        return "no status bar";
    if (top >= view.glWidget()->height())
        return "the status bar's top " + std::to_string(top) + " under the view";
    std::string faults;
    for (const qvmesh::Vector3& p : points) {
        const int y = viewportY(view, p);
        const std::string at = std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z);
        if (y <= 0)
            faults += at + ": above the view at " + std::to_string(y) + "\n";
        if (y >= top)
            faults += at + ": under the status bar's top " + std::to_string(top) + " at " + std::to_string(y) + "\n";
    }
    return faults;
}

// Judged once the work posted so far has run: the overlay's layout, which
// places the status bar, and the view's refit to the band it covers.
void expectPlatformAboveStatusBar(const GraphicsView& view, const OverlayMenu& overlay)
{
    ASSERT_TRUE(lumitest::waitForPosted()) << "the posted work never came to rest";
    const std::string faults = platformFaults(view, overlay);
    EXPECT_TRUE(faults.empty()) << faults;
}

void zoomIn(GraphicsView& view)
{
    const QPoint pos(view.viewport()->width() / 2, view.viewport()->height() / 2);
    QWheelEvent event(pos, view.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

class ViewFitTest : public testing::TestWithParam<FontSize> {
protected:
    void TearDown() override
    {
        window.reset();
        UiStateMgr::inst()->setFontSize(FontSizeMedium, nullptr);
        EXPECT_TRUE(lumitest::waitForPosted());
    }

    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_P(ViewFitTest, PlatformCornersAndAxisOriginLieAboveTheStatusBar)
{
    // Set before the window is made, as at a start with the font remembered.
    UiStateMgr* ui = UiStateMgr::inst();
    ui->setFontSize(GetParam(), nullptr);
    ConfigMgr::inst()->versionChanged = false;
    ConfigMgr::inst()->newFile = false;
    window.reset(new MainWindow());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), lumitest::kWaitMs));
    GraphicsView* view = onlyWidget<GraphicsView>();
    OverlayMenu* overlay = onlyWidget<OverlayMenu>();
    ASSERT_TRUE(view && overlay);
    {
        SCOPED_TRACE("at start");
        expectPlatformAboveStatusBar(*view, *overlay);
    }
    const DMachineId start = ui->machineId();
    for (DMachineId id : {DMachinePlax89, DMachinePlax133, DMachineTarsel69, start}) {
        SCOPED_TRACE(DataMgr::machine(id).name.toStdString());
        zoomIn(*view);
        zoomIn(*view);
        ui->setMachineId(id, nullptr);
        expectPlatformAboveStatusBar(*view, *overlay);
    }
}

std::string fontName(const testing::TestParamInfo<FontSize>& info)
{
    static const char* const names[] = {"Small", "Medium", "Large"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(FontSizes, ViewFitTest,
                         testing::Values(FontSizeSmall, FontSizeMedium, FontSizeLarge), fontName);
