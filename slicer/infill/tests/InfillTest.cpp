#include "qvslicer/Infill.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "LayerFixture.h"
#include "qvslicer/MakeHole.h"

using namespace qvslicer;
using namespace qvslicer::test;

namespace {

// A 20 mm cube centred on the platform, 0.1 mm layers.
slice_data_t cube(float density, float wall = 0.8f)
{
    slice_data_t d = layers(200, 100, {VOLUME_TYPE_GENERAL, VOLUME_TYPE_POST_SUPPORT});
    for (layer_data_t& l : d.layers) {
        l.volumes[0].parts.push_back(part({rect(-10000, -10000, 10000, 10000)}));
        l.volumes[1].parts.push_back(part({rect(12000, 0, 13000, 1000)}));
    }
    d.config.infill.enable = true;
    d.config.infill.density = density;
    d.config.infill.infillThickness = wall;
    d.config.infill.shellThickness = 2.0f;
    d.config.infill.zPrecision = 0.1f;
    return d;
}

// Some path has, as vertices, every corner of the base cell moved to (x, y)
// that lies strictly inside the interior square |x|, |y| < 8000.
bool hasHole(const Paths& paths, const Path& cell, ClipperLib::cInt x, ClipperLib::cInt y)
{
    Path want;
    for (IntPoint p : cell) {
        p.X += x, p.Y += y;
        if (std::abs(p.X) < 8000 && std::abs(p.Y) < 8000) want.push_back(p);
    }
    if (want.empty()) return false;
    for (const Path& p : paths) {
        if (std::all_of(want.begin(), want.end(),
                        [&](const IntPoint& q) { return std::find(p.begin(), p.end(), q) != p.end(); }))
            return true;
    }
    return false;
}

} // namespace

TEST(HexaHollowTest, BaseCellFromDensityAndWallWidth)
{
    const struct {
        float density;
        int64_t side, h, colPitch, rowPitch;
    } cases[] = {
        {0.2f, 3913, 3388, 6562, 7576},
        {0.5f, 1115, 965, 2365, 2730},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.density);
        HexaHollow hexa;
        hexa.init_vals(false, 40, 40, 800, c.density, 1, 100, 100000);
        const Path& cell = hexa.baseCell();
        ASSERT_EQ(cell.size(), 6u);
        EXPECT_EQ(cell[0], IntPoint(-c.side, 0));
        EXPECT_EQ(cell[1], IntPoint(-(c.side / 2), -c.h));
        EXPECT_EQ(cell[3], IntPoint(c.side, 0));
        EXPECT_GT(Polygon::area(cell), 0); // counter-clockwise
        EXPECT_EQ(hexa.columnPitch(), c.colPitch);
        EXPECT_EQ(hexa.rowPitch(), c.rowPitch);
    }
    HexaHollow none;
    none.init_vals(false, 40, 40, 800, 0.001f, 1, 100, 100000);
    EXPECT_TRUE(none.baseCell().empty());
}

TEST(InfillTest, CubeAtDensityPointTwoKeepsShellFloorsRoofsAndLattice)
{
    slice_data_t d = cube(0.2f);
    Infill().doCraft(d);
    HexaHollow ref;
    ref.init_vals(false, 40, 40, 800, 0.2f, 1, 100, 100000);

    // A middle layer: the outer square and holes, none closer to the outside
    // than the shell, some reaching it.
    const Paths& mid = outline(d, 100, 0);
    ASSERT_GT(mid.size(), 1u);
    EXPECT_EQ(Polygon::aabb(mid), (AABB2i{-10000, -10000, 10000, 10000}));
    AABB2i holes;
    for (size_t i = 0; i < mid.size(); ++i) {
        if (Polygon::area(mid[i]) < 0) holes.expand(Polygon::aabb(mid[i]));
    }
    EXPECT_EQ(holes, (AABB2i{-8000, -8000, 8000, 8000}));
    // Hexagons at the lattice anchor (the centre), one column pitch away half
    // a row up, the same in the negative odd column, one row pitch down.
    EXPECT_TRUE(hasHole(mid, ref.baseCell(), 0, 0));
    EXPECT_TRUE(hasHole(mid, ref.baseCell(), 6562, 7576 / 2));
    EXPECT_TRUE(hasHole(mid, ref.baseCell(), -6562, 7576 / 2));
    EXPECT_TRUE(hasHole(mid, ref.baseCell(), 0, -7576));
    EXPECT_FALSE(hasHole(mid, ref.baseCell(), -6562, 0));
    EXPECT_NEAR(Polygon::area(mid), 4e8 - 256e6 * 0.75, 256e6 * 0.15); // walls are about 20 % of the interior

    // Bottom and top solid layers, and supports, stay as they were.
    for (int layer : {0, 39, 160, 199}) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(outline(d, layer, 0).size(), 1u);
        EXPECT_DOUBLE_EQ(Polygon::area(outline(d, layer, 0)), 4e8);
    }
    EXPECT_GT(outline(d, 40, 0).size(), 1u);
    EXPECT_GT(outline(d, 159, 0).size(), 1u);
    EXPECT_EQ(outline(d, 100, 1), (Paths{rect(12000, 0, 13000, 1000)}));
    EXPECT_EQ(d.layers[100].volumes[1].parts[0].polygons.count(PART_POLYGON_INNER_SHELL), 0u);
}

