// The jxg layer viewer over the scene facade on scripted graph managers: the title and the
// view's shape from the header, the preview picture at 0 and layers above,
// an emptied layer field, and the picture's zoom bounds and snapping drag.
#include "back/facade/GraphMgr.h"
#include "ui/mainwnd/ImgViewDlg.h"
#include "ui/mainwnd/ImgViewWgt.h"

#include "graph/JxgModel.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

namespace {

// Builds a model in memory, without a file. The layers carry a height and an exposure but no
// picture data, so tests can judge a layer's image by its size alone.
graph::JxgModelPtr jxg(uint32_t width, uint32_t height, int layers)
{
    auto data = std::make_shared<qvmesh::JxgData>();
    data->header.imageWidth = width;
    data->header.imageHeight = height;
    data->header.layerThickness = 0.05f;
    data->header.printTime = 12345;
    // The preview's 4x2 matches none of the layer sizes used, so an image's size tells which of
    // the two is shown. The 8 pixels assigned below are 4 * 2 and must follow any change here.
    data->previewWidth = 4;
    data->previewHeight = 2;
    data->previewPixels.assign(8, 0xFFFF);
    for (int i = 0; i < layers; ++i) {
        qvmesh::JxgLayer l;
        // The height grows by one thickness per layer: 0.05 for the first, 0.15 for the third.
        l.z = 0.05f * float(i + 1);
        l.exposureTime = 8.0f;
        data->layers.push_back(l);
    }
    auto model = std::make_shared<graph::JxgModel>();
    model->setData(data);
    return model;
}

TEST(ImgViewDlgTest, TitleAndViewShapeFromTheHeader)
{
    // The view keeps the image's proportions within a limit for each direction. For landscape 735
    // * 1440 / 2560 = 413.4, cut to 413; for portrait 560 * 1440 / 2560 = 315. A header with a
    // zero height falls back to a square.
    struct Case {
        uint32_t x, y;
        QSize view;
    } cases[] = {
        {2560, 1440, {735, 413}}, // landscape
        {1440, 2560, {315, 560}}, // portrait
        {2560, 0, {560, 560}},    // no height: nothing to divide by
        {0, 0, {560, 560}},
    };
    // One dialog takes all the cases in turn, so each must replace the shape left by the one
    // before.
    ImgViewDlg dlg(nullptr);
    for (const Case& c : cases) {
        dlg.setModel(jxg(c.x, c.y, 500));
        dlg.initWidget("/some/folder/part.jxg");
        EXPECT_EQ(dlg.imageView()->size(), c.view) << c.x << "x" << c.y;
    }
    // The title holds the file name without its folder, then layer count, layer thickness and
    // print time, the last in plain seconds.
    EXPECT_EQ(dlg.windowTitle(), "part.jxg - 500/0.05mm/12345s");
    EXPECT_EQ(dlg.slider()->maximum(), 500);
    EXPECT_EQ(ImgViewDlg::toString(12.5f), "12.5");
    EXPECT_EQ(ImgViewDlg::toString(10.0f), "10");
}

TEST(ImgViewDlgTest, PreviewAtZeroLayersAboveAndAnEmptiedField)
{
    ImgViewDlg dlg(nullptr);
    dlg.setModel(jxg(40, 20, 3));
    dlg.initWidget("a.jxg");
    dlg.updateLayer(0);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg, lumitest::kWaitMs));
    // Remembered before the layout settles, to show later that the view's growth did not push the
    // dialog larger in turn.
    const QSize dialog = dlg.size();
    // The view has followed the dialog's size (the sign its layout ran), and
    // the dialog has not grown with it.
    EXPECT_TRUE(lumitest::waitFor([&] { return dlg.imageView()->width() == dlg.width() - 45 - 20; }));
    ASSERT_TRUE(lumitest::waitForPosted());
    EXPECT_EQ(dlg.size(), dialog) << "the view's size follows the dialog without outgrowing it";
    EXPECT_EQ(dlg.imageView()->width(), dlg.width() - 45 - 20);
    EXPECT_EQ(dlg.imageView()->image().size(), QSize(4, 2)) << "the preview picture";
    EXPECT_FALSE(dlg.infoLabel()->isVisible());

    // Position 0 is the preview, so position 1 is the first layer, at index 0. Its image takes the
    // header's 40x20.
    dlg.slider()->setValue(1);
    EXPECT_EQ(dlg.layerField()->text(), "1");
    EXPECT_EQ(dlg.imageView()->image().size(), QSize(40, 20)) << "layer index 0";
    EXPECT_TRUE(dlg.infoLabel()->isVisible());
    EXPECT_EQ(dlg.infoLabel()->text(), "8s/0.05mm");

    dlg.layerField()->setFocus();
    // An empty field holds no number. Confirming it must lead to 0, which brings back the preview
    // and hides the layer's label.
    dlg.layerField()->clear();
    QTest::keyClick(dlg.layerField(), Qt::Key_Return);
    EXPECT_EQ(dlg.layerField()->text(), "0");
    EXPECT_EQ(dlg.slider()->value(), 0);
    EXPECT_FALSE(dlg.infoLabel()->isVisible());
    dlg.done(0);
}

