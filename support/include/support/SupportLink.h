#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "support/PathNode.h"
#include "support/SupportParam.h"

namespace support {

class ModelSliceData;
struct SupportNode;

using PathNodes = std::vector<std::shared_ptr<PathNode>>;

// The link between two pillars: one entry on each side, both with the same rods.
struct SupportLinkInfo {
    SupportNode* dst = nullptr; // the other pillar; null marks an entry to drop
    PathNodes braces;           // the rods between the two
};

// One pillar in a linking call.
struct SupportNode {
    ClipperLib::IntPoint pos; // its path's second point
    int32_t height = 0;       // free height in layers
    bool reduced = false;
    std::vector<SupportLinkInfo> links;
};

// Braces neighbouring pillars with a zig-zag of 45-degree rods, then thins the
// links out so that each pillar keeps a few well-spread ones. Rods are
// type-1 path nodes of two points, connected to both pillars both ways.
class SupportLink {
public:
    void init(ModelSliceData* sliceData, const SupportParam& param);

    // Links all pillars among each other; appends the rods, then the pillars.
    void linkSupports(PathNodes& pillars, PathNodes& output);
    // Links one new pillar to the existing ones with its best link only;
    // appends the rods.
    void linkSupports(const PathNodes& existing, const std::shared_ptr<PathNode>& pillar,
                      PathNodes& output);

    std::shared_ptr<SupportNode> newSupportNode(const std::shared_ptr<PathNode>& pillar) const;
    bool canMakeLinks(const PathNodes& existing, const std::shared_ptr<PathNode>& pillar,
                      int index) const;
    void makeLinks(const std::shared_ptr<PathNode>& a, const std::shared_ptr<PathNode>& b,
                   PathNodes& output, SupportNode& nodeA, SupportNode& nodeB, float maxDistance);
    bool getZSection(const std::shared_ptr<PathNode>& a, const std::shared_ptr<PathNode>& b,
                     int rise, int& aLow, int& aHigh, int& bLow, int& bHigh) const;
    void layoutNodeZ(int low1, int high1, int low2, int high2, int rise, std::vector<int>& z1,
                     std::vector<int>& z2) const;
    void linkNodeZList(const std::shared_ptr<PathNode>& a, const std::shared_ptr<PathNode>& b,
                       const std::vector<int>& zA, const std::vector<int>& zB, PathNodes& output,
                       SupportNode& nodeA, SupportNode& nodeB);
    void linkNodeZ(const std::shared_ptr<PathNode>& upper, const std::shared_ptr<PathNode>& lower,
                   int zUpper, int zLower, PathNodes& output, SupportLinkInfo& upperLink,
                   SupportLinkInfo& lowerLink);
    ClipperLib::IntPoint getPoint(const std::shared_ptr<PathNode>& pillar, int layer) const;
    bool isIntersectModel(const ClipperLib::IntPoint& p1, int z1, const ClipperLib::IntPoint& p2,
                          int z2) const;
    int getBestZ1(int low1, int high1, int low2, int high2, int rise) const;

    // The link reduction.
    void reduceLinks(std::vector<std::shared_ptr<SupportNode>>& nodes, PathNodes& output);
    void removeLappedLinks(SupportNode& node);
    void reduceNodeLinks(SupportNode& node);
    void removeUnnecessaryLinks(SupportNode& node);
    void eraseLink(SupportNode& node, int index);
    int calcLinkPairVal(const SupportNode& node, int i, int j) const;
    int findHighValLink(const SupportNode& node, int i, int j) const;
    int calcLinkPair3Val(const SupportNode& node, int i, int j, int k) const;
    void eraseRemovedDstNodes(PathNodes& output);

    // Points tested against the model by the rod crossing test so far (for
    // benchmarks).
    std::size_t pointTests() const { return m_pointTests; }

private:
    // A pillar that takes part in the automatic linking.
    bool takesPart(const PathNode& pillar) const;
    // The layers of a pillar that may carry rod ends.
    void section(const PathNode& pillar, int& low, int& high) const;
    int32_t freeHeight(const PathNode& pillar) const;
    static void dropRemovedLinks(SupportNode& node);

    bool m_exteriorSupport = false;
    float m_postSize = 0.0f;
    float m_minLinkDistance = 0.0f;
    float m_shortLinkDistance = 0.0f;
    float m_maxLinkDistance = 0.0f;
    float m_halfSpace = 0.0f;
    float m_spaceTolerance = 0.0f;
    int32_t m_layerHeightUnits = 0;
    int32_t m_baseLayers = 0;
    int32_t m_postLayers = 0;
    int32_t m_minRiseLayers = 0;
    int32_t m_minHeightLayers = 0;
    float m_braceAngle = 0.7853982f;
    ModelSliceData* m_sliceData = nullptr;
    mutable std::size_t m_pointTests = 0;
};

} // namespace support
