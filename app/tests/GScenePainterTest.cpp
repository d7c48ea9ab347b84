// The overlay painter's label separation and the ends of its two figures.
#include "ui/view/GScenePainter.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

namespace {

// Checks adjustText() on hand-made labels by their heights, then which cut lines and pick
// rectangles count once ended. The expected places come from the same font metrics that
// adjustText() gets, so they hold for whatever font the platform supplies. adjustText() sorts the
// labels in place by y, so later indexes follow the height and not the order given.
graph::TextInfo label(int y, const char* text)
{
    graph::TextInfo t;
    t.y = y;
    t.text = text;
    return t;
}

// Puts the text's box at the label's height; x stays 0, since only tops and bottoms are compared.
QRect boxOf(const QFontMetrics& m, const graph::TextInfo& t)
{
    return m.boundingRect(t.text).translated(0, t.y);
}

} // namespace

TEST(GScenePainter, TwoLabelsAtOneHeightMoveApartByHalfTheOverlap)
{
    const QFontMetrics m(QFont("Sans", 12));
    QVector<graph::TextInfo> labels{label(100, "X: 10"), label(100, "Y: 20")};
    const QRect r = m.boundingRect("X: 10");
    // QRect's bottom is its top plus the height less one: a box 19 high gives 18 / 2 = 9.
    const int d = (r.bottom() - r.top()) / 2;  // (height - 1) / 2
    GScenePainter::adjustText(labels, m);
    ASSERT_EQ(labels.size(), 2);
    // Either of two equal labels may be the one that goes up, so the heights are sorted before
    // comparing.
    std::vector<int> ys{labels[0].y, labels[1].y};
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, (std::vector<int>{100 - d, 100 + d}));

    // Far apart: nothing moves; one label or none: nothing to do.
    QVector<graph::TextInfo> apart{label(300, "a"), label(100, "b")};
    GScenePainter::adjustText(apart, m);
    EXPECT_EQ(apart[0].y, 100) << "sorted by y";
    EXPECT_EQ(apart[1].y, 300);
    QVector<graph::TextInfo> one{label(5, "z")};
    GScenePainter::adjustText(one, m);
    EXPECT_EQ(one[0].y, 5);
}

TEST(GScenePainter, ThreeLabelsMoveTheOuterTwoOntoTheMiddle)
{
    const QFontMetrics m(QFont("Sans", 12));
    QVector<graph::TextInfo> labels{label(105, "Z: 3"), label(100, "Y: 2"), label(96, "X: 1")};
    GScenePainter::adjustText(labels, m);
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[1].y, 100) << "the middle one stays";
    // QRect edges belong to the rectangle, so the touching boxes share one pixel row.
    EXPECT_EQ(boxOf(m, labels[0]).bottom(), boxOf(m, labels[1]).top());
    EXPECT_EQ(boxOf(m, labels[2]).top(), boxOf(m, labels[1]).bottom());

    // An empty text overlaps nothing.
    QVector<graph::TextInfo> empty{label(100, ""), label(100, "Y: 2")};
    GScenePainter::adjustText(empty, m);
    EXPECT_EQ(empty[0].y, 100);
    EXPECT_EQ(empty[1].y, 100);
}

TEST(GScenePainter, FiguresEndedOnTheirStartAreDropped)
{
    GScenePainter p;
    EXPECT_FALSE(p.isDrawingCutLine());
    p.beginDrawCutLine(QPointF(10, 10));
    EXPECT_TRUE(p.isDrawingCutLine());
    p.moveCutLine(QPointF(40, 10));
    // Back on the start: the end point decides, not the way the line went.
    p.moveCutLine(QPointF(10, 10));
    EXPECT_FALSE(p.endDrawCutLine());
    EXPECT_FALSE(p.isDrawingCutLine());
    p.beginDrawCutLine(QPointF(10, 10));
    p.moveCutLine(QPointF(10, 11));
    EXPECT_TRUE(p.endDrawCutLine());

    p.beginDrawPickRect(QPointF(5, 5));
    EXPECT_FALSE(p.endDrawPickRect());
    p.beginDrawPickRect(QPointF(5, 5));
    // Dragged to the left, so the width is negative, and it still counts.
    p.movePickRect(QPointF(1, 9));
    EXPECT_TRUE(p.endDrawPickRect());
}
