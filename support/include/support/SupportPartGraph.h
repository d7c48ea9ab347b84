#pragma once
// The layer part graph of one automatic layout run: every layer cut into
// connected parts, each with the contacts it rests on below and the
// overhang pieces that rest on nothing. Parts and contacts live in lists so
// that the pointers between them stay valid while others are removed.
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "support/AABB2i.h"
#include "support/Polygon.h"

namespace support {

struct part_graph_node_t;

// One connected contact piece between a part and a part of the layer below.
struct part_intersection_t {
    part_graph_node_t* lower = nullptr;
    part_graph_node_t* upper = nullptr; // the part whose lowers hold the record
    Paths polys;
    Paths grownPolys; // grown by the contact reach and simplified
    AABB2i grownBox;
    std::map<int32_t, Paths> tractions; // filled by the traction analysis
};

// One overhang piece: an area to support (polys) or, for a thin piece, its
// centre lines (axisLines).
struct part_overhang_t {
    Paths polys;
    Paths axisLines;
};

struct part_graph_node_t {
    int32_t layer = 0;
    int32_t modelId = 0;
    Paths polys; // one outer contour with its holes
    AABB2i box;
    Paths supportedPolys;
    std::list<part_overhang_t> overhangs;
    std::list<part_intersection_t*> uppers; // records held in the upper parts' lowers
    std::list<part_intersection_t> lowers;
};

struct support_part_garph_t { // name kept as the interface gives it
    std::vector<std::list<part_graph_node_t>> layers;
};

} // namespace support
