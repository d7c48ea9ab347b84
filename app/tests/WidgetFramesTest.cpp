// The dialog and panel frames, the picture buttons and the link widgets, on
// Qt's offscreen platform.
#include "base/TextMgr.h"
#include "ui/widgets/ConfigDlg.h"
#include "ui/widgets/ExpandBtnGrp.h"
#include "ui/widgets/ImgExpandBtn.h"
#include "ui/widgets/ImgPushBtn.h"
#include "ui/widgets/ImgRdoBtn.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/widgets/OverlayDlg.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScaledIndicatorStyle.h"

#include "testsupport/TempDir.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <string>

namespace {

// Four pictures of distinct colours in a folder of the test.
struct Pictures {
    lumitest::TempDir dir{"pictures"};
    // The index stands for a colour: 0 red, 1 green, 2 blue, 3 yellow, 4 gray. The tests pass the
    // paths as button pictures and recognise the one shown by that colour.
    QString paths[5];
    Pictures()
    {
        const QColor colours[5] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::gray};
        for (int i = 0; i < 5; ++i) {
            // One opaque colour over the whole picture, stored in a lossless format, so a single
            // pixel is enough to tell which picture a button shows.
            QImage img(8, 8, QImage::Format_RGB32);
            img.fill(colours[i]);
            paths[i] = QString::fromStdString(dir.file("p" + std::to_string(i) + ".png"));
            img.save(paths[i]);
        }
    }
};

// The pictures are written at the first call and then shared by the tests, which only read them.
const Pictures& pics()
{
    static Pictures s_pics;
    return s_pics;
}

// A null pixmap gives 0. No opaque picture can give that value, as its alpha byte is 255: red is
// 0xffff0000. So a missing picture does not pass for one of the colours.
QRgb colourOf(const QPixmap& pix) { return pix.isNull() ? 0 : pix.toImage().pixel(0, 0); }

// Exposes the frame's protected buttons.
struct OpenConfigDlg : ConfigDlg {
    OpenConfigDlg() : ConfigDlg(nullptr) {}
    // The tests address the buttons by their place in this list: 0 Import, 1 Export, 2 OK, 3
    // Cancel, 4 Save Configuration. Changing the order here changes what they check.
    QList<QPushButton*> row() const { return {m_importBtn, m_exportBtn, m_okBtn, m_cancelBtn, m_saveCfgBtn}; }
    QFrame* frame() const { return m_contentFrame; }
    // True while the frame still owes itself a new fit, which a language change asks for and the
    // next show carries out.
    bool pending() const { return m_adjustPending; }
};

} // namespace

// Receives the links the desktop services would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // The links in the order they came; the tests compare the count after each click.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls the handler by its name with a QUrl, so this has to stay a slot with
    // this signature.
    void open(const QUrl& url) { urls << url; }
};

TEST(ConfigDlg, ButtonsTextsAndRefitAfterALanguageChange)
{
    OpenConfigDlg dlg;
    const QList<QPushButton*> row = dlg.row();
    // isHidden() tells a button that was hidden explicitly from one that is merely not on screen
    // yet. Before show() isVisible() would be false for the whole row and prove nothing.
    EXPECT_TRUE(row[0]->isHidden());
    EXPECT_TRUE(row[1]->isHidden());
    EXPECT_EQ(row[2]->text(), TextMgr::text(TxtOK));
    EXPECT_EQ(row[3]->text(), TextMgr::text(TxtCancel));
    EXPECT_EQ(row[4]->text(), TextMgr::text(TxtSaveConfiguration));
    EXPECT_EQ(dlg.frame()->frameShape(), QFrame::StyledPanel);
    dlg.show();
    // The layout has placed the buttons once the window is exposed. Without that the x positions
    // compared below mean nothing, so the test stops here if it fails.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg, lumitest::kWaitMs));
    // OK, Cancel and Save Configuration at the right, in that order.
    EXPECT_LT(row[2]->x(), row[3]->x());
    EXPECT_LT(row[3]->x(), row[4]->x());
    EXPECT_GT(row[4]->x(), dlg.width() / 2);
    // The next part needs a hidden dialog: only then does the fit stay pending instead of being
    // done.
    dlg.hide();

    // A wrong text is planted first. Otherwise the old OK would still match and the check would
    // pass even if the event did nothing.
    row[2]->setText("stale");
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the next line sees the handler's result
    // without waiting.
    QApplication::sendEvent(&dlg, &change);
    EXPECT_EQ(row[2]->text(), TextMgr::text(TxtOK)) << "retranslated at once";
    EXPECT_TRUE(dlg.pending());
    // A content that grew while hidden is fitted at the next show only.
    dlg.frame()->setMinimumSize(500, 300);
    // Showing the dialog carries out the pending fit and clears the flag, and the frame then has
    // at least the 500 pixels asked for while it was hidden.
    dlg.show();
    EXPECT_FALSE(dlg.pending());
    EXPECT_GE(dlg.frame()->width(), 500);
}

