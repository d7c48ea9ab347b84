// The print-file preview: a jxs written by the real engine from a 10 mm cube
// (facts, slider, inverted layers), stand-in models for the time rule, the
// pixel-density cases and a file without layers, the Print button's rule,
// Back, a refused drop and the machine status panel's look beside the one
// over the 3D view, over the scene facade on scripted graph managers.
#include "support/CubeEngineSource.h"
#include "fake/GraphScript.h"

#include "base/DataMgr.h"
#include "back/facade/GraphMgr.h"
#include "base/PathMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/preview/ImageGScene.h"
#include "ui/preview/ImageGView.h"
#include "ui/preview/ImageViewWgt.h"
#include "ui/overlay/OverlayMenu.h"
#include "ui/status/MStatusDlg.h"
#include "ui/widgets/ImgPushBtn.h"
#include "ui/widgets/RangeSlider.h"
#include "ui/widgets/RangeSliderWgt.h"

#include "engine/ModelSource.h"
#include "engine/SliceMgr.h"
#include "engine/SliceProfile.h"
#include "graph/JxsModel.h"
#include "qvmesh/JxsParser.h"
#include "qvmesh/QVMParser.h"
#include "qvmesh/Simple3DObject.h"
#include "qvslicer/ConfigParser.h"
#include "qvslicer/DiskFile.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFontInfo>
#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QLineF>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cmath>

using enginetest::CubeSource;
using enginetest::baseProfile;
using enginetest::makeModel;

namespace {

// A print file of given facts whose layer i is filled with grey i.
class StandInModel : public graph::SliceModel {
public:
    explicit StandInModel(graph::SliceModelInfo info) : m_info(info) {}
    bool modelInfo(graph::SliceModelInfo& info) override
    {
        info = m_info;
        return true;
    }
    bool previewImage(QImage&) override { return false; }
    // Layers count from 0, so with three layers index 2 is the last. A request past the end
    // returns false and leaves `data` as it was.
    bool layerData(graph::SliceModelLayerData& data, unsigned int layer) override
    {
        if (layer >= m_info.layerCount)
            return false;
        data.image = QImage(int(m_info.resolutionX), int(m_info.resolutionY), QImage::Format_Grayscale8);
        // The grey value tells which layer is on show. It must stay within 0 to 255, which the few
        // layers used here do.
        data.image.fill(QColor(int(layer), int(layer), int(layer)));
        return true;
    }

private:
    graph::SliceModelInfo m_info;
};

// Builds a file's facts from the values that vary between tests; the rest are fixed so that the
// expected texts can be written out. The sizes are the platform in millimetres and the pixels its
// resolution, and their quotient is the density that decides about stretching.
graph::SliceModelInfo facts(float sizeX, float sizeY, uint32_t pixelX, uint32_t pixelY,
                            uint32_t layers = 3)
{
    graph::SliceModelInfo i;
    i.machineSizeX = sizeX;
    i.machineSizeY = sizeY;
    i.resolutionX = pixelX;
    i.resolutionY = pixelY;
    i.layerCount = layers;
    i.layerHeight = 0.05f;
    // Read as minutes: 125 shows as "2 Hours 5 Minutes".
    i.printTime = 125;
    i.normalExposure = 8.0f;
    i.bottomExposure = 35.5f;
    i.bottomLayerCount = 4;
    return i;
}

class ImageViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // `w` is a member and so exists before SetUp runs. The machine and the mode set here reach
        // a finished widget, which has to follow them as changes.
        fakegraph::reset();
        UiStateMgr::inst()->setMachineId(DMachineTarsel69, nullptr);
        UiStateMgr::inst()->setUiMode(UiModePrintPreview, nullptr);
        w.resize(1000, 700);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, lumitest::kWaitMs));
    }
    ImageGScene* scene() const { return w.view()->imageScene(); }
    RangeSlider* slider() const { return scene()->layerSlider()->slider(); }
    // Delivered as the load job delivers it, and what its receivers queued
    // run.
    void load(graph::SliceModelPtr model, const QString& file)
    {
        emit GraphMgr::inst()->sliceModelLoaded(std::move(model), file);
        EXPECT_TRUE(lumitest::waitForPosted());
    }
    // The six facts in the order shown: print time, layer height, layer count, bottom layer count,
    // normal exposure and bottom exposure.
    QStringList factTexts() const
    {
        QStringList t;
        for (int i = 0; i < 6; ++i)
            t << w.factValue(i)->text();
        return t;
    }

    ImageViewWgt w;
};

