#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "qvslicer/LinkOpenPoly.h"
#include "qvslicer/Polygon.h"

using namespace qvslicer;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

Paths link(const Paths& in, Paths& open, float gap, float ratio)
{
    LinkOpenPoly linker;
    return linker.link_open_polys(in, open, gap, ratio);
}

} // namespace

TEST(LinkOpenPolyTest, ZeroGapJoinsOnlyCoincidingEnds)
{
    // Two halves of a square whose ends meet exactly.
    const Paths halves = {{{0, 0}, {1000, 0}, {1000, 1000}}, {{1000, 1000}, {0, 1000}, {0, 0}}};
    Paths open;
    Paths closed = link(halves, open, 0, 0);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(open.empty());
    // Every point of both, the bridge point doubled (the caller simplifies).
    EXPECT_EQ(closed[0].size(), 5u);
    EXPECT_NEAR(Polygon::area(closed[0]), 1.0e6, 1);

    // One micrometre apart: not joined by the zero pass.
    const Paths apart = {{{0, 0}, {1000, 0}, {1000, 1000}}, {{1000, 1001}, {0, 1000}, {0, 1}}};
    closed = link(apart, open, 0, 0);
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(open.size(), 2u);
}

TEST(LinkOpenPolyTest, OpenOutputMayBeTheInputList)
{
    Paths paths = {{{0, 0}, {1000, 0}, {1000, 1000}}, {{5000, 0}, {6000, 0}}};
    const Paths closed = link(paths, paths, 0, 0);
    EXPECT_TRUE(closed.empty());
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[1], (Path{{5000, 0}, {6000, 0}}));
}

TEST(LinkOpenPolyTest, LineStringClosesOnItselfWithinTheGap)
{
    // A square missing a 10 um piece of its last side; defaults 15 mm, 0.5.
    const Paths in = {{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 10}}};
    Paths open;
    const Paths closed = link(in, open, 15000.0f, 0.5f);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(open.empty());
    EXPECT_EQ(closed[0].size(), 5u); // no repeated closing point
    EXPECT_EQ(closed[0].front(), (IntPoint{0, 0}));
}

TEST(LinkOpenPolyTest, GapOrderPrefersStartToEndThenLowerIndex)
{
    LinkOpenPoly::line_str_gap_t mixed{1, 0, true, false, 5.0f, 0.1f};
    LinkOpenPoly::line_str_gap_t starts{1, 0, true, true, 5.0f, 0.1f};
    LinkOpenPoly::line_str_gap_t ends{1, 0, false, false, 5.0f, 0.1f};
    // "a < b" means b is better (the heap's top is the best).
    EXPECT_TRUE(starts < mixed);
    EXPECT_TRUE(ends < mixed);
    EXPECT_FALSE(mixed < starts);

    struct Case {
        LinkOpenPoly::line_str_gap_t better, worse;
    };
    const Case cases[] = {
        {{3, 3, true, false, 4.0f, 0.9f}, {0, 0, true, false, 5.0f, 0.1f}},  // distance first
        {{3, 3, true, true, 5.0f, 0.1f}, {0, 0, true, false, 5.0f, 0.2f}},   // then ratio
        {{1, 0, true, false, 5.0f, 0.1f}, {2, 0, true, false, 5.0f, 0.1f}},  // then i
        {{2, 0, true, false, 5.0f, 0.1f}, {2, 1, true, false, 5.0f, 0.1f}},  // then j
        {{2, 1, false, true, 5.0f, 0.1f}, {2, 1, true, false, 5.0f, 0.1f}},  // then i at last point
        {{2, 1, true, true, 5.0f, 0.1f}, {2, 1, true, false, 5.0f, 0.2f}},   // ratio before flags
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.worse < c.better);
        EXPECT_FALSE(c.better < c.worse);
    }
}

TEST(LinkOpenPolyTest, JoiningTwoStartsReversesTheShorterOrQOnTies)
{
    Paths open;
    // P (index 1) longer than Q (index 0): Q reversed, then P.
    Paths closed = link({{{0, 0}, {0, 100}}, {{0, 0}, {1000, 0}, {1000, 500}}}, open, 0, 0);
    EXPECT_TRUE(closed.empty());
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], (Path{{0, 100}, {0, 0}, {0, 0}, {1000, 0}, {1000, 500}}));

    // Equal lengths: Q (the lower index) is reversed.
    link({{{0, 0}, {0, 100}}, {{0, 0}, {100, 0}}}, open, 0, 0);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], (Path{{0, 100}, {0, 0}, {0, 0}, {100, 0}}));

    // Two ends, Q longer: Q, then P reversed.
    link({{{1000, 500}, {1000, 0}, {0, 0}}, {{0, 100}, {0, 0}}}, open, 0, 0);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], (Path{{1000, 500}, {1000, 0}, {0, 0}, {0, 0}, {0, 100}}));
}