TEST(OverlayDlg, FillsItsAreaWithItsColour)
{
    // The fourth number is the alpha, 96 of 255, so the panel is see-through and its own alpha can
    // be read back from the picture.
    OverlayDlg panel(QColor(15, 100, 180, 96));
    panel.resize(40, 30);
    // The format needs an alpha channel, and the transparent fill below makes sure that the alpha
    // read back comes from the panel alone.
    QImage img(40, 30, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // Without the window background: what the panel itself paints.
    panel.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    const QColor c = img.pixelColor(20, 15);
    EXPECT_EQ(c.alpha(), 96);
    // The tolerance covers rounding in premultiplied colours: 15 * 96 / 255 = 5.6 becomes 6, and 6
    // * 255 / 96 gives back about 16.
    EXPECT_NEAR(c.red(), 15, 2);
    EXPECT_NEAR(c.blue(), 180, 2);
}

TEST(ImgPushBtn, PicturesFollowPressDragReleaseAndEnabledState)
{
    const Pictures& p = pics();
    ImgPushBtn btn(30, 20, p.paths[0], p.paths[1], p.paths[2], "");
    EXPECT_EQ(btn.size(), QSize(30, 20));
    QSignalSpy clicks(&btn, &QAbstractButton::clicked);
    QTest::mousePress(&btn, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(btn.currentSlot(), ImgPushBtn::Pressed);
    QTest::mouseMove(&btn, QPoint(100, 100));
    // A hand-made move with the left button in the set of held buttons, which is what makes it a
    // drag. The button argument itself is NoButton, as moving changes no button.
    QMouseEvent out(QEvent::MouseMove, QPointF(100, 100), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&btn, &out);
    EXPECT_EQ(btn.currentSlot(), ImgPushBtn::Normal) << "dragged out";
    QMouseEvent back(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&btn, &back);
    EXPECT_EQ(btn.currentSlot(), ImgPushBtn::Normal) << "no pressed picture on re-entry";
    // The release is inside again, so it still counts as a click although the pointer had left in
    // between, and the picture goes to Hover because the mouse is over the button.
    QTest::mouseRelease(&btn, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(btn.currentSlot(), ImgPushBtn::Hover);
    EXPECT_EQ(clicks.count(), 1);

    // No disabled picture: the normal one shows, also when a parent disables it.
    btn.setEnabled(false);
    EXPECT_EQ(colourOf(btn.currentPixmap()), colourOf(QPixmap(p.paths[0])));
    btn.setEnabled(true);
    QWidget parent;
    // Created without a parent, then owned by the local parent widget through setParent(), which
    // deletes it at the end of the test.
    ImgPushBtn* child = new ImgPushBtn(30, 20, p.paths[0], p.paths[1], p.paths[2], p.paths[3]);
    child->setParent(&parent);
    // The child's own setEnabled() is not called; it has to notice the state it takes over from
    // its parent.
    parent.setEnabled(false);
    EXPECT_EQ(colourOf(child->currentPixmap()), colourOf(QPixmap(p.paths[3])));
    parent.setEnabled(true);
    EXPECT_EQ(child->currentSlot(), ImgPushBtn::Normal);

    // New pictures show in place.
    child->resetImage(p.paths[4], p.paths[1], p.paths[2], p.paths[3]);
    EXPECT_EQ(colourOf(child->currentPixmap()), colourOf(QPixmap(p.paths[4])));
}

TEST(PictureButtons, ADisabledButtonWithoutADisabledPictureIsDrawnFaded)
{
    const Pictures& p = pics();
    ImgPushBtn push(30, 20, p.paths[0], p.paths[1], p.paths[2], "");
    ImgRdoBtn radio(30, 20, p.paths[0], p.paths[1], p.paths[2], "");
    ImgExpandBtn expand(30, 20, 20, 20, p.paths[0], p.paths[1], p.paths[2], p.paths[3], "");
    ImgPushBtn own(30, 20, p.paths[0], p.paths[1], p.paths[2], p.paths[3]);
    // The casts give the list one element type, so the same checks run over three unrelated button
    // classes. The fourth button, own, is the counter-example with a disabled picture.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(&push), static_cast<QAbstractButton*>(&radio),
                               static_cast<QAbstractButton*>(&expand), static_cast<QAbstractButton*>(&own)}) {
        // A black background makes fading measurable: the weaker the red picture is drawn, the
        // lower the red value of the pixel.
        b->setStyleSheet("background: black");
        const QColor on = b->grab().toImage().pixelColor(5, 5);
        b->setEnabled(false);
        const QColor off = b->grab().toImage().pixelColor(5, 5);
        b->setEnabled(true);
        if (b == &own) {
            EXPECT_EQ(off, QColor(Qt::yellow)) << "its own disabled picture, at full strength";
            continue;
        }
        EXPECT_EQ(on, QColor(Qt::red)) << b->metaObject()->className();
        // Full red is 255, so the faded pixel must be below 255 * 2 / 3 = 170, and above 0 or the
        // picture would be gone.
        EXPECT_LT(off.red(), on.red() * 2 / 3) << b->metaObject()->className() << ": faded";
        EXPECT_GT(off.red(), 0) << b->metaObject()->className() << ": still its picture";
    }
}

TEST(ImgRdoBtn, CheckedPictureAndWholeAreaHits)
{
    const Pictures& p = pics();
    ImgRdoBtn a(30, 30, p.paths[0], p.paths[1], p.paths[2], p.paths[3]);
    ImgRdoBtn b(30, 30, p.paths[0], p.paths[1], p.paths[2], p.paths[3]);
    // A QButtonGroup is exclusive unless told otherwise: checking one button unchecks the other,
    // which the last step of this test relies on.
    QButtonGroup group;
    group.addButton(&a);
    group.addButton(&b);
    // Two pixels from the far corner of the 30 x 30 button, well away from where a usual radio
    // indicator or its text would sit.
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(28, 28));
    EXPECT_TRUE(a.isChecked()) << "the whole picture area reacts";
    EXPECT_EQ(colourOf(a.currentPixmap()), colourOf(QPixmap(p.paths[1])));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&a, &enter);
    EXPECT_EQ(colourOf(a.currentPixmap()), colourOf(QPixmap(p.paths[1]))) << "hovering keeps the checked picture";
    // Checked by code and not by a click: the group unchecks a, which has to go back to its normal
    // picture by itself.
    b.setChecked(true);
    EXPECT_EQ(colourOf(a.currentPixmap()), colourOf(QPixmap(p.paths[0])));
}

