#pragma once
// Contact-point placement over the part graph: the layer walk upward, the
// supported regions handed from part to part, and one new SupportPath per
// point.
#include <cstdint>
#include <map>
#include <vector>

#include "support/ProgressCallback.h"
#include "support/SupportAddPointOverhang.h"
#include "support/SupportPartGraph.h"

namespace support {

class SupportAddPoint {
public:
    void initVals(const SupportParam& param, int tolerance, int minEdge, int bottomLayer,
                  const std::map<int32_t, int32_t>& endLayers);
    void setProgressCallback(ProgressCallback callback, void* user, int from, int to);

    int addSupportPoints(support_part_garph_t& graph, std::vector<SupportPath>& out);

    void diffSupportedPolys(part_graph_node_t& part);
    // The same; the pulls of the contacts above are trimmed only when thin
    // lines are left or when asked. True when thin lines are left.
    bool diffSupportedPolys(part_graph_node_t& part, bool alwaysTrimTractions);
    float getMaxTractionValue(const part_graph_node_t& part, int unused = 0) const;
    void limitThinNodeSupportPolys(part_graph_node_t& part);
    void updateSupportPolys(part_graph_node_t& part, const Paths& lines);
    void updateBottomSupportPolys(support_part_garph_t& graph);

    int32_t tolerance = 250;
    int32_t minEdge = 50;
    int32_t contactGrow = 0;
    float pointArea = 0.0f;
    float thinRatio = 15.0f;
    int32_t bottomLayer = 0;
    std::map<int32_t, int32_t> endLayers;
    int32_t maxEndLayer = 0;
    SupportAddPointOverhang overhang;
    int32_t progressStart = 0;
    int32_t progressSpan = 0;
    ProgressCallback progressCallback = nullptr;
    void* progressUser = nullptr;
};

} // namespace support
