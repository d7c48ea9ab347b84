#pragma once
// Contact points spread evenly along one polyline.
#include <vector>

#include "support/Polygon.h"
#include "support/SupportPath.h"

namespace support {

class SupportAddPointPath {
public:
    // Points step apart (adjusted to fit the length), the first and last half
    // a step from the ends; targets within snap of a vertex snap to it. Each
    // point is appended to out as a one-point path; returns their number.
    static int addPathPoints(const Path& line, int step, int snap, std::vector<SupportPath>& out);
    // One walk of distance along the line from point, vertex is the index
    // of the next vertex (in/out).
    static void nextPoint(const Path& line, ClipperLib::IntPoint& point, float& vertex,
                          double distance, int snap);
};

} // namespace support
