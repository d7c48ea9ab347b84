#pragma once
// Hole area -> offset, from the (area, offset) table of the command line:
// linear interpolation over the square roots of the areas, extrapolated
// beyond the ends and clamped to +-0.2 mm.
#include <utility>
#include <vector>

#include "qvslicer/OptData.h"

namespace qvslicer {

class DieHoleFun {
public:
    // Throws std::runtime_error for a negative, NaN or infinite area or a NaN
    // or infinite offset (they would break the table's order).
    explicit DieHoleFun(const std::vector<opt_die_hole_param_t>& params);

    bool is_valid() const { return m_table.size() >= 2; }
    // Area in square micrometres -> offset in micrometres.
    int get_ofs_dist(float area) const;

private:
    std::vector<std::pair<float, float>> m_table; // (sqrt(area mm²), offset mm), by key
};

} // namespace qvslicer
