#pragma once

#include <memory>
#include <vector>

#include "graph/GraphTypes.h"

namespace graph {

class ScaffoldPlane;

// One storey of the build: level 0 is the platform (height 0, no plate),
// every further level a raised plate on columns with its own models.
struct ScaffoldInfo {
    float height = 0.0f; // mm; the top of the level's plate
    std::shared_ptr<ScaffoldPlane> plate;
    std::vector<std::shared_ptr<ScaffoldSupport>> columns;
    ModelPtrs models;
};

} // namespace graph
