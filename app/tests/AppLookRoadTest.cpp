// What a user sees on the road through the real main window, on the virtual
// X server: the tool column keeps its place when a panel opens, the messages
// of a damaged file come one at a time with the file's problem first, and the
// status bar's success tip in the preview keeps the size it has in model
// editing.
#include "support/ModalAnswerer.h"
#include "support/RoadWindow.h"

#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/printing/SceneModelSource.h"
#include "back/printing/SliceProfileFromPref.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/edit/EditDlg.h"
#include "ui/edit/EditMenu.h"
#include "ui/frontend/LoadDlgMgr.h"
#include "ui/mainwnd/MainWindow.h"
#include "ui/overlay/OverlayMenu.h"
#include "ui/preview/ImageViewWgt.h"
#include "ui/slice/SliceDlgAid.h"
#include "ui/status/StatusBar.h"
#include "ui/view/GraphicsView.h"
#include "ui/widgets/ImgExpandBtn.h"
#include "ui/widgets/ImgPushBtn.h"
#include "base/Pictures.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using lumitest::waitFor;
using lumitest::waitForPosted;
using roadtest::openMainWindow;

bool idle() { return !TaskMgr::inst()->isBusy(); }

// The scene emptied for the next case, its last events handled.
void emptyScene()
{
    GraphMgr::inst()->newProj();
    EXPECT_TRUE(waitFor([] { return idle() && GraphMgr::inst()->getModelCnt() == 0; }));
    EXPECT_TRUE(waitForPosted());
}

// The overlay sits in the 3D view's scene, outside the window's children.
template <typename T> QList<T*> widgets()
{
    QList<T*> out;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<T*>(w))
            out << t;
    return out;
}

// A binary STL whose header promises 5,558 triangles, cut off after its first
// 3,000 bytes (58 whole triangles), lying far beside the platform.
QString writeCutStl(const QDir& dir)
{
    const QString path = dir.filePath("cut.stl");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray bytes(80, ' ');
    QDataStream out(&bytes, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out << quint32(5558);
    for (int i = 0; i < 5558; ++i) {
        const float x = 900.0f + float(i % 10);
        const float z = float(i / 10) * 0.1f;
        out << 0.0f << -1.0f << 0.0f;
        out << x << 0.0f << z << x + 1.0f << 0.0f << z << x << 0.0f << z + 1.0f;
        out << quint16(0);
    }
    f.write(bytes.left(3000));
    return f.flush() ? path : QString();
}

TEST(AppLookRoadTest, TheToolColumnKeepsItsPlaceWhenAPanelOpensAndCloses)
{
    std::unique_ptr<MainWindow> window = openMainWindow(DMachineTarsel);
    ASSERT_TRUE(LoadDlgMgr::inst()->loadFile(LUMI_EXAMPLE_MODEL, false));
    ASSERT_TRUE(waitFor([] { return idle() && GraphMgr::inst()->getModelCnt() == 1; }, 60000));
    GraphMgr::inst()->pickAll();
    ASSERT_TRUE(waitFor([] { return GraphMgr::inst()->getPickedModelCnt() > 0; }));
    ASSERT_EQ(widgets<OverlayMenu>().size(), 1);
    EditMenu* menu = widgets<OverlayMenu>().first()->findChild<EditMenu*>();
    ASSERT_NE(menu, nullptr);

    auto rects = [menu] {
        QList<QRect> out;
        for (int t = 0; t < EditMenu::ToolCount; ++t) {
            QWidget* b = menu->btn(static_cast<EditMenu::Tool>(t));
            out << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
        }
        return out;
    };
    for (int t = 0; t < EditMenu::ToolCount; ++t) {
        const auto tool = static_cast<EditMenu::Tool>(t);
        ImgExpandBtn* btn = menu->btn(tool);
        ASSERT_TRUE(waitFor([btn] { return btn->isEnabled(); })) << t;
        // Select the tool first; the panel opens on the next click.
        if (!btn->isChecked()) {
            QTest::mouseClick(btn, Qt::LeftButton, {}, QPoint(10, 10));
            ASSERT_TRUE(waitFor([btn] { return btn->isChecked(); })) << t;
        }
        // The column laid out for the selected tool before it is measured.
        ASSERT_TRUE(waitForPosted());
        const QList<QRect> closed = rects();
        QTest::mouseClick(btn, Qt::LeftButton, {}, QPoint(10, 10));
        // Open, and the layouts its showing asked for done.
        ASSERT_TRUE(waitFor([&] { return menu->dlg(tool)->isVisible(); })) << t;
        ASSERT_TRUE(waitForPosted());
        EXPECT_EQ(rects(), closed) << "panel " << t << " open";
        QTest::mouseClick(btn, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(waitFor([&] { return !menu->dlg(tool)->isVisible(); })) << t;
        ASSERT_TRUE(waitForPosted());
        EXPECT_EQ(rects(), closed) << "panel " << t << " closed again";
    }
    emptyScene();
}

TEST(AppLookRoadTest, ADamagedFileShowsItsProblemThenTheQuestionOneAtATime)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = writeCutStl(QDir(dir.path()));
    ASSERT_FALSE(path.isEmpty());
    std::unique_ptr<MainWindow> window = openMainWindow(DMachineTarsel);

    // How many message boxes show at once, looked at as often as they are
    // answered.
    int most = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&most] {
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) && w->isVisible())
                ++shown;
        most = std::max(most, shown);
    });
    watch.start(2);
    apptest::ModalAnswerer modal;
    modal.answer(QMessageBox::Ok);
    modal.answer(QMessageBox::No);

    ASSERT_TRUE(LoadDlgMgr::inst()->loadFile(path, false));
    ASSERT_TRUE(waitFor([&] { return idle() && modal.texts.size() >= 2 && !QApplication::activeModalWidget(); },
                        60000))
        << modal.texts.join(" | ").toStdString();
    // A third box would be queued behind the answer to the second.
    ASSERT_TRUE(waitForPosted());
    watch.stop();
    EXPECT_EQ(most, 1) << modal.texts.join(" | ").toStdString();
    ASSERT_GE(modal.texts.size(), 2);
    EXPECT_EQ(modal.texts.at(0),
              TextMgr::text(TxtFileHoldsTrianglesHeader).arg(path, QLocale().toString(58), QLocale().toString(5558)));
    EXPECT_EQ(modal.texts.at(1), TextMgr::text(TxtModelOffPlatformDo));
    EXPECT_EQ(modal.titles.at(1), TextMgr::text(TxtInformation));
    emptyScene();
}

