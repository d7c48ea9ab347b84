#pragma once
// Conversions of configuration values to integer micrometres. Some raft
// values have no range in the configuration, so a conversion saturates (and
// maps NaN to 0) instead of being undefined.
#include <cmath>
#include <cstdint>
#include <limits>

namespace qvslicer::raftmath {

inline int32_t trunc_i32(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

inline int32_t sat_i32(int64_t v)
{
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Millimetres (single precision) to micrometres, truncated toward zero.
inline int32_t mm_to_um(float mm) { return trunc_i32(mm * 1000.0f); }

constexpr float kPiF = 3.1415927f;
constexpr double kPiD = 3.1415927410125732;

} // namespace qvslicer::raftmath
