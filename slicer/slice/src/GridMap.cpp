#include "GridMap.h"

namespace qvslicer {

GridMap::GridMap(int32_t cellSize)
    : m_size(cellSize)
{
    m_map.max_load_factor(1.0f);
}

GridPoint GridMap::cellOf(int64_t x, int64_t y) const
{
    // The low 32 bits of the coordinates; cells of size 0 or 1 are points.
    const int32_t lx = static_cast<int32_t>(x);
    const int32_t ly = static_cast<int32_t>(y);
    if (m_size > 1)
        return {lx / m_size, ly / m_size};
    return {lx, ly};
}

GridPoint GridMap::cell(const ClipperLib::IntPoint& p) const
{
    return cellOf(p.X, p.Y);
}

void GridMap::insert(const ClipperLib::IntPoint& p, line_str_terminal_t terminal)
{
    m_map.emplace(cell(p), terminal);
}

void GridMap::remove(const ClipperLib::IntPoint& p, int32_t index)
{
    auto range = m_map.equal_range(cell(p));
    for (auto it = range.first; it != range.second;) {
        if (it->second.index == index)
            it = m_map.erase(it);
        else
            ++it;
    }
}

void GridMap::get_nearby(int64_t x, int64_t y, std::vector<line_str_terminal_t>& out) const
{
    out.clear();
    const GridPoint c = cellOf(x, y);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            // Wrap like the 32-bit cell arithmetic would instead of overflowing.
            const GridPoint n{static_cast<int32_t>(static_cast<uint32_t>(c.x) + static_cast<uint32_t>(dx)),
                              static_cast<int32_t>(static_cast<uint32_t>(c.y) + static_cast<uint32_t>(dy))};
            auto range = m_map.equal_range(n);
            for (auto it = range.first; it != range.second; ++it)
                out.push_back(it->second);
        }
    }
}

} // namespace qvslicer
