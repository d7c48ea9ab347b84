// The step guide on the virtual X server: hidden after start, the steps in
// order with their frames, clicks kept from the view, placement by font
// size, the pictures of each language and the en_US ones as the fallback
// of other languages.
#include "fake/GraphScript.h"

#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/widgets/ImgPushBtn.h"
#include "ui/overlay/OverlayMenu.h"
#include "ui/overlay/WizardMenu.h"
#include "ui/overlay/WizardWgt.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

// Opens the guide's steps and its mouse handler to the tests and brings the overlay menu it needs.
// Steps are counted from 1, as currentIndex() counts them, with 0 for no step shown.
class TestWizardMenu : public WizardMenu {
public:
    TestWizardMenu() : WizardMenu(nullptr, &overlay)
    {
        // A fixed size, so that the point (5, 690) pressed in the test lies inside the guide, near
        // its lower left corner.
        resize(1000, 700);
    }
    // Takes 1 to 3; the list itself starts at 0, and 0 is not a valid argument here.
    WizardWgt* step(int i) { return m_steps[i - 1]; }
    QPushButton* continueOf(int i) { return step(i)->findChild<QPushButton*>(); }
    ImgPushBtn* closeOf(int i) { return step(i)->findChild<ImgPushBtn*>(); }
    // Calls the handler directly and tells whether it kept the press. A new mouse event starts out
    // accepted, so it is set to ignored first; otherwise a handler that does nothing would look
    // like one that accepts.
    bool pressAccepted(const QPoint& at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        press.ignore();
        mousePressEvent(&press);
        return press.isAccepted();
    }
    OverlayMenu overlay;
};

// Step 1 and "en_US" give wizard/1_en_US.png in the data folder.
QString picture(int step, const char* lang)
{
    return QDir(PathMgr::inst()->dataDir()).filePath(QString("wizard/%1_%2.png").arg(step).arg(lang));
}

class WizardMenuTest : public ::testing::Test {
protected:
    // Both objects are shared by the whole process, so each test of the fixture starts from the
    // small font and English, whatever ran before.
    void SetUp() override
    {
        UiStateMgr::inst()->setFontSize(FontSizeSmall, nullptr);
        ConfigMgr::inst()->language = "en_US";
    }
};

} // namespace

TEST_F(WizardMenuTest, StepsInOrderAndTheCloseButtonHides)
{
    TestWizardMenu guide;
    guide.show();
    // Waits instead of checking at once, because the guide may hide itself only after the event
    // loop has run.
    EXPECT_TRUE(lumitest::waitFor([&] { return !guide.isVisible(); })) << "hidden after start-up";
    EXPECT_EQ(guide.currentIndex(), 0);

    guide.setCurrentIndex(1);
    EXPECT_TRUE(lumitest::waitFor([&] { return guide.isVisible(); }));
    EXPECT_EQ(guide.currentIndex(), 1);

    guide.continueOf(1)->click();
    EXPECT_TRUE(lumitest::waitFor([&] { return guide.currentIndex() == 2; }));
    guide.continueOf(2)->click();
    EXPECT_TRUE(lumitest::waitFor([&] { return guide.currentIndex() == 3; }));
    EXPECT_TRUE(guide.continueOf(3)->isHidden()) << "no Continue on the last step";

    // A press on the transparent area stops at the guide.
    EXPECT_TRUE(guide.pressAccepted(QPoint(5, 690)));

    // Closing leads back to index 0, the same state as after start, and hides the guide again.
    guide.closeOf(3)->click();
    EXPECT_TRUE(lumitest::waitFor([&] { return guide.currentIndex() == 0; }));
    EXPECT_TRUE(lumitest::waitFor([&] { return !guide.isVisible(); }));
}

