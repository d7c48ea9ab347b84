/*
 * Turns a die hole area into a signed offset distance by linear interpolation over a table keyed
 * by the square root of the area, which the constructor checks, fills and sorts once for later
 * lookups.
 */
#include "qvslicer/DieHoleFun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace qvslicer {

DieHoleFun::DieHoleFun(const std::vector<opt_die_hole_param_t>& params)
{
    for (const opt_die_hole_param_t& p : params) {
        if (!std::isfinite(p.area) || p.area < 0 || !std::isfinite(p.offset)) {
            char text[96];
            std::snprintf(text, sizeof text, "invalid die hole param: %g,%g", static_cast<double>(p.area),
                          static_cast<double>(p.offset));
            throw std::runtime_error(text);
        }
        m_table.emplace_back(std::sqrt(p.area), p.offset);
    }
    std::sort(m_table.begin(), m_table.end(),
              [](const std::pair<float, float>& a, const std::pair<float, float>& b) { return a.first < b.first; });
}

int DieHoleFun::get_ofs_dist(float area) const
{
    if (!is_valid())
        return 0;
    const float x = std::sqrt(area * 1e-6f);
    size_t hi = 0;
    while (hi < m_table.size() && m_table[hi].first < x)
        ++hi;
    // Beyond either end the two nearest entries are extrapolated: with (2, 0.1) and (3, 0.05), an
    // area of 16e6 gives x = 4 and y = 0.
    if (hi == 0)
        hi = 1;
    else if (hi == m_table.size())
        hi = m_table.size() - 1;
    const auto& [x0, y0] = m_table[hi - 1];
    const auto& [x1, y1] = m_table[hi];
    // Equal keys would divide by zero: such a pair stands for the mean.
    const float y = x1 == x0 ? (y0 + y1) * 0.5f : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    if (!std::isfinite(y))
        return 0;
    // Capped before scaling, so the result stays within -200 to 200.
    const float clamped = std::min(0.2f, std::max(-0.2f, y));
    return static_cast<int>(std::round(clamped * 1000.0f));
}

} // namespace qvslicer
