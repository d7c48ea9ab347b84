#pragma once
// One layer's image record as the jxs file stores it, coded on any thread
// and written in layer order.
#include <cstdint>
#include <vector>

namespace qvslicer {

struct encoded_layer_t {
    uint32_t codedLen = 0;          // run-length bytes before compression
    std::vector<uint8_t> data;      // zlib stream
};

} // namespace qvslicer