TEST(LinkOpenPolyTest, ClosedInputLeavesWithoutLinking)
{
    Paths open;
    // Already closed: emitted without its repeated point, linked to nothing
    // even though the other string starts at the same point.
    const Paths closed = link({{{0, 0}, {100, 0}, {100, 100}, {0, 0}}, {{0, 0}, {0, -50}}}, open, 0, 0);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], (Path{{0, 0}, {100, 0}, {100, 100}}));
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], (Path{{0, 0}, {0, -50}}));
}

TEST(LinkOpenPolyTest, InconsistentWindingPiecesCloseIntoOneLoop)
{
    // A circle-like loop cut into 20000 one-segment pieces, every second one
    // reversed: what a mesh with inconsistent winding gives.
    const int n = 20000;
    Paths pieces;
    auto pt = [n](int i) {
        const double a = 2 * 3.14159265358979 * (i % n) / n;
        return IntPoint(static_cast<ClipperLib::cInt>(1.0e6 * std::cos(a)),
                        static_cast<ClipperLib::cInt>(1.0e6 * std::sin(a)));
    };
    for (int i = 0; i < n; ++i) {
        if (i % 2)
            pieces.push_back({pt(i + 1), pt(i)});
        else
            pieces.push_back({pt(i), pt(i + 1)});
    }
    Paths open;
    const Paths closed = link(pieces, open, 0, 0);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(open.empty());
    EXPECT_NEAR(std::abs(Polygon::area(closed[0])), 3.14159e12, 1e9);
}

TEST(LinkOpenPolyTest, PackedGapKeysKeepTheGapOrder)
{
    std::mt19937 rng(11);
    // Few distinct values, so that every tie-break is reached.
    const float values[] = {0.0f, 1.0f, 1.5f, 20000.0f};
    auto random = [&] {
        LinkOpenPoly::line_str_gap_t g;
        g.i = static_cast<int32_t>(rng() % 3) + (rng() % 4 == 0 ? 2000000000 : 0);
        g.j = static_cast<int32_t>(rng() % 3);
        g.iStart = rng() % 2 == 0;
        g.jStart = rng() % 2 == 0;
        g.distance = values[rng() % 4];
        g.ratio = values[rng() % 4] / 40000.0f;
        return g;
    };
    for (int n = 0; n < 20000; ++n) {
        const LinkOpenPoly::line_str_gap_t a = random();
        const LinkOpenPoly::line_str_gap_t b = random();
        const LinkOpenPoly::gap_key_t ka = LinkOpenPoly::packGap(a);
        const LinkOpenPoly::gap_key_t kb = LinkOpenPoly::packGap(b);
        ASSERT_EQ(ka > kb, a < b); // a worse than b
        ASSERT_EQ(kb > ka, b < a);
        const LinkOpenPoly::line_str_gap_t back = LinkOpenPoly::unpackGap(ka);
        ASSERT_TRUE(!(back < a) && !(a < back));
        ASSERT_EQ(back.i, a.i);
        ASSERT_EQ(back.j, a.j);
    }
}

TEST(LinkOpenPolyTest, ZeroGapRunServesGapsInTheHeapsOrder)
{
    // Ends on a 10 um lattice, so a run with a 1 um gap accepts exactly the
    // coinciding ends that a zero-gap run accepts; the zero-gap run serves
    // its gaps from queues, the other from the heap. Both must join alike.
    std::mt19937 rng(5);
    for (int round = 0; round < 200; ++round) {
        Paths in;
        const int count = 2 + static_cast<int>(rng() % 40);
        auto lattice = [&rng] { return IntPoint(10 * static_cast<int>(rng() % 5), 10 * static_cast<int>(rng() % 5)); };
        for (int k = 0; k < count; ++k) {
            Path p{lattice()};
            for (int m = static_cast<int>(rng() % 3); m > 0; --m)
                p.push_back(IntPoint(static_cast<int>(rng() % 37), static_cast<int>(rng() % 41)));
            p.push_back(rng() % 8 == 0 ? p.front() : lattice());
            in.push_back(p);
        }
        Paths openZero, openHeap;
        const Paths closedZero = link(in, openZero, 0.0f, 0.0f);
        const Paths closedHeap = link(in, openHeap, 1.0f, 1.0f);
        ASSERT_EQ(closedZero, closedHeap) << "round " << round;
        ASSERT_EQ(openZero, openHeap) << "round " << round;
    }
}