TEST(InfillTest, DensityAtOrBelowPointZeroZeroOneLeavesOneHollow)
{
    slice_data_t d = cube(0.001f);
    Infill().doCraft(d);
    const Paths& mid = outline(d, 100, 0);
    ASSERT_EQ(mid.size(), 2u);
    EXPECT_DOUBLE_EQ(Polygon::area(mid), 4e8 - 256e6);
}

TEST(InfillTest, HollowTouchingThePlatformStartsAtLayerZero)
{
    slice_data_t d = cube(0.0f);
    d.config.infill.hollowTouchPlat = true;
    Infill().doCraft(d);
    EXPECT_DOUBLE_EQ(Polygon::area(outline(d, 0, 0)), 4e8 - 256e6);
    EXPECT_DOUBLE_EQ(Polygon::area(outline(d, 199, 0)), 4e8);
}

TEST(InfillTest, DisabledOrSolidDensityChangesNothing)
{
    for (auto setup : {+[](slice_data_t& d) { d.config.infill.enable = false; },
                       +[](slice_data_t& d) { d.config.infill.density = 1.0f; }}) {
        slice_data_t d = cube(0.2f);
        setup(d);
        Infill().doCraft(d);
        EXPECT_EQ(outline(d, 100, 0).size(), 1u);
        EXPECT_EQ(d.layers[100].volumes[0].parts[0].polygons.size(), 1u);
    }
}

TEST(InfillTest, TinyCellsAtHighDensityGiveAnEmptyHollowWithoutALattice)
{
    // Density 0.9 with 0.1 mm walls: a hole of about 1900 um² against a
    // minimum area of 10000 um²; whatever the lattice would cut is dropped.
    HexaHollow hexa;
    hexa.init_vals(false, 1, 1, 100, 0.9f, 1, 10, 10000);
    ASSERT_LT(Polygon::area(hexa.baseCell()), 10000.0);
    slice_data_t d = layers(3, 50, {VOLUME_TYPE_GENERAL});
    for (layer_data_t& l : d.layers) {
        part_data_t p = part({rect(-2000, -2000, 2000, 2000)});
        p.polygons[PART_POLYGON_INNER_SHELL] = {rect(-1000, -1000, 1000, 1000)};
        l.volumes[0].parts.push_back(p);
    }
    Paths lattice = Polygon::intersect(d.layers[1].volumes[0].parts[0].polygons[PART_POLYGON_INNER_SHELL],
                                       hexa.get_hexa_mask({rect(-1000, -1000, 1000, 1000)}, IntPoint(0, 0), hexa.baseCell()));
    ASSERT_FALSE(lattice.empty());
    Polygon::removeTinyPolygon(lattice, 10000);
    EXPECT_TRUE(lattice.empty());
    EXPECT_TRUE(hexa.gen_heax_hollow(d, IntPoint(0, 0), 0, 1, 0).empty());
}

TEST(InfillTest, LatticeStopsOneCellBeyondThePlatform)
{
    // A slab reaching 300 mm past the platform edge (x = 96 mm).
    slice_data_t d = layers(3, 100, {VOLUME_TYPE_GENERAL});
    for (layer_data_t& l : d.layers) l.volumes[0].parts.push_back(part({rect(0, -10000, 400000, 10000)}));
    d.config.infill.enable = true;
    d.config.infill.density = 0.2f;
    d.config.infill.infillThickness = 0.8f;
    d.config.infill.topSolidCnt = 1;
    d.config.infill.bottomSolidCnt = 1;
    d.config.infill.hollowTouchPlat = true;
    Infill().doCraft(d);
    const Paths& o = outline(d, 1, 0);
    AABB2i holes;
    for (const Path& p : o)
        if (Polygon::area(p) < 0) holes.expand(Polygon::aabb(p));
    ASSERT_FALSE(holes.isEmpty());
    EXPECT_EQ(holes.minX, 2000); // the shell
    EXPECT_GT(holes.maxX, 96000);
    EXPECT_LE(holes.maxX, 96000 + 2 * 6562 + 3913); // last column, plus the hole side
}

TEST(InfillTest, PartWithoutRoofCounterpartStaysSolid)
{
    // A small ledge whose layers above hold a part elsewhere: no inner shell
    // above it, so its roof check empties the interior.
    slice_data_t d = cube(0.0f);
    for (int i = 100; i < 200; ++i) d.layers[i].volumes[0].parts[0] = part({rect(30000, 30000, 50000, 50000)});
    Infill().doCraft(d);
    EXPECT_DOUBLE_EQ(Polygon::area(outline(d, 99, 0)), 4e8);
    EXPECT_DOUBLE_EQ(Polygon::area(outline(d, 59, 0)), 4e8 - 256e6);
}
