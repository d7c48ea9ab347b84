#pragma once
// Stand-in for the scene layer's platform-hole record until that layer is
// part of the build; the same three floats in the same order.
namespace graph {
struct PlatHole {
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;
};
} // namespace graph
