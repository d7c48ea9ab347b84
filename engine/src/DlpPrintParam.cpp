/*
 * Turns a layer index into its exposure time: a fixed start, an even ramp, then baseTime.
 */
#include "engine/DlpPrintParam.h"

namespace engine {

float DlpPrintParam::layerExposure(uint32_t i) const
{
    if (i < attachLayer)
        return attachTime;
    // With attachLayer 4 and buildinLayer 3, layer 4 moves one quarter towards baseTime.
    if (uint64_t(i) < uint64_t(attachLayer) + buildinLayer)
        return attachTime + float(i + 1 - attachLayer) * (baseTime - attachTime) /
                                float(uint64_t(buildinLayer) + 1);
    return baseTime;
}

} // namespace engine
