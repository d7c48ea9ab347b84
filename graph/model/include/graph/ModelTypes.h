#pragma once

#include <cstdint>

namespace graph {

// Bits of an object's status.
enum RenderStatus : int32_t {
    RENDER_STATUS_HOVERED = 1,
    RENDER_STATUS_PICKED = 2,
};

enum ModelRenderMode : int32_t {
    MODEL_RENDER_NORMAL = 0,
    MODEL_RENDER_NO_OVERLAY = 1, // without the display-mode overlays
    MODEL_RENDER_SEE_THROUGH = 2, // no depth writes, alpha blending
    MODEL_RENDER_HEIGHT_GRADIENT = 3, // between the z limits of the clip box
};

// 0 rotates about the model centre; any other value about the given point.
enum RotatePolicy : int32_t {
    ROTATE_ABOUT_MODEL_CENTRE = 0,
    ROTATE_ABOUT_POINT = 1,
};

// 1 scales about the model centre, 2 (and any other value) about the given
// point. 0 is never passed by a caller and is treated as 1.
enum ScalePolicy : int32_t {
    SCALE_UNSUPPORTED = 0,
    SCALE_ABOUT_MODEL_CENTRE = 1,
    SCALE_ABOUT_POINT = 2,
};

enum AxisType : int32_t {
    AXIS_X = 0,
    AXIS_Y = 1,
    AXIS_Z = 2,
};

} // namespace graph
