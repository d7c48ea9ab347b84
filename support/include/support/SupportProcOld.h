#pragma once
// Existing supports in the part graph: each one's circle becomes supported
// region of its part, and thin overhang lines close below it are dropped,
// so that no new point is placed where an old one already holds the model.
#include <cstdint>
#include <utility>
#include <vector>

#include "support/ProgressCallback.h"
#include "support/SupportParam.h"
#include "support/SupportPartGraph.h"
#include "support/SupportPath.h"

namespace support {

// One existing support: its contact point and layer, and its tip size (mm).
using ExistingSupport = std::pair<SupportPoint, float>;

struct KeptOldSupport {
    SupportPoint point;
    float tipSize = 0.0f;
    int32_t modelId = 0;
};

class SupportProcOld {
public:
    void initVals(const SupportParam& param, int tolerance, int minEdge);
    void setProgressCallback(ProgressCallback callback, void* user, int from, int to);

    // Entries on a part of their model are kept, moved down to the layer of
    // the surface below them; others (outside every part, or on a layer the
    // graph does not have) are dropped.
    void preProcOldSupPoints(const support_part_garph_t& graph,
                             const std::vector<ExistingSupport>& entries,
                             const std::vector<int32_t>& modelIds,
                             std::vector<KeptOldSupport>& kept) const;
    void procOldSupPolys(support_part_garph_t& graph, const std::vector<KeptOldSupport>& kept);
    Path makeSupPolys(const SupportPoint& point, float tipSize) const;
    void excludeOvercloseOverhang(part_graph_node_t& part, const Paths& circles) const;

    int32_t tolerance = 250;
    int32_t minEdge = 50;
    int32_t radiusPerTip = 0;
    int32_t radiusBase = 0;
    int32_t layerStep = 0;
    int32_t progressStart = 0;
    int32_t progressSpan = 0;
    ProgressCallback progressCallback = nullptr;
    void* progressUser = nullptr;
};

} // namespace support
