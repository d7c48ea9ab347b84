#pragma once
// Small path builders for the polygon tests.
#include <polyclipping/clipper.hpp>

namespace qvslicer {
namespace test {

// Axis-aligned rectangle, counter-clockwise.
inline ClipperLib::Path rect(ClipperLib::cInt x0, ClipperLib::cInt y0, ClipperLib::cInt x1, ClipperLib::cInt y1)
{
    return ClipperLib::Path{ClipperLib::IntPoint(x0, y0), ClipperLib::IntPoint(x1, y0), ClipperLib::IntPoint(x1, y1),
                            ClipperLib::IntPoint(x0, y1)};
}

inline ClipperLib::Path reversed(ClipperLib::Path p)
{
    ClipperLib::ReversePath(p);
    return p;
}

} // namespace test
} // namespace qvslicer
