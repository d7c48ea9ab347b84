#pragma once
#include <cstdint>

namespace engine {

// Print parameters of an SVG slice file (times in seconds, lengths in mm).
struct DlpPrintParam {
    float layerHeight = 0.1f;
    uint32_t layerCount = 0;
    float lightIntensity = 1.0f; // a negative value read becomes 1
    uint32_t attachLayer = 0;    // bottom layers
    uint32_t buildinLayer = 8;   // transition layers after the bottom layers
    float attachTime = 0.0f;
    float baseTime = 0.0f;
    float attachTime1 = -1.0f;
    float attachTime2 = -1.0f;
    float attachTime3 = -1.0f;
    float attachTime4 = -1.0f;
    float adjustX = 1.0f; // the file gives percent; stored x 0.01
    float adjustY = 1.0f;

    // Exposure of layer i: bottom, stepping through the transition, normal.
    float layerExposure(uint32_t i) const;
};

} // namespace engine
