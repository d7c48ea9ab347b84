#pragma once
// The outline of a part, which every part made by slicing has.
#include <stdexcept>

#include "qvslicer/SliceData.h"

namespace qvslicer {

inline const ClipperLib::Paths& die_part_outline(const part_data_t& part)
{
    const auto it = part.polygons.find(PART_POLYGON_OUTLINE);
    if (it == part.polygons.end())
        throw std::out_of_range("map::at:  key not found"); // the text callers have always seen
    return it->second;
}

inline ClipperLib::Paths& die_part_outline(part_data_t& part)
{
    const auto it = part.polygons.find(PART_POLYGON_OUTLINE);
    if (it == part.polygons.end())
        throw std::out_of_range("map::at:  key not found");
    return it->second;
}

} // namespace qvslicer
