#pragma once

#include <cstdint>
#include <stdexcept>

namespace qvrepair {

// Raised while the topology is built when so many faces share one edge that
// their neighbour lists would not fit: each of those faces lists all the
// others, so the lists grow with the square of their number.
class CrowdedEdgeError : public std::length_error {
public:
    using std::length_error::length_error;
};

// Neighbour ids the face lists may hold in all: eight per face (a sound mesh
// has three) and 2^28 (1 GiB) to spare for edges of many faces.
inline uint64_t neighbourIdLimit(uint64_t faces) { return 8 * faces + (uint64_t(1) << 28); }

} // namespace qvrepair
