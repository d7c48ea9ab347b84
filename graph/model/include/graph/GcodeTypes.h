#pragma once
// The layer commands that the G-code and x3g readers produce and the G-code
// preview and the print-time estimate consume.
#include <cstdint>
#include <vector>

namespace graph {

// One position the tool reaches (32 bytes).
struct G1Command {
    float x = 0;  // mm, offsets applied
    float y = 0;
    float z = 0;
    float feed = 0;  // last F value, mm/min
    double e = 0;    // extruder position of this command's extruder, offset applied
    uint8_t extruder = 2;  // graph::ExtruderType: 2 for T0 (the default), 1 for T1
    uint8_t model = 1;     // 1 while printing the model, 0 inside support
};

struct PathCommand {
    float thickness = 0;  // mm: layer height x extrusion ratio
    std::vector<G1Command> commands;
};

// One layer.
using LayerCommand = std::vector<PathCommand>;

} // namespace graph
