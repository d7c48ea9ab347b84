#pragma once
#include <cstdint>

namespace qvslicer {

// A point in integer micrometres.
struct Point3i32 {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    bool operator==(const Point3i32& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Point3i32& o) const { return !(*this == o); }
};

} // namespace qvslicer
