#pragma once
// Honeycomb hollowing of one part slice: the interior inside the inner shell,
// below the roofs and above the floors, cut by a lattice of hexagonal holes
// anchored at the volume's centre.
#include <cstdint>

#include "qvslicer/Polygon.h"
#include "qvslicer/SliceData.h"

namespace qvslicer {

class HexaHollow {
public:
    void init_vals(bool hollowTouchPlat, int topSolidCnt, int bottomSolidCnt, int wallWidth, float density,
                   int layerStep, int tolerance, int minArea);
    // Holes are laid only over the platform (and one pitch around it): what
    // lies beyond is never printed, and a model far larger than the platform
    // would otherwise need an unbounded lattice. An empty box lifts the limit.
    void set_platform(const AABB2i& platform) { m_platform = platform; }
    // The hole for the density and wall width, and the lattice pitches.
    void make_base_hexa_poly();
    // Region to remove from part k of volume v in layer j.
    Paths gen_heax_hollow(const slice_data_t& data, const IntPoint& anchor, int volume, int layer, int part) const;
    Paths gen_sparse_interior(const slice_data_t& data, int volume, int layer, int part, int top, int bottom, int step,
                              int minArea, int tolerance) const;
    Paths get_hexa_mask(const Paths& interior, const IntPoint& anchor, const Path& cell) const;
    static void intersect_layer_volume(Paths& interior, AABB2i& aabb, const volume_data_t& volume, int minArea,
                                       int tolerance);

    const Path& baseCell() const { return m_cell; }
    int64_t columnPitch() const { return m_columnPitch; }
    int64_t rowPitch() const { return m_rowPitch; }

private:
    bool m_hollowTouchPlat = false;
    int m_topSolidCnt = 1;
    int m_bottomSolidCnt = 1;
    int m_wallWidth = 0;
    float m_density = 0.2f;
    int m_layerStep = 1;
    int m_tolerance = 0;
    int m_minArea = 0;
    Path m_cell;
    int64_t m_columnPitch = 0;
    int64_t m_rowPitch = 0;
    AABB2i m_platform;
};

} // namespace qvslicer