TEST_F(ImageViewTest, EngineCubeShowsItsFactsAndInvertedLayers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CubeSource source;
    engine::setModelSource(&source);
    engine::SliceProfile profile;
    ASSERT_TRUE(baseProfile(DataMgr::machine(DMachineTarsel69), profile));
    const QString file = dir.filePath("cube.jxs");
    const DatMachine& machine = DataMgr::machine(DMachineTarsel69);
    // The thumbnails are made in the sizes that the machine's data gives. They are filled because
    // a new `QImage` holds undefined pixels.
    QImage small(machine.smallThumb, QImage::Format_RGB32), normal(machine.normalThumb, QImage::Format_RGB32);
    small.fill(Qt::gray);
    normal.fill(Qt::darkGray);
    const int rc = SliceMgr::inst()->slice({makeModel()}, profile, small, normal, file, nullptr, nullptr);
    // Taken back before the result is checked, because a failing assertion leaves the test at once
    // and `source` is a local object.
    engine::setModelSource(nullptr);
    ASSERT_EQ(rc, 0) << SliceMgr::inst()->errorString().toStdString();

    auto data = std::make_shared<qvmesh::JxsData>();
    // The parser returns 0 on success. `encodeName` turns the path into the file system's own
    // encoding, which a plain C++ file name needs.
    ASSERT_EQ(qvmesh::JxsParser().loadFile(data, QFile::encodeName(file).toStdString()), 0);
    auto model = std::make_shared<graph::JxsModel>();
    model->setData(data);
    load(model, file);

    const QStringList t = factTexts();
    EXPECT_EQ(t[1], "0.18mm");
    EXPECT_EQ(t[2], "58");
    graph::SliceModelInfo info;
    model->modelInfo(info);
    // Compared with what the model itself reports, so the test does not depend on the profile's
    // value. The exposure and the time below are checked by their wording alone for the same
    // reason.
    EXPECT_EQ(t[3], QString::number(info.bottomLayerCount));
    EXPECT_TRUE(t[4].endsWith(" Seconds")) << t[4].toStdString();
    EXPECT_TRUE(t[0].contains(" Hours ") && t[0].endsWith(" Minutes")) << t[0].toStdString();

    // The slider counts from 1 and the layers from 0: 58 layers give the range 1 to 58, and value
    // n shows index n - 1.
    EXPECT_EQ(slider()->minimum(), 1);
    EXPECT_EQ(slider()->maximum(), 58);
    EXPECT_EQ(slider()->lowerValue(), 1);
    EXPECT_EQ(slider()->upperValue(), 58);
    EXPECT_TRUE(slider()->isEnabled());
    ASSERT_TRUE(scene()->picture()->isVisible());

    // Layer 1 shown inverted: the cube's middle dark, the corner white.
    graph::SliceModelLayerData layer;
    // Index 0 is the layer behind the slider's lower value of 1, so this fetches the source of the
    // picture now shown.
    ASSERT_TRUE(GraphMgr::inst()->getSliceLayerImage(model, 0, layer));
    const QImage raw = layer.image;
    const QImage shown = scene()->picture()->pixmap().toImage();
    ASSERT_EQ(shown.height(), raw.height());
    // A stretched picture differs from the raw layer in width only; the height was compared just
    // above.
    EXPECT_EQ(scene()->displayWidth(), scene()->stretched() ? shown.width() : raw.width());
    const QPoint mid(raw.width() / 2, raw.height() / 2);
    // Makes the next check meaningful: the middle has to be bright in the file before its dark
    // counterpart on screen proves the inversion.
    EXPECT_GT(qGray(raw.pixel(mid)), 128) << "the cube's section is exposed";
    // Each image is sampled at its own middle, since their widths may differ. Inverting means 255
    // minus the grey, so 255 becomes 0.
    EXPECT_EQ(qGray(shown.pixel(shown.width() / 2, shown.height() / 2)), 255 - qGray(raw.pixel(mid)));
    EXPECT_EQ(qGray(shown.pixel(0, 0)), 255 - qGray(raw.pixel(0, 0)));

    // Fitted after the layout: the picture stands centred in the view.
    EXPECT_TRUE(lumitest::waitFor([&] {
        // The layout settles some time after loading, hence the wait. One pixel of tolerance
        // covers the rounding of odd sizes.
        const QRectF at = scene()->picture()->sceneBoundingRect();
        return std::abs(at.center().x() - scene()->width() / 2) <= 1.0
               && std::abs(at.center().y() - scene()->height() / 2) <= 1.0;
    }));
    // The same condition once more, now as separate checks that print the actual coordinates if
    // the wait ran out.
    const QRectF box = scene()->picture()->sceneBoundingRect();
    EXPECT_NEAR(box.center().x(), scene()->width() / 2, 1.0);
    EXPECT_NEAR(box.center().y(), scene()->height() / 2, 1.0);
}