TEST(ExpandBtnGrp, ClickSequencesAsAUserSeesThem)
{
    const Pictures& p = pics();
    struct Case {
        const char* clicks;  // a, b: inside the hit area; s: A's strip outside it
        // The state expected after the last click of the sequence.
        bool aChecked, aExpanded, bChecked, bExpanded;
    };
    // A first click checks, further clicks on the checked button open and close its panel. Moving
    // to b carries the open state along: after "aa" a is open, so "aab" opens b; after "aaa" it is
    // closed, so "aaab" only checks b and one more click opens it.
    const Case cases[] = {
        {"a", true, false, false, false},
        {"aa", true, true, false, false},
        {"aaa", true, false, false, false},
        {"aab", false, false, true, true},
        {"aaab", false, false, true, false},
        {"aaabb", false, false, true, true},
        {"s", false, false, false, false},
    };
    // New buttons and a new group for each sequence, so no case starts from the state the one
    // before it left.
    for (const Case& c : cases) {
        // The button is 56 wide and its hit area 48, which leaves a strip of 8 pixels at x 48 to
        // 55. The "s" click at x 52 falls into it.
        ImgExpandBtn a(56, 48, 48, 48, p.paths[0], p.paths[1], p.paths[2], p.paths[3], p.paths[4]);
        ImgExpandBtn b(56, 48, 48, 48, p.paths[0], p.paths[1], p.paths[2], p.paths[3], p.paths[4]);
        ExpandBtnGrp group;
        group.addButton(&a);
        group.addButton(&b);
        for (const char* k = c.clicks; *k; ++k) {
            if (*k == 's')
                QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(52, 20));
            else
                QTest::mouseClick(*k == 'a' ? &a : &b, Qt::LeftButton, {}, QPoint(20, 20));
        }
        EXPECT_EQ(a.isChecked(), c.aChecked) << c.clicks;
        EXPECT_EQ(a.isExpanded(), c.aExpanded) << c.clicks;
        EXPECT_EQ(b.isChecked(), c.bChecked) << c.clicks;
        EXPECT_EQ(b.isExpanded(), c.bExpanded) << c.clicks;
    }

    // A button without a group, to see which signals setExpanded() itself sends.
    ImgExpandBtn a(56, 48, 48, 48, p.paths[0], p.paths[1], p.paths[2], p.paths[3], p.paths[4]);
    QSignalSpy expanded(&a, &ImgExpandBtn::expanded);
    QSignalSpy readyed(&a, &ImgExpandBtn::readyed);
    a.setExpanded(false);
    EXPECT_EQ(readyed.count(), 0) << "the current value emits nothing";
    a.setExpanded(true);
    EXPECT_EQ(readyed.count(), 1);
    EXPECT_EQ(expanded.count(), 0) << "setExpanded emits readyed, not expanded";
    // Expanding also checks the button, so an expanded button that is not checked does not come
    // out of this call.
    EXPECT_TRUE(a.isChecked());
}

