#pragma once

#include <vector>

namespace graph {

// One band of the variable-layer-height colouring: the band's layer-height
// ratio and its z position as a fraction of the model height.
struct GradualLayer {
    float ratio = 0.0f;
    float height = 0.0f;
};

using GradualLayers = std::vector<GradualLayer>;

} // namespace graph
