#pragma once
#include <cstdint>
#include <limits>

namespace qvslicer {

// Axis-aligned box in integer micrometres. A default box is empty: minima at
// the largest value and maxima at the smallest, so expanding it by any point
// gives that point's box.
struct AABB2i {
    int64_t minX = std::numeric_limits<int64_t>::max();
    int64_t minY = std::numeric_limits<int64_t>::max();
    int64_t maxX = std::numeric_limits<int64_t>::min();
    int64_t maxY = std::numeric_limits<int64_t>::min();

    bool isEmpty() const { return minX > maxX || minY > maxY; }

    void expand(int64_t x, int64_t y)
    {
        if (x < minX) minX = x;
        if (x > maxX) maxX = x;
        if (y < minY) minY = y;
        if (y > maxY) maxY = y;
    }

    void expand(const AABB2i& o)
    {
        if (o.isEmpty()) return;
        expand(o.minX, o.minY);
        expand(o.maxX, o.maxY);
    }

    // Boxes that only touch count as meeting; an empty box meets nothing.
    bool intersects(const AABB2i& o) const
    {
        if (isEmpty() || o.isEmpty()) return false;
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }

    bool operator==(const AABB2i& o) const
    {
        return minX == o.minX && minY == o.minY && maxX == o.maxX && maxY == o.maxY;
    }
    bool operator!=(const AABB2i& o) const { return !(*this == o); }
};

} // namespace qvslicer
