#pragma once
// Contact-point layout inside one polygon set: rings in wide areas, one
// ring in medium strips, centre lines in thin leftovers; and points along
// thin lines at a tuned spacing.
#include <cstdint>
#include <vector>

#include "support/Polygon.h"
#include "support/SupportParam.h"
#include "support/SupportPath.h"

namespace support {

struct support_add_info_t {
    int32_t widePointCount = 0;
    int32_t thinPointCount = 0;
    Paths wideLines;
    Paths thinLines;
};

class SupportAddPointPoly {
public:
    void initVals(const SupportParam& param, int tolerance, int minEdge);

    static void resetSupportAddInfo(support_add_info_t& info, bool full);
    int addWidePolysPoints(const Paths& polys, support_add_info_t& info,
                           std::vector<SupportPath>& out) const;
    void getSupportLayoutPaths(const Paths& polys, int spacing, Paths& wideRings,
                               Paths& mediumRings, Paths& thinLines) const;
    void splitThinPolys(const Paths& polys, int spacing, Paths& wide, Paths& medium,
                        Paths& thin) const;
    int addThinPolysPoints(const Paths& lines, support_add_info_t& info,
                           std::vector<SupportPath>& out, float ratio) const;
    static float estimateSpaceRatio(const support_add_info_t& info, float ratio,
                                    float& lastTooMany, float& estimate, int wanted);

    int32_t tolerance = 250;
    int32_t minEdge = 50;
    int32_t spacing = 0;
};

} // namespace support
