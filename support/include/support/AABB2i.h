#pragma once
// 2D box in engine units (1e-4 mm). The default box is empty: the first
// point added sets all four fields.
#include <cstdint>
#include <limits>

#include <polyclipping/clipper.hpp>

namespace support {

struct AABB2i {
    int64_t minX = std::numeric_limits<int64_t>::max();
    int64_t minY = std::numeric_limits<int64_t>::max();
    int64_t maxX = std::numeric_limits<int64_t>::min();
    int64_t maxY = std::numeric_limits<int64_t>::min();

    bool empty() const { return minX > maxX || minY > maxY; }

    void expand(const ClipperLib::IntPoint& p)
    {
        if (p.X < minX) minX = p.X;
        if (p.Y < minY) minY = p.Y;
        if (p.X > maxX) maxX = p.X;
        if (p.Y > maxY) maxY = p.Y;
    }
    void merge(const AABB2i& o)
    {
        if (o.minX < minX) minX = o.minX;
        if (o.minY < minY) minY = o.minY;
        if (o.maxX > maxX) maxX = o.maxX;
        if (o.maxY > maxY) maxY = o.maxY;
    }
    // Point inside or on the border.
    bool contains(const ClipperLib::IntPoint& p) const
    {
        return p.X >= minX && p.X <= maxX && p.Y >= minY && p.Y <= maxY;
    }
    // Boxes that share at least a border point.
    bool intersects(const AABB2i& o) const
    {
        return !(o.minX > maxX || o.maxX < minX || o.minY > maxY || o.maxY < minY);
    }
};

} // namespace support
