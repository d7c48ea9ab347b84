#pragma once

#include "qvrepair/Vector3.h"

#include <algorithm>

namespace qvrepair {

// Axis-aligned float box of the spatial hash; empty is min (1,1,1), max (-1,-1,-1).
struct Box3 {
    Vector3 min{1.0f, 1.0f, 1.0f};
    Vector3 max{-1.0f, -1.0f, -1.0f};

    bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    void add(const Box3& b)
    {
        if (b.isEmpty())
            return;
        if (isEmpty()) {
            *this = b;
            return;
        }
        for (int k = 0; k < 3; ++k) {
            min[k] = std::min(min[k], b.min[k]);
            max[k] = std::max(max[k], b.max[k]);
        }
    }
    void add(const Vector3& p)
    {
        Box3 b;
        b.min = b.max = p;
        add(b);
    }
    // Closed intervals on all three axes.
    bool overlaps(const Box3& b) const
    {
        return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y &&
               min.z <= b.max.z && b.min.z <= max.z;
    }
    Vector3 extent() const { return max - min; }
};

} // namespace qvrepair
