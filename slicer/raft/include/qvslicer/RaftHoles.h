#pragma once
// Cuts the build platform's holes out of the raft outline where no model
// stands over them.
#include <vector>

#include "qvslicer/OptData.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/SliceData.h"

namespace qvslicer {

class RaftHoles {
public:
    // outline minus every hole that does not meet the first model layer, in
    // command-line order.
    static void make_holes(Paths& outline, const layer_data_t& layer,
                           const std::vector<opt_plat_hole_t>& holes);
    // One 32-gon per usable hole (holes with non-finite or huge values are skipped).
    static Paths make_hole_polys(const std::vector<opt_plat_hole_t>& holes);
    // 32 vertices, counter-clockwise from (x + r, y), micrometres; empty when
    // the values do not give a usable circle.
    static Path make_hole_path(float x, float y, float r);
    // First decisive part in layer order: a make-hole part covering the hole
    // answers false, any other part meeting it answers true; else false.
    static bool is_intersect_layer(const Path& hole, const layer_data_t& layer);
};

} // namespace qvslicer
