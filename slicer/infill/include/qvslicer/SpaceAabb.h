#pragma once
// Boxes of every part outline of every model layer, taken once before the
// clearance stage changes any polygon.
#include <cstddef>
#include <vector>

#include "qvslicer/AABB2i.h"
#include "qvslicer/SliceData.h"

namespace qvslicer {

class SpaceAabb {
public:
    // [layer][part] of one volume
    using volume_aabbs_t = std::vector<std::vector<AABB2i>>;

    void init_aabbs(const slice_data_t& data);
    const volume_aabbs_t& get_volume_aabbs(size_t volume) const;
    // Box of one part, the empty box for indexes outside the lists.
    AABB2i get(size_t volume, size_t layer, size_t part) const;

private:
    std::vector<volume_aabbs_t> m_aabbs; // [volume][layer][part]
};

// Box grown by d on every side; an empty box stays empty, and a box shrunk
// past itself becomes empty.
AABB2i grow_aabb(const AABB2i& box, int64_t d);

} // namespace qvslicer
