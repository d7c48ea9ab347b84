#pragma once
// Spatial index of line-string ends for open-polyline linking: cells one
// maximum gap wide, so only ends in the 3 x 3 cells around a point can be
// within the gap.
#include <cstddef>
#include <cstdint>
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

// A multimap from cell to terminals. Linking inserts and removes terminals
// all the time, so it is one flat open-addressing table (linear probing,
// backward-shift removal) instead of a node per terminal.
class GridMap {
public:
    explicit GridMap(int32_t cellSize);

    GridPoint cell(const ClipperLib::IntPoint& p) const;
    void reserve(std::size_t terminals);
    void insert(const ClipperLib::IntPoint& p, line_str_terminal_t terminal);
    // Drops the terminal stored for point p, if it is there.
    void remove(const ClipperLib::IntPoint& p, line_str_terminal_t terminal);
    // Terminals in p's cell and its eight neighbours (x offset -1, 0, 1, and
    // for each of them y offset -1, 0, 1), appended to `out` (cleared first).
    // With cells of single points (size 0 or 1) only the cells that can hold
    // an end within that gap are looked at.
    void get_nearby(int64_t x, int64_t y, std::vector<line_str_terminal_t>& out) const;
    std::size_t size() const { return m_count; }

private:
    enum slot_state_t : uint8_t { SLOT_EMPTY = 0, SLOT_USED = 1 };
    // 16 bytes, four to a cache line: the terminal's fields are kept flat
    // beside the slot state instead of as a padded record.
    struct entry_t {
        GridPoint cell;
        int32_t index = 0;
        bool start = false;
        slot_state_t state = SLOT_EMPTY;
    };
    static_assert(sizeof(entry_t) == 16, "grid entries are meant to be 16 bytes");

    GridPoint cellOf(int64_t x, int64_t y) const;
    std::size_t home(const GridPoint& c) const;
    void rehash(std::size_t capacity);
    void appendCell(const GridPoint& c, std::vector<line_str_terminal_t>& out) const;

    int32_t m_size;
    std::vector<entry_t> m_table;
    std::size_t m_mask = 0;
    std::size_t m_count = 0; // used slots
};

} // namespace qvslicer
