#pragma once

#include <cstdint>

namespace graph {

// A raised plate's settings. Project files store the four 4-byte fields
// word by word, so the layout is fixed.
struct ScaffoldPlaneParam {
    float height = 0.0f;     // mm; z of the plate's top face
    float thickness = 0.5f;  // mm
    int32_t type = 0;        // 0 box plate, 1 no mesh, 2 hexagon-hole plate
    float reserved = 1.0f;   // carried and returned unchanged
};
static_assert(sizeof(ScaffoldPlaneParam) == 16, "four 4-byte fields");

// A plate column's settings (mm), eight floats in this order.
struct ScaffoldSupportParam {
    float height = 10.0f;        // z the column reaches: the plate's underside
    float padDiameter = 5.0f;    // the pad under the plate
    float padThickness = 0.5f;
    float postDiameter = 2.0f;
    float topDiameter = 2.0f;    // at the top of the flared top section
    float topHeight = 0.0f;      // 0: no flared top section
    float bottomDiameter = 2.0f; // at the foot of the flared bottom section
    float bottomHeight = 0.0f;   // 0: no flared bottom section

    float& operator[](int i) { return (&height)[i]; }
    float operator[](int i) const { return (&height)[i]; }
};
static_assert(sizeof(ScaffoldSupportParam) == 32, "eight floats");

} // namespace graph