// The success tip's label in the visible status bar, or null.
QLabel* shownTip()
{
    for (StatusBar* bar : widgets<StatusBar>())
        for (QLabel* l : bar->findChildren<QLabel*>())
            if (l->text() == TextMgr::text(TxtSliceSuccess) && l->isVisible())
                return l;
    return nullptr;
}

TEST(AppLookRoadTest, TheSuccessTipInThePreviewKeepsTheModelModeFont)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A machine whose print file opens in the print-file preview.
    std::unique_ptr<MainWindow> window = openMainWindow(DMachinePlax89);
    ASSERT_TRUE(LoadDlgMgr::inst()->loadFile(LUMI_EXAMPLE_MODEL, false));
    ASSERT_TRUE(waitFor([] { return idle() && GraphMgr::inst()->getModelCnt() == 1; }, 60000));

    // The same tip in model editing: the bar over the 3D view.
    StatusBar* modelBar = widgets<OverlayMenu>().first()->findChild<StatusBar*>();
    ASSERT_NE(modelBar, nullptr);
    modelBar->setTipVisible(true);
    QLabel* modelTip = modelBar->findChild<QLabel*>("tipLabel");
    ASSERT_NE(modelTip, nullptr);
    ASSERT_TRUE(waitFor([modelTip] { return !modelTip->isHidden(); }));

    SliceDlgAid* aid = SliceDlgAid::inst();
    engine::SliceProfile profile;
    ASSERT_TRUE(aid->getBaseProfile(profile));
    machinePicture(profile.config.poly2img, DataMgr::machine(DMachinePlax89));
    aid->startSlice(QDir(dir.path()).filePath("cube10.jxs"), profile, true, false);
    ASSERT_TRUE(waitFor([&] { return !aid->isRunning() && idle() && shownTip(); }, 120000));
    // The fonts the preview's switch set in force.
    ASSERT_TRUE(waitForPosted());
    QLabel* tip = shownTip();
    ASSERT_NE(tip, nullptr);
    const int pixels = UiStateMgr::inst()->fontPixels()[0];
    EXPECT_EQ(QFontInfo(modelTip->font()).pixelSize(), pixels);
    EXPECT_EQ(QFontInfo(tip->font()).pixelSize(), pixels) << "the tip in the preview";
    // The message beside it has room too: the font size's own pixels.
    StatusBar* bar = qobject_cast<StatusBar*>(tip->parentWidget());
    ASSERT_NE(bar, nullptr);
    QLabel* message = bar->findChild<QLabel*>("message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(QFontInfo(message->font()).pixelSize(), UiStateMgr::inst()->fontPixels()[4])
        << message->text().toStdString();
    if (qEnvironmentVariableIsSet("LUMI_LOOK_SHOTS"))
        window->grab().save(qEnvironmentVariable("LUMI_LOOK_SHOTS") + "/preview-tip.png");
    UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
    emptyScene();
}

