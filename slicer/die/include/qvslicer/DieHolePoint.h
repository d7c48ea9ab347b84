#pragma once
// One seed point inside every hole of a dental die: the holes of the die's
// footprint projected over its layers.
#include <cstdint>

#include "qvslicer/DieHoleLData.h"
#include "qvslicer/SliceData.h"

namespace qvslicer {

class DieHolePoint {
public:
    void init_vals(const slicer_config_t& config);
    die_hole_points_t get_hole_points(const slice_data_t& data, int volume) const;
    // Also hands back the projected outline it computed on the way.
    die_hole_points_t get_hole_points(const slice_data_t& data, int volume, ClipperLib::Paths& projection) const;

    static ClipperLib::IntPoint get_point_in_poly(const ClipperLib::Path& poly);
    static ClipperLib::IntPoint get_point_in_poly2(const ClipperLib::Path& poly);
    static bool is_point_in_tri(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b,
                                const ClipperLib::IntPoint& c, const ClipperLib::IntPoint& p);

    int32_t layerStep() const { return m_layerStep; }
    int64_t minHoleArea() const { return m_minHoleArea; }

private:
    int32_t m_precision = 0;
    int32_t m_layerStep = 1;
    int64_t m_minHoleArea = 0; // square micrometres
};

} // namespace qvslicer
