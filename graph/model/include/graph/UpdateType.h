#pragma once

#include <cstdint>

namespace graph {

// What changed and so what the view has to redraw: 0 nothing, 1 models,
// 3 supports, 4 holes, 5 a plate column, 6 the manipulator's rotation
// circle, 7 the cut plane, 8 the frame pick, 9 everything (2 is unused).
struct UpdateType {
    int32_t type = 0;

    constexpr UpdateType() = default;
    constexpr UpdateType(int32_t code) : type(code) {}
    constexpr operator int32_t() const { return type; }
};

} // namespace graph
