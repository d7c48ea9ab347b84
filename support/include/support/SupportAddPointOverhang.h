#pragma once
// Contact points on one part's overhang pieces: wide areas always, thin
// centre lines as many as the part's traction asks for.
#include <list>
#include <vector>

#include "support/SupportAddPointPoly.h"
#include "support/SupportPartGraph.h"

namespace support {

class SupportAddPointOverhang {
public:
    void initVals(const SupportParam& param, int tolerance, int minEdge);

    int addPoints(const std::list<part_overhang_t>& overhangs, int wanted, Paths& lines,
                  std::vector<SupportPath>& out);
    void iterativeAddPoints(const Paths& lines, int wanted, support_add_info_t& info,
                            std::vector<SupportPath>& out);
    // Lines by centroid along the longer side of their box, in an order that
    // alternates with every call.
    void sortByCentorid(const Paths& lines, Paths& sorted); // name kept as the interface gives it

    int32_t tolerance = 250;
    int32_t minEdge = 50;
    bool sortAscending = false;
    SupportAddPointPoly poly;
};

} // namespace support
