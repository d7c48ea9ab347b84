#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "support/SupportParam.h"
#include "support/SupportPath.h"
#include "support/ProgressCallback.h"

namespace support {

class ModelSliceData;
struct CombinationNode;

// One possible leg from a node down onto another pillar.
struct CombinationCandidate {
    std::shared_ptr<CombinationNode> node; // the pillar leaned on
    int32_t layerDrop = 0;                 // layers from the upper node's curLayer to the leg's end
    int32_t distance = 0;                  // horizontal distance, support units, truncated
};

// One pillar in the trunk joining.
struct CombinationNode {
    ClipperLib::IntPoint pos;
    int32_t hitLayer = 0;    // first model crossing straight down; 0 when none
    int32_t length = 0;      // topLayer - bottomLayer at creation
    int32_t topLayer = 0;    // top of the pillar's free part (below the tip)
    int32_t bottomLayer = 0; // lowest layer of the pillar
    int32_t curLayer = 0;    // from here down the pillar runs on its own
    int32_t pathIndex = -1;  // index of its path in the list it was made from
    int32_t jointLevel = 0;  // joints stacked above and on this pillar
    bool onModel = false;    // stands on the model, not on the platform
    std::vector<CombinationCandidate> candidates;
};

// One leg made by the joining: its path, the node it leaves, the node it lands on.
struct CombinationPath {
    SupportPath path;
    std::shared_ptr<CombinationNode> node;
    std::shared_ptr<CombinationNode> target;
};

using CombinationNodes = std::vector<std::shared_ptr<CombinationNode>>;

// True when a's topLayer is above b's (sort order of the joining).
bool nodeSortFunc(const std::shared_ptr<CombinationNode>& a,
                  const std::shared_ptr<CombinationNode>& b);

// Joins neighbouring pillars into trunks: a pillar that comes down between
// two others stops at a joint and two 45-degree legs carry it onto them.
class SupportCombination {
public:
    SupportCombination(ModelSliceData* sliceData, const SupportParam& param);

    void setSupportParam(const SupportParam& param);

    // Changes paths in place; appends the legs and, per leg, the node it
    // lands on (and, when asked, the node it leaves). Always returns 0.
    int combinateSupports(std::vector<SupportPath>& paths, std::vector<SupportPath>& legs,
                          float angle, CombinationNodes& legTargets, ProgressCallback callback,
                          void* userData, int progressFrom, int progressTo,
                          CombinationNodes* legSources = nullptr);
    // Leans each path onto the nearest reachable target. The angle, callback
    // and context are not used. Always returns 0.
    int combinateTargetSupports(std::vector<SupportPath>& paths,
                                std::vector<SupportPath>& targets, float angle,
                                ProgressCallback callback, void* userData, int progressFrom,
                                int progressTo);

    // The steps of the two operations.
    void convertCombinationNodes(CombinationNodes& nodes, const std::vector<SupportPath>& paths,
                                 int progressFrom, int progressTo);
    void sortCombinationNodes(CombinationNodes& nodes, int progressFrom, int progressTo);
    void makeFullCombination(CombinationNodes& nodes, std::vector<SupportPath>& paths,
                             std::vector<CombinationPath>& combinationPaths, int progressFrom,
                             int progressTo);
    void filterInternalNodes(CombinationNodes& nodes, std::vector<SupportPath>& paths,
                             std::vector<SupportPath>& legs,
                             const std::vector<CombinationPath>& combinationPaths,
                             CombinationNodes& legTargets, CombinationNodes* legSources = nullptr);
    void makeTargetCombination(const std::shared_ptr<CombinationNode>& node,
                               const CombinationNodes& targets, float angle);
    void makeCombination(const std::shared_ptr<CombinationNode>& node,
                         const std::shared_ptr<CombinationNode>& other);
    bool optimizeCombination(const std::shared_ptr<CombinationNode>& node);
    bool isNodeInternal(const std::shared_ptr<CombinationNode>& node) const;
    // The first layer at which the segment from (a, layerA) down to
    // (b, layerB) meets the model in the occupancy grid; 0 when it does not.
    int isIntersectModel(const ClipperLib::IntPoint& a, int layerA, const ClipperLib::IntPoint& b,
                         int layerB) const;

    // Grid cells read by the crossing tests so far (for benchmarks).
    std::size_t pointTests() const { return m_pointTests; }

private:
    using InternalMemo = std::unordered_map<const CombinationNode*, bool>;
    bool isNodeInternal(const CombinationNode* node, InternalMemo& memo) const;
    // Layers a leg drops over the horizontal distance d (support units).
    int32_t legDrop(float d) const;

    ModelSliceData* m_sliceData = nullptr;
    SupportParam m_param;
    std::vector<SupportPath>* m_paths = nullptr;
    double m_maxDistanceSq = 0.0;
    float m_maxDistance = 0.0f;
    float m_slope = 1.0f;
    float m_cosAngle = 0.0f;
    ProgressCallback m_callback = nullptr;
    void* m_userData = nullptr;
    mutable std::size_t m_pointTests = 0;
};

} // namespace support
