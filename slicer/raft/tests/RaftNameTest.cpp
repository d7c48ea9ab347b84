#include <gtest/gtest.h>

#include <cmath>

#include "RaftFixtures.h"
#include "qvslicer/RaftName.h"

using namespace rafttest;

namespace {

name_ring_t ring(Path p)
{
    name_ring_t r;
    r.length = static_cast<float>(Polygon::length(p, true));
    r.path = std::move(p);
    return r;
}

// A glyph whose vertex count names it: character c has c + 3 vertices.
name_char_t glyph(int c, int64_t advance)
{
    name_char_t ch;
    ch.advance = advance;
    Path p;
    const int n = c + 3;
    for (int k = 0; k < n; ++k) {
        const double a = 2 * M_PI * k / n;
        p.emplace_back(static_cast<int64_t>(400 + 300 * std::cos(a)),
                       static_cast<int64_t>(500 + 300 * std::sin(a)));
    }
    ch.polygons.push_back(p);
    return ch;
}

NameData name(int chars, int64_t advance = 1000, int64_t lineHeight = 1000)
{
    NameData d;
    d.m_lineHeight = lineHeight;
    for (int c = 0; c < chars; ++c) {
        d.m_chars.push_back(glyph(c, advance));
        d.m_totalAdvance += advance;
    }
    return d;
}

RaftName raftName(float lineHeight = 5, float margin = 5, float maxMargin = 1)
{
    slicer_config_t c = defaults();
    c.raftName.lineHeight = lineHeight;
    c.raft.margin = margin;
    c.raftName.maxMargin = maxMargin;
    RaftName n;
    n.init_vals(c);
    return n;
}

} // namespace

TEST(RaftNameTest, DerivedLengths)
{
    const RaftName n = raftName();
    EXPECT_EQ(n.lineHeight(), 5000);
    EXPECT_EQ(n.ringInset(), -2500);      // E - M - H/2 with E = M
    EXPECT_EQ(n.footprintOffset(), 2500); // E <= X + H: E - H/2
    const RaftName wide = raftName(2, 10, 1);
    EXPECT_EQ(wide.footprintOffset(), 1500); // E > X + H: (X + H) / 2
    // Unclamped inputs saturate instead of overflowing.
    const RaftName huge = raftName(1e30f, 5, 1e30f);
    EXPECT_EQ(huge.lineHeight(), INT32_MAX);
}

TEST(RaftNameTest, NextRingPosition)
{
    const name_ring_t sq = ring(rect(0, 0, 10000, 10000)); // n = 4, past end = 5
    struct Case { double p, d, expect; };
    const Case cases[] = {
        {0, 5, 0},          // under 10 um does not move
        {0, 2500, 0.25},
        {0, 9995, 1},       // within 10 um of a vertex snaps to it
        {0, 10000, 1},
        {0, 12500, 1.25},
        {0.5, 7500, 1.25},
        {3.5, 4000, 3.9},
        {3.5, 5000, 5},     // reaching vertex 0 again is past the end
        {3.5, 4995, 5},
        {0, 40000, 5},
        {4.5, 100, 5},      // a position past the ring stays past it
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RaftName::get_next_ring_pos(sq, c.p, c.d), c.expect, 1e-9) << c.p << " " << c.d;

    // Repeated vertices (zero-length edges) are walked over, never divided by.
    const name_ring_t dup = ring({IntPoint(0, 0), IntPoint(0, 0), IntPoint(10000, 0),
                                  IntPoint(10000, 0), IntPoint(10000, 10000), IntPoint(0, 10000)});
    EXPECT_NEAR(RaftName::get_next_ring_pos(dup, 0, 5000), 1.5, 1e-9);
    EXPECT_NEAR(RaftName::get_next_ring_pos(dup, 2, 5000), 3.5, 1e-9);
    const IntPoint n = RaftName::get_ring_pos_normal(dup.path, IntPoint(10000, 0), 3.0f, 1e6);
    EXPECT_TRUE(n.X > 0 && n.Y < 0) << n.X << "," << n.Y; // the corner's outward bisector
    EXPECT_EQ(RaftName::get_ring_pos_normal({IntPoint(5, 5), IntPoint(5, 5)}, IntPoint(5, 5), 0.5f, 1e6),
              IntPoint(0, 0));
}

TEST(RaftNameTest, NormalPointsOutward)
{
    const Path ccw = rect(0, 0, 10000, 10000);
    Path cw(ccw.rbegin(), ccw.rend());
    EXPECT_EQ(RaftName::get_ring_pos_normal(ccw, IntPoint(5000, 0), 0.5f, 1e6), IntPoint(0, -1000000));
    EXPECT_EQ(RaftName::get_ring_pos_normal(ccw, IntPoint(10000, 5000), 1.5f, 1e6), IntPoint(1000000, 0));
    // Walking the other way round still gives the outward side.
    EXPECT_EQ(RaftName::get_ring_pos_normal(cw, IntPoint(0, 5000), 3.5f, 1e6), IntPoint(-1000000, 0));
    const IntPoint corner = RaftName::get_ring_pos_normal(ccw, IntPoint(0, 0), 0.0f, 1e6);
    EXPECT_NEAR(corner.X, -707106, 2);
    EXPECT_NEAR(corner.Y, -707106, 2);
}

