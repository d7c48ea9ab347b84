#pragma once
// Processing stage: widens or narrows every hole of each dental die by the
// offset its representative area gets from the command line's table.
#include <cstdint>
#include <map>
#include <vector>

#include "qvslicer/DieHoleArea.h"
#include "qvslicer/DieHoleFun.h"
#include "qvslicer/DieHoleLData.h"
#include "qvslicer/DieHoleOutline.h"
#include "qvslicer/DieHolePoint.h"
#include "qvslicer/OptData.h"
#include "qvslicer/SliceData.h"

namespace qvslicer {

class DieHole {
public:
    // Throws for an unusable table entry (see DieHoleFun).
    explicit DieHole(const opt_data_t& opt);

    void doCraft(slice_data_t& data);
    void init_vals(const slicer_config_t& config);
    void process_volume(slice_data_t& data, int volume, float progressStart, float progressSpan);
    void get_offset_dist(const std::vector<DieHoleLData>& entries, const die_hole_points_t& points,
                         std::map<int, int>& offsets) const;
    void do_offset(layer_data_t& layer, int volume, const DieHoleLData& holes, const std::map<int, int>& offsets) const;

private:
    int32_t m_precision = 0;
    DieHolePoint m_point;
    DieHoleOutline m_outline;
    DieHoleArea m_area;
    DieHoleFun m_fun;
};

} // namespace qvslicer
