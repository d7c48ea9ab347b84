#pragma once
#include <string>
#include <vector>

#include "qvmesh/base/Vector2.h"

namespace qvmesh {

// A contour model: stacked planar contours. Layer i lies at
// minZ + i * layerThickness; each contour repeats its first point at the end.
using SlcContour = std::vector<Vector2>;
using SlcLayer = std::vector<SlcContour>;

struct slc_data_t {
    float minZ = 0.0f;           // mm
    float layerThickness = 0.0f; // mm
    std::string fileName;        // set after a successful read
    std::vector<SlcLayer> layers;
};

} // namespace qvmesh
