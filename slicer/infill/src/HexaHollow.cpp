/*
 * Works out the region to cut out of one part slice. Setup turns wall width and density into one
 * hexagon and two lattice pitches; after that the const methods only read this state and the slice
 * data, so several layers can be worked on at once. A part's inner shell is first clipped by the
 * inner shells of layers below and above, then by copies of the hexagon laid out from the anchor,
 * and tiny pieces are dropped last.
 */
#include "qvslicer/HexaHollow.h"

#include <algorithm>
#include <cmath>

namespace qvslicer {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// Uses find because operator[] would insert a missing entry and cannot be called on const data.
// Null means the part has no inner shell, and the callers then leave its area solid.
const Paths* innerShellOf(const part_data_t& part)
{
    const auto it = part.polygons.find(PART_POLYGON_INNER_SHELL);
    return it == part.polygons.end() ? nullptr : &it->second;
}

} // namespace

void HexaHollow::init_vals(bool hollowTouchPlat, int topSolidCnt, int bottomSolidCnt, int wallWidth, float density,
                           int layerStep, int tolerance, int minArea)
{
    m_hollowTouchPlat = hollowTouchPlat;
    m_topSolidCnt = topSolidCnt;
    m_bottomSolidCnt = bottomSolidCnt;
    m_wallWidth = wallWidth;
    m_density = density;
    m_layerStep = std::max(1, layerStep);
    m_tolerance = tolerance;
    m_minArea = minArea;
    // Needed at density 0.001 and below, where no new cell is built and one from an earlier call
    // would stay behind.
    m_cell.clear();
    m_columnPitch = m_rowPitch = 0;
    // Below this density the interior is removed whole: no cell.
    if (m_density > 0.001f) make_base_hexa_poly();
}

void HexaHollow::make_base_hexa_poly()
{
    // Positive root of 1.5√3 a s² + 3 (a - 1) W s + 0.5√3 (a - 1) W² = 0: the
    // hole side for which the walls are the share a of the cell.
    const double a = m_density;
    const double W = m_wallWidth;
    const double c = 3.0 * (a - 1.0) * W;
    const double q = 1.5 * kSqrt3 * a;
    const double disc = c * c - 4.0 * q * ((a - 1.0) * 0.5 * kSqrt3 * W * W);
    // For a below 1 the constant term is negative, so disc exceeds c² and this root is positive.
    // With a = 0.2 and W = 1000, s is about 4891.4 and rounds to 4891.
    const double s = std::round((std::sqrt(disc) - c) * 0.5 / q); // half away from zero
    const int64_t e = static_cast<int64_t>(s);
    const int64_t f = e / 2;
    const int64_t h = static_cast<int64_t>(0.5 * static_cast<double>(e) * kSqrt3);
    m_cell = Path{IntPoint(-e, 0), IntPoint(-f, -h), IntPoint(f, -h), IntPoint(e, 0), IntPoint(f, h), IntPoint(-f, h)};
    // Leaves about one wall width between the slanted sides of neighbouring columns; the row pitch
    // does the same between flat sides. For e = 4891, h is 4235 and the pitches are 8202 and 9470.
    m_columnPitch = static_cast<int64_t>(W * 0.5 * kSqrt3 + 1.5 * static_cast<double>(e));
    m_rowPitch = 2 * h + m_wallWidth;
}

Paths HexaHollow::gen_heax_hollow(const slice_data_t& data, const IntPoint& anchor, int volume, int layer, int part) const
{
    Paths interior = gen_sparse_interior(data, volume, layer, part, m_topSolidCnt, m_bottomSolidCnt, m_layerStep,
                                         m_minArea, m_tolerance);
    if (interior.empty()) return interior;
    if (m_density > 0.001f) {
        // Every hole is smaller than the minimum area, so every piece of the
        // lattice would be dropped below: skip building it (at high density
        // with thin walls that is about a million hexagons per layer).
        if (std::fabs(Polygon::area(m_cell)) < static_cast<double>(m_minArea) || m_columnPitch <= 0 || m_rowPitch <= 0)
            return Paths();
        interior = Polygon::intersect(interior, get_hexa_mask(interior, anchor, m_cell));
    }
    Polygon::removeTinyPolygon(interior, m_minArea);
    Polygon::optimizePolygons(interior, m_tolerance);
    return interior;
}