TEST_F(ImageViewTest, PrintTimeAndExposuresRead)
{
    struct Case {
        uint32_t minutes;
        // Hours are the whole 60s and minutes the remainder: 125 = 2 * 60 + 5. Both parts are
        // shown even when zero, and the wording stays plural for 1.
        QString text;
    } cases[] = {{125, "2 Hours 5 Minutes"}, {45, "0 Hours 45 Minutes"}, {60, "1 Hours 0 Minutes"}};
    for (const Case& c : cases) {
        graph::SliceModelInfo i = facts(100, 60, 1000, 600);
        i.printTime = c.minutes;
        load(std::make_shared<StandInModel>(i), "a.jxs");
        EXPECT_EQ(w.factValue(0)->text(), c.text) << c.minutes;
    }
    // Checks the model loaded last; `mid(1)` leaves out the time, which the loop has covered.
    // Whole numbers lose their decimals, so 8.0 reads "8", while 35.5 keeps its fraction.
    EXPECT_EQ(factTexts().mid(1),
              (QStringList{"0.05mm", "3", "4", "8 Seconds", "35.5 Seconds"}));
}

TEST_F(ImageViewTest, UnequalPixelDensitiesStretchThePicture)
{
    // Density is pixels divided by millimetres on each axis. In the second row 600 / 60.004 is
    // about 9.9993, which differs from 10 by less than 0.001 and counts as equal. In the last two
    // rows the lower density is 5 per mm, and 100 mm * 5 gives the width of 500.
    struct Case {
        float sizeX, sizeY;
        uint32_t pixelX, pixelY;
        bool stretched;
        int width;
    } cases[] = {
        {100, 60, 1000, 600, false, 1000},         // 10 and 10 per mm
        {100, 60.004f, 1000, 600, false, 1000},    // within 0.001
        {100, 60, 1000, 300, true, 500},           // vertical density lower
        {100, 60, 500, 600, true, 500},            // horizontal density lower
    };
    for (const Case& c : cases) {
        load(std::make_shared<StandInModel>(facts(c.sizeX, c.sizeY, c.pixelX, c.pixelY)), "a.jxs");
        EXPECT_EQ(scene()->stretched(), c.stretched) << c.pixelX << "x" << c.pixelY;
        EXPECT_EQ(scene()->displayWidth(), c.width);
        const QPixmap shown = scene()->picture()->pixmap();
        EXPECT_EQ(shown.width(), c.width);
        // The height stays the file's own number of rows in all four cases; only the width is
        // adapted.
        EXPECT_EQ(shown.height(), int(c.pixelY));
    }
}

