#pragma once
// How many layers a run has and where they are cut.
#include <cstdint>
#include <utility>
#include <vector>

#include "qvslicer/SliceData.h"
#include "qvslicer/SlcData.h"
#include "qvslicer/TriMesh.h"

namespace qvslicer {

struct slicer_config_t;

class SliceLayout {
public:
    // Box of every mesh and contour model; the initial (inverted) box when
    // nothing is loaded.
    static std::pair<Point3i32, Point3i32> getAAbb(const std::vector<TriMesh>& meshes,
                                                   const std::vector<SlcData>& slcs);
    // Fills one thickness and one middle height per layer (micrometres),
    // layers starting at z = 0 up to the last middle at or below topZ.
    static void getSliceHeights(const slicer_config_t& config, float topZ,
                                std::vector<int32_t>& thicknesses, std::vector<int32_t>& heights);
};

} // namespace qvslicer
