#pragma once
// Pillar routing: from each laid-out contact a tip, a way round the model
// below, a base on the platform or a foot on the model; pillars that run
// through the model are dropped; optional trunks and cross links.
#include <cstdint>
#include <memory>
#include <vector>

#include "support/PathNode.h"
#include "support/ProgressCallback.h"
#include "support/SupportParam.h"
#include "support/SupportGrounding.h"
#include "support/SupportPath.h"

namespace support {

class ModelSliceData;
class SupportPolygonGrid;

class PillarSupport {
public:
    using Nodes = std::vector<std::shared_ptr<PathNode>>;

    explicit PillarSupport(ModelSliceData* sliceData);

    // The automatic road; always 0.
    int generatePaths(Nodes& out, const std::vector<SupportPath>& paths, const SupportParam& param,
                      ProgressCallback callback, void* context, int progressFrom, int progressTo);
    // Drag operations: no tips, no trunks, removal only when asked; always 0.
    int generateDragPaths(Nodes& out, const std::vector<SupportPath>& paths,
                          const SupportParam& param, bool removeAttached);

    void makeSupportTop(std::vector<SupportPath>& paths, const SupportParam& param, int from, int to);
    void makeSupportPath(std::vector<SupportPath>& paths, const SupportParam& param, int from,
                         int to);
    void makeSupportBase(std::vector<SupportPath>& paths, const SupportParam& param, int from,
                         int to);
    bool isSupportTopIntersect(const std::vector<SupportPoint>& points, int& layer,
                               ClipperLib::IntPoint& point) const;
    bool getPointInPolygon(const ClipperLib::IntPoint& q, int layer, const SupportParam& param,
                           ClipperLib::IntPoint& out) const;
    void dealwithShortSupport(SupportPath& path, std::vector<SupportPoint>& points, int from,
                              int to) const; // name kept as the interface gives it
    void removeAttachedSupport(std::vector<SupportPath>& paths, const SupportParam& param, int from,
                               int to);
    void makeBaseContectPath(std::vector<SupportPath>& paths, const SupportParam& param);

    // The path's XY at a layer: interpolated on the first stretch that
    // passes below it, the first point when none does.
    static ClipperLib::IntPoint positionAt(const std::vector<SupportPoint>& points, int layer);

    // Checks and small operations outside the routing (PillarSupportChecks.cpp).
    // True when the straight path is clear of the model between its ends.
    bool checkPath(const SupportPath& path) const;
    // Leans the paths that run into the grown model onto the others.
    void combAttachedSupports(std::vector<SupportPath>& out, std::vector<SupportPath>& paths,
                              const SupportParam& param);
    // Name kept as the interface gives it.
    static ClipperLib::IntPoint getIinterpolationPoint(const std::vector<SupportPoint>& points,
                                                       int layer);
    static void removeRepeatPoint(std::vector<SupportPath>& paths);

    // The trunk legs of the last generatePaths with the trunks they carry.
    const std::vector<TrunkLeg>& trunkLegs() const { return m_trunkLegs; }

    int32_t topLayers() const { return m_topLayers; }
    int32_t baseLayers() const { return m_baseLayers; }

private:
    // The -4 search of the avoidance stage: down from layer M for the model
    // under Q or (six layers in a row) on the ring around it; Q was at layer L.
    bool landBelow(SupportPath& path, const ClipperLib::IntPoint& Q, int L, int M,
                   const SupportParam& param) const;
    // True when the base stage would refuse the platform under X.
    bool baseRefused(const ClipperLib::IntPoint& X, int layer) const;
    // Lands the column at Q (ending at layer L) on the model within the
    // base's clearance of it.
    bool landBeside(SupportPath& path, const ClipperLib::IntPoint& Q, int L) const;
    // The first of 16 points on the circle of radius r around q inside the
    // model section at the layer.
    bool ringPointInModel(const ClipperLib::IntPoint& q, int layer, int64_t r,
                          ClipperLib::IntPoint& out) const;
    void setLayerCounts(const SupportParam& param);
    void report(int from, int to, float fraction) const;
    SupportPolygonGrid& grid() const;

    int32_t m_topLayers = 1;
    int32_t m_baseLayers = 0;
    ModelSliceData* m_sliceData = nullptr;
    ProgressCallback m_progressCallback = nullptr;
    void* m_progressUser = nullptr;
    // The automatic road drops a pillar that can stand on nothing.
    bool m_dropUngrounded = false;
    std::vector<TrunkLeg> m_trunkLegs;
};

} // namespace support
