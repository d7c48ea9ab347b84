#pragma once
// Traction: for every contact of the part graph, the areas of the layers
// above whose pull passes through it, keyed by the layer the pull starts
// at. Pulls older than a window of layers are coarsened into buckets.
#include <cstdint>
#include <vector>

#include "support/ProgressCallback.h"
#include "support/SupportParam.h"
#include "support/SupportPartGraph.h"

namespace support {

class SupportTraction {
public:
    void initVals(const SupportParam& param, int unusedTolerance, int unusedMinEdge,
                  int bottomLayer);
    void setProgressCallback(ProgressCallback callback, void* user, int from, int to);

    void analyzeTraction(support_part_garph_t& graph);
    void analyzeTractionOMP(support_part_garph_t& graph) { analyzeTraction(graph); }

    void addLowersTraction(part_graph_node_t& part, int origin, const Paths& region);
    void addDistantTraction(part_graph_node_t& part, const Paths& region);
    void mergeTractions(part_intersection_t& contact, int layer);

    int32_t minArea = 1000000;
    int32_t bottomLayer = 0;
    int32_t window = 0;
    int32_t recentLayers = 0;
    std::vector<int32_t> bucketStarts;
    int32_t progressStart = 0;
    int32_t progressSpan = 0;
    ProgressCallback progressCallback = nullptr;
    void* progressUser = nullptr;

private:
    // Pieces of region (less what the part already holds) that each lower
    // contact passes on; add(contact, piece) stores one. Changes nothing
    // itself, so pulls of one layer may be spread on several threads.
    template <class Add>
    void spread(part_graph_node_t& part, const Paths& region, Add add) const;
    // A piece pulled from origin: a new entry, or united with the old one.
    static void storeLower(part_intersection_t& contact, int origin, Paths& piece);
    // A distant piece under key: kept when new or strictly larger.
    static void storeDistant(part_intersection_t& contact, int key, Paths& piece);
};

} // namespace support
