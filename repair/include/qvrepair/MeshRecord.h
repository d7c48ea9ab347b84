#pragma once

#include <cstdint>
#include <vector>

namespace qvrepair {

// The mesh record exchanged with the caller of the repair module.
struct _s_mesh_data {
    std::vector<float> vertices;  // x, y, z per vertex (mm)
    std::vector<float> normals;   // x, y, z per face
    std::vector<uint32_t> indices; // three per face, winding order
};

} // namespace qvrepair