TEST_F(ImageViewTest, SliderValueShowsThePreviousIndexAndZoomSurvives)
{
    load(std::make_shared<StandInModel>(facts(100, 60, 100, 60, 3)), "a.jxs");
    EXPECT_EQ(qGray(scene()->picture()->pixmap().toImage().pixel(0, 0)), 255) << "grey 0 shown white";

    // An angle of 240 is two notches, hence the factor 1.1 twice below. The pointer is at (10,10),
    // well away from the middle, so a zoom about the pointer would fail the centre check.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Fitting first gives a known scale to multiply, whatever the layout did before.
    scene()->zoomToFit();
    const float fitted = scene()->zoom();
    // The spot of the picture under the scene's centre, kept in the picture's own coordinates.
    // After the zoom it is mapped back and may have moved by less than 0.01.
    const QPointF centre = scene()->picture()->mapFromScene(scene()->sceneRect().center());
    QApplication::sendEvent(w.view()->viewport(), &wheel);
    EXPECT_FLOAT_EQ(scene()->zoom(), fitted * 1.1f * 1.1f);
    const QTransform zoomed = scene()->picture()->transform();
    EXPECT_LT(QLineF(scene()->picture()->mapToScene(centre), scene()->sceneRect().center()).length(), 0.01)
        << "zoomed about the view's centre";

    // Value 3 is layer index 2, filled with grey 2 and shown as 255 - 2 = 253.
    slider()->setLowerValue(3);
    EXPECT_EQ(qGray(scene()->picture()->pixmap().toImage().pixel(0, 0)), 255 - 2);
    // Comparing the whole transform covers the position as well as the scale.
    EXPECT_EQ(scene()->picture()->transform(), zoomed) << "a layer change keeps the zoom";
    scene()->zoomToFit();
    EXPECT_FLOAT_EQ(scene()->zoom(), fitted);
}

TEST_F(ImageViewTest, FileWithoutLayersGetsADisabledOneValueSlider)
{
    // With no layers the range cannot be 1 to 0, so it shrinks to the single value 1 and the
    // slider is disabled.
    load(std::make_shared<StandInModel>(facts(100, 60, 100, 60, 0)), "empty.jxs");
    EXPECT_EQ(slider()->minimum(), 1);
    EXPECT_EQ(slider()->maximum(), 1);
    EXPECT_FALSE(slider()->isEnabled());
    EXPECT_FALSE(scene()->picture()->isVisible());
    EXPECT_EQ(w.factValue(2)->text(), "0") << "the facts still show";
    scene()->zoomToFit();  // nothing to fit: must not divide by zero
    EXPECT_FLOAT_EQ(scene()->zoom(), 1.0f);
    scene()->picture()->show();  // even a visible null pixmap is left alone
    scene()->zoomToFit();
    EXPECT_FLOAT_EQ(scene()->zoom(), 1.0f);
    // The transform must still be the identity; a scale computed from a picture of zero width
    // would be infinite.
    EXPECT_EQ(scene()->picture()->transform(), QTransform());

    load(std::make_shared<StandInModel>(facts(100, 60, 100, 60, 2)), "a.jxs");
    EXPECT_TRUE(slider()->isEnabled()) << "the next file with layers takes the slider back";
    EXPECT_EQ(slider()->maximum(), 2);
}

TEST_F(ImageViewTest, PrintFollowsSuffixAndMachineBackLeavesTheMode)
{
    struct Case {
        const char* file;
        // The button depends on the file's suffix together with what the machine supports. The
        // first row also shows that the suffix is matched without regard to case.
        DMachineId machine;
        bool enabled;
    } cases[] = {
        {"cube.JXS", DMachineTarsel69, true},  // jxs bit
        {"cube.jxs", DMachineTarsel, false},   // no jxs bit
        {"cube.kmt", DMachinePlax60, true},    // kmt bit
        {"cube.kmt", DMachineTarsel69, false}, // no kmt bit
        {"cube.jxg", DMachinePlax60, false},   // not printed from here
    };
    // One model serves all the cases, so only the file name and the machine can make the
    // difference.
    auto model = std::make_shared<StandInModel>(facts(100, 60, 100, 60));
    for (const Case& c : cases) {
        UiStateMgr::inst()->setMachineId(c.machine, nullptr);
        load(model, c.file);
        EXPECT_EQ(w.printButton()->isEnabled(), c.enabled) << c.file << " on " << int(c.machine);
    }
    // A machine change re-decides for the file held.
    UiStateMgr::inst()->setMachineId(DMachineTarsel69, nullptr);
    load(model, "cube.jxs");
    // Nothing is loaded after this change, so the button can only go off if the widget remembers
    // the file name and decides again.
    UiStateMgr::inst()->setMachineId(DMachineTarsel, nullptr);
    EXPECT_FALSE(w.printButton()->isEnabled());

    UiStateMgr::inst()->setMachineId(DMachineTarsel69, nullptr);
    // Sets the starting mode explicitly, so that the model mode expected after the click can only
    // come from the Back button.
    UiStateMgr::inst()->setUiMode(UiModePrintPreview, nullptr);
    QTest::mouseClick(w.backButton(), Qt::LeftButton);
    EXPECT_EQ(UiStateMgr::inst()->uiMode(), UiModeModel);
}

