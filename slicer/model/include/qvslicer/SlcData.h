#pragma once
// Contour model read from an SLC file, in millimetres as stored.
#include <vector>

#include "qvslicer/Point3i32.h"

namespace qvslicer {

struct slc_point_t {
    float x = 0.0f;
    float y = 0.0f;
};
// A contour's last point repeats its first (SLC convention).
using slc_contour_t = std::vector<slc_point_t>;
using slc_layer_t = std::vector<slc_contour_t>;

class SlcData {
public:
    SlcData() = default;
    SlcData(SlcData&&) noexcept = default;
    SlcData& operator=(SlcData&&) noexcept = default;
    SlcData(const SlcData&) = delete;
    SlcData& operator=(const SlcData&) = delete;

    // Box in micrometres: z from the minimum level to the top of the last
    // layer, x and y over every point (computed in single precision).
    void calcAabb(Point3i32& min, Point3i32& max) const;

    // z of the bottom of the first layer, mm
    float m_minZLevel = 0.0f;
    // mm; layer i covers [min + i * t, min + (i + 1) * t)
    float m_layerThickness = 0.0f;
    std::vector<slc_layer_t> m_layers;
};

} // namespace qvslicer
