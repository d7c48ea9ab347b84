#pragma once
#include <cstddef>
#include <vector>

#include "support/HollowData.h"

namespace support {

// A vertex of one layer's ring that lies inside a segment of the
// neighbouring layer's ring becomes a vertex of that layer's wall edge too,
// so that no vertex of one face lies inside an edge of another.
class InsertPolyPoints {
public:
    // Into the parts' bottomPoints (isUpper) or topPoints of layer.
    static void insertNewPoints(HollowLayer& layer, bool isUpper, const HollowLayer& other);
    // The vertices of other's regions that are not vertices of layer's, once each.
    static Path getNewPoints(HollowLayer& layer, const HollowLayer& other);
    // points is sorted by x; the points on segment a-b go into list as segment k.
    static void insertEdgePoints(const Path& points, const ClipperLib::IntPoint& a,
                                 const ClipperLib::IntPoint& b,
                                 std::vector<HollowPointInfo>& list, std::size_t k);
    // Squared distance of p from segment a-b; t its unclamped parameter.
    static double segmentDistPoint2(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b,
                                    const ClipperLib::IntPoint& p, double& t);
};

} // namespace support
