#include <gtest/gtest.h>

#include "support/MedialAxis.h"

using namespace support;
using ClipperLib::IntPoint;

namespace {

Path rect(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Path reversed(Path p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

Paths centreLines(const Paths& piece, int threshold)
{
    MedialAxis axis;
    Paths out{{{1, 2}}}; // cleared by construct
    axis.construct(piece, threshold, out);
    return out;
}

// Every point within two units of the line through the ends (output
// coordinates are truncated).
bool straight(const Path& line)
{
    const double len = Polygon::length(Path{line.front(), line.back()}, false);
    for (const IntPoint& p : line)
        if (std::abs(Polygon::signedArea2(line.front(), line.back(), p)) / len > 2.0)
            return false;
    return true;
}

} // namespace

TEST(MedialAxis, ThinRectangleGivesItsMiddleToTheEnds)
{
    const Paths out = centreLines({rect(-100000, -5000, 100000, 5000)}, 1500);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].size(), 2u);
    const Path expected{{-99999, 0}, {100000, 0}};
    const Path backwards{{100000, 0}, {-99999, 0}};
    EXPECT_TRUE(out[0] == expected || out[0] == backwards) << out[0][0].X << " " << out[0][1].X;
}

TEST(MedialAxis, TriangleStarBecomesOneLine)
{
    // Arms from the incentre (1, 1) mm: the two most aligned become one arm
    // from their midpoint, the third is turned to continue it.
    const Paths out = centreLines({{{0, 0}, {30000, 0}, {0, 40000}}}, 0);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].size(), 3u);
    EXPECT_EQ(out[0][1], IntPoint(10000, 10000));
    EXPECT_TRUE(straight(out[0]));
}

TEST(MedialAxis, RingAroundAHoleIsClosed)
{
    // Walls 1 mm thick around a 4 mm hole: the centre line runs round the
    // hole between the walls, cut at one vertex that is never pruned.
    const Paths ring{rect(-30000, -30000, 30000, 30000), reversed(rect(-20000, -20000, 20000, 20000))};
    const Paths out = centreLines(ring, 20000);
    ASSERT_FALSE(out.empty());
    double length = 0;
    for (const Path& line : out) {
        length += Polygon::length(line, false);
        for (const IntPoint& p : line) {
            const int64_t m = std::max(std::llabs(p.X), std::llabs(p.Y));
            EXPECT_GE(m, 20000);
            EXPECT_LE(m, 30000);
        }
    }
    // Round the square of side 50000 at the middle of the walls.
    EXPECT_NEAR(length, 4 * 50000.0, 2 * 5000.0);
    // Its two ends meet where the cycle was cut.
    const IntPoint& a = out[0].front();
    bool closed = false;
    for (const Path& line : out)
        if (&line != &out[0] || line.size() > 2)
            closed = closed || line.back() == a || line.front() == out[0].back();
    EXPECT_TRUE(closed);
}

TEST(MedialAxis, ThresholdPrunesSideBranches)
{
    // An L-shaped strip: with threshold 0 the corner branches stay, a large
    // threshold keeps only the two arms.
    const Paths piece{{{0, 0}, {100000, 0}, {100000, 10000}, {10000, 10000}, {10000, 100000},
                       {0, 100000}}};
    const Paths all = centreLines(piece, 0);
    const Paths pruned = centreLines(piece, 50000);
    size_t allPoints = 0, prunedPoints = 0;
    for (const Path& l : all)
        allPoints += l.size();
    for (const Path& l : pruned)
        prunedPoints += l.size();
    EXPECT_GT(all.size(), pruned.size());
    EXPECT_GT(allPoints, prunedPoints);
    ASSERT_EQ(pruned.size(), 1u);
    EXPECT_GT(Polygon::length(pruned[0], false), 150000.0);
}

TEST(MedialAxis, CoordinatesAddAHalfAndTruncate)
{
    EXPECT_EQ(MedialAxis::toUnit(1.7), 2);
    EXPECT_EQ(MedialAxis::toUnit(-1.7), -1);
    EXPECT_EQ(MedialAxis::toUnit(-0.4), 0);
    EXPECT_EQ(MedialAxis::toUnit(2.4), 2);
}

TEST(MedialAxis, NothingInsideGivesNothing)
{
    EXPECT_TRUE(centreLines({}, 0).empty());
}