// Keeps only the area covered by the volume's inner shells on every tested layer. Both loops start
// at the farthest layer, so a step above 1 skips nearer layers and not the limit: layer 10 with
// bottom 3, top 3 and step 2 tests 7 and 9 below, then 12 above.
Paths HexaHollow::gen_sparse_interior(const slice_data_t& data, int volume, int layer, int part, int top, int bottom,
                                      int step, int minArea, int tolerance) const
{
    const part_data_t& self = data.layers[layer].volumes[volume].parts[part];
    const Paths* shell = innerShellOf(self);
    if (!shell) return Paths();
    Paths interior = *shell;
    if (layer < bottom && m_hollowTouchPlat) return interior;
    step = std::max(1, step);
    AABB2i box = Polygon::aabb(interior);
    const int layers = static_cast<int>(data.layers.size());
    // Solid floor over every downward-facing surface.
    for (int r = std::max(0, layer - bottom); r < layer && !interior.empty(); r += step)
        intersect_layer_volume(interior, box, data.layers[r].volumes[volume], minArea, tolerance);
    // Solid roof under every upward-facing surface.
    for (int r = std::min(layers, top + layer) - 1; r > layer && !interior.empty(); r -= step)
        intersect_layer_volume(interior, box, data.layers[r].volumes[volume], minArea, tolerance);
    return interior;
}

// On entry aabb must be the box of interior; it is refreshed on return, so the next layer's box
// test works on the reduced area.
void HexaHollow::intersect_layer_volume(Paths& interior, AABB2i& aabb, const volume_data_t& volume, int minArea,
                                        int tolerance)
{
    Paths clip;
    for (const part_data_t& p : volume.parts) {
        const Paths* shell = innerShellOf(p);
        if (!shell || !Polygon::aabb(*shell).intersects(aabb)) continue;
        clip.insert(clip.end(), shell->begin(), shell->end());
    }
    // No shell of this layer reaches the interior, so all of it borders a floor or roof and must
    // stay solid.
    if (clip.empty()) {
        interior.clear();
        aabb = AABB2i();
        return;
    }
    interior = Polygon::intersect(interior, clip);
    Polygon::removeTinyPolygon(interior, minArea);
    Polygon::optimizePolygons(interior, tolerance);
    aabb = Polygon::aabb(interior);
}

Paths HexaHollow::get_hexa_mask(const Paths& interior, const IntPoint& anchor, const Path& cell) const
{
    Paths mask;
    AABB2i box = Polygon::aabb(interior);
    if (!m_platform.isEmpty()) {
        box = AABB2i{std::max(box.minX, m_platform.minX), std::max(box.minY, m_platform.minY),
                     std::min(box.maxX, m_platform.maxX), std::min(box.maxY, m_platform.maxY)};
    }
    if (box.isEmpty() || m_columnPitch <= 0 || m_rowPitch <= 0) return mask;
    const int64_t ax = anchor.X, ay = anchor.Y, P = m_columnPitch, Q = m_rowPitch;
    // Division truncates towards zero, so one extra pitch on each side keeps holes centred outside
    // the box that still reach into it. With P = 100, anchor 0 and a box from -250 to 250, columns
    // -3 to 3 are laid.
    const int64_t firstCol = (box.minX - ax - P) / P, lastCol = (box.maxX + P - ax) / P;
    for (int64_t i = firstCol; i <= lastCol; ++i) {
        const int64_t x = ax + P * i;
        // Odd columns sit half a row up; i % 2 is -1 for negative odd columns.
        const bool odd = (i % 2) != 0;
        int64_t r0, r1, y0;
        if (!odd) {
            r0 = (box.minY - ay - Q / 2) / Q;
            r1 = (box.maxY - ay + Q / 2) / Q;
            y0 = ay;
        } else {
            // The extra row makes up for truncation and the half-row shift: with Q = 100, anchor 0
            // and minY = -130, r0 is -2, whose centre is at -150.
            r0 = (box.minY - ay) / Q - 1;
            r1 = (box.maxY - ay) / Q;
            y0 = ay + Q / 2;
        }
        for (int64_t r = r0; r <= r1; ++r) {
            const int64_t y = y0 + Q * r;
            Path hole(cell);
            for (IntPoint& pt : hole) {
                pt.X += x;
                pt.Y += y;
            }
            mask.push_back(std::move(hole));
        }
    }
    return mask;
}

} // namespace qvslicer
