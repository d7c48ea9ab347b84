#pragma once

#include <cstdint>

namespace graph {

// The scene's editing mode: 0 model editing, 1 slice preview, 2 support
// editing, 3 hole editing, 4 raised-plate editing.
struct RenderMode {
    int32_t type = 0;

    constexpr RenderMode() = default;
    constexpr RenderMode(int32_t code) : type(code) {}
    constexpr operator int32_t() const { return type; }
};

} // namespace graph
