#pragma once
// TEMPORARY until the shared slice utilities land.
#include <stdexcept>

#include "ObjType.h"
#include "SliceData.h"

namespace qvslicer::SliceUtils {
inline volume_type_t partType2VolumeType(obj_type_t type)
{
    if (type < 0 || type > 5)
        throw std::runtime_error("invalid part_type_t.");
    return static_cast<volume_type_t>(type);
}
} // namespace qvslicer::SliceUtils
