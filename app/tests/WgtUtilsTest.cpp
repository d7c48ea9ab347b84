/*
 * Exercises the widget helpers on real Qt widgets: label widths that are aligned or fitted and
 * follow later font changes, the frame and layout builders, and the removal of keyboard focus.
 * Expected widths are computed from each label's current font, so they hold with whatever fonts
 * are installed. A font change may adjust the widths only once events run, so those tests polish
 * the widgets and then wait before they measure.
 */
#include "ui/widgets/WgtUtils.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace {

class WgtUtilsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!QApplication::instance()) {
            // QApplication keeps referring to argc and argv for as long as it lives, so they must
            // outlast this function. The application itself is never deleted and stays for later
            // suites.
            static int argc = 1;
            static char name[] = "app_widgets_tests";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
    }
};

// The wider of the text's bounding box and advance, plus 4 pixels.
int textWidth(const QLabel& l)
{
    const QFontMetrics fm(l.font());
    // The tests compare widths for equality, so the 4 pixels have to match the margin that
    // WgtUtils adds.
    return std::max(fm.boundingRect(l.text()).width(), fm.horizontalAdvance(l.text())) + 4;
}

} // namespace

TEST_F(WgtUtilsTest, AlignWgtsGivesEveryLabelTheWidestWidth)
{
    QLabel one("W"), two("two words"), three("xy");
    // The trailing nullptr ends the argument list. Equal minimum and maximum widths then mean that
    // the label is fixed at that width.
    WgtUtils::alignWgts(&one, &two, &three, nullptr);
    const int want = textWidth(two);
    for (QLabel* l : {&one, &two, &three}) {
        EXPECT_EQ(l->minimumWidth(), want);
        EXPECT_EQ(l->maximumWidth(), want);
    }

    QLabel big("a much longer text than before");
    // The label "one" already has a width from the first call; aligning it with a longer text has
    // to replace that width.
    WgtUtils::alignWgts(QVector<QLabel*>{&one, &big});
    EXPECT_EQ(one.minimumWidth(), textWidth(big));
    WgtUtils::alignWgts(QVector<QLabel*>{}); // nothing to do, no crash
    WgtUtils::alignWgts(nullptr);
}

TEST_F(WgtUtilsTest, CaptionsKeepFittingWhenAStyleSheetChangesTheirFont)
{
    QWidget window;
    auto* first = new QLabel("Machine Type:", &window);
    auto* second = new QLabel("Port:", &window);
    auto* wrapped = new QLabel("Schichtoperationen Halterung", &window);
    wrapped->setWordWrap(true);
    WgtUtils::alignWgts(first, second, nullptr);
    // The second argument is a lower bound. A wrapping label needs room for its longest word,
    // which here is wider than 20 pixels.
    WgtUtils::fitCaption(wrapped, 20);
    const int before = first->width();
    EXPECT_EQ(wrapped->minimumWidth(), WgtUtils::captionWidth(wrapped)) << "the longest word, not the given 20";

    // The font arrives later, as a window's style sheet reaches its children.
    window.setStyleSheet("QLabel{font-size:40px;}");
    // Qt normally polishes a widget just before it is shown, and this window never is. Without
    // these calls the labels could keep their old font and the wait below would run out.
    window.ensurePolished();
    first->ensurePolished();
    EXPECT_TRUE(lumitest::waitFor([&] { return first->font().pixelSize() == 40 && first->minimumWidth() > before; }));
    EXPECT_EQ(first->font().pixelSize(), 40);
    EXPECT_GT(first->minimumWidth(), before);
    EXPECT_EQ(first->minimumWidth(), textWidth(*first));
    EXPECT_EQ(second->minimumWidth(), first->minimumWidth()) << "still aligned";
    EXPECT_EQ(first->maximumWidth(), first->minimumWidth()) << "still a fixed width";
    const QFontMetrics fm(wrapped->font());
    // The width has to lie between the longest word plus its margin and the whole text on one
    // line.
    EXPECT_GE(wrapped->minimumWidth(), fm.horizontalAdvance("Schichtoperationen") + 4);
    EXPECT_LT(wrapped->minimumWidth(), fm.horizontalAdvance(wrapped->text())) << "wraps between words";

    // A wider given width wins over a short text.
    auto* shortText = new QLabel("Ok", &window);
    WgtUtils::fitCaption(shortText, 300);
    EXPECT_EQ(shortText->minimumWidth(), 300);
    EXPECT_EQ(shortText->maximumWidth(), 300);
}

