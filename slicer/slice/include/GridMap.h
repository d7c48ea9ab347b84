#pragma once
// Spatial index of line-string ends for open-polyline linking: cells one
// maximum gap wide, so only ends in the 3 x 3 cells around a point can be
// within the gap.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <polyclipping/clipper.hpp>

namespace qvslicer {

struct GridPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const GridPoint& o) const { return x == o.x && y == o.y; }
};

struct GridPointHash {
    std::size_t operator()(const GridPoint& p) const
    {
        return static_cast<std::size_t>(static_cast<int64_t>(p.x) + p.y);
    }
};

// One end of a line string: its index and whether it is the first point.
struct line_str_terminal_t {
    int32_t index = 0;
    bool start = false;
};

class GridMap {
public:
    explicit GridMap(int32_t cellSize);

    GridPoint cell(const ClipperLib::IntPoint& p) const;
    void insert(const ClipperLib::IntPoint& p, line_str_terminal_t terminal);
    // Drops the terminals of line string `index` stored in p's cell.
    void remove(const ClipperLib::IntPoint& p, int32_t index);
    // Terminals in p's cell and its eight neighbours (x offset -1, 0, 1, and
    // for each of them y offset -1, 0, 1), appended to `out` (cleared first).
    void get_nearby(int64_t x, int64_t y, std::vector<line_str_terminal_t>& out) const;
    std::size_t size() const { return m_map.size(); }

private:
    GridPoint cellOf(int64_t x, int64_t y) const;

    int32_t m_size;
    std::unordered_multimap<GridPoint, line_str_terminal_t, GridPointHash> m_map;
};

} // namespace qvslicer