// A move of the user's mouse over the view's viewport, `held` the buttons
// down. Sent at once: QTest's move warps the display's own pointer, whose
// events come back late and over whatever window of another program on the
// shared display lies there.
void moveOver(QWidget* port, const QPoint& at, Qt::MouseButtons held)
{
    QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
}

// A press and release on a button of the overlay, through the 3D view as the
// user's mouse sends them; `whileDown` runs between the two. Nothing else is
// delivered while the button is held: press and moves reach it at once.
void pressThroughView(QWidget* button, const std::function<void()>& whileDown)
{
    QWidget* top = button->window();
    QGraphicsProxyWidget* proxy = top->graphicsProxyWidget();
    ASSERT_NE(proxy, nullptr);
    QGraphicsView* view = proxy->scene()->views().first();
    const QPoint inTop = button->mapTo(top, QPoint(10, 10));
    const QPoint at = view->mapFromScene(proxy->mapToScene(QPointF(inTop)));
    QWidget* port = view->viewport();
    moveOver(port, at - QPoint(1, 1), Qt::NoButton);
    moveOver(port, at, Qt::NoButton);
    // The hover's pictures settled before the press.
    ASSERT_TRUE(waitForPosted());
    QTest::mousePress(port, Qt::LeftButton, {}, at);
    // A hand never holds quite still.
    moveOver(port, at + QPoint(2, 1), Qt::LeftButton);
    whileDown();
    QTest::mouseRelease(port, Qt::LeftButton, {}, at + QPoint(2, 1));
    ASSERT_TRUE(waitForPosted());
}

bool samePicture(const QPixmap& a, const QString& path)
{
    return !a.isNull() && a.toImage() == QPixmap(path).toImage();
}

TEST(AppLookRoadTest, AToolOrOverlayButtonShowsItsPressedPictureWhileHeldDown)
{
    std::unique_ptr<MainWindow> window = openMainWindow(DMachineTarsel);
    ASSERT_TRUE(LoadDlgMgr::inst()->loadFile(LUMI_EXAMPLE_MODEL, false));
    ASSERT_TRUE(waitFor([] { return idle() && GraphMgr::inst()->getModelCnt() == 1; }, 60000));
    OverlayMenu* overlay = widgets<OverlayMenu>().first();

    // The Supports button over the view (its click enters support editing).
    ImgPushBtn* supports = nullptr;
    auto findSupports = [&] {
        for (ImgPushBtn* b : overlay->findChildren<ImgPushBtn*>())
            if (b->isVisible() && b->isEnabled() && samePicture(b->currentPixmap(), picturePath(Pic::MenuSupport)))
                supports = b;
        return supports != nullptr;
    };
    ASSERT_TRUE(waitFor(findSupports));
    ImgPushBtn::Slot down = ImgPushBtn::Normal;
    pressThroughView(supports, [&] {
        waitFor([&] { return (down = supports->currentSlot()) == ImgPushBtn::Pressed; });
    });
    EXPECT_EQ(down, ImgPushBtn::Pressed);
    ASSERT_TRUE(waitFor([] { return UiStateMgr::inst()->uiMode() == UiModeSupport; })) << "the click enters support editing";
    ASSERT_TRUE(waitFor(idle));
    UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);

    // A tool of the column, not checked yet, shown and usable again in model
    // editing: the pressed picture while down.
    EditMenu* menu = overlay->findChild<EditMenu*>();
    ImgExpandBtn* move = menu->btn(EditMenu::ToolMove);
    ASSERT_TRUE(waitFor([move] { return idle() && move->isVisible() && move->isEnabled(); }));
    ASSERT_TRUE(waitForPosted());
    ASSERT_FALSE(move->isChecked());
    bool pressedShown = false;
    pressThroughView(move, [&] {
        pressedShown = waitFor([&] { return samePicture(move->currentPixmap(), picturePath(Pic::MenuMove, PicPress)); });
    });
    EXPECT_TRUE(pressedShown);
    emptyScene();
}

} // namespace