// While the mouse button is held on a mode button's hit area its pressed
// (checked) picture shows; the release gives the click's pictures; a press on
// the strip beside the hit area changes nothing.
TEST(ImgExpandBtn, HeldDownShowsThePressedPicture)
{
    const Pictures& p = pics();
    // The expected colours come from the picture files, read the same way as the button's pixmap,
    // so both sides of a comparison went through the same loading.
    const QRgb normal = colourOf(QPixmap(p.paths[0])), pressed = colourOf(QPixmap(p.paths[1]));
    const QRgb expand = colourOf(QPixmap(p.paths[3]));
    ImgExpandBtn a(56, 48, 48, 48, p.paths[0], p.paths[1], p.paths[2], p.paths[3], p.paths[4]);
    ExpandBtnGrp group;
    group.addButton(&a);

    QTest::mousePress(&a, Qt::LeftButton, {}, QPoint(52, 20));
    EXPECT_EQ(colourOf(a.currentPixmap()), normal) << "the strip does not react";
    QTest::mouseRelease(&a, Qt::LeftButton, {}, QPoint(52, 20));

    QTest::mousePress(&a, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(colourOf(a.currentPixmap()), pressed) << "held, not checked yet";
    // The pressed picture is also the checked one, so the state is asked for separately: the press
    // changes the look, the release changes the state.
    EXPECT_FALSE(a.isChecked());
    QTest::mouseRelease(&a, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(a.isChecked());
    EXPECT_EQ(colourOf(a.currentPixmap()), expand) << "checked, the mouse over it";

    // Held again on the checked button: pressed; released: its panel opens.
    QTest::mousePress(&a, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(colourOf(a.currentPixmap()), pressed);
    QTest::mouseRelease(&a, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(a.isExpanded());
    // The picture is the same as after the first click; the opened panel shows in isExpanded(),
    // not in the colour.
    EXPECT_EQ(colourOf(a.currentPixmap()), expand);
}

TEST(LinkWidgets, WhichButtonsOpenTheLink)
{
    UrlCatcher catcher;
    // The handler is registered for the whole process and for the file scheme, so the clicks below
    // reach the catcher and no desktop program is started.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    LinkLabel label("out", nullptr);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_TRUE(catcher.urls.isEmpty()) << "no link, nothing opens";
    label.setUrl("file:///tmp/out");
    QTest::mouseClick(&label, Qt::RightButton);
    // The counts below build on this one, so the test stops if it is wrong.
    ASSERT_EQ(catcher.urls.size(), 1) << "any button opens the label's link";
    LinkButton button(nullptr);
    button.setUrl("file:///tmp/other");
    QTest::mouseClick(&button, Qt::RightButton);
    // Still the one link of the label: the right click on the button added nothing.
    EXPECT_EQ(catcher.urls.size(), 1) << "only the left button opens the button's link";
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(catcher.urls.size(), 2);
    // Taken back before the catcher goes out of scope; the registration would otherwise outlive
    // this test.
    QDesktopServices::unsetUrlHandler("file");

    ProgressBar bar(nullptr);
    EXPECT_TRUE(bar.styleSheet().contains("#3add36"));
    EXPECT_TRUE(bar.styleSheet().contains("text-align:center"));
}

// The indicator squares of check boxes and radio buttons at the text sizes of
// the three font sizes: the platform's size at the small one, and growing
// with the text, as the control's text does.
TEST(ScaledIndicatorStyle, IndicatorsGrowWithTheFont)
{
    // Declared before the widgets, so it is destroyed after them. setStyle() does not take
    // ownership.
    ScaledIndicatorStyle style;
    QCheckBox check(QStringLiteral("Hollow"));
    QRadioButton radio(QStringLiteral("Add"));
    check.setStyle(&style);
    radio.setStyle(&style);
    // The metric of the application's own style, as the lower bound the scaled squares must keep
    // at small text sizes.
    const int platform = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
    // Asks the style for the indicator rectangle just as painting does: initFrom() takes the
    // rectangle, font metrics and state from the widget, so a new font set on the widget reaches
    // the style.
    auto indicator = [&style](QAbstractButton* b, QStyle::SubElement element) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        return style.subElementRect(element, &opt, b).size();
    };
    QSize last;
    // The sizes must rise, since each square is compared with the one before. The first round has
    // none to compare with and is left out by px > 12.
    for (int px : {12, 18, 24, 40}) {
        QFont font = check.font();
        font.setPixelSize(px);
        check.setFont(font);
        radio.setFont(font);
        const QSize box = indicator(&check, QStyle::SE_CheckBoxIndicator);
        const QSize round = indicator(&radio, QStyle::SE_RadioButtonIndicator);
        const int line = QFontMetrics(font).height();
        EXPECT_EQ(box.width(), box.height()) << px;
        EXPECT_GE(box.width(), platform) << px;
        // The square reaches at least four fifths of the line height, in whole pixels: a line of
        // 22 asks for 22 * 4 / 5 = 17.
        EXPECT_GE(box.width(), line * 4 / 5) << px;
        EXPECT_GE(round.width(), line * 4 / 5) << px;
        if (px > 12)
            EXPECT_GT(box.width(), last.width()) << px << " px text";
        last = box;
        // The control's own size makes room for it.
        EXPECT_GE(check.sizeHint().height(), box.height()) << px;
    }
    // A null style puts the widgets back on the application's style, so they no longer refer to
    // the local one.
    check.setStyle(nullptr);
    radio.setStyle(nullptr);
}

#include "WidgetFramesTest.moc"