TEST_F(ImageViewTest, DropOfAModelIsRefusedInThisMode)
{
    // Only lends a folder for the paths; neither file is created, so the decision rests on the
    // name.
    QTemporaryDir dir;
    struct Case {
        const char* name;
        bool accepted;
    } cases[] = {{"part.stl", false}, {"cube.jxs", true}};
    for (const Case& c : cases) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(dir.filePath(c.name))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Clears the flag so that acceptance has to come from the view's handler.
        enter.setAccepted(false);
        QApplication::sendEvent(w.view()->viewport(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted) << c.name;
    }
}

} // namespace

// The machine status panel over the print-file preview reads as the one over
// the 3D view: one font and one size of its buttons at each font setting.
TEST_F(ImageViewTest, StatusPanelTakesTheFontAndButtonsOfTheOneOverTheView)
{
    OverlayMenu menu;
    menu.resize(1000, 700);
    menu.show();
    MStatusDlg* overView = menu.findChild<MStatusDlg*>();
    // The second panel lives in the overlay of the preview's scene, while the first belongs to a
    // menu built just for this test.
    MStatusDlg* overPreview = scene()->overlay()->findChild<MStatusDlg*>();
    ASSERT_NE(overView, nullptr);
    ASSERT_NE(overPreview, nullptr);
    // What a panel shows: its captions' pixel size, then its buttons' sizes.
    UiStateMgr* ui = UiStateMgr::inst();
    // Returns a panel's look as one flat list: the pixel size of each caption, then width and
    // height of each button. Comparing two lists thus also compares how many captions and buttons
    // there are and in what order.
    auto look = [ui](MStatusDlg* panel) {
        panel->show();
        // The font size taken: the first caption at its pixels.
        EXPECT_TRUE(lumitest::waitFor([&] {
            const QList<QLabel*> labels = panel->findChildren<QLabel*>();
            return !labels.isEmpty() && QFontInfo(labels.first()->font()).pixelSize() == ui->fontPixels()[0];
        }));
        // What the font change has posted must run before the buttons are measured, or they could
        // still have their former sizes.
        EXPECT_TRUE(lumitest::waitForPosted());
        std::vector<int> out;
        for (QLabel* l : panel->findChildren<QLabel*>())
            out.push_back(QFontInfo(l->font()).pixelSize());
        for (ImgPushBtn* b : panel->findChildren<ImgPushBtn*>()) {
            out.push_back(b->width());
            out.push_back(b->height());
        }
        return out;
    };
    // Each setting differs from the one before it, so every pass is a real change for both panels.
    for (FontSize size : {FontSizeLarge, FontSizeSmall, FontSizeMedium}) {
        ui->setFontSize(size, nullptr);
        const std::vector<int> view = look(overView);
        EXPECT_EQ(look(overPreview), view) << "font size " << int(size);
        ASSERT_FALSE(view.empty());
        EXPECT_EQ(view.front(), ui->fontPixels()[0]) << "font size " << int(size);
        // The last entry is the height of the last button: 16, 24 or 32 pixels for small, medium
        // and large. Checking it keeps two panels that are wrong in the same way from passing.
        EXPECT_EQ(view.back(), size == FontSizeSmall ? 16 : size == FontSizeMedium ? 24 : 32);
    }
    // The font size belongs to the shared manager and would otherwise carry over into later tests.
    ui->setFontSize(FontSizeSmall, nullptr);
}