TEST(RaftNameTest, GlyphReadsAlongTheRingWithTopsOutward)
{
    // On the bottom edge of a counter-clockwise ring the walk runs in +x and
    // outward is -y.
    const name_ring_t sq = ring(rect(0, 0, 100000, 100000));
    name_char_t ch;
    ch.polygons = {{IntPoint(0, 0), IntPoint(1000, 0), IntPoint(0, 2000)}};
    const Paths placed = RaftName::make_char_polys(sq, 0.5, ch, 1.0f);
    ASSERT_EQ(placed.size(), 1u);
    const Path& p = placed[0];
    // Glyph x runs along the walk, glyph y away from the model.
    EXPECT_GT(p[1].X, p[0].X);
    EXPECT_EQ(p[1].Y, p[0].Y);
    EXPECT_LT(p[2].Y, p[0].Y);
    EXPECT_EQ(p[2].X, p[0].X);
    // Centred on the ring point (50000, 0).
    EXPECT_EQ(p[0], IntPoint(50000 - 500, 1000));
}

TEST(RaftNameTest, NameRepeatsAlongARingAndCarriesOver)
{
    const RaftName n = raftName(5); // H = 5000: advance 1000 scales to 5000
    // One character: each copy takes 5 mm plus 5 mm of space; 400 mm of ring.
    {
        const name_ring_t big = ring(rect(0, 0, 100000, 100000));
        size_t k = 0;
        const Paths polys = n.make_name_polys(big, name(1), k);
        EXPECT_EQ(polys.size(), 40u);
        EXPECT_EQ(k, 0u);
        for (const Path& p : polys) { // no copy wraps past vertex 0 at the end of the ring
            const AABB2i box = Polygon::aabb(p);
            const int64_t cx = (box.minX + box.maxX) / 2, cy = (box.minY + box.maxY) / 2;
            EXPECT_FALSE(cx < 1000 && cy < 5000) << cx << "," << cy;
        }
    }
    // Three characters on a 12 mm ring: two fit, the third starts the next ring.
    const NameData abc = name(3);
    size_t k = 0;
    const Paths first = n.make_name_polys(ring(rect(0, 0, 3000, 3000)), abc, k);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].size(), 3u);
    EXPECT_EQ(first[1].size(), 4u);
    EXPECT_EQ(k, 2u);
    const Paths second = n.make_name_polys(ring(rect(0, 0, 100000, 100000)), abc, k);
    ASSERT_GE(second.size(), 4u);
    EXPECT_EQ(second[0].size(), 5u); // the third character
    EXPECT_EQ(second[1].size(), 3u); // then the name again
}

TEST(RaftNameTest, RingsFollowOuterFootprintContours)
{
    const RaftName n = raftName(5, 5, 1);
    const Paths band{rect(-100000, -100000, 100000, 100000)};
    Path hole = rect(-2000, -2000, 2000, 2000);
    std::reverse(hole.begin(), hole.end());
    const Paths footprint{rect(-10000, -10000, 10000, 10000), hole, rect(30000, 0, 31000, 1000),
                          rect(50000, 0, 70000, 5000)};
    const auto rings = n.gen_name_rings(footprint, band, 20000);
    // The hole carries nothing; the 4 mm island is shorter than the line height.
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_GT(rings[0].length, rings[1].length);
    // Grown by the footprint offset (2.5 mm) with round corners.
    EXPECT_GT(rings[0].length, 80000 + 4 * 3535);
    EXPECT_LT(rings[0].length, 80000 + 2 * M_PI * 2500 + 1);

    // An offset within 10 um leaves the contours as they are.
    const RaftName tight = raftName(9.99f, 5, 1);
    ASSERT_LE(std::abs(tight.footprintOffset()), 10);
    const auto same = tight.gen_name_rings(Paths{rect(0, 0, 20000, 20000)}, band, 1e9);
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same[0].length, 80000);
}

TEST(RaftNameTest, NoTextForUnusableLineHeights)
{
    const Paths footprint{rect(-10000, -10000, 10000, 10000)};
    const Paths top{rect(-20000, -20000, 20000, 20000)};
    EXPECT_FALSE(raftName(5).gen_name_polys(footprint, top, name(2)).empty());
    // A line height under 10 um would never move the walk on.
    EXPECT_TRUE(raftName(0.005f).gen_name_polys(footprint, top, name(2)).empty());
    EXPECT_TRUE(raftName(-1).gen_name_polys(footprint, top, name(2)).empty());
    // A glyph file with line height 0 cannot be scaled.
    EXPECT_TRUE(raftName(5).gen_name_polys(footprint, top, name(2, 1000, 0)).empty());
    size_t k = 0;
    EXPECT_TRUE(raftName(5).make_name_polys(ring(footprint[0]), name(2, 1000, 0), k).empty());
}
