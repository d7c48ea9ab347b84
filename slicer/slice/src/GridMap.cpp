#include "qvslicer/GridMap.h"

namespace qvslicer {

GridMap::GridMap(int32_t cellSize)
    : m_size(cellSize)
{
    rehash(16);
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

std::size_t GridMap::home(const GridPoint& c) const
{
    // x + y spreads poorly over neighbouring slots (points along a contour
    // have neighbouring sums), so it is mixed before probing.
    const uint64_t h = static_cast<uint64_t>(GridPointHash()(c)) * 0x9E3779B97F4A7C15ull
        ^ static_cast<uint64_t>(static_cast<uint32_t>(c.x)) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h >> 17) & m_mask;
}

void GridMap::rehash(std::size_t capacity)
{
    std::vector<entry_t> old;
    old.swap(m_table);
    m_table.assign(capacity, entry_t{});
    m_mask = capacity - 1;
    m_count = 0;
    for (const entry_t& e : old) {
        if (e.state == SLOT_EMPTY)
            continue;
        std::size_t s = home(e.cell);
        while (m_table[s].state != SLOT_EMPTY)
            s = (s + 1) & m_mask;
        m_table[s] = e;
        ++m_count;
    }
}

void GridMap::reserve(std::size_t terminals)
{
    std::size_t capacity = m_table.size();
    while (capacity < terminals * 2)
        capacity *= 2;
    if (capacity != m_table.size())
        rehash(capacity);
}

void GridMap::insert(const ClipperLib::IntPoint& p, line_str_terminal_t terminal)
{
    // Keep at least half of the slots empty so that probes stay short.
    if ((m_count + 1) * 2 > m_table.size())
        rehash(m_table.size() * 2);
    const GridPoint c = cell(p);
    std::size_t s = home(c);
    while (m_table[s].state != SLOT_EMPTY)
        s = (s + 1) & m_mask;
    m_table[s] = entry_t{c, terminal.index, terminal.start, SLOT_USED};
    ++m_count;
}

void GridMap::remove(const ClipperLib::IntPoint& p, line_str_terminal_t terminal)
{
    const GridPoint c = cell(p);
    std::size_t s = home(c);
    while (m_table[s].state != SLOT_EMPTY
           && !(m_table[s].cell == c && m_table[s].index == terminal.index && m_table[s].start == terminal.start))
        s = (s + 1) & m_mask;
    if (m_table[s].state == SLOT_EMPTY)
        return;
    // Backward-shift deletion: entries after the hole that may live in it
    // move up, so no probe ever has to walk over removed slots.
    std::size_t hole = s;
    for (std::size_t j = (hole + 1) & m_mask; m_table[j].state != SLOT_EMPTY; j = (j + 1) & m_mask) {
        const std::size_t k = home(m_table[j].cell);
        const bool stays = hole <= j ? (hole < k && k <= j) : (hole < k || k <= j);
        if (stays)
            continue;
        m_table[hole] = m_table[j];
        hole = j;
    }
    m_table[hole].state = SLOT_EMPTY;
    --m_count;
}

void GridMap::appendCell(const GridPoint& c, std::vector<line_str_terminal_t>& out) const
{
    for (std::size_t s = home(c); m_table[s].state != SLOT_EMPTY; s = (s + 1) & m_mask) {
        const entry_t& e = m_table[s];
        if (e.cell == c)
            out.push_back({e.index, e.start});
    }
}

void GridMap::get_nearby(int64_t x, int64_t y, std::vector<line_str_terminal_t>& out) const
{
    out.clear();
    const GridPoint c = cellOf(x, y);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            // Cells of single points (a gap of 0 or 1): a neighbour is at least
            // 1 away, and a diagonal one sqrt(2), beyond any gap allowed; with
            // gap 0 only the point's own cell can hold a candidate.
            if (m_size <= 1 && (dx != 0 || dy != 0) && (m_size <= 0 || (dx != 0 && dy != 0)))
                continue;
            // Wrap like the 32-bit cell arithmetic would instead of overflowing.
            const GridPoint n{static_cast<int32_t>(static_cast<uint32_t>(c.x) + static_cast<uint32_t>(dx)),
                              static_cast<int32_t>(static_cast<uint32_t>(c.y) + static_cast<uint32_t>(dy))};
            appendCell(n, out);
        }
    }
}

} // namespace qvslicer