// Delivers one vertical turn directly to the widget; 120 is a notch forward and -120 a notch back.
// The point (50,50) is the middle of the 100x100 widget used below.
void wheel(QWidget& w, int delta)
{
    QWheelEvent e(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
}

TEST(ImgViewDlgTest, ZoomStaysBetweenFitAndTwoAndSmallDragsSnapBack)
{
    ImgViewWgt w;
    w.resize(100, 100);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, lumitest::kWaitMs));
    QImage image(200, 100, QImage::Format_Grayscale8);
    image.fill(128);
    w.setImage(image);
    // The tighter direction decides: 100 / 200 = 0.5 against 100 / 100 = 1. The picture is then
    // drawn 100x50, which leaves (100 - 50) / 2 = 25 pixels above it.
    EXPECT_FLOAT_EQ(w.fitScale(), 0.5f);
    EXPECT_EQ(w.offset(), QPoint(0, 25));

    wheel(w, -120);
    EXPECT_FLOAT_EQ(w.scale(), 0.5f) << "never below the fit";
    // Fills the width: a small drag to the right snaps back; a longer one stays.
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    // Three pixels from the press, a distance at which the picture still sticks to the edge.
    QMouseEvent move(QEvent::MouseMove, QPointF(53, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    EXPECT_EQ(w.offset().x(), 0);
    QMouseEvent far(QEvent::MouseMove, QPointF(73, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &far);
    // The 20 is the distance from the previous move at 53, not the 23 from the press at 50.
    EXPECT_EQ(w.offset().x(), 20);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(73, 50));

    // Far more notches than needed, so the scale is pressed against its upper bound.
    for (int i = 0; i < 20; ++i)
        wheel(w, 120);
    EXPECT_FLOAT_EQ(w.scale(), 2.0f) << "never above 2";

    // The pixels differ from the first image and only the size agrees, so it is the size that
    // decides whether zoom and offset are kept.
    QImage same(200, 100, QImage::Format_Grayscale8);
    same.fill(0);
    const QPoint offset = w.offset();
    w.setImage(same);
    EXPECT_FLOAT_EQ(w.scale(), 2.0f) << "an image of the same size keeps the zoom";
    EXPECT_EQ(w.offset(), offset);
    w.setImage(QImage(50, 50, QImage::Format_Grayscale8));
    EXPECT_FLOAT_EQ(w.scale(), 2.0f) << "fitted again: 100 / 50";
    // The new fit happens to equal the upper bound, so the scale alone would not show a refit. The
    // offset does: the picture fills the widget exactly and starts at its corner.
    EXPECT_EQ(w.offset(), QPoint(0, 0));
}

} // namespace
