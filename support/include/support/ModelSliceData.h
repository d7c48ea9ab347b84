#pragma once
// The sliced scene between engine calls, held by Singleton<ModelSliceData>:
// the layers of the last slicing and, per layer and model, the outline split
// into parts with boxes, once as sliced and once grown by the clearance.
// It slices again only when meshes, transforms or the layer height change.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "qvmesh/Mesh.h"
#include "qvmesh/base/Matrix4.h"

#include "support/AABB2i.h"
#include "support/ModelInfo.h"
#include "support/Polygon.h"
#include "support/ProgressCallback.h"
#include "support/SliceData.h"
#include "support/SupportParam.h"

namespace support {

struct PathLoop {
    AABB2i bounds;
    Path points;
};

// One part of one model in one layer: the outer loop, then its holes.
struct PathPolygon {
    std::vector<PathLoop> loops;
};

struct ModelLayerParts {
    int32_t modelId = 0;
    AABB2i bounds; // union of the outer loops' boxes
    std::vector<PathPolygon> parts;
};

class ModelSliceData {
public:
    ModelSliceData() = default;

    void sliceModel(const ModelInfo& info, const SupportParam& param, ProgressCallback callback,
                    void* context, int from, int to);
    bool needReslice(const ModelInfo& info, const SupportParam& param) const;
    void optimizeData(const SupportParam& param, ProgressCallback callback, void* context,
                      int from, int to);
    bool needOptimize(const SupportParam& param);
    void clearup();

    // Hollowing (ModelSliceDataHollow.cpp): slices the model at the
    // hollowing precision into the layers and builds its inner shell into
    // result, with the identity matrix. The cache is left in its "must
    // reslice" state, since its layers then describe the shell's slice.
    void makeInteriorShell(const ModelInfo& info,
                           std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>& result,
                           const SimpleHollowParam& param, ProgressCallback callback,
                           void* context, int from, int to);

    // The next sliceModel slices whatever it is given (set when the layers no
    // longer describe the cached scene, as after hollowing).
    void markForReslice() { m_mustReslice = true; }
    bool mustReslice() const { return m_mustReslice; }

    // The layer's box widened by margin on every side; empty outside the
    // prepared layers.
    AABB2i layerAABB(int layer, int64_t margin) const;

    // Inside or on an outer loop and not inside or on a hole of a part of the
    // layer (grown by the clearance when asked); sets modelId on a hit.
    bool isPointInPolygon(const ClipperLib::IntPoint& pt, int layer, bool useClearance,
                          int& modelId) const;
    // The same against the outlines grown by offsetMm.
    bool isPointInPolygon(const ClipperLib::IntPoint& pt, int layer, float offsetMm,
                          int& modelId) const;
    static bool isPointInPolygon(const ClipperLib::IntPoint& pt, const PathPolygon& part);
    static void updatePathPolygons(const Paths& polygons, std::vector<PathPolygon>& parts);
    static void updateAABB(const std::vector<PathPolygon>& parts, AABB2i& box);

    size_t layerCount() const { return m_sliceData.layers.size(); }
    float layerHeight() const { return m_layerHeight; }
    int64_t pillarClearance() const { return m_pillarClearance; }
    int64_t baseClearance() const { return m_baseClearance; }
    int32_t baseLayers() const { return m_baseLayers; }
    bool optimizePending() const { return m_optimizePending; }
    const SliceData& sliceData() const { return m_sliceData; }
    SliceData& sliceData() { return m_sliceData; }
    const ModelInfo& modelInfo() const { return m_modelInfo; }
    const std::vector<AABB2i>& layerAABBs() const { return m_layerAABBs; }
    const std::vector<std::vector<ModelLayerParts>>& layerParts() const { return m_layerParts; }
    const std::vector<std::vector<ModelLayerParts>>& clearanceLayerParts() const
    {
        return m_clearanceLayerParts;
    }

private:
    struct Clearances {
        int64_t pillar;
        int64_t base;
        int32_t baseLayers;
    };
    static Clearances clearancesFor(const SupportParam& param);
    static bool hitInEntries(const ClipperLib::IntPoint& pt,
                             const std::vector<ModelLayerParts>& entries, int& modelId);

    bool m_optimizePending = false;
    float m_layerHeight = 0.0f;
    int64_t m_pillarClearance = 0;
    int64_t m_baseClearance = 0;
    int32_t m_baseLayers = 1;
    SliceData m_sliceData;
    std::vector<AABB2i> m_layerAABBs;
    ModelInfo m_modelInfo;
    std::vector<std::vector<ModelLayerParts>> m_layerParts;
    std::vector<std::vector<ModelLayerParts>> m_clearanceLayerParts;
    bool m_mustReslice = false;
};

} // namespace support
