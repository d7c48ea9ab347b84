#pragma once
// The sliced scene: per layer, one outline list per model (meshes first,
// then contour models). Layer i is the slab from i*h to (i+1)*h, cut at its
// mid-plane.
#include <cstdint>
#include <vector>

#include "support/Polygon.h"

namespace support {

struct ModelLayer {
    int32_t modelId = 0;
    Paths polygons; // closed, simplified rings
};

struct LayerData {
    std::vector<ModelLayer> models;
};

struct SliceData {
    std::vector<LayerData> layers;
};

} // namespace support
