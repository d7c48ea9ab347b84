#pragma once
#include <cstdint>
#include <vector>

#include "support/HollowData.h"
#include "support/ProgressCallback.h"

namespace support {

// The interior regions of hollowing: per layer part, what lies at least the
// shell thickness inside the model in that layer and in the shrunk outlines
// of the layers within the thickness below and above.
class MakeInterior {
public:
    MakeInterior() = default;

    void initVals(const HollowParam& param);
    void setCallback(ProgressCallback callback, void* userData, float start, float end);

    // genRawInterior, genInterior, then clearObsoletePolys.
    void makeInterior(HollowData& data);
    void genRawInterior(HollowData& data);
    void genInterior(HollowData& data);
    // Cuts poly down to the shrunk outlines of layer that meet its box.
    void intersectLayer(HollowPoly& poly, const HollowLayer& layer);
    // Moves repeated vertices apart, then splits poly into regions.
    void splitInteriorParts(HollowPoly& poly, std::vector<Paths>& regions);
    // Empties polys and rawInterior of every part.
    void clearObsoletePolys(HollowData& data);

    int32_t shellLayers() const { return m_shellLayers; }

private:
    void report(float fraction) const;
    // The interior of one part of layer i (genInterior's body).
    void genPartInterior(HollowData& data, int i, HollowPart& part);

    int64_t m_layerHeight = 0;
    int64_t m_shellThickness = 0;
    int32_t m_shellLayers = 0;
    int32_t m_intersectStep = 1;
    int64_t m_tolerance = 0;
    int64_t m_arcTolerance = 0;
    int64_t m_minArea = 0;
    int m_threads = 1;
    ProgressCallback m_callback = nullptr;
    void* m_userData = nullptr;
    float m_progressStart = 0.0f;
    float m_progressSpan = 0.0f;
};

} // namespace support