TEST_F(WizardMenuTest, PlacementByFontSizeAndPictureFallback)
{
    ConfigMgr::inst()->language = "fr_FR";  // no pictures of its own
    TestWizardMenu guide;
    EXPECT_EQ(guide.step(1)->picturePath(), picture(1, "en_US"));
    // The size of the file on disk is the reference; step 3 shows it 17 rows shorter, at its full
    // width.
    const QSize file3 = QImage(picture(3, "en_US")).size();
    EXPECT_EQ(guide.step(3)->pictureSize(), QSize(file3.width(), file3.height() - 17)) << "17 rows cut from step 3";
    EXPECT_EQ(guide.step(1)->size(), guide.step(1)->pictureSize());

    UiStateMgr::inst()->setFontSize(FontSizeLarge, nullptr);
    guide.setCurrentIndex(1);
    guide.show();
    // Large font doubles the picture size. The wait ends at the first moment the size fits; the
    // check is repeated after the posted events have run, so a later resize cannot undo it
    // unnoticed.
    EXPECT_TRUE(lumitest::waitFor([&] { return guide.step(1)->size() == guide.step(1)->pictureSize() * 2; }));
    ASSERT_TRUE(lumitest::waitForPosted());
    EXPECT_EQ(guide.step(1)->size(), guide.step(1)->pictureSize() * 2);
    EXPECT_EQ(guide.step(1)->x(), 145);
    EXPECT_EQ(guide.closeOf(1)->size(), QSize(48, 48));
    // Puts the shared settings back, also for tests outside this fixture.
    UiStateMgr::inst()->setFontSize(FontSizeSmall, nullptr);
    ConfigMgr::inst()->language = "en_US";
}

// Every step has its own picture in English and German, and the guide of
// that language shows it.
TEST_F(WizardMenuTest, EachStepHasItsPictureInEnglishAndGerman)
{
    for (const char* lang : {"en_US", "de_DE"}) {
        ConfigMgr::inst()->language = lang;
        // Built after the language is set, one guide for each language, because the steps are
        // asked for their pictures right after construction.
        TestWizardMenu guide;
        for (int step = 1; step <= 3; ++step) {
            SCOPED_TRACE(QString("%1 step %2").arg(lang).arg(step).toStdString());
            const QImage file(picture(step, lang));
            ASSERT_FALSE(file.isNull()) << "missing or unreadable: " << picture(step, lang).toStdString();
            EXPECT_GE(file.width(), 200);
            // Step 3 needs 17 rows more, as they are cut off when shown: 217 - 17 = 200 remain,
            // like the other steps.
            EXPECT_GE(file.height(), step == 3 ? 217 : 200);
            EXPECT_EQ(guide.step(step)->picturePath(), picture(step, lang));
        }
    }
    ConfigMgr::inst()->language = "en_US";
}

TEST(WizardMenuFrame, AroundTheLeftButtonsThenTheTopButtons)
{
    const QRect left(10, 100, 60, 200), top(200, 10, 300, 48);
    // 8 pixels are added above and below: y 100 - 8 = 92, height 200 + 16 = 216. The x position
    // and the width stay those of the buttons.
    EXPECT_EQ(WizardMenu::frameRect(1, 0, left, top), QRect(10, 92, 60, 216));
    // The margin is 12 here: y 100 - 12 = 88, height 200 + 24 = 224.
    EXPECT_EQ(WizardMenu::frameRect(1, 2, left, top), QRect(10, 88, 60, 224));
    // Raised by c, the height h + 1.75 c in whole pixels.
    EXPECT_EQ(WizardMenu::frameRect(2, 0, left, top), QRect(200, 2, 300, 62));
    // With c = 12 the frame starts at 10 - 12 = -2, above the top edge, and is 48 + 1.75 * 12 = 69
    // high.
    EXPECT_EQ(WizardMenu::frameRect(2, 1, left, top), QRect(200, -2, 300, 69));
    // Steps 1 and 2 have buttons to frame; for 3 and for 0 the result is a null rectangle.
    EXPECT_TRUE(WizardMenu::frameRect(3, 0, left, top).isNull());
    EXPECT_TRUE(WizardMenu::frameRect(0, 0, left, top).isNull());
}
