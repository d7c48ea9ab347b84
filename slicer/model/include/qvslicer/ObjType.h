#pragma once
// Model types and model file formats as given on the engine's command line.
// Volume types use the same numbers (see SliceData.h).
#include <cstdint>

namespace qvslicer {

enum obj_type_t : int32_t {
    OBJ_TYPE_GENERAL = 0,             // "general"
    OBJ_TYPE_DENTAL_DIE = 1,          // "dental-die"
    OBJ_TYPE_POST_SUPPORT = 2,        // "post-support"
    OBJ_TYPE_POST_SUPPORT_TIP = 3,    // "post-support-tip"
    OBJ_TYPE_POST_SUPPORT_BOTTOM = 4, // "post-support-bottom"
    OBJ_TYPE_MAKE_HOLE = 5,           // "make-hole"
};

enum obj_format_type_t : int32_t {
    OBJ_FORMAT_STL = 0, // "stl"
    OBJ_FORMAT_SLC = 1, // "slc"
    OBJ_FORMAT_QVM = 2, // "qvm"
};

} // namespace qvslicer
