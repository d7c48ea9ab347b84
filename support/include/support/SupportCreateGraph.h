#pragma once
// Builds the layer part graph from the sliced layers: parts per layer, their
// contacts with the layer below, their overhangs (thin ones as centre
// lines), and the removal of tiny bottom parts under much wider bodies.
// Layers and layer pairs are worked on the engine's thread pool with the
// serial result; the "OMP" names are the same code.
#include <cstdint>

#include "support/ProgressCallback.h"
#include "support/SliceData.h"
#include "support/SupportParam.h"
#include "support/SupportPartGraph.h"

namespace support {

class SupportCreateGraph {
public:
    void initVals(const SupportParam& param, int tolerance, int minEdge, int bottomLayer);
    void setProgressCallback(ProgressCallback callback, void* user, int from, int to);

    void createGraph(const SliceData& slice, support_part_garph_t& graph);
    void createGraphOMP(const SliceData& slice, support_part_garph_t& graph);
    void calcIntersectionAndOverhangOMP(support_part_garph_t& graph);

    void createLayerNodes(const SliceData& slice, support_part_garph_t& graph);
    void calcIntersectionAndOverhang(support_part_garph_t& graph);
    bool intersectAndDiffLower(Paths& remain, AABB2i& box, part_graph_node_t& lower,
                               Paths& contact);
    void addIntersection(part_graph_node_t& upper, part_graph_node_t& lower, const Paths& contact);
    void addOverhangs(part_graph_node_t& node, const Paths& overhang);
    void removeThinBottomNodes(support_part_garph_t& graph);
    double getUpperArea(const part_graph_node_t& node, int depth) const;
    void recalcOverhangs(part_graph_node_t& node);

    int32_t tolerance = 250;
    int32_t minEdge = 50;
    int32_t contactGrow = 0;
    int32_t partOpen = 500;
    int32_t overhangOpen = 0;
    int32_t minContactArea = 1000000;
    int32_t minRemainArea = 250000;
    int32_t minOverhangArea = 0;
    int32_t tipArea = 0;
    int32_t bottomLayer = 0;
    int32_t progressStart = 0;
    int32_t progressSpan = 0;
    ProgressCallback progressCallback = nullptr;
    void* progressUser = nullptr;

private:
    void report(double percent) const;
};

} // namespace support
