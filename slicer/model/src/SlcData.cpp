/*
 * Computes the bounding box of sliced contours in integer thousandths of the data's unit, taking z
 * from the layer count and x and y from the points.
 */
#include "qvslicer/SlcData.h"

#include <algorithm>

namespace qvslicer {

void SlcData::calcAabb(Point3i32& min, Point3i32& max) const
{
    // Single precision on purpose: the box must match the slicer's layer z.
    const float top = m_minZLevel + static_cast<float>(m_layers.size()) * m_layerThickness;
    // Casts cut toward zero: minimum 1.0 with 4 layers of 0.5 gives z 1000 to 3000.
    min.z = static_cast<int32_t>(m_minZLevel * 1000.0f);
    max.z = static_cast<int32_t>(top * 1000.0f);
    // Inverted start values; without points they stay so.
    min.x = min.y = 2147483647;
    max.x = max.y = -2147483647 - 1;
    for (const slc_layer_t& layer : m_layers) {
        for (const slc_contour_t& contour : layer) {
            for (const slc_point_t& p : contour) {
                const int32_t x = static_cast<int32_t>(p.x * 1000.0f);
                const int32_t y = static_cast<int32_t>(p.y * 1000.0f);
                min.x = std::min(min.x, x);
                min.y = std::min(min.y, y);
                max.x = std::max(max.x, x);
                max.y = std::max(max.y, y);
            }
        }
    }
}

} // namespace qvslicer
