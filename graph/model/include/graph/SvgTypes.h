#pragma once
// The svg slice file as the preview reads it: print parameters and, per
// layer, the filled polygons.
#include <cstdint>
#include <vector>

namespace graph {

struct svg_point_t {
    float x = 0;  // mm
    float y = 0;
};

// Contour k spans the points from contour end k-1 (0 for the first) to
// contour end k; the last contour end equals the point count.
struct svg_part_t {
    std::vector<svg_point_t> points;
    std::vector<int> contourEnds;
};

struct svg_layer_t {
    float area = 0;  // the group's "area" (square centimetres as the engine writes it), 0 when absent
    std::vector<svg_part_t> parts;
};

struct svg_file_t {
    float layerHeight = 0;   // mm
    float baseTime = 0;      // s, normal exposure
    int32_t attachLayer = 0;  // bottom layer count
    int32_t buildinLayer = 8;  // transition layer count
    float attachTime = 0;    // s, bottom exposure
    std::vector<svg_layer_t> layers;
};

} // namespace graph
