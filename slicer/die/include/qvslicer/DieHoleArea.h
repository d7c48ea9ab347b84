#pragma once
// The representative area of each hole: the mean area of its good complete
// outlines from the layer at which the hole area falls steeply (below it the
// holes are still forming).
#include <map>
#include <vector>

#include "qvslicer/DieHoleLData.h"

namespace qvslicer {

class DieHoleArea {
public:
    // Hole number -> mean area (square micrometres); holes never measured
    // have no entry.
    void get_die_hole_area(const std::vector<DieHoleLData>& entries, const die_hole_points_t& points,
                           std::map<int, double>& areas) const;
    int get_area_step_layer(const std::vector<DieHoleLData>& entries) const;
    float get_layer_area(const DieHoleLData& entry) const;
    // Exactly one of the hole points lies strictly inside.
    bool is_hole_good(const ClipperLib::Path& poly, const die_hole_points_t& points) const;
};

} // namespace qvslicer