TEST_F(WgtUtilsTest, AFontChangeAlignsOnlyTheLabelsStillAlignedTogether)
{
    QWidget window;
    auto* kept = new QLabel("Height:", &window);
    auto* other = new QLabel("Material:", &window);
    auto* left = new QLabel("A very long caption that leaves the group", &window);
    auto* gone = new QLabel("Gone:", &window);
    WgtUtils::alignWgts({kept, other, left, gone});
    // Aligned again without the long one, which keeps a width of its own;
    // one of the first group is deleted.
    WgtUtils::alignWgts({kept, other});
    left->setFixedWidth(textWidth(*left));
    // The first group still had this label as a member, so the font change below also checks that
    // a deleted label is not touched.
    delete gone;

    window.setStyleSheet("QLabel{font-size:30px;}");
    window.ensurePolished();
    for (QLabel* l : {kept, other, left})
        l->ensurePolished();
    // Both labels of the second group must end at the wider of their two texts, measured in the
    // new font.
    EXPECT_TRUE(lumitest::waitFor(
        [&] { return kept->minimumWidth() == std::max(textWidth(*kept), textWidth(*other)); }));
    // Any later alignment the font change queued has run too.
    EXPECT_TRUE(lumitest::waitForPosted());
    EXPECT_EQ(kept->minimumWidth(), std::max(textWidth(*kept), textWidth(*other)));
    EXPECT_EQ(other->minimumWidth(), kept->minimumWidth());
    EXPECT_EQ(kept->maximumWidth(), kept->minimumWidth()) << "not widened to the label that left";
    EXPECT_EQ(left->minimumWidth(), textWidth(*left)) << "the one that left fits its own text";
}

TEST_F(WgtUtilsTest, MakeFrameAndLayoutBuilders)
{
    QWidget parent;
    // Gives the parent a layout that holds a single QFrame and returns the layout inside that
    // frame, so callers add their widgets to the result and not to the parent's layout.
    QBoxLayout* inner = WgtUtils::makeFrame(&parent, QBoxLayout::TopToBottom);
    ASSERT_NE(inner, nullptr);
    auto* outer = qobject_cast<QBoxLayout*>(parent.layout());
    ASSERT_NE(outer, nullptr);
    ASSERT_EQ(outer->count(), 1);
    auto* frame = qobject_cast<QFrame*>(outer->itemAt(0)->widget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->frameStyle(), 6);
    EXPECT_EQ(frame->layout(), inner);
    EXPECT_EQ(inner->direction(), QBoxLayout::TopToBottom);

    QLineEdit a, b;
    QBoxLayout* pair = WgtUtils::newWgtsLayout(&a, &b, QBoxLayout::LeftToRight);
    // With no parent, the layout belongs to the caller, hence the deletes below. Deleting a layout
    // leaves its widgets alone, so a and b can go into the next one.
    EXPECT_EQ(pair->parent(), nullptr);
    ASSERT_EQ(pair->count(), 2);
    EXPECT_EQ(pair->itemAt(0)->widget(), &a);
    EXPECT_EQ(pair->itemAt(1)->widget(), &b);
    delete pair;

    // The number between the two widgets becomes the layout's spacing and not an item, so the
    // count stays 2.
    QBoxLayout* spaced = WgtUtils::newWgtsLayout(&a, 17, &b, QBoxLayout::RightToLeft);
    EXPECT_EQ(spaced->spacing(), 17);
    EXPECT_EQ(spaced->direction(), QBoxLayout::RightToLeft);
    EXPECT_EQ(spaced->count(), 2);
    delete spaced;

    QWidget holder;
    QBoxLayout* labelled = WgtUtils::newLblWgtsLayout("Height", &a, QBoxLayout::LeftToRight);
    holder.setLayout(labelled);
    ASSERT_EQ(labelled->count(), 2);
    auto* label = qobject_cast<QLabel*>(labelled->itemAt(0)->widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Height");
    EXPECT_EQ(labelled->itemAt(1)->widget(), &a);
    // setLayout made holder the parent of this stack object. As holder is destroyed first, it
    // would delete a widget that was never allocated with new; taking the parent away prevents
    // that.
    a.setParent(nullptr);

    QBoxLayout* centred = WgtUtils::newCenterWgtsLayout(&b, QBoxLayout::TopToBottom);
    EXPECT_EQ(centred->alignment(), Qt::AlignCenter);
    EXPECT_EQ(centred->itemAt(0)->widget(), &b);
    delete centred;

    EXPECT_GT(WgtUtils::titleBarHeight(), 0);

    // WgtUtils also offers the back-end helpers.
    EXPECT_EQ(WgtUtils::joinPath("/a", "b"), "/a/b");
}

TEST_F(WgtUtilsTest, ClearFocusKeepsEnabledStateAndSkipsDisabledWidgets)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    window.show();
    // hasFocus() is true only in the active window, so without this the check after setFocus()
    // could fail.
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    WgtUtils::clearFocus(edit);
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_TRUE(edit->isEnabled());

    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    // Qt takes the focus from a widget that gets disabled. What matters here is that clearFocus
    // does not enable it again.
    other->setEnabled(false);
    WgtUtils::clearFocus(other);
    EXPECT_FALSE(other->isEnabled()) << "a disabled widget is left alone";
    WgtUtils::clearFocus(nullptr);
}
